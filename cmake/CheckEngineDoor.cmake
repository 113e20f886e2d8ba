# The engine is the only door to the libraries it wraps. Run as a test:
#   cmake -DROOT=<source tree> -P cmake/CheckEngineDoor.cmake
# It reads the include lines of every source file under src/, tools/, tests/, bench/ and fuzz/
# and fails, naming each file and line, when
#   - code outside the engine (anything but src/platform and the tests, benchmarks and fuzz
#     targets of platform modules) includes a header of a library the engine wraps: SDL2,
#     OpenGL/EGL, SQLite, FreeType, HarfBuzz, stb, Bullet, libmpg123, Emscripten (the web
#     build's host), and Ogg Vorbis, which the engine decodes with libvorbisfile (tools/ may use
#     Ogg Vorbis: the sound generator encodes with it);
#   - an engine file outside a module's backends/ folder includes one (the module's public
#     headers and the rest of its code stay free of them);
#   - a file includes the backends/ of a module other than its own (src/platform/<m>/ and the
#     test, bench and fuzz folders mirroring it are module <m>);
#   - SDL is included as <SDL2/...>: the one style is <SDL.h>, on SDL's include folder;
#   - a layer includes one above it (see below), or anything but the engine's core and time
#     includes platform/core/EngineInternal.h.
cmake_policy(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckEngineDoor.cmake")
endif()

set(wrapped_regex
    "^(SDL[A-Za-z0-9_]*\.h|SDL2/.*|GL/.*|GLES[0-9]*/.*|EGL/.*|KHR/.*|sqlite3.*\.h|ft2build\.h|freetype/.*|hb\.h|hb-.*\.h|harfbuzz/.*|fontconfig/.*|stb/.*|stb_.*\.h|bullet/.*|btBullet.*\.h|BulletCollision/.*|BulletDynamics/.*|BulletSoftBody/.*|LinearMath/.*|Bullet3[A-Za-z]*/.*|mpg123\.h|fmt123\.h|emscripten\.h|emscripten/.*)$")

# What the engine decodes but a tool may encode with.
set(tool_regex "^(vorbis|ogg)/.*$")

set(files)
foreach(top src tools tests bench fuzz)
  if(IS_DIRECTORY "${ROOT}/${top}")
    file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.hpp"
         "${ROOT}/${top}/*.cpp" "${ROOT}/${top}/*.cc" "${ROOT}/${top}/*.inl")
    list(APPEND files ${found})
  endif()
endforeach()
list(SORT files)

set(faults)
foreach(rel IN LISTS files)
  # The platform module the file belongs to, if any, and whether it is that module's backend.
  set(module "")
  if(rel MATCHES "^(src|tests|bench|fuzz)/platform/([^/]+)/")
    set(module "${CMAKE_MATCH_2}")
  endif()
  set(backend FALSE)
  if(rel MATCHES "^src/platform/[^/]+/backends/")
    set(backend TRUE)
  endif()
  set(in_src_platform FALSE)
  if(rel MATCHES "^src/platform/")
    set(in_src_platform TRUE)
  endif()

  file(STRINGS "${ROOT}/${rel}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    set(header "")
    if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      set(header "${CMAKE_MATCH_1}")
    elseif(line MATCHES "#[ \t]*include[ \t]+(FT_[A-Z0-9_]+)")
      set(header "${CMAKE_MATCH_1}")  # FreeType's include macros
    else()
      continue()
    endif()
    string(STRIP "${line}" shown)

    set(wrapped FALSE)
    if(header MATCHES "${wrapped_regex}" OR header MATCHES "^FT_")
      set(wrapped TRUE)
    elseif(header MATCHES "${tool_regex}" AND NOT rel MATCHES "^tools/")
      set(wrapped TRUE)
    endif()
    if(wrapped)
      if(module STREQUAL "")
        list(APPEND faults "${rel}: ${shown}: only the engine (src/platform) includes the libraries it wraps")
      elseif(in_src_platform AND NOT backend)
        list(APPEND faults "${rel}: ${shown}: a wrapped library belongs in src/platform/${module}/backends/")
      endif()
    endif()
    if(header MATCHES "^SDL2/")
      list(APPEND faults "${rel}: ${shown}: SDL is included one way, as <SDL.h>")
    endif()
    if(header MATCHES "^platform/([^/]+)/backends/")
      set(owner "${CMAKE_MATCH_1}")
      if(NOT owner STREQUAL module)
        list(APPEND faults "${rel}: ${shown}: the backends of platform/${owner} are that module's own")
      endif()
    endif()
    # The layers read top-down: the engine knows nothing of the framework, the game or the
    # content; the framework nothing of the game or the content; the game nothing of the
    # content. Inside the game the shell sits above the puzzle, the puzzle above the map and the
    # map above progress: the puzzle and the map reach the common UI (game/shell) only through
    # the interfaces they declare.
    if(rel MATCHES "^src/platform/" AND header MATCHES "^(framework|game|content)/")
      list(APPEND faults "${rel}: ${shown}: the engine does not know the layers above it")
    elseif(rel MATCHES "^src/framework/" AND header MATCHES "^(game|content)/")
      list(APPEND faults "${rel}: ${shown}: the framework does not know the game or its content")
    elseif(rel MATCHES "^src/game/" AND header MATCHES "^content/")
      list(APPEND faults "${rel}: ${shown}: the game does not know its content")
    elseif(rel MATCHES "^src/game/(puzzle|progress)/" AND header MATCHES "^game/shell/")
      list(APPEND faults "${rel}: ${shown}: game/shell sits above the puzzle and progress")
    elseif(rel MATCHES "^src/game/map/" AND header MATCHES "^game/(shell|puzzle)/")
      list(APPEND faults "${rel}: ${shown}: game/${CMAKE_MATCH_1} sits above the map")
    elseif(rel MATCHES "^src/game/progress/" AND header MATCHES "^game/(map|puzzle)/")
      list(APPEND faults "${rel}: ${shown}: game/${CMAKE_MATCH_1} sits above progress")
    endif()
    # What only the engine's own objects call stays with them.
    if(header STREQUAL "platform/core/EngineInternal.h" AND NOT rel MATCHES "^src/platform/(core|time)/")
      list(APPEND faults "${rel}: ${shown}: EngineInternal.h is for platform/core and platform/time only")
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
list(LENGTH faults count)
if(count GREATER 0)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  message(FATAL_ERROR "engine door: ${count} include(s) cross it (${checked} files read)")
endif()
message("engine door: ${checked} files read, no include crosses it")
