# Runs the engine door check on probe trees of one file each. A probe is
# "<file>|<include line>|<what the check must report>"; an empty report means the tree passes.
cmake_policy(VERSION 3.25)
set(probes
  "src/game/puzzle/Probe.cpp|#include <SDL.h>|only the engine (src/platform) includes"
  "src/game/map/Probe.h|#include <sqlite3.h>|only the engine (src/platform) includes"
  "src/framework/text/Probe.cpp|#include <ft2build.h>|only the engine (src/platform) includes"
  "src/framework/text/Probe.cpp|#include FT_FREETYPE_H|only the engine (src/platform) includes"
  "src/content/app/Probe.cpp|#include <hb.h>|only the engine (src/platform) includes"
  "src/content/app/Probe.cpp|#  include <GL/glcorearb.h>|only the engine (src/platform) includes"
  "src/main.cpp|#include <stb/stb_image.h>|only the engine (src/platform) includes"
  "tools/bake/Probe.cpp|#include <SDL_mixer.h>|only the engine (src/platform) includes"
  "tests/game/map/ProbeTest.cpp|#include <EGL/egl.h>|only the engine (src/platform) includes"
  "src/framework/audio/Probe.cpp|#include <vorbis/vorbisfile.h>|only the engine (src/platform) includes"
  "src/platform/audio/AudioClip.cpp|#include <ogg/ogg.h>|belongs in src/platform/audio/backends/"
  "src/platform/audio/WaveFile.cpp|#include <mpg123.h>|belongs in src/platform/audio/backends/"
  "src/game/progress/Probe.cpp|#include <btBulletDynamicsCommon.h>|only the engine (src/platform) includes"
  "src/content/scenes/Probe.cpp|#include <LinearMath/btVector3.h>|only the engine (src/platform) includes"
  "tests/game/progress/ProbeTest.cpp|#include <bullet/btBulletCollisionCommon.h>|only the engine (src/platform) includes"
  "src/platform/physics/Rigidbody.cpp|#include <BulletDynamics/Dynamics/btRigidBody.h>|belongs in src/platform/physics/backends/"
  "src/game/shell/Probe.cpp|#include \"platform/physics/backends/DynamicsBackend.h\"|backends of platform/physics are that module's own"
  "src/platform/prefs/Prefs.cpp|#include <sqlite3.h>|belongs in src/platform/prefs/backends/"
  "src/platform/render/Render.h|#include <GL/glcorearb.h>|belongs in src/platform/render/backends/"
  "src/platform/window/backends/SdlWindow.cpp|#include <SDL2/SDL.h>|SDL is included one way"
  "src/game/shell/Probe.cpp|#include \"platform/prefs/backends/PrefsStore.h\"|backends of platform/prefs are that module's own"
  "src/platform/window/backends/SdlWindow.cpp|#include \"platform/render/backends/GlApi.h\"|backends of platform/render are that module's own"
  "tests/platform/ui/ProbeTest.cpp|#include \"platform/window/backends/SdlEventTranslator.h\"|backends of platform/window are that module's own"
  "src/game/puzzle/Probe.cpp|#include \"game/shell/UiController.h\"|game/shell sits above the puzzle and progress"
  "src/game/progress/Probe.cpp|#include \"game/shell/TutorialManager.h\"|game/shell sits above the puzzle and progress"
  "src/game/puzzle/Probe.cpp|#include \"../shell/UiController.h\"|game/shell sits above the puzzle and progress"
  "src/game/map/Probe.cpp|#include \"./../puzzle/Voxel.h\"|game/puzzle sits above the map"
  "src/game/puzzle/Probe.cpp|#include PANEL_HEADER|a header is included by its name, not through a macro"
  "src/game/map/Probe.cpp|#include \"game/shell/UiController.h\"|game/shell sits above the map"
  "src/game/map/Probe.h|#include \"game/shell/TutorialManager.h\"|game/shell sits above the map"
  "src/game/map/Probe.cpp|#include \"game/puzzle/ResourceProvider.h\"|game/puzzle sits above the map"
  "src/game/progress/Probe.cpp|#include \"game/map/Pair.h\"|game/map sits above progress"
  "src/game/progress/Probe.h|#include \"game/puzzle/Voxel.h\"|game/puzzle sits above progress"
  "src/framework/app/Probe.cpp|#include \"game/progress/RubblexApp.h\"|the framework does not know the game"
  "src/platform/core/Probe.cpp|#include \"framework/app/MireloApp.h\"|the engine does not know the layers above it"
  "src/game/shell/Probe.cpp|#include \"content/ui/CommonUi.h\"|the game does not know its content"
  "src/platform/ui/Probe.cpp|#include \"platform/core/EngineInternal.h\"|EngineInternal.h is for platform/core and platform/time only"
  "tests/platform/core/ProbeTest.cpp|#include \"platform/core/EngineInternal.h\"|EngineInternal.h is for platform/core and platform/time only"
  # allowed
  "src/game/shell/Probe.cpp|#include \"game/puzzle/PuzzleUi.h\"|"
  "src/game/shell/Probe.cpp|#include \"game/map/MapUi.h\"|"
  "src/game/puzzle/Probe.cpp|#include \"game/map/CameraController.h\"|"
  "src/game/map/Probe.cpp|#include \"game/progress/RubblexApp.h\"|"
  "tests/game/map/ProbeTest.cpp|#include \"game/shell/UiController.h\"|"
  "src/content/ui/Probe.cpp|#include \"game/shell/UiController.h\"|"
  "src/platform/time/Probe.cpp|#include \"platform/core/EngineInternal.h\"|"
  "src/platform/window/backends/SdlWindow.cpp|#include <SDL.h>|"
  "src/platform/ui/backends/FontFace.cpp|#include FT_FREETYPE_H|"
  "src/platform/physics/backends/BulletDynamics.cpp|#include <btBulletDynamicsCommon.h>|"
  "src/platform/render/backends/GlApi.h|#include \"platform/render/backends/GlRenderBackend.h\"|"
  "tests/platform/window/ProbeTest.cpp|#include <SDL.h>|"
  "tests/platform/window/ProbeTest.cpp|#include \"platform/window/backends/SdlEventTranslator.h\"|"
  "bench/platform/prefs/ProbeBench.cpp|#include \"platform/prefs/backends/PrefsStore.h\"|"
  "tools/soundgen/Probe.cpp|#include <vorbis/vorbisenc.h>|"
  "src/game/puzzle/Probe.cpp|#include \"platform/render/Render.h\"|"
  "src/game/shell/Probe.cpp|#include \"../puzzle/PuzzleUi.h\"|"
  "src/game/puzzle/Probe.cpp|// #include <SDL.h> in a comment is no include|"
)

set(failures 0)
set(index 0)
foreach(probe IN LISTS probes)
  math(EXPR index "${index} + 1")
  string(REPLACE "|" ";" parts "${probe}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(LENGTH parts n)
  set(expected "")
  if(n GREATER 2)
    list(GET parts 2 expected)
  endif()
  set(root "${WORK}/${index}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/${file}" "${line}\nint probe = 0;\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      message("probe ${index} (${file}: ${line}) should pass; the check said:\n${said}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${said}" "${file}: " named)
    string(FIND "${said}" "${expected}" found)
    if(rc EQUAL 0 OR named EQUAL -1 OR found EQUAL -1)
      message("probe ${index} (${file}: ${line}) should fail with '${expected}'; the check said:\n${said}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} probe(s) judged wrongly")
endif()
message("all ${index} probes judged rightly")
