# Fails, naming each file and line, when a C++ file of src/, tools/, tests/, bench/ or fuzz/ is
# not as clang-format (the repository's .clang-format) would write it.
#   cmake -DROOT=<source folder> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
set(files)
foreach(folder src tools tests bench fuzz)
  file(GLOB_RECURSE found "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  list(APPEND files ${found})
endforeach()
list(SORT files)
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files}
                WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE result ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "not formatted (run clang-format -i on these files):\n${out}")
endif()
