#pragma once
// What differs between a desktop window and a browser's canvas, for the SDL window to ask: the GL
// context to request, the window's flags, who paces the frames, the drawing surface's size,
// density and safe area. One source file per platform answers it, chosen by the build.
#ifndef RUBBLEX_INSIDE_platform_window
#error "platform/window/backends is the window module's own; use platform/window/Window.h"
#endif
#include <cstdint>
#include <optional>

#include "platform/screen/Screen.h"

namespace platform::windowplatform {

// Sets SDL's GL attributes for the context the renderer draws with; ContextName names it.
void RequestContext();
const char* ContextName();
// SDL's flags for a real window (beyond SDL_WINDOW_OPENGL).
uint32_t WindowFlags();
// Whether Present waits out the rest of a short frame (false where the host paces the frames).
bool PacesFrames();
// The size in pixels the drawing surface should have now, when the platform decides it rather
// than the window's own size.
std::optional<std::pair<int, int>> WantedSurfaceSize();
// The density of the surface when the platform knows it better than SDL's display does.
std::optional<float> SurfaceDpi();
// The part of a surface of `width` x `height` pixels that no notch or rounded corner hides.
SafeArea SurfaceSafeArea(int width, int height);

}  // namespace platform::windowplatform
