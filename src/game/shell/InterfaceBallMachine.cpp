/*
 * Runs the ball machine from shake to payout. Start sets up the UI and the pile, then each Update
 * pulls stray balls back into the globe. StartRewardAnimation fires the Extract trigger, whose
 * OnExtract event switches the capsule on; the capsule fills its halves in Awake and answers its
 * own events, the last of which draws the coins and passes them to the UI. Animation events reach
 * the code by name, through the operations registered in each Awake.
 */
#include "game/shell/InterfaceBallMachine.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/shell/UiController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/tween/Operations.h"

namespace game {

// the machine

void InterfaceBallMachine::Awake() {
    platform::Operations::Register(*this, "OnExtract", [this] {
        if (platform::GameObject* c = capsule.Get())
            c->SetActive(true);
    });
    platform::Operations::Register(*this, "ShakeMachine", [this] { ShakeMachine(true); });
}

void InterfaceBallMachine::Start() {
    UiController* ui = uiController.Get();
    if (ui) {
        ui->InitializeUi(nullptr, nullptr, nullptr, nullptr, nullptr, this);
        ui->SetUiState(UiState::BallMachineDefault);
    }
    // Turns the pile by 0 to 315 degrees in steps of 45, as Range stops at 7.
    if (platform::Transform* pile = ballsContainer.Get())
        pile->Rotate({0.0f, 45.0f * static_cast<float>(platform::Random::Range(0, 8)), 0.0f},
                     false);
    RubblexAudioManager::PlayBackgroundBallMachine();
    Imports().app.OnSceneStarted(this);
}

void InterfaceBallMachine::Update() {
    InterfaceScene::Update();
    KeepBallsInGlobe();
    if (platform::Input::GetKeyDown(platform::KeyCode::Space))
        ShakeMachine(true);
}

void InterfaceBallMachine::StartRewardAnimation() {
    // One extraction per visit, however often the button is pressed.
    if (extracted)
        return;
    extracted = true;
    if (platform::Animator* a = animator.Get())
        a->SetTrigger("Extract");
}

void InterfaceBallMachine::ShakeMachine(bool) {
    platform::GameObject* container = BallsContainer.Get();
    if (!container)
        return;
    platform::Transform* t = container->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* body = t->GetChild(i)->gameObject()->GetComponent<platform::Rigidbody>();
        if (!body)
            continue;
        float x = platform::Random::Range(-1.0f, 1.0f);
        float y = platform::Random::Range(-1.0f, 1.0f);
        float z = platform::Random::Range(-1.0f, 1.0f);
        body->AddForce({x, y, z}, platform::ForceMode::Impulse);
    }
}

void InterfaceBallMachine::KeepBallsInGlobe() {
    platform::Transform* pile = ballsContainer.Get();
    if (!pile || ballsReach <= 0.0f)
        return;
    const platform::Vector3 centre = pile->position();
    for (int i = 0; i < pile->childCount(); ++i) {
        platform::Transform* ball = pile->GetChild(i);
        auto* body = ball->gameObject()->GetComponent<platform::Rigidbody>();
        if (!body)
            continue;
        platform::Vector3 offset = ball->position() - centre;
        float distance = offset.magnitude();
        if (distance <= ballsReach)
            continue;
        // The distance is above ballsReach here, and that is above 0, so this never divides by
        // zero.
        platform::Vector3 outward = offset / distance;
        ball->position(centre + outward * ballsReach);
        platform::Vector3 v = body->velocity();
        float out = platform::Vector3::Dot(v, outward);
        // Only a ball still heading outward is turned; one already moving in keeps its velocity.
        // With the default bounciness of 0.5, an outward speed of 2 loses 3 and becomes 1 inward,
        // while the part along the wall is unchanged.
        if (out > 0.0f)
            body->velocity(v - outward * (out * (1.0f + ballsBounciness)));
    }
}

// the capsule

void BallMachineResultController::Awake() {
    platform::Operations::Register(*this, "OnPlayRotateHandler", [this] { OnPlayRotateHandler(); });
    platform::Operations::Register(*this, "OnPlayWhooshSound", [this] { OnPlayWhooshSound(); });
    platform::Operations::Register(*this, "OnShowAnimationReward",
                                   [this] { OnShowAnimationReward(); });
    // The handlers are registered before this return, so a capsule without ball templates still
    // plays its sounds and pays. The return also keeps the draw below from indexing an empty
    // vector.
    if (balls.empty())
        return;
    // Drawn once and used twice, so both halves show the same ball.
    const platform::Template& ball =
        balls[platform::Random::Range(0, static_cast<int>(balls.size()))];
    if (platform::Transform* left = leftHalf.Get())
        platform::Instantiate(ball, left);
    if (platform::Transform* right = rightHalf.Get())
        platform::Instantiate(ball, right);
}

void BallMachineResultController::OnPlayRotateHandler() {
    RubblexAudioManager::PlayRotateHandler();
}

void BallMachineResultController::OnPlayWhooshSound() {
    RubblexAudioManager::PlayWhoosh();
}

void BallMachineResultController::OnShowAnimationReward() {
    // The coin count doubles as the paid flag, which works because a draw is at least 10; a draw
    // of 0 would let the capsule pay again.
    if (coins > 0)
        return;  // the capsule pays once
    coins = DrawCoins();
    if (UiController* ui = uiController.Get())
        ui->RewardBallMachineCoins(coins);
}

int BallMachineResultController::DrawCoins() {
    // Range stops before REWARD_COINS_MAX, so the factor multiplies 2, 3 or 4.
    return platform::Random::Range(REWARD_COINS_MIN, REWARD_COINS_MAX) * REWARD_COINS_FACTOR;
}

}  // namespace game
