// The desktop's window: an OpenGL 3.3 core context, a resizable window that follows the
// display's density, frames paced by vsync or the clock, no notch.
#include <SDL.h>

#include "platform/window/backends/WindowPlatform.h"

namespace platform::windowplatform {

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
}

const char* ContextName() {
    return "OpenGL 3.3";
}

uint32_t WindowFlags() {
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

bool PacesFrames() {
    return true;
}

std::optional<std::pair<int, int>> WantedSurfaceSize() {
    return std::nullopt;
}

std::optional<float> SurfaceDpi() {
    return std::nullopt;
}

SafeArea SurfaceSafeArea(int, int) {
    return {};  // a desktop window has no notch
}

}  // namespace platform::windowplatform
