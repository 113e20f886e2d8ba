#pragma once
// Plays an animator controller on its object: keeps the parameters, runs the current state's
// clip on game time (scaled by `speed`; 0 freezes it), fires the clip's events as operations of
// the object, and follows the transitions. Activating the object starts again from the default
// state with the parameters at their defaults.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

class Animator : public Component {
  public:
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void controller(std::shared_ptr<const AnimatorController> value);

    float speed() const { return speed_; }
    void speed(float value);  // a value that is not a finite number is logged and ignored
    // Real time instead of game time (menus that animate while the game is paused).
    bool unscaledTime = false;
    // The longest step one frame moves the animation on, in seconds (0: no limit). A long frame
    // (a scene's first, which builds the scene and sends it to the GPU) then moves a screen fade
    // on by one short step instead of carrying it to its end unseen.
    float maximumDeltaTime = 0.0f;
    // Keep state and parameters when the object is deactivated.
    bool keepStateOnDisable = false;

    // parameters; an unknown name or a wrong type is logged and changes nothing
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // Jumps to a state at a normalised time of its clip.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    // "" before the animator has a controller.
    std::string currentStateName() const;
    bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
    // Time in the current state divided by its clip length (keeps growing past 1 on a clip that
    // does not loop).
    float currentNormalizedTime() const;

    // One step of the animation (the animation system calls it once a frame after the updates).
    void Step(float deltaTime);
    float DeltaTime() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int Parameter(const std::string& name, AnimatorParameterType type, const char* op) const;
    void ResetToDefaults();
    void Enter(int state, float time);
    void ApplyPose();
    bool FireEvents(float t0, float t1, bool includeStart);
    const AnimatorTransition* FindTransition() const;
    bool Holds(const AnimatorCondition& c) const;
    float ClipLength() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // per parameter
    float speed_ = 1.0f;
    int state_ = -1;
    float time_ = 0.0f;
    bool freshState_ = true;  // the next step also fires events at the state's time 0
    int generation_ = 0;      // changes when the state is left or reset (events check it)
    bool defaultsSet_ = false;
};

}  // namespace platform
