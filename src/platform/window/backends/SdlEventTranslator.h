#pragma once
// Turns SDL's events into the engine's input: the left mouse button is touch 0, fingers are
// touches of their own, Escape, Backspace and the phone's back key are the back key, the wheel
// is the scroll axis. Positions become pixels from the bottom-left corner of the drawable.
// Window events come back as actions for the window to carry out.
#ifndef RUBBLEX_INSIDE_platform_window
#error "platform/window/backends is the window module's own; use platform/window/Window.h"
#endif
#include <SDL_events.h>

#include <map>

#include "platform/math/Vector2.h"

namespace platform {

class SdlEventTranslator {
  public:
    enum class Action { None, Quit, ToggleFullScreen, Resized };

    // Window size in SDL's coordinates and the drawable's size in pixels.
    void SetSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    Action Translate(const SDL_Event& event);
    // Ends every touch that is down (the window lost its surface or is closing).
    void ReleaseAll();

  private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    int FreeTouchIndex() const;

    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    bool mouseDown_ = false;
    Vector2 mousePosition_;
    std::map<SDL_FingerID, std::pair<int, Vector2>> fingers_;  // touch index, last position
};

}  // namespace platform
