#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/Operations.h"

namespace platform {
namespace {
// Summed frame times land a hair short of the planned duration.
constexpr double TIME_EPSILON = 1e-5;
}  // namespace

TweenSystem::TweenSystem() {
    hook_ = Engine::Current().AddFrameHook(FramePhase::AfterUpdate,
                                           [this] { Advance(Time::deltaTime()); });
}

TweenSystem::~TweenSystem() {
    if (Engine* e = Engine::CurrentOrNull())
        e->RemoveFrameHook(hook_);
}

void TweenSystem::Add(std::unique_ptr<MoveTween> tween) {
    // Outside a frame's advance, stopped tweens can go now (many starts within one frame).
    if (!advancing_)
        std::erase_if(tweens_, [](const std::unique_ptr<MoveTween>& t) { return t->done; });
    tween->startFrame = Time::frameCount();
    if (tween->delay <= 0.0f)
        Begin(*tween);
    tweens_.push_back(std::move(tween));
}

void TweenSystem::Begin(MoveTween& t) {
    Transform* tr = t.target->transform();
    t.started = true;
    t.from = t.local ? tr->localPosition() : tr->position();
    if (t.speed > 0.0f) {
        Vector3 to = t.toTransform
                         ? (t.local ? t.toTransform->localPosition() : t.toTransform->position())
                         : t.to;
        t.duration = Vector3::Distance(t.from, to) / t.speed;
    }
    t.lookFrom = tr->rotation();
}

void TweenSystem::Apply(MoveTween& t, float progress) {
    Transform* tr = t.target->transform();
    Vector3 to = t.to;
    if (t.toTransform)
        to = t.local ? t.toTransform->localPosition() : t.toTransform->position();
    Vector3 p = Vector3::LerpUnclamped(t.from, to, Ease::Evaluate(t.ease, progress));
    if (t.local)
        tr->localPosition(p);
    else
        tr->position(p);

    if (!t.lookPoint && !t.lookTransform)
        return;
    Vector3 look = t.lookTransform ? t.lookTransform->position() : *t.lookPoint;
    Vector3 dir = look - tr->position();
    // Standing on the look target gives no direction: keep the last one.
    if (dir.sqrMagnitude() > 1e-8f) {
        t.lookTo = Quaternion::LookRotation(dir);
        t.hasLook = true;
    }
    if (!t.hasLook)
        return;
    float turn = t.lookTime < 0.0f ? t.duration : t.lookTime;
    if (t.duration > 0.0f)
        turn = std::min(turn, t.duration);
    float k = progress >= 1.0f || turn <= 0.0f ? 1.0f : Mathf::Clamp01(t.elapsed / turn);
    tr->rotation(Quaternion::Slerp(t.lookFrom, t.lookTo, k));
}

void TweenSystem::Advance(float dt) {
    int frame = Time::frameCount();
    advancing_ = true;
    // Index loop: completions may start new tweens (appended, and first moved next frame).
    for (size_t i = 0; i < tweens_.size(); ++i) {
        MoveTween& t = *tweens_[i];
        if (t.done || t.paused || t.startFrame >= frame)
            continue;
        if (!t.target) {
            t.done = true;
            continue;
        }
        double step = dt;
        if (!t.started) {
            if (t.delay - step > TIME_EPSILON) {
                t.delay -= dt;
                continue;
            }
            // The move takes the part of the frame left after the delay.
            step = std::max(0.0, step - t.delay);
            Begin(t);
        }
        t.elapsed += step;
        bool finished = t.duration <= 0.0f || t.elapsed + TIME_EPSILON >= t.duration;
        float progress = finished ? 1.0f : static_cast<float>(t.elapsed / t.duration);
        Apply(t, progress);
        if (!finished)
            continue;
        t.done = true;
        // Take what the completion needs: it may stop or add tweens.
        std::function<void()> action = t.onComplete;
        std::string name = t.onCompleteName;
        GameObject* receiver = t.onCompleteTarget ? t.onCompleteTarget.Get() : t.target.Get();
        if (action)
            action();
        if (!name.empty())
            Operations::Call(receiver, name);
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<MoveTween>& t) { return t->done; });
}

}  // namespace platform
