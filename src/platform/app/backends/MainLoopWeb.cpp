// The browser's frame loop: the page calls a frame at each of its animation frames (the browser
// paces them, so nothing here waits). The run lives on the heap, since RunProgram returns before
// the first frame. The page counts the frames (its splash goes at the first; a test measures the
// rate), and it is told when the frames start and when the run is over, so it can say the game
// has ended, or, when the frames never start (a bad option), why.
#include <emscripten.h>

#include <cstdio>

#include "platform/app/backends/MainLoop.h"

namespace platform {
namespace {

EM_JS(void, TellPageTheGameEnded, (int code), {
    if (typeof Module.onGameEnded == 'function')
        Module.onGameEnded(code);
});

EM_JS(void, TellPageTheLoopStarted, (), { Module.loopStarted = true; });

EM_JS(void, TellPageFrameDone, (), {
    Module.framesDrawn = (Module.framesDrawn || 0) + 1;
    if (Module.framesDrawn == 1 && typeof Module.onFirstFrame == 'function')
        Module.onFirstFrame();
});

void Frame(void* arg) {
    auto* run = static_cast<ProgramRun*>(arg);
    if (run->Frame()) {
        TellPageFrameDone();
        return;
    }
    emscripten_cancel_main_loop();
    int code = run->Finish();
    delete run;
    std::fflush(stdout);
    std::fflush(stderr);
    TellPageTheGameEnded(code);
}

}  // namespace

int RunFrames(std::unique_ptr<ProgramRun> run) {
    // 0 frames a second: one frame per animation frame of the page; false: return at once.
    emscripten_set_main_loop_arg(&Frame, run.release(), 0, false);
    TellPageTheLoopStarted();
    return 0;
}

}  // namespace platform
