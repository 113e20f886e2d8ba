/*
 * Turns the touches of successive frames into one pan, from Possible through Began and Executing
 * to Ended or Cancelled. ProcessTouches drives it: it compares the centre of the fingers still
 * down with the stored start and previous centres, and calls SetState once the movement is in
 * place, so a callback reads the values of its own frame.
 */
#include "platform/gestures/PanGestureRecognizer.h"

#include <algorithm>

namespace platform {

const char* GestureStateName(GestureState state) {
    switch (state) {
        case GestureState::Possible:
            return "Possible";
        case GestureState::Began:
            return "Began";
        case GestureState::Executing:
            return "Executing";
        case GestureState::Ended:
            return "Ended";
        case GestureState::Cancelled:
            return "Cancelled";
    }
    return "?";
}

Vector2 PanGestureRecognizer::Centre(const std::vector<Touch>& down) const {
    Vector2 sum;
    for (const Touch& t : down)
        sum += t.position;
    return down.empty() ? sum : sum / static_cast<float>(down.size());
}

// Calls back even when the state stays the same, which is how repeated Executing updates are
// reported.
void PanGestureRecognizer::SetState(GestureState state) {
    state_ = state;
    if (stateUpdated)
        stateUpdated(*this);
}

void PanGestureRecognizer::Reset() {
    state_ = GestureState::Possible;
    tracking_ = false;
    fingers_.clear();
    delta_ = {};
}

void PanGestureRecognizer::ProcessTouches(const std::vector<Touch>& touches) {
    // An ended pan reads as ended for one frame, then waits for the next.
    if (state_ == GestureState::Ended || state_ == GestureState::Cancelled)
        Reset();
    delta_ = {};
    if (!enabled) {
        // Switching off during a pan reports Cancelled once; the next call resets silently.
        if (state_ == GestureState::Began || state_ == GestureState::Executing)
            SetState(GestureState::Cancelled);
        else
            Reset();
        return;
    }

    std::vector<Touch> down;
    std::vector<int> ids;
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            continue;
        down.push_back(t);
        ids.push_back(t.fingerId);
    }
    int count = static_cast<int>(down.size());
    bool inRange = count >= minTouches_ && count <= maxTouches_;
    bool running = state_ == GestureState::Began || state_ == GestureState::Executing;

    if (!inRange) {
        if (running) {
            // The last update's movement still counts: take it from the lifted fingers.
            std::vector<Touch> last;
            for (const Touch& t : touches) {
                if (std::find(fingers_.begin(), fingers_.end(), t.fingerId) != fingers_.end())
                    last.push_back(t);
            }
            // Only when every tracked finger is still listed can their centre be compared with
            // previous_; otherwise the pan ends with no movement.
            if (!last.empty() &&
                static_cast<int>(last.size()) == static_cast<int>(fingers_.size())) {
                focus_ = Centre(last);
                delta_ = focus_ - previous_;
            }
            SetState(GestureState::Ended);
        } else {
            tracking_ = false;
            fingers_.clear();
        }
        return;
    }

    Vector2 centre = Centre(down);
    if (!tracking_) {
        tracking_ = true;
        fingers_ = ids;
        start_ = previous_ = focus_ = centre;
        return;
    }
    if (ids != fingers_) {
        // A finger joined or left within the allowed count: carry on from the new centre
        // without a jump.
        fingers_ = ids;
        // Keeps the distance covered so far: start 0, last centre 1.5 and new centre 50 move the
        // start to 48.5, still 1.5 away.
        start_ += centre - focus_;
        previous_ = focus_ = centre;
        return;
    }
    focus_ = centre;
    if (!running) {
        // With threshold 2 and a start at 10, centre 12 still waits and 13 begins the pan with a
        // delta of 3.
        if (Vector2::Distance(centre, start_) <= threshold_)
            return;
        delta_ = centre - start_;
        previous_ = centre;
        SetState(GestureState::Began);
        return;
    }
    delta_ = centre - previous_;
    previous_ = centre;
    // Fingers at rest cause no callback and the state stays as it was, so Began can last several
    // frames.
    if (delta_.sqrMagnitude() > 0.0f)
        SetState(GestureState::Executing);
}

}  // namespace platform
