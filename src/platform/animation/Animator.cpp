/*
 * Runs a controller's state machine for one object. Step moves the state's time on, poses the
 * object, fires the events passed over, then takes at most one transition. Enter poses the object
 * at once and marks the state fresh, so events at its start time still fire in the next step that
 * moves forward. Events may change this animator while it steps, so Enter and ResetToDefaults
 * raise a generation counter that tells FireEvents and Step to stop.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Operations.h"

namespace platform {

// The reset rebuilds values_ at once, because its indices follow the parameter list of the
// controller in use.
void Animator::controller(std::shared_ptr<const AnimatorController> value) {
    controller_ = std::move(value);
    ResetToDefaults();
}

void Animator::OnEnable() {
    Engine::Current().Service<AnimationSystem>().Add(this);
    // Even with keepStateOnDisable the defaults are set here if no reset has yet run with a
    // controller.
    if (!keepStateOnDisable || !defaultsSet_)
        ResetToDefaults();
}

void Animator::OnDisable() {
    Engine::Current().Service<AnimationSystem>().Remove(this);
}

void Animator::speed(float value) {
    // An infinity or NaN would get into time_ through Step and stay there until the next Enter.
    if (!std::isfinite(value)) {
        Log::Warning("Animator.speed on '" + name() + "': not a number; the speed stays");
        return;
    }
    speed_ = value;
}

float Animator::DeltaTime() const {
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The limit applies before any speed: with a limit of 0.05, a frame of 0.4 s at speed 2 moves
    // a state of speed 1 by 0.1 s.
    return maximumDeltaTime > 0.0f ? std::min(dt, maximumDeltaTime) : dt;
}

void Animator::ResetToDefaults() {
    // Raised even when the controller is taken away, so a Step whose event did that returns before
    // it reads controller_ again.
    ++generation_;
    values_.clear();
    state_ = -1;
    if (!controller_)
        return;
    defaultsSet_ = true;
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back(p.defaultValue);
    if (!controller_->states().empty())
        Enter(controller_->defaultStateIndex(), 0.0f);
}

int Animator::Parameter(const std::string& name, AnimatorParameterType type, const char* op) const {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    // SetBool and GetBool also accept a trigger; SetTrigger on a bool is refused.
    bool triggerAsBool = type == AnimatorParameterType::Bool && p >= 0 &&
                         controller_->parameters()[p].type == AnimatorParameterType::Trigger;
    if (p < 0 || (controller_->parameters()[p].type != type && !triggerAsBool)) {
        Log::Warning(std::string("Animator.") + op + " on '" +
                     (gameObject() ? gameObject()->name() : std::string()) + "': no parameter '" +
                     name + "' of that type");
        return -1;
    }
    return p;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int p = Parameter(name, AnimatorParameterType::Bool, "SetBool"); p >= 0)
        values_[p] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    int p = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return p >= 0 && values_[p] != 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
    // The 1 stays across steps until a transition that names the trigger is taken, or the trigger
    // is cleared or reset.
    if (int p = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); p >= 0)
        values_[p] = 1.0f;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int p = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); p >= 0)
        values_[p] = 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int p = Parameter(name, AnimatorParameterType::Float, "SetFloat"); p >= 0)
        values_[p] = value;
}

float Animator::GetFloat(const std::string& name) const {
    int p = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return p >= 0 ? values_[p] : 0.0f;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator.Play on '" + name() + "': no state '" + stateName + "'");
        return;
    }
    // Set before ClipLength, which reads the current state's clip. At 0.25 a clip of 2 s starts at
    // 0.5 s.
    state_ = s;
    float length = ClipLength();
    Enter(s, length > 0.0f ? normalizedTime * length : 0.0f);
}

std::string Animator::currentStateName() const {
    if (!controller_ || state_ < 0)
        return "";
    return controller_->states()[state_].name;
}

float Animator::ClipLength() const {
    if (!controller_ || state_ < 0)
        return 0.0f;
    const auto& clip = controller_->states()[state_].clip;
    return clip ? clip->length() : 0.0f;
}

float Animator::currentNormalizedTime() const {
    float length = ClipLength();
    // Without a length there is nothing to divide by: the state counts as finished once a step has
    // moved its time, so exit times up to 1 can pass.
    if (length <= 0.0f)
        return state_ >= 0 && !freshState_ ? 1.0f : 0.0f;
    return time_ / length;
}

void Animator::Enter(int state, float time) {
    // Entering the same state again counts too, which comparing state indices would miss.
    ++generation_;
    state_ = state;
    time_ = time;
    freshState_ = true;
    ApplyPose();
}

void Animator::ApplyPose() {
    const auto& clip = controller_->states()[state_].clip;
    if (!clip)
        return;
    float length = clip->length();
    float t = time_;
    // Only the pose's time is wrapped, not time_. On a looping clip of 2 s, -0.5 becomes 1.5, as
    // floor(-0.25) is -1.
    if (length <= 0.0f)
        t = 0.0f;
    else if (clip->loop)
        t = t - std::floor(t / length) * length;
    else
        t = t < 0.0f ? 0.0f : (t > length ? length : t);
    clip->Sample(*gameObject(), t);
}

// Calls the events in (t0, t1] of the state's time ([t0, t1] on a fresh state), cycle by cycle
// on a looping clip. False when an event left the state (or switched the animator off).
bool Animator::FireEvents(float t0, float t1, bool includeStart) {
    // A copy: an event may give the animator another controller.
    std::shared_ptr<const AnimationClip> clip = controller_->states()[state_].clip;
    if (!clip || clip->events().empty() || t1 <= t0)  // nothing passes while frozen
        return true;
    float length = clip->length();
    int generation = generation_;
    auto fire = [&](const AnimationEvent& e) {
        Transform* receiver = e.path.empty() ? transform() : transform()->Find(e.path);
        if (receiver)
            Operations::Call(receiver->gameObject(), e.function);
        else
            Log::Warning("Animator on '" + name() + "': no child '" + e.path + "' for the event '" +
                         e.function + "'");
        // An event may destroy or disable the animator or enter a state; the remaining events of
        // the old state are then dropped.
        return IsAlive() && generation == generation_ && isActiveAndEnabled();
    };
    auto inWindow = [&](float t) { return (includeStart ? t >= t0 : t > t0) && t <= t1; };
    if (!clip->loop || length <= 0.0f) {
        for (const AnimationEvent& e : clip->events()) {
            if (inWindow(e.time) && !fire(e))
                return false;
        }
        return true;
    }
    // With a length of 2, a step from 1.5 to 4.2 tries cycles 0 to 2; an event at 0.5 falls at
    // 0.5, 2.5 and 4.5, and fires once, at 2.5.
    for (double cycle = std::floor(t0 / length); cycle * length <= t1; cycle += 1.0) {
        for (const AnimationEvent& e : clip->events()) {
            if (inWindow(static_cast<float>(cycle * length + e.time)) && !fire(e))
                return false;
        }
    }
    return true;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    int p = controller_->FindParameter(c.parameter);
    // An unknown parameter fails the condition, so the transition Step gets has only parameters it
    // can index.
    if (p < 0)
        return false;
    float v = values_[p];
    switch (c.mode) {
        case AnimatorCondition::Mode::If:
            return v != 0.0f;
        case AnimatorCondition::Mode::IfNot:
            return v == 0.0f;
        case AnimatorCondition::Mode::Greater:
            return v > c.threshold;
        case AnimatorCondition::Mode::Less:
            return v < c.threshold;
    }
    return false;
}

const AnimatorTransition* Animator::FindTransition() const {
    float normalized = currentNormalizedTime();
    for (const AnimatorTransition& tr : controller_->transitions()) {
        if (tr.from >= 0 && tr.from != state_)
            continue;
        // Otherwise an any-state transition whose bool stays true would restart its target on
        // every step.
        if (tr.from < 0 && tr.to == state_ && !tr.canTransitionToSelf)
            continue;
        // The time is not wrapped on looping clips, so an exit time of 1 stays passed after the
        // first cycle.
        if (tr.hasExitTime && normalized < tr.exitTime)
            continue;
        bool all = true;
        for (const AnimatorCondition& c : tr.conditions)
            all = all && Holds(c);
        if (all)
            return &tr;
    }
    return nullptr;
}

void Animator::Step(float deltaTime) {
    if (!controller_ || state_ < 0)
        return;
    float t0 = time_;
    float t1 = time_ + deltaTime * speed_ * controller_->states()[state_].speed;
    bool includeStart = freshState_;
    time_ = t1;
    // A step of no length keeps the state fresh, so its start events wait.
    if (t1 != t0)
        freshState_ = false;
    // Posed before the events, so their operations find the object where the new time puts it.
    ApplyPose();
    if (!FireEvents(t0, t1, includeStart))
        return;
    if (speed_ == 0.0f)
        return;  // frozen: no transitions either
    if (const AnimatorTransition* tr = FindTransition()) {
        // Only triggers named by the transition taken are used up; others stay set for a later
        // step.
        for (const AnimatorCondition& c : tr->conditions) {
            int p = controller_->FindParameter(c.parameter);
            if (controller_->parameters()[p].type == AnimatorParameterType::Trigger)
                values_[p] = 0.0f;
        }
        Enter(tr->to, 0.0f);
    }
}

}  // namespace platform
