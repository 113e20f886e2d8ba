#pragma once
// The engine's tween runner: keeps the running tweens and advances them on game time once a
// frame, after the components' updates.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace platform {

class GameObject;
class Transform;

struct MoveTween {
    Ref<GameObject> target;
    Vector3 from;
    Vector3 to;
    Ref<Transform> toTransform;  // a moving destination, re-read each frame
    bool local = false;
    float duration = 1.0f;
    float speed = 0.0f;  // > 0: duration comes from the distance when the move starts
    double delay = 0.0;
    double elapsed = 0.0;
    EaseType ease = EaseType::Linear;
    bool started = false;  // the delay is over and `from` was taken

    std::optional<Vector3> lookPoint;
    Ref<Transform> lookTransform;
    float lookTime = -1.0f;  // < 0: the tween's own time
    Quaternion lookFrom;
    Quaternion lookTo;
    bool hasLook = false;

    std::string onCompleteName;
    Ref<GameObject> onCompleteTarget;
    std::function<void()> onComplete;

    int startFrame = 0;
    bool paused = false;
    bool done = false;
};

class TweenSystem : public EngineService {
  public:
    TweenSystem();
    ~TweenSystem() override;

    void Add(std::unique_ptr<MoveTween> tween);
    void Advance(float dt);
    std::vector<std::unique_ptr<MoveTween>>& tweens() { return tweens_; }

  private:
    void Begin(MoveTween& t);
    void Apply(MoveTween& t, float progress);
    std::vector<std::unique_ptr<MoveTween>> tweens_;
    bool advancing_ = false;
    int hook_ = 0;
};

}  // namespace platform
