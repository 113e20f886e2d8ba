/*
 * Keeps the screen's size, density, safe area and full-screen flag in one state object, reached as
 * a service of the current engine. Setters correct unusable sizes and densities as they store
 * them.
 */
#include "platform/screen/Screen.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {
// Portrait phone proportions unless the window says otherwise.
struct ScreenState : EngineService {
    int width = 540;
    int height = 960;
    float dpi = 160.0f;
    SafeArea safe{};
    bool fullScreen = false;
};
ScreenState& S() {
    return Engine::Current().Service<ScreenState>();
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
bool Screen::fullScreen() {
    return S().fullScreen;
}
SafeArea Screen::safeArea() {
    SafeArea a = S().safe;
    // An area without width or height means the whole screen; working it out on reading lets it
    // follow a later SetSize.
    if (a.width <= 0 || a.height <= 0)
        return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
    return a;
}
void Screen::SetSize(int width, int height) {
    // Zero or negative sizes become 1, so 0 by 0 is stored as 1 by 1.
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi > 0 ? dpi : 160.0f;
}
void Screen::SetSafeArea(SafeArea area) {
    S().safe = area;
}
void Screen::SetFullScreenFlag(bool fullScreen) {
    S().fullScreen = fullScreen;
}

}  // namespace platform
