#pragma once
// Recognises a pan (a drag) from the frame's touches: it begins once the fingers' centre has
// moved further than the threshold from where they touched down, reports each update's movement
// while executing, and ends when the fingers lift or leave the allowed count.
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace platform {

enum class GestureState { Possible, Began, Executing, Ended, Cancelled };

const char* GestureStateName(GestureState state);

class PanGestureRecognizer {
  public:
    using StateUpdated = std::function<void(PanGestureRecognizer&)>;

    // settings
    int minimumNumberOfTouches() const { return minTouches_; }
    void minimumNumberOfTouches(int value) { minTouches_ = value < 1 ? 1 : value; }
    int maximumNumberOfTouches() const { return maxTouches_; }
    void maximumNumberOfTouches(int value) { maxTouches_ = value < 1 ? 1 : value; }
    // Pixels the fingers' centre must move before the pan begins.
    float threshold() const { return threshold_; }
    void threshold(float pixels) { threshold_ = pixels < 0.0f ? 0.0f : pixels; }
    // Called on every change of state and on every executing update that moved.
    StateUpdated stateUpdated;
    bool enabled = true;

    // what the recogniser sees
    GestureState state() const { return state_; }
    // Movement of the fingers' centre since the previous update, in pixels. On Began it is the
    // movement since the touch-down, so the deltas of one pan add up to its whole movement.
    Vector2 deltaPosition() const { return delta_; }
    float deltaX() const { return delta_.x; }
    float deltaY() const { return delta_.y; }
    // Centre of the fingers on the screen, pixels from the bottom-left corner.
    Vector2 focusPosition() const { return focus_; }
    // Centre where the fingers touched down.
    Vector2 startPosition() const { return start_; }
    int touchCount() const { return static_cast<int>(fingers_.size()); }

    // Fed once a frame by the gesture host with the frame's touches.
    void ProcessTouches(const std::vector<Touch>& touches);
    // Back to Possible without callbacks (a host being switched off).
    void Reset();

  private:
    void SetState(GestureState state);
    Vector2 Centre(const std::vector<Touch>& down) const;

    int minTouches_ = 1;
    int maxTouches_ = 1;
    float threshold_ = 2.0f;
    GestureState state_ = GestureState::Possible;
    bool tracking_ = false;
    std::vector<int> fingers_;  // the touches being tracked
    Vector2 start_;
    Vector2 previous_;
    Vector2 focus_;
    Vector2 delta_;
};

}  // namespace platform
