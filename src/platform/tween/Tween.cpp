/*
 * Checks the arguments of a move, turns them into a MoveTween and hands it to the TweenSystem of
 * the current engine. The other functions walk that system's list and set flags on its tweens:
 * done ends one, paused holds it. Tween keeps no state of its own, and a tween marked done no
 * longer counts as running.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"

namespace platform {
namespace {

TweenSystem& System() {
    return Engine::Current().Service<TweenSystem>();
}

// Returns false so that MoveTo can log and leave in one statement; a null target is logged as
// "nothing".
bool Fail(GameObject* target, const std::string& why) {
    Log::Error("Tween.MoveTo on '" + (target ? target->name() : std::string("nothing")) +
               "': " + why + "; the tween does not start");
    return false;
}

// A place given as a point or as a transform; false when the value is neither.
bool ReadPlace(const TweenValue& v, Vector3& point, Ref<Transform>& transform) {
    // A point fills `point` only; a transform or an object fills `transform` only. Null pointers
    // count as neither.
    if (auto* p = std::get_if<Vector3>(&v)) {
        point = *p;
        return true;
    }
    if (auto* t = std::get_if<Transform*>(&v); t && *t) {
        transform = *t;
        return true;
    }
    if (auto* g = std::get_if<GameObject*>(&v); g && *g) {
        transform = (*g)->transform();
        return true;
    }
    return false;
}

// Calls f on the target's tweens that are not done, paused ones included.
template <class F>
void ForTarget(GameObject* target, F f) {
    for (auto& t : System().tweens()) {
        if (!t->done && t->target.Get() == target)
            f(*t);
    }
}

}  // namespace

bool Tween::MoveTo(GameObject* target, const TweenArgs& args) {
    if (!target || !target->IsAlive())
        return Fail(target, "there is no object to move");
    auto tween = std::make_unique<MoveTween>();
    tween->target = target;
    // Shared by the typed reads below. A missing parameter leaves it empty; if several have the
    // wrong type, the last one read is reported.
    std::string error;

    const TweenValue* position = args.Find("position");
    if (!position)
        return Fail(target, "'position' is missing");
    if (!ReadPlace(*position, tween->to, tween->toTransform))
        return Fail(target, "'position' must be a Vector3 or a transform");

    auto time = args.Number("time", &error);
    auto speed = args.Number("speed", &error);
    auto delay = args.Number("delay", &error);
    auto lookTime = args.Number("looktime", &error);
    auto local = args.Flag("islocal", &error);
    auto easeName = args.Text("easetype", &error);
    if (!error.empty())
        return Fail(target, error);
    // Written so that NaN fails every check as well.
    auto bad = [](const std::optional<float>& v, bool zeroAllowed) {
        // A missing value is not bad, as defaults are filled in later. A time of 0 passes, a speed
        // of 0 does not.
        return v && !(std::isfinite(*v) && (zeroAllowed ? *v >= 0.0f : *v > 0.0f));
    };
    if (bad(time, true) || bad(speed, false) || bad(delay, true) || bad(lookTime, true))
        return Fail(target,
                    "'time', 'delay' and 'looktime' must be finite and not negative, 'speed' "
                    "finite and positive");
    // Time wins when both are given: time 2 with speed 5 lasts 2 seconds. With neither, the move
    // lasts 1 second.
    if (speed && !time)
        tween->speed = *speed;
    else
        tween->duration = time.value_or(1.0f);
    tween->delay = delay.value_or(0.0f);
    tween->local = local.value_or(false);
    if (lookTime)
        tween->lookTime = *lookTime;
    if (easeName) {
        auto ease = Ease::Parse(*easeName);
        if (!ease)
            return Fail(target, "unknown easetype '" + *easeName + "'");
        tween->ease = *ease;
    }

    if (const TweenValue* look = args.Find("looktarget")) {
        Vector3 point;
        if (!ReadPlace(*look, point, tween->lookTransform))
            return Fail(target, "'looktarget' must be a Vector3 or a transform");
        // The look transform is still empty only when ReadPlace found a plain point.
        if (!tween->lookTransform)
            tween->lookPoint = point;
    }

    // An operation name is stored without checking that it exists, so a wrong name does not make
    // MoveTo fail.
    if (const TweenValue* done = args.Find("oncomplete")) {
        if (auto* name = std::get_if<std::string>(done))
            tween->onCompleteName = *name;
        else if (auto* action = std::get_if<std::function<void()>>(done))
            tween->onComplete = *action;
        else
            return Fail(target, "'oncomplete' must be an operation name or an action");
    }
    if (const TweenValue* receiver = args.Find("oncompletetarget")) {
        auto* object = std::get_if<GameObject*>(receiver);
        if (!object || !*object)
            return Fail(target, "'oncompletetarget' must be an object");
        tween->onCompleteTarget = *object;
    }

    // Comes after all checks, so a rejected call leaves the running move alone, and before Add,
    // since it would mark the new tween done as well.
    Stop(target);
    System().Add(std::move(tween));
    return true;
}

bool Tween::MoveTo(GameObject* target, Vector3 position, float time) {
    return MoveTo(target, Hash("position", position, "time", time));
}

void Tween::Pause() {
    for (auto& t : System().tweens())
        t->paused = true;
}

// There is one paused flag per tween, so this also releases tweens that were paused through their
// target.
void Tween::Resume() {
    for (auto& t : System().tweens())
        t->paused = false;
}

void Tween::Pause(GameObject* target) {
    ForTarget(target, [](MoveTween& t) { t.paused = true; });
}

void Tween::Resume(GameObject* target) {
    ForTarget(target, [](MoveTween& t) { t.paused = false; });
}

// Only marks the tweens; they are not taken out of the list here.
void Tween::Stop() {
    for (auto& t : System().tweens())
        t->done = true;
}

void Tween::Stop(GameObject* target) {
    ForTarget(target, [](MoveTween& t) { t.done = true; });
}

// Paused tweens count, done ones do not, even while they are still in the list.
int Tween::Count() {
    int n = 0;
    for (auto& t : System().tweens())
        n += t->done ? 0 : 1;
    return n;
}

int Tween::Count(GameObject* target) {
    int n = 0;
    ForTarget(target, [&n](MoveTween&) { ++n; });
    return n;
}

}  // namespace platform
