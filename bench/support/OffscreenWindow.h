#pragma once
// The phone-sized offscreen window that a drawn benchmark runs in. Where this machine has no
// offscreen OpenGL the benchmark is skipped with the reason, and the answer is empty.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/window/Window.h"

namespace benchsupport {

inline std::unique_ptr<platform::Window> OpenOffscreenWindow(benchmark::State& state) {
    std::string error;
    auto window = platform::Window::Open({540, 960, platform::WindowMode::Offscreen}, &error);
    if (!window)
        state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    return window;
}

}  // namespace benchsupport
