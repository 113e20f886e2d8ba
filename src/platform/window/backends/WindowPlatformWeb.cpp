// The browser's canvas: an OpenGL ES 3.0 context (WebGL 2), frames paced by the browser's
// animation frames, and a drawing surface that fills the canvas and follows its resizes and
// turns (the page lays the canvas out inside the safe area of notched phones).
// The surface has the page's size in CSS pixels times the device's pixel ratio, capped: a phone's
// 3x screen would make SwiftShader-class GPUs fill nine times the pixels for a picture a player
// can hardly tell apart.
#include <SDL.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/window/backends/WindowPlatform.h"

namespace platform::windowplatform {
namespace {

// At most this many surface pixels for each CSS pixel along a side...
constexpr double MAX_PIXEL_RATIO = 1.5;
// ...and at most this many pixels in all (a 540 x 960 phone picture at 1.4 x the pixels).
constexpr double MAX_SURFACE_PIXELS = 540.0 * 960.0 * 1.4;

struct PageSize {
    double width = 0, height = 0, ratio = 1;
};

PageSize ReadPage() {
    PageSize page;
    if (emscripten_get_element_css_size("#canvas", &page.width, &page.height) !=
            EMSCRIPTEN_RESULT_SUCCESS ||
        page.width < 1 || page.height < 1) {
        page.width = 540;
        page.height = 960;
    }
    double device = emscripten_get_device_pixel_ratio();
    double budget = std::sqrt(MAX_SURFACE_PIXELS / (page.width * page.height));
    page.ratio = std::max(0.25, std::min({device > 0 ? device : 1.0, MAX_PIXEL_RATIO, budget}));
    return page;
}

}  // namespace

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

const char* ContextName() {
    return "WebGL 2 (OpenGL ES 3.0)";
}

uint32_t WindowFlags() {
    return 0;  // the surface's size is set from the page (WantedSurfaceSize), not by SDL
}

bool PacesFrames() {
    return false;
}

std::optional<std::pair<int, int>> WantedSurfaceSize() {
    PageSize page = ReadPage();
    return std::make_pair(std::max(1, static_cast<int>(std::lround(page.width * page.ratio))),
                          std::max(1, static_cast<int>(std::lround(page.height * page.ratio))));
}

std::optional<float> SurfaceDpi() {
    return static_cast<float>(96.0 * ReadPage().ratio);  // a CSS pixel is 1/96 inch
}

SafeArea SurfaceSafeArea(int, int) {
    return {};  // the page keeps the canvas inside the safe area (web/page/page.css)
}

}  // namespace platform::windowplatform
