# The engine's door over what one compile read. Run after each compile of ours by
# cmake/door-compile.sh:
#   cmake -DROOT=<source tree> -DBIN=<build tree> -DSOURCE=<file> -DDEPFILE=<its depfile>
#         -P cmake/CheckEngineDoorDepfile.cmake
# The depfile is the compiler's own list of every file the compile opened, however it got there:
# through other headers, a path relative to a file, a macro. It fails, naming the file and each
# header, when the file reaches
#   - a header of a library the engine wraps (SDL2, OpenGL/EGL, SQLite, FreeType, HarfBuzz,
#     fontconfig, stb, Bullet, libmpg123, Emscripten, Ogg Vorbis; tools may use Ogg Vorbis) and
#     is no code of the engine's (src/platform and the tests, benchmarks and fuzz targets of its modules);
#   - the backends/ of a platform module other than its own;
#   - a header of a layer above its own, or platform/core/EngineInternal.h outside core and time
#     (cmake/EngineDoorRules.cmake).
# Headers are judged at the path they have in src/: a build's include roots
# (<build>/include/<library>[-backends]/) are links into it.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/EngineDoorRules.cmake)
if(NOT ROOT OR NOT BIN OR NOT SOURCE OR NOT DEPFILE)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DBIN=<build> -DSOURCE=<file> -DDEPFILE=<file> -P CheckEngineDoorDepfile.cmake")
endif()

cmake_path(ABSOLUTE_PATH SOURCE NORMALIZE)
cmake_path(SET root NORMALIZE "${ROOT}/")
cmake_path(SET bin NORMALIZE "${BIN}/")
string(FIND "${SOURCE}" "${root}" at)
if(NOT at EQUAL 0)
  return()  # a file the build generates
endif()
string(LENGTH "${root}" root_length)
string(SUBSTRING "${SOURCE}" ${root_length} -1 rel)
rubblex_door_module("${rel}" module)

# A system header is known by its path past the last include folder ("SDL2/SDL.h",
# "emscripten/html5.h", "bullet/LinearMath/btScalar.h").
set(engine_regex
    "^(SDL2|GL|GLES[0-9]*|EGL|KHR|freetype2?|harfbuzz|fontconfig|stb|bullet|emscripten)/|(^|/)(SDL[A-Za-z0-9_]*|sqlite3[A-Za-z0-9_]*|ft2build|hb|hb-[a-z0-9-]+|stb_[a-z0-9_]+|btBullet[A-Za-z]*|mpg123|fmt123|emscripten)\\.h$")
set(tool_regex "^(vorbis|ogg)/")

# "target: a b \<newline> c": one rule; an escaped space is part of a path.
file(READ "${DEPFILE}" text)
string(REPLACE "\\\n" " " text "${text}")
string(REPLACE "\\ " "<space>" text "${text}")
string(FIND "${text}" ": " colon)
if(colon EQUAL -1)
  return()
endif()
math(EXPR colon "${colon} + 2")
string(SUBSTRING "${text}" ${colon} -1 text)
string(REGEX REPLACE "\n.*" "" text "${text}")
string(STRIP "${text}" text)
string(REGEX REPLACE "[ \t]+" ";" deps "${text}")

set(faults)
foreach(dep IN LISTS deps)
  string(REPLACE "<space>" " " dep "${dep}")
  cmake_path(ABSOLUTE_PATH dep NORMALIZE)  # from the folder the compile ran in
  set(header "")
  string(FIND "${dep}" "${bin}include/" in_roots)
  string(FIND "${dep}" "${root}src/" in_src)
  if(in_roots EQUAL 0)
    string(LENGTH "${bin}include/" n)
    string(SUBSTRING "${dep}" ${n} -1 header)
    if(header MATCHES "^[^/]+/(.*)$")  # past the library's root
      set(header "${CMAKE_MATCH_1}")
    endif()
  elseif(in_src EQUAL 0)
    string(LENGTH "${root}src/" n)
    string(SUBSTRING "${dep}" ${n} -1 header)
  else()
    string(FIND "${dep}" "${root}" in_tree)
    string(FIND "${dep}" "${bin}" in_build)
    if(in_tree EQUAL 0 OR in_build EQUAL 0)
      continue()  # tests' and tools' own headers, the web build's library additions
    endif()
    set(named "${dep}")
    if(dep MATCHES "/include/(.*)$")
      set(named "${CMAKE_MATCH_1}")
      while(named MATCHES "/include/(.*)$")
        set(named "${CMAKE_MATCH_1}")
      endwhile()
    endif()
    set(wrapped "")
    if(named MATCHES "${engine_regex}")
      set(wrapped "engine")
    elseif(named MATCHES "${tool_regex}")
      set(wrapped "tool")
    endif()
    rubblex_door_wrapped_fault("${rel}" "${module}" "${wrapped}" fault)
    if(fault)
      list(APPEND faults "${rel}: reaches ${dep}: ${fault}")
    endif()
    continue()
  endif()
  if("src/${header}" STREQUAL rel)
    continue()
  endif()
  rubblex_door_src_fault("${rel}" "${module}" "${header}" fault)
  if(fault)
    list(APPEND faults "${rel}: reaches ${header}: ${fault}")
  endif()
endforeach()

list(LENGTH faults count)
if(count GREATER 0)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  message(FATAL_ERROR "engine door: ${rel} reaches ${count} header(s) across it")
endif()
