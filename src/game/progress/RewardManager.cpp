#include "game/progress/RewardManager.h"

#include "framework/app/MireloApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {
namespace {
platform::Ref<RewardManager> g_instance;
}

RewardManager* RewardManager::Instance() {
    return g_instance.Get();
}

void RewardManager::Awake() {
    if (g_instance && g_instance.Get() != this) {
        platform::Destroy(this);
        return;
    }
    g_instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void RewardManager::OnDestroy() {
    if (g_instance.Get() == this)
        g_instance = nullptr;
}

void RewardManager::Initialize() {
    framework::MireloApp* app = framework::MireloApp::Instance();
    Initialize(app ? app->NumAppStarts() : 0);
}

void RewardManager::Initialize(int numAppStarts) {
    rewards.clear();
    if (numAppStarts >= MIN_STARTS_FOR_REWARD)
        rewards.emplace_back(REWARD_1_NAME, REWAR_1_PERIOD_SECONDS);
}

RewardItem* RewardManager::GetRewardBallMachine() {
    for (RewardItem& reward : rewards)
        if (reward.Name() == REWARD_1_NAME)
            return &reward;
    return nullptr;
}

}  // namespace game
