# Compiles small probe trees through the build's own compile step (cmake/door-compile.sh) and
# checks that the door judges what each compile read: every way of reaching a header across it
# fails the compile, naming the file, and the allowed ones build.
#   cmake -DCOMPILER=<c++> -DSOURCE_TREE=<tree> -DWORK=<scratch> -P EngineDoorDepfileProbes.cmake
# A probe is "<file>|<its text>|<what the check must report>"; an empty report means it builds.
# In the texts, "\n" separates lines (and no text holds a semicolon). Every probe tree also
# holds the headers below.
cmake_policy(VERSION 3.25)
set(headers
  "src/game/shell/Panel.h|#pragma once\n// the panel"
  "src/game/puzzle/Store.h|#pragma once\n#include <sqlite3.h>"
  "src/game/puzzle/Cube.h|#pragma once\n#include \"game/puzzle/Store.h\""
  "src/game/puzzle/Voxel.h|#pragma once\n// a voxel"
  "src/game/puzzle/Ui.h|#pragma once\n#include \"game/shell/Panel.h\""
  "src/platform/prefs/backends/Sqlite.h|#pragma once\n#include <sqlite3.h>"
  "src/platform/prefs/Prefs.h|#pragma once\n// the store"
  "src/platform/core/EngineInternal.h|#pragma once\n// the registry")
set(probes
  # through another header
  "src/game/puzzle/Probe.cpp|#include \"game/puzzle/Cube.h\"|only the engine (src/platform) includes"
  "src/game/puzzle/Probe.cpp|#include \"game/puzzle/Ui.h\"|game/shell sits above the puzzle"
  # a path relative to the file
  "src/game/puzzle/Probe.cpp|#include \"../shell/Panel.h\"|game/shell sits above the puzzle"
  "src/game/map/Probe.cpp|#include \"../puzzle/Voxel.h\"|game/puzzle sits above the map"
  # a macro
  "src/game/puzzle/Probe.cpp|#define PANEL \"game/shell/Panel.h\"\n#include PANEL|game/shell sits above the puzzle"
  "src/framework/app/Probe.cpp|#define STORE <sqlite3.h>\n#include STORE|only the engine (src/platform) includes"
  # a wrapped library's own header
  "src/game/puzzle/Probe.cpp|#include <SDL2/SDL.h>|only the engine (src/platform) includes"
  "src/game/puzzle/Probe.cpp|#include <sqlite3.h>|only the engine (src/platform) includes"
  "src/game/progress/Probe.cpp|#include <GL/gl.h>|only the engine (src/platform) includes"
  "src/game/map/Probe.cpp|#include <stb/stb_image.h>|only the engine (src/platform) includes"
  "src/content/app/Probe.cpp|#include <bullet/LinearMath/btScalar.h>|only the engine (src/platform) includes"
  "tests/game/shell/ProbeTest.cpp|#include <harfbuzz/hb.h>|only the engine (src/platform) includes"
  "src/game/shell/Probe.cpp|#include <vorbis/vorbisenc.h>|only the engine (src/platform) includes"
  # another module's backends, the engine's internals, a layer through the build's include roots
  "src/game/shell/Probe.cpp|#include \"platform/prefs/backends/Sqlite.h\"|the backends of platform/prefs are that module's own"
  "tests/platform/ui/ProbeTest.cpp|#include \"platform/prefs/backends/Sqlite.h\"|the backends of platform/prefs are that module's own"
  "src/platform/ui/Probe.cpp|#include \"platform/core/EngineInternal.h\"|EngineInternal.h is for platform/core and platform/time only"
  "src/game/puzzle/Probe.cpp|#include \"game/shell/Rooted.h\"|game/shell sits above the puzzle"
  # allowed
  "src/platform/prefs/backends/Probe.cpp|#include \"platform/prefs/backends/Sqlite.h\"|"
  "tests/platform/prefs/ProbeTest.cpp|#include \"platform/prefs/backends/Sqlite.h\"|"
  "src/game/shell/Probe.cpp|#include \"game/puzzle/Ui.h\"|"
  "src/game/shell/Probe.cpp|#include \"../puzzle/Voxel.h\"|"
  "src/game/puzzle/Probe.cpp|#include \"platform/prefs/Prefs.h\"|"
  "src/platform/time/Probe.cpp|#include \"platform/core/EngineInternal.h\"|"
  "tools/soundgen/Probe.cpp|#include <vorbis/vorbisenc.h>|"
  "src/game/puzzle/Probe.cpp|#include <vector>|")

set(failures 0)
set(index 0)
foreach(probe IN LISTS probes)
  math(EXPR index "${index} + 1")
  string(REPLACE "|" ";" parts "${probe}")
  list(GET parts 0 file)
  list(GET parts 1 text)
  list(LENGTH parts n)
  set(expected "")
  if(n GREATER 2)
    list(GET parts 2 expected)
  endif()
  set(root "${WORK}/${index}/tree")
  set(bin "${WORK}/${index}/build")
  file(REMOVE_RECURSE "${WORK}/${index}")
  foreach(header IN LISTS headers)
    string(REPLACE "|" ";" h "${header}")
    list(GET h 0 path)
    list(GET h 1 content)
    string(REPLACE "\\n" "\n" content "${content}")
    file(WRITE "${root}/${path}" "${content}\n")
  endforeach()
  # A library's include root as the build makes it: a link to the header at its include path.
  file(MAKE_DIRECTORY "${bin}/include/rubblex_game_shell/game/shell")
  file(CREATE_LINK "${root}/src/game/shell/Panel.h"
       "${bin}/include/rubblex_game_shell/game/shell/Rooted.h" SYMBOLIC)
  file(CREATE_LINK "${SOURCE_TREE}/cmake" "${root}/cmake" SYMBOLIC)
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE "${root}/${file}" "${text}\nint probe = 0;\n")
  set(object "${bin}/probe.o")
  execute_process(
    COMMAND sh "${SOURCE_TREE}/cmake/door-compile.sh" "${CMAKE_COMMAND}" "${root}" "${bin}"
            "${COMPILER}" -I "${root}/src" -I "${bin}/include/rubblex_game_shell" -I /usr/include/SDL2
            -std=c++20 -MD -MT "${object}" -MF "${object}.d" -o "${object}" -c "${root}/${file}"
    WORKING_DIRECTORY "${bin}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  string(REPLACE "\n" "\\n" shown "${text}")
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0 OR NOT EXISTS "${object}")
      message("probe ${index} (${file}: ${shown}) should build; it said:\n${said}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${said}" "${file}: reaches " named)
    string(FIND "${said}" "${expected}" found)
    if(rc EQUAL 0 OR EXISTS "${object}" OR named EQUAL -1 OR found EQUAL -1)
      message("probe ${index} (${file}: ${shown}) should fail with '${expected}'; it said:\n${said}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures EQUAL 0)
  file(REMOVE_RECURSE "${WORK}")
endif()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} probe(s) judged wrongly")
endif()
message("all ${index} probes judged rightly")
