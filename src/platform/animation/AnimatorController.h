#pragma once
// The state machine an animator runs: parameters (bools, triggers, numbers), states that play
// clips, and transitions between states on conditions of the parameters, optionally after an
// exit time. Built once and shared by every animator that uses it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

enum class AnimatorParameterType { Bool, Trigger, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;

    // A bool that is true, or a trigger that is set.
    static AnimatorCondition If(std::string parameter) { return {Mode::If, std::move(parameter)}; }
    static AnimatorCondition IfNot(std::string parameter) {
        return {Mode::IfNot, std::move(parameter)};
    }
    static AnimatorCondition Greater(std::string parameter, float value) {
        return {Mode::Greater, std::move(parameter), value};
    }
    static AnimatorCondition Less(std::string parameter, float value) {
        return {Mode::Less, std::move(parameter), value};
    }
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 for a transition from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the state being left
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be none: the state holds still
    float speed = 1.0f;
};

class AnimatorController {
  public:
    AnimatorController& AddBool(const std::string& name, bool defaultValue = false);
    AnimatorController& AddTrigger(const std::string& name);
    AnimatorController& AddFloat(const std::string& name, float defaultValue = 0.0f);
    // The first state added is the default state.
    AnimatorController& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                                 float speed = 1.0f);
    // Transitions are tried in the order they were added, those from any state first. A
    // transition needs conditions or an exit time. Unknown states or parameters are logged and
    // the transition is left out.
    AnimatorController& AddTransition(const std::string& from, const std::string& to,
                                      std::vector<AnimatorCondition> conditions,
                                      std::optional<float> exitTime = std::nullopt);
    AnimatorController& AddAnyStateTransition(const std::string& to,
                                              std::vector<AnimatorCondition> conditions,
                                              bool canTransitionToSelf = false);
    AnimatorController& defaultState(const std::string& name);

    int defaultStateIndex() const { return defaultState_; }
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

  private:
    bool Check(const std::string& where, const std::vector<AnimatorCondition>& conditions) const;
    AnimatorController& AddParameter(AnimatorParameter p);
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;  // any-state ones first
    int defaultState_ = 0;
};

}  // namespace platform
