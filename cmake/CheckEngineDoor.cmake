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
#   - a layer includes one above it (cmake/EngineDoorRules.cmake), or anything but the engine's
#     core and time includes platform/core/EngineInternal.h; a path relative to the file
#     ("../shell/UiController.h") is judged as the header it names;
#   - a header is included through a macro other than FreeType's.
# It reads what each file spells; what a compile reaches through other headers is judged in the
# build itself, from the compiler's depfile (cmake/CheckEngineDoorDepfile.cmake).
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/EngineDoorRules.cmake)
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
  rubblex_door_module("${rel}" module)
  set(backend FALSE)
  if(rel MATCHES "^src/platform/[^/]+/backends/")
    set(backend TRUE)
  endif()
  get_filename_component(folder "${rel}" DIRECTORY)

  file(STRINGS "${ROOT}/${rel}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" shown)
    set(header "")
    if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      set(header "${CMAKE_MATCH_1}")
    elseif(line MATCHES "#[ \t]*include[ \t]+(FT_[A-Z0-9_]+)")
      set(header "${CMAKE_MATCH_1}")  # FreeType's include macros
    elseif(line MATCHES "#[ \t]*include[ \t]+[A-Za-z_]")
      list(APPEND faults "${rel}: ${shown}: a header is included by its name, not through a macro")
      continue()
    else()
      continue()
    endif()
    # A path relative to the file ("../shell/UiController.h") is judged as the header it names.
    if(header MATCHES "^\\.")
      cmake_path(SET resolved NORMALIZE "${folder}/${header}")
      if(resolved MATCHES "^src/(.*)$")
        set(header "${CMAKE_MATCH_1}")
      endif()
    endif()

    set(wrapped "")
    if(header MATCHES "${wrapped_regex}" OR header MATCHES "^FT_")
      set(wrapped "engine")
    elseif(header MATCHES "${tool_regex}")
      set(wrapped "tool")
    endif()
    rubblex_door_wrapped_fault("${rel}" "${module}" "${wrapped}" fault)
    if(fault)
      list(APPEND faults "${rel}: ${shown}: ${fault}")
    elseif(wrapped AND rel MATCHES "^src/platform/" AND NOT backend)
      list(APPEND faults "${rel}: ${shown}: a wrapped library belongs in src/platform/${module}/backends/")
    endif()
    if(header MATCHES "^SDL2/")
      list(APPEND faults "${rel}: ${shown}: SDL is included one way, as <SDL.h>")
    endif()
    rubblex_door_src_fault("${rel}" "${module}" "${header}" fault)
    if(fault)
      list(APPEND faults "${rel}: ${shown}: ${fault}")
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
