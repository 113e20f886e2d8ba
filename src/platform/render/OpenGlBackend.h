#pragma once
// The OpenGL 3.3 core backend, made by the window module, which owns the context. GL's types
// and entry points stay inside render/backends.
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace platform {

// Finds a GL entry point by name in the current context (SDL_GL_GetProcAddress, for one).
using GlProcLoader = void* (*)(const char* name);

// Needs a current GL 3.3 core context; nullptr with the reason in `error` when it cannot run.
// `present`: each frame is also copied to the context's default framebuffer (off for pure
// offscreen use). `rendererName`, when given, receives the driver's name for the renderer.
std::unique_ptr<RenderBackend> CreateOpenGlBackend(GlProcLoader loader, bool present,
                                                   std::string* rendererName, std::string* error);

}  // namespace platform
