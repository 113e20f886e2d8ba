/*
 * Keeps a single claimed instance alive across scene loads and builds its timed rewards from the
 * app's start count; until Initialize has run with a high enough count, the ball machine lookup
 * yields nullptr.
 */
#include "game/progress/RewardManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"

namespace game {
namespace {}

RewardManager* RewardManager::Instance() {
    return platform::Single<RewardManager>::Get();
}

void RewardManager::Awake() {
    if (!platform::Single<RewardManager>::Claim(this)) {
        platform::Destroy(this);
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
}

void RewardManager::OnDestroy() {
    platform::Single<RewardManager>::Release(this);
}

void RewardManager::Initialize(int numAppStarts) {
    rewards.clear();
    if (numAppStarts >= MIN_STARTS_FOR_REWARD)
        rewards.emplace_back(REWARD_1_NAME, REWAR_1_PERIOD_SECONDS);
}

// The pointer leads into the vector, so the next Initialize invalidates it.
RewardItem* RewardManager::GetRewardBallMachine() {
    for (RewardItem& reward : rewards)
        if (reward.Name() == REWARD_1_NAME)
            return &reward;
    return nullptr;
}

}  // namespace game
