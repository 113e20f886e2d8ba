/*
 * Builds the sorted list of steps that a director plays. Activate, Move and the two Call forms
 * check their input, fill in one step and pass it to Add, which puts it in its place by time. Each
 * returns the asset, so calls can be chained, and a rejected step leaves the list as it was.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

// Negative times become 0. upper_bound finds the place after steps of equal time, which keeps
// their order of adding: with steps at 0, 1, 1 and 3, a new one at 1 goes in just before the 3.
TimelineAsset& TimelineAsset::Add(TimelineStep step) {
    step.time = std::max(0.0f, step.time);
    auto at = std::upper_bound(steps_.begin(), steps_.end(), step.time,
                               [](float t, const TimelineStep& s) { return t < s.time; });
    steps_.insert(at, std::move(step));
    return *this;
}

TimelineAsset& TimelineAsset::Activate(float time, GameObject* target, bool active) {
    if (!target) {
        Log::Warning("TimelineAsset '" + name + "': an activation without an object; left out");
        return *this;
    }
    TimelineStep step;
    step.kind = TimelineStep::Kind::SetActive;
    step.time = time;
    step.target = target;
    step.active = active;
    return Add(std::move(step));
}

TimelineAsset& TimelineAsset::Move(float time, float duration, GameObject* target,
                                   std::vector<Vector3> path, EaseType ease,
                                   std::optional<Vector3> lookAt) {
    if (!target || path.empty()) {
        Log::Warning("TimelineAsset '" + name + "': a move without an object or a path; left out");
        return *this;
    }
    TimelineStep step;
    step.kind = TimelineStep::Kind::Move;
    step.time = time;
    step.duration = std::max(0.0f, duration);
    step.target = target;
    step.path.points(std::move(path));
    step.ease = ease;
    step.lookAt = lookAt;
    return Add(std::move(step));
}

// The name is not looked up here but when the step runs, so the operation may be registered later.
TimelineAsset& TimelineAsset::Call(float time, GameObject* target, std::string operation) {
    if (!target || operation.empty()) {
        Log::Warning("TimelineAsset '" + name + "': a call without an object or a name; left out");
        return *this;
    }
    TimelineStep step;
    step.kind = TimelineStep::Kind::Call;
    step.time = time;
    step.target = target;
    step.operation = std::move(operation);
    return Add(std::move(step));
}

// An empty action is dropped without a warning. The step has no target; the director runs the
// action in preference to an operation name.
TimelineAsset& TimelineAsset::Call(float time, std::function<void()> action) {
    if (!action)
        return *this;
    TimelineStep step;
    step.kind = TimelineStep::Kind::Call;
    step.time = time;
    step.action = std::move(action);
    return Add(std::move(step));
}

// A set length wins, even 0; a negative one means it is worked out from the steps. A move at 2
// lasting 3 and a call at 4 give 5, and no steps give 0.
float TimelineAsset::duration() const {
    if (duration_ >= 0.0f)
        return duration_;
    float end = 0.0f;
    for (const TimelineStep& s : steps_)
        end = std::max(end, s.time + s.duration);
    return end;
}

}  // namespace platform
