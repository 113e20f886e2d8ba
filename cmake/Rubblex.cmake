# Build helpers shared by every folder.
#
# Each folder of src/ is one static library named after its path
# (src/platform/core -> rubblex_platform_core). Each folder of tests/, bench/
# and fuzz/ builds one executable from the .cpp files it holds, so adding a
# source file never needs an edit here.

set(RUBBLEX_SRC_DIR "${CMAKE_SOURCE_DIR}/src")
set(RUBBLEX_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(RUBBLEX_WERROR)
  list(APPEND RUBBLEX_WARNINGS -Werror)
  # GCC's flow warnings at -O2 (the sanitizer build) fire on library code such as a variant
  # holding a string: they are reported, not fatal.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND RUBBLEX_WARNINGS -Wno-error=maybe-uninitialized -Wno-error=restrict)
  endif()
endif()

# The code a module keeps for itself (a third-party library behind it, the stores and devices it
# chooses between) sits in the `backends/` folder of its src/ folder. Those headers build only
# where RUBBLEX_INSIDE_<module> is defined: in the module's own library and in the test, bench and
# fuzz folders that mirror it (src/platform/render, tests/platform/render -> platform_render).
function(rubblex_inside_module target)
  foreach(root src tests bench fuzz)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/${root}" "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT rel MATCHES "^\\.\\.")
      string(MAKE_C_IDENTIFIER "${rel}" module)
      target_compile_definitions(${target} PRIVATE RUBBLEX_INSIDE_${module})
      return()
    endif()
  endforeach()
endfunction()

# rubblex_library(<name> [SOURCES extra...] [DIRS other folders...] DEPS libs...
#                  [PRIVATE_DEPS libs...])
# Globs *.cpp of the calling folder, its backends/ folder and DIRS. PRIVATE_DEPS are the
# third-party libraries the module wraps: their headers stay out of every other library's reach.
function(rubblex_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;DIRS;SOURCES;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/backends/*.cpp")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB more CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND srcs ${more})
  endforeach()
  # A backend made for one kind of build: backends/*Web.cpp builds only for the browser
  # (Emscripten), backends/*Desktop.cpp only for the others.
  if(EMSCRIPTEN)
    list(FILTER srcs EXCLUDE REGEX "/backends/[^/]*Desktop\\.cpp$")
  else()
    list(FILTER srcs EXCLUDE REGEX "/backends/[^/]*Web\\.cpp$")
  endif()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  list(APPEND srcs ${ARG_SOURCES})
  if(NOT srcs)
    # A folder whose sources are still to come (or header-only) still makes a library.
    set(empty "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    if(NOT EXISTS "${empty}")
      file(WRITE "${empty}" "// no sources yet\n")
    endif()
    list(APPEND srcs "${empty}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${RUBBLEX_SRC_DIR}")
  target_compile_options(${name} PRIVATE ${RUBBLEX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  rubblex_inside_module(${name})
  # Content libraries register their scenes and templates from static objects, so the program
  # links them whole (see src/CMakeLists.txt).
  if(name MATCHES "^rubblex_content_")
    set_property(GLOBAL APPEND PROPERTY RUBBLEX_CONTENT_LIBS ${name})
  endif()
endfunction()

# rubblex_link_content(<target>): links every content library whole into <target>: its object
# files go in directly (so the static registrations are kept), the library for its dependencies.
function(rubblex_link_content target)
  get_property(libs GLOBAL PROPERTY RUBBLEX_CONTENT_LIBS)
  foreach(lib IN LISTS libs)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
endfunction()

# rubblex_test(<name> DEPS libs...): one GoogleTest executable of the folder's *.cpp,
# every test registered with CTest.
function(rubblex_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()  # a test folder whose files are still to come
  endif()
  foreach(ex IN LISTS RUBBLEX_WEB_TEST_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${RUBBLEX_SRC_DIR}")
  target_compile_options(${name} PRIVATE ${RUBBLEX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} rubblex_test_support GTest::gtest GTest::gtest_main)
  target_link_options(${name} PRIVATE ${RUBBLEX_WEB_TEST_LINK_OPTIONS})
  target_compile_definitions(${name} PRIVATE
    RUBBLEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    RUBBLEX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  rubblex_inside_module(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=2")
endfunction()

# rubblex_bench(<name> DEPS libs...): one Google Benchmark executable of the folder's *.cpp.
function(rubblex_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${RUBBLEX_SRC_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  rubblex_inside_module(${name})
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt.
function(rubblex_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

# rubblex_fuzz(<name> SOURCE file.cpp DEPS libs...): one libFuzzer target.
function(rubblex_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_include_directories(${name} PRIVATE "${RUBBLEX_SRC_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  rubblex_inside_module(${name})
endfunction()
