#pragma once
// A scripted sequence: steps placed at times on a timeline, for the intro and the ending.
// Steps at the same time run in the order they were added.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/vcam/PathCurve.h"

namespace platform {

struct TimelineStep {
    enum class Kind { SetActive, Move, Call };
    Kind kind = Kind::Call;
    float time = 0.0f;
    float duration = 0.0f;  // moves only
    Ref<GameObject> target;

    bool active = true;  // SetActive

    PathCurve path;  // Move: world positions, the first one where the move starts
    EaseType ease = EaseType::Linear;
    std::optional<Vector3> lookAt;  // Move: the object keeps facing this point

    std::string operation;         // Call: an operation of `target`...
    std::function<void()> action;  // ...or an action
};

class TimelineAsset {
  public:
    explicit TimelineAsset(std::string assetName = "timeline") : name(std::move(assetName)) {}
    std::string name;

    TimelineAsset& Activate(float time, GameObject* target, bool active = true);
    TimelineAsset& Deactivate(float time, GameObject* target) {
        return Activate(time, target, false);
    }
    TimelineAsset& Move(float time, float duration, GameObject* target, std::vector<Vector3> path,
                        EaseType ease = EaseType::Linear,
                        std::optional<Vector3> lookAt = std::nullopt);
    TimelineAsset& Call(float time, GameObject* target, std::string operation);
    TimelineAsset& Call(float time, std::function<void()> action);

    // The end of the last step, unless set.
    float duration() const;
    void duration(float seconds) { duration_ = seconds; }
    const std::vector<TimelineStep>& steps() const { return steps_; }

  private:
    TimelineAsset& Add(TimelineStep step);
    std::vector<TimelineStep> steps_;  // by time
    float duration_ = -1.0f;
};

}  // namespace platform
