#pragma once
// The ball machine scene's controller: a globe of balls that tumble as rigid bodies, a handle,
// and the extraction ("Extract") that hands out a capsule with 10, 15 or 20 coins. The balls
// take random impulses when the machine is shaken (the handle's turn, or the space key).
#include <vector>

#include "framework/app/InterfaceScene.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace game {

class UiController;

class InterfaceBallMachine : public framework::InterfaceScene,
                             public BannerScene,
                             public ImportsUser {
  public:
    // the object whose children are the machine's balls, each with a rigid body
    platform::Ref<platform::GameObject> BallsContainer;
    platform::Ref<UiController> uiController;
    // the machine's animation: trigger "Extract"; its first event "OnExtract" brings the capsule
    platform::Ref<platform::Animator> animator;
    // the ball pile, turned by a random multiple of 45 degrees at start-up
    platform::Ref<platform::Transform> ballsContainer;
    // the capsule the extraction hands out (inactive until then; a BallMachineResultController)
    platform::Ref<platform::GameObject> capsule;
    // The farthest a ball's centre gets from the balls' container (the globe's centre), 0 for no
    // limit. The balls are not swept between physics steps, so a fast one can sink into a wall
    // within a step; one that sinks this far is put back at this distance, its outward speed
    // turned inward, as the wall would have done.
    float ballsReach = 0.0f;
    float ballsBounciness = 0.5f;

    void StartRewardAnimation();
    // Every ball gets an impulse of a random vector with components in [-1, 1].
    void ShakeMachine(bool shake);
    bool HasExtracted() const { return extracted; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void KeepBallsInGlobe();
    bool extracted = false;
};

// On the extracted capsule: takes one of the ball templates for both halves when it appears, and
// answers the extraction's events in their order: the handle's sound, the whoosh, the coins.
class BallMachineResultController : public platform::Component {
  public:
    static constexpr int REWARD_COINS_MIN = 2;
    static constexpr int REWARD_COINS_MAX = 5;
    static constexpr int REWARD_COINS_FACTOR = 5;

    platform::Ref<UiController> uiController;
    std::vector<platform::Template> balls;
    platform::Ref<platform::Transform> leftHalf;
    platform::Ref<platform::Transform> rightHalf;

    void OnPlayRotateHandler();
    void OnPlayWhooshSound();
    // Draws the coins (once) and hands them to the UI.
    void OnShowAnimationReward();
    // The coins of one draw: 10, 15 or 20.
    static int DrawCoins();
    int Coins() const { return coins; }

  protected:
    void Awake() override;

  private:
    int coins = 0;
};

}  // namespace game
