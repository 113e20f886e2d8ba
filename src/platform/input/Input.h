#pragma once
// Touches, keys, the back key and the scroll wheel as the game reads them in a frame, and the
// injection interface through which the window, tests, input journals and scripted play feed it.
//
// A touch lasts from a down to an up: Began on its first frame, then Moved or Stationary, then
// Ended on its last frame. On the desktop the mouse is touch 0. Positions are pixels from the
// bottom-left corner of the screen.
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,  // also the phone's back key
    Backspace,
    Return,
    Space,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F11,
    Count
};

struct Input {
    static int touchCount();
    static Touch GetTouch(int index);  // in the order the touches began
    static const std::vector<Touch>& touches();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static Vector2 mouseScrollDelta();  // wheel steps of this frame in y
    static Vector3 mousePosition();     // touch 0's last position
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
};

// One input event, as the devices report it and as journals store it.
struct InputEvent {
    enum class Kind { Down, Move, Up, Back, Wheel, KeyDown, KeyUp };
    Kind kind = Kind::Down;
    Vector2 position;  // for Wheel: x holds the amount
    int touch = 0;
    KeyCode key = KeyCode::None;
};

struct InputInjector {
    static void Inject(const InputEvent& event);
    static void TouchDown(int touch, Vector2 position);
    static void TouchMove(int touch, Vector2 position);
    static void TouchUp(int touch, Vector2 position);
    static void Back();
    static void Wheel(float amount);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
};

}  // namespace platform
