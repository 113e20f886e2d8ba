/*
 * Turns a queue of raw events into the touch and key state that the game reads during one frame.
 * The injector only appends to the queue; the hook for the Input phase runs BeginFrame, which
 * clears the previous frame's changes and then feeds events to Apply until one is refused. Both
 * the injector and the readers reach the same InputState through the current engine.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/input/InputState.h"

namespace platform {
namespace {
InputState& State() {
    return Engine::Current().Service<InputState>();
}
size_t K(KeyCode key) {
    return static_cast<size_t>(key);
}
}  // namespace

InputState::InputState() {
    hook_ = Engine::Current().AddFrameHook(FramePhase::Input, [this] { BeginFrame(); });
}

InputState::~InputState() {
    if (Engine* e = Engine::CurrentOrNull())
        e->RemoveFrameHook(hook_);
}

void InputState::BeginFrame() {
    // Runs before the queue is read, so events injected by the callback can still take effect in
    // this frame.
    if (beforeFrame)
        beforeFrame(Engine::Current().time().unscaledTime);
    // An ended touch has been visible for its one frame and goes; the others restart as Stationary
    // with no movement.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    down.fill(false);
    up.fill(false);
    wheel = 0.0f;
    // A back press has no release event of its own, so the release is made up here, one frame
    // after the press. It must follow the clearing of up, or it would be lost.
    if (pendingBackRelease) {
        held[K(KeyCode::Escape)] = false;
        up[K(KeyCode::Escape)] = true;
        pendingBackRelease = false;
    }
    std::vector<int> changed;  // touches whose phase already changed this frame
    // Order is kept across all touches and keys: the first refused event holds back everything
    // behind it. onApplied also hears events that Apply accepted but ignored, such as a repeated
    // down.
    while (!queue_.empty()) {
        if (!Apply(queue_.front(), changed))
            break;  // the rest waits for the next frame
        if (onApplied)
            onApplied(queue_.front(), Engine::Current().time().unscaledTime);
        queue_.pop_front();
    }
}

// Returns true when the event is used up, even if it had no effect, and false when it must wait
// for the next frame. For a down and an up of touch 0 queued together, the down adds a Began touch
// and the up is refused; next frame the touch is Stationary, and the up ends it.
bool InputState::Apply(const InputEvent& e, std::vector<int>& changed) {
    auto find = [this](int id) {
        return std::find_if(touches.begin(), touches.end(),
                            [id](const Touch& t) { return t.fingerId == id; });
    };
    bool touchChanged = std::find(changed.begin(), changed.end(), e.touch) != changed.end();
    switch (e.kind) {
        case InputEvent::Kind::Down: {
            // The id already changed phase this frame. After an up, the ended touch must stay
            // visible until the next frame removes it; only then can the id begin again.
            if (touchChanged)
                return false;
            auto it = find(e.touch);
            if (it != touches.end())
                return true;  // already down: ignore the repeat
            touches.push_back({e.touch, e.position, {}, TouchPhase::Began});
            changed.push_back(e.touch);
            if (e.touch == 0)
                lastPointer = e.position;
            return true;
        }
        case InputEvent::Kind::Move: {
            auto it = find(e.touch);
            if (it == touches.end())
                return true;  // a move with no touch down (mouse hover)
            if (it->phase == TouchPhase::Ended)
                return false;
            // Several moves in one frame add up: 10 to 14 to 20 gives a delta of 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // A touch that began this frame stays Began, though its position still follows the
            // move.
            if (it->phase == TouchPhase::Stationary) {
                it->phase = TouchPhase::Moved;
                changed.push_back(e.touch);
            }
            if (e.touch == 0)
                lastPointer = e.position;
            return true;
        }
        case InputEvent::Kind::Up: {
            auto it = find(e.touch);
            if (it == touches.end())
                return true;
            if (touchChanged && it->phase == TouchPhase::Began)
                return false;
            if (it->phase == TouchPhase::Ended)
                return false;
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->phase = TouchPhase::Ended;
            changed.push_back(e.touch);
            if (e.touch == 0)
                lastPointer = e.position;
            return true;
        }
        case InputEvent::Kind::Back:
            if (down[K(KeyCode::Escape)] || pendingBackRelease)
                return false;
            held[K(KeyCode::Escape)] = true;
            down[K(KeyCode::Escape)] = true;
            pendingBackRelease = true;
            return true;
        case InputEvent::Kind::Wheel:
            wheel += e.position.x;
            return true;
        case InputEvent::Kind::KeyDown:
            if (held[K(e.key)])
                return true;
            // A key released this frame is pressed again only in the next, so its release and its
            // new press show in separate frames.
            if (up[K(e.key)])
                return false;
            held[K(e.key)] = true;
            down[K(e.key)] = true;
            return true;
        case InputEvent::Kind::KeyUp:
            if (!held[K(e.key)])
                return true;
            if (down[K(e.key)])
                return false;
            held[K(e.key)] = false;
            up[K(e.key)] = true;
            return true;
    }
    return true;
}

// reading

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size()))
        return {};
    return t[index];
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}
bool Input::GetKey(KeyCode key) {
    return State().held[K(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return State().down[K(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return State().up[K(key)];
}
Vector2 Input::mouseScrollDelta() {
    return {0.0f, State().wheel};
}
Vector3 Input::mousePosition() {
    return Vector3(State().lastPointer);
}

namespace {
const Touch* Touch0() {
    for (const Touch& t : State().touches) {
        if (t.fingerId == 0)
            return &t;
    }
    return nullptr;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    const Touch* t = button == 0 ? Touch0() : nullptr;
    // A touch in its last frame no longer counts as held; GetMouseButtonUp reports that frame
    // instead. Buttons other than 0 have no touch and read false.
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? Touch0() : nullptr;
    return t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? Touch0() : nullptr;
    return t && t->phase == TouchPhase::Ended;
}

// injection

void InputInjector::Inject(const InputEvent& event) {
    State().Enqueue(event);
}
void InputInjector::TouchDown(int touch, Vector2 p) {
    Inject({InputEvent::Kind::Down, p, touch});
}
void InputInjector::TouchMove(int touch, Vector2 p) {
    Inject({InputEvent::Kind::Move, p, touch});
}
void InputInjector::TouchUp(int touch, Vector2 p) {
    Inject({InputEvent::Kind::Up, p, touch});
}
void InputInjector::Back() {
    Inject({InputEvent::Kind::Back});
}
void InputInjector::Wheel(float amount) {
    Inject({InputEvent::Kind::Wheel, {amount, 0.0f}});
}
void InputInjector::KeyDown(KeyCode key) {
    Inject({InputEvent::Kind::KeyDown, {}, 0, key});
}
void InputInjector::KeyUp(KeyCode key) {
    Inject({InputEvent::Kind::KeyUp, {}, 0, key});
}

}  // namespace platform
