/*
 * Builds the tables of parameters, states and transitions that an animator plays. Transitions turn
 * state names into indices as they are added, so the states and parameters they name must be there
 * first. A bad entry is logged and left out, and the builder still returns the controller so that
 * a chain of calls goes on. Entries are not removed or reordered in the state and parameter
 * tables, which keeps their indices valid.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

// The first parameter of a name stays, with its type and default. Values of all types are kept as
// floats, a bool or trigger as 1 or 0.
AnimatorController& AnimatorController::AddParameter(AnimatorParameter p) {
    if (FindParameter(p.name) >= 0) {
        Log::Warning("AnimatorController: the parameter '" + p.name + "' exists already");
        return *this;
    }
    parameters_.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    return AddParameter({name, AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
}

AnimatorController& AnimatorController::AddTrigger(const std::string& name) {
    return AddParameter({name, AnimatorParameterType::Trigger, 0.0f});
}

AnimatorController& AnimatorController::AddFloat(const std::string& name, float defaultValue) {
    return AddParameter({name, AnimatorParameterType::Float, defaultValue});
}

// The clip may be null: the animator then leaves the pose alone and takes the length as 0. The
// speed is multiplied by the animator's own.
AnimatorController& AnimatorController::AddState(const std::string& name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    if (FindState(name) >= 0) {
        Log::Warning("AnimatorController: the state '" + name + "' exists already");
        return *this;
    }
    states_.push_back({name, std::move(clip), speed});
    return *this;
}

// One bad condition rejects the whole transition. Leaving out just that condition would let the
// transition open more easily than was asked.
bool AnimatorController::Check(const std::string& where,
                               const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions) {
        int p = FindParameter(c.parameter);
        if (p < 0) {
            Log::Warning("AnimatorController: transition " + where +
                         " uses the unknown parameter '" + c.parameter + "'; left out");
            return false;
        }
        bool numeric =
            c.mode == AnimatorCondition::Mode::Greater || c.mode == AnimatorCondition::Mode::Less;
        // Both sides must agree: Greater and Less need a number, If and IfNot a bool or a trigger.
        // Greater on a bool gives true against false and is refused.
        if (numeric != (parameters_[p].type == AnimatorParameterType::Float)) {
            Log::Warning("AnimatorController: transition " + where + " compares '" + c.parameter +
                         "' in a way its type does not allow; left out");
            return false;
        }
    }
    return true;
}

AnimatorController& AnimatorController::AddTransition(const std::string& from,
                                                      const std::string& to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      std::optional<float> exitTime) {
    std::string where = "'" + from + "' -> '" + to + "'";
    int f = FindState(from), t = FindState(to);
    if (f < 0 || t < 0) {
        Log::Warning("AnimatorController: transition " + where +
                     " names an unknown state; left out");
        return *this;
    }
    // With nothing to wait for, such a transition would be open at once in every step.
    if (conditions.empty() && !exitTime) {
        Log::Warning("AnimatorController: transition " + where +
                     " has neither conditions nor an exit time; left out");
        return *this;
    }
    if (!Check(where, conditions))
        return *this;
    // The exit time counts in clip lengths: 0.5 on a 2 second clip opens after 1 second. The 1.0
    // given without an exit time is not looked at, since hasExitTime is false.
    AnimatorTransition tr{f, t, std::move(conditions), exitTime.has_value(),
                          exitTime.value_or(1.0f)};
    transitions_.push_back(std::move(tr));
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(
    const std::string& to, std::vector<AnimatorCondition> conditions, bool canTransitionToSelf) {
    std::string where = "any state -> '" + to + "'";
    int t = FindState(to);
    // These transitions have no exit time, so conditions are the only thing that can hold them
    // back.
    if (t < 0 || conditions.empty()) {
        Log::Warning("AnimatorController: transition " + where +
                     " names an unknown state or has no conditions; left out");
        return *this;
    }
    if (!Check(where, conditions))
        return *this;
    AnimatorTransition tr{-1, t, std::move(conditions), false, 1.0f, canTransitionToSelf};
    // Goes behind earlier any-state transitions but ahead of those with a source state, so the
    // animator tries it before them. Adding any-B to any-A, X -> Y gives any-A, any-B, X -> Y.
    auto firstOwn = std::find_if(transitions_.begin(), transitions_.end(),
                                 [](const AnimatorTransition& x) { return x.from >= 0; });
    transitions_.insert(firstOwn, std::move(tr));
    return *this;
}

AnimatorController& AnimatorController::defaultState(const std::string& name) {
    int s = FindState(name);
    // An unknown name leaves the earlier choice in place, so the state must be added before it is
    // named here.
    if (s < 0)
        Log::Warning("AnimatorController: no state '" + name + "' to start in");
    else
        defaultState_ = s;
    return *this;
}

// Names are unique because AddState refuses a second one, so the first match is the only one.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The index also addresses the animator's own copy of the values, which is filled in this same
// order.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
