/*
 * Forwards a component's requests to its game object or to the current engine, and sends OnEnable
 * and OnDisable when the enabled flag changes. The engine keeps routines and timers under this
 * component as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineInternal.h"
#include "platform/core/Transform.h"

namespace platform {

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject_->activeInHierarchy();
}

void Component::enabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    // Before Awake, or on an inactive object, only the flag is stored; the engine reads it when it
    // later decides whether to send OnEnable.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_)
        return;
    // The flag changes before the hook runs, so a hook that sets enabled again still gets strictly
    // alternating OnEnable and OnDisable calls.
    if (value && !enableSent_) {
        enableSent_ = true;
        OnEnable();
    } else if (!value && enableSent_) {
        enableSent_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.state())
        EngineInternal::StopRoutine(Engine::Current(), handle.state());
}

void Component::StopAllRoutines() {
    EngineInternal::StopRoutinesOf(Engine::Current(), this);
}

void Component::Invoke(std::function<void()> action, float delay) {
    EngineInternal::AddTimer(Engine::Current(), this, std::move(action), delay, -1.0f);
}

void Component::InvokeRepeating(std::function<void()> action, float delay, float interval) {
    // A negative interval would mean a single firing to the engine, so it becomes 0, which repeats
    // every frame.
    EngineInternal::AddTimer(Engine::Current(), this, std::move(action), delay,
                             interval < 0.0f ? 0.0f : interval);
}

void Component::CancelInvoke() {
    EngineInternal::CancelTimersOf(Engine::Current(), this);
}
bool Component::IsInvoking() const {
    return EngineInternal::HasTimers(Engine::Current(), this);
}

}  // namespace platform
