# Build helpers shared by every folder.
#
# Each folder of src/ with a CMakeLists.txt is one static library named after its path
# (src/platform/core -> rubblex_platform_core; platform/core also builds time, random and input).
# Each folder of tests/, bench/ and fuzz/ builds one executable from the .cpp files it holds, so
# adding a source file never needs an edit here.

set(RUBBLEX_SRC_DIR "${CMAKE_SOURCE_DIR}/src")
set(RUBBLEX_INCLUDE_DIR "${CMAKE_BINARY_DIR}/include")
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

# A library's include root holds its own headers and no one else's: build/include/<library>/
# has a link to each header of the library's folders at the path code includes it by
# ("platform/prefs/Prefs.h"), and build/include/<library>-backends/ the same for the headers of
# their backends/ folders. The first is public (a library sees the roots of what it links), the
# second the library's own and the mirroring tests'. A header added or removed re-runs CMake.
function(rubblex_include_roots name)
  set(public "${RUBBLEX_INCLUDE_DIR}/${name}")
  set(private "${RUBBLEX_INCLUDE_DIR}/${name}-backends")
  file(REMOVE_RECURSE "${public}" "${private}")
  file(MAKE_DIRECTORY "${public}" "${private}")
  foreach(dir IN LISTS ARGN)
    file(RELATIVE_PATH rel "${RUBBLEX_SRC_DIR}" "${dir}")
    foreach(part "" "/backends")
      file(GLOB headers CONFIGURE_DEPENDS "${dir}${part}/*.h")
      set(root "${public}")
      if(part)
        set(root "${private}")
      endif()
      foreach(header IN LISTS headers)
        get_filename_component(file "${header}" NAME)
        file(MAKE_DIRECTORY "${root}/${rel}${part}")
        file(CREATE_LINK "${header}" "${root}/${rel}${part}/${file}" SYMBOLIC)
      endforeach()
    endforeach()
  endforeach()
endfunction()

# The backends root of the module a test, bench or fuzz folder mirrors (tests/platform/prefs ->
# the backends of rubblex_platform_prefs), or nothing.
function(rubblex_mirrored_backends target)
  foreach(root tests bench fuzz)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/${root}" "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT rel MATCHES "^\\.\\.")
      string(MAKE_C_IDENTIFIER "${rel}" module)
      target_include_directories(${target} PRIVATE "${RUBBLEX_INCLUDE_DIR}/rubblex_${module}-backends")
      return()
    endif()
  endforeach()
endfunction()

# Every file of ours is compiled through cmake/door-compile.sh, which checks the compiler's own
# list of what the file read (its depfile) against the engine's door and the layers
# (cmake/CheckEngineDoorDepfile.cmake): a crossing stops the build at that file.
set(RUBBLEX_DOOR_LAUNCHER sh "${CMAKE_SOURCE_DIR}/cmake/door-compile.sh" "${CMAKE_COMMAND}"
    "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}" ${CMAKE_CXX_COMPILER_LAUNCHER})
# A change of the door's rules judges every file again.
set(RUBBLEX_DOOR_RULES "${CMAKE_SOURCE_DIR}/cmake/door-compile.sh"
    "${CMAKE_SOURCE_DIR}/cmake/CheckEngineDoorDepfile.cmake"
    "${CMAKE_SOURCE_DIR}/cmake/EngineDoorRules.cmake")
function(rubblex_door target)
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${RUBBLEX_DOOR_LAUNCHER}")
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${RUBBLEX_DOOR_RULES})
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
  set(dirs "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(dir IN LISTS ARG_DIRS)
    get_filename_component(dir "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" ABSOLUTE)
    list(APPEND dirs "${dir}")
  endforeach()
  rubblex_include_roots(${name} ${dirs})
  target_include_directories(${name} PUBLIC "${RUBBLEX_INCLUDE_DIR}/${name}"
                             PRIVATE "${RUBBLEX_INCLUDE_DIR}/${name}-backends")
  rubblex_door(${name})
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
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  rubblex_mirrored_backends(${name})
  rubblex_door(${name})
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
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/bench")
  rubblex_mirrored_backends(${name})
  rubblex_door(${name})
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
  rubblex_mirrored_backends(${name})
  rubblex_door(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  rubblex_inside_module(${name})
endfunction()
