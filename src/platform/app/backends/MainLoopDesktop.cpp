// The desktop's frame loop: frames one after another until the run is over.
#include "platform/app/backends/MainLoop.h"

namespace platform {

int RunFrames(std::unique_ptr<ProgramRun> run) {
    while (run->Frame()) {
    }
    return run->Finish();
}

}  // namespace platform
