#pragma once
// Backend of RunProgram: who drives the frames of a started run. The desktop loops until the run
// is over; the browser calls a frame from each of its animation frames and returns at once.
#ifndef RUBBLEX_INSIDE_platform_app
#error "platform/app/backends is the app module's own; use platform/app/Runner.h"
#endif
#include <memory>

#include "platform/app/Runner.h"

namespace platform {

// Runs (or hands over) the frames of `run`; answers the process exit code.
int RunFrames(std::unique_ptr<ProgramRun> run);

}  // namespace platform
