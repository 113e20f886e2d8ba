#pragma once
// The game's timed rewards; this game has one, the daily ball machine, offered from the third
// start of the app on. One instance for the run, kept across scene loads.
#include <string>
#include <vector>

#include "game/progress/RewardItem.h"
#include "platform/core/Component.h"

namespace game {

class RewardManager : public platform::Component {
  public:
    static constexpr const char* REWARD_1_NAME = "BallMachine";
    static constexpr int REWAR_1_PERIOD_SECONDS = 86400;
    static constexpr int MIN_STARTS_FOR_REWARD = 3;

    static RewardManager* Instance();

    // Builds the reward list from the app's start count (this start included).
    void Initialize(int numAppStarts);
    // The first reward named "BallMachine", or nullptr.
    RewardItem* GetRewardBallMachine();
    const std::vector<RewardItem>& Rewards() const { return rewards; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::vector<RewardItem> rewards;
};

}  // namespace game
