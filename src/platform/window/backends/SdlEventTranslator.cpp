/*
 * Turns SDL events into InputInjector calls and answers with an Action when the window itself has
 * to quit, resize or toggle full screen. Mouse and fingers share one range of touch indices, and
 * what is held is remembered with its last position, so that later moves and the release reach the
 * same touch. Positions are handed on in drawable pixels with y counted up from the bottom, so
 * SetSurface has to be given the current sizes before pointer events are translated.
 */
#include "platform/window/backends/SdlEventTranslator.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include "platform/input/Input.h"

namespace platform {
namespace {
// Keys not listed give None, for which neither a key down nor a key up is sent.
KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}
bool IsBack(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}
}  // namespace

void SdlEventTranslator::SetSurface(int windowWidth, int windowHeight, int drawableWidth,
                                    int drawableHeight) {
    // Window and drawable sizes can differ on dense displays: a window 540 wide with a drawable
    // 1080 wide gives a scale of 2. Sizes of zero or less fall back to 1, which also keeps the
    // divisions below valid.
    drawableWidth_ = drawableWidth > 0 ? drawableWidth : 1;
    drawableHeight_ = drawableHeight > 0 ? drawableHeight : 1;
    scaleX_ = windowWidth > 0 ? static_cast<float>(drawableWidth_) / windowWidth : 1.0f;
    scaleY_ = windowHeight > 0 ? static_cast<float>(drawableHeight_) / windowHeight : 1.0f;
}

Vector2 SdlEventTranslator::FromWindow(float x, float y) const {
    // SDL counts y down from the top, so it is flipped: with a drawable height of 1920 and a scale
    // of 2, window y = 100 becomes 1720.
    return {x * scaleX_, drawableHeight_ - y * scaleY_};
}

// SDL gives finger positions as fractions of the window, so the scale is not needed: y = 0.25 at a
// drawable height of 1920 becomes 1440.
Vector2 SdlEventTranslator::FromNormalized(float x, float y) const {
    return {x * drawableWidth_, (1.0f - y) * drawableHeight_};
}

// Fingers take the lowest index that no other finger holds; 0 stays the mouse's while it is down.
int SdlEventTranslator::FreeTouchIndex() const {
    // The search ends because finitely many fingers are held. With the mouse down and a finger on
    // 1, the next finger gets 2; once the finger on 1 lifts, 1 is free again.
    for (int index = 0;; ++index) {
        if (index == 0 && mouseDown_)
            continue;
        bool used = false;
        for (auto& [id, finger] : fingers_)
            used = used || finger.first == index;
        if (!used)
            return index;
    }
}

SdlEventTranslator::Action SdlEventTranslator::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return Action::Quit;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                return Action::Resized;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                return Action::Quit;
            return Action::None;

        // The mouse, as touch 0. Mouse events that SDL makes from touches are left out: the
        // fingers come on their own.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            if (mouseDown_)
                break;
            // A click refused here leaves mouseDown_ false, so its motion and release are ignored
            // as well and the finger's touch 0 is not disturbed.
            for (auto& [id, finger] : fingers_) {
                if (finger.first == 0)
                    return Action::None;  // a finger holds touch 0
            }
            mouseDown_ = true;
            mousePosition_ =
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            InputInjector::TouchDown(0, mousePosition_);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                break;
            mousePosition_ =
                FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            InputInjector::TouchMove(0, mousePosition_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            if (!mouseDown_)
                break;
            mouseDown_ = false;
            mousePosition_ =
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            InputInjector::TouchUp(0, mousePosition_);
            break;
        case SDL_MOUSEWHEEL: {
            float amount = e.wheel.preciseY;
            // SDL reports reversed values when the system flips scrolling; negating them gives one
            // sign for both settings.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                amount = -amount;
            if (amount != 0.0f)
                InputInjector::Wheel(amount);
            break;
        }

        // Touch screens. Touches that SDL makes from the mouse are left out for the same reason.
        case SDL_FINGERDOWN: {
            // A second down for a finger already held is ignored, so that finger keeps its index.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingers_.count(e.tfinger.fingerId))
                break;
            int index = FreeTouchIndex();
            Vector2 p = FromNormalized(e.tfinger.x, e.tfinger.y);
            fingers_[e.tfinger.fingerId] = {index, p};
            InputInjector::TouchDown(index, p);
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || it == fingers_.end())
                break;
            // The position is stored as well as sent, because ReleaseAll has no event to take one
            // from.
            it->second.second = FromNormalized(e.tfinger.x, e.tfinger.y);
            InputInjector::TouchMove(it->second.first, it->second.second);
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || it == fingers_.end())
                break;
            // The index is read before the erase, which invalidates the iterator.
            InputInjector::TouchUp(it->second.first, FromNormalized(e.tfinger.x, e.tfinger.y));
            fingers_.erase(it);
            break;
        }

        case SDL_KEYDOWN: {
            // SDL repeats key-down events while a key is held; skipping them makes a held F11
            // toggle once and a held Escape go back once.
            if (e.key.repeat)
                break;
            SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_F11)
                return Action::ToggleFullScreen;
            // Backspace is both a back key and a listed key, so one press sends Back and then
            // KeyDown. Escape sends Back alone.
            if (IsBack(key))
                InputInjector::Back();
            if (KeyCode code = KeyOf(key); code != KeyCode::None)
                InputInjector::KeyDown(code);
            break;
        }
        case SDL_KEYUP:
            if (KeyCode code = KeyOf(e.key.keysym.sym); code != KeyCode::None)
                InputInjector::KeyUp(code);
            break;
        default:
            break;
    }
    return Action::None;
}

// Ends the held touches at their last known positions. As their records are cleared, a release
// that SDL delivers afterwards finds nothing held and is ignored, so no touch is lifted twice.
// Keys are not recorded here and get no release.
void SdlEventTranslator::ReleaseAll() {
    if (mouseDown_) {
        mouseDown_ = false;
        InputInjector::TouchUp(0, mousePosition_);
    }
    for (auto& [id, finger] : fingers_)
        InputInjector::TouchUp(finger.first, finger.second);
    fingers_.clear();
}

}  // namespace platform
