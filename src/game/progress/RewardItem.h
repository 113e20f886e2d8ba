#pragma once
// One timed reward: it can be consumed once per period. The time of the last consumption is
// stored under "rewards/" + name as ISO 8601 local time with its offset
// ("2026-12-24T23:32:37+01:00"), the same text whatever the device's language.
#include <string>

#include "platform/time/WallClock.h"

namespace game {

class RewardItem {
  public:
    static constexpr const char* PLAYER_PREFS_REWARDS_ROOT = "rewards";

    // Reads the stored time; none, or a text that is no such time, makes the reward due now.
    RewardItem(std::string name, int period);

    const std::string& Name() const { return name; }
    int Period() const { return period; }
    std::string GetKey() const;
    const platform::LocalDateTime& LastConsumed() const { return lastConsumed; }

    // Stores now as the last consumption.
    void Consume();
    // Whole seconds until the reward is due again, 0 when it is due. A last consumption later
    // than now (the clock was set back) is taken as now and stored so, so the wait is never
    // longer than one period.
    int GetSecondsUntilNext();
    bool IsAvailable() { return GetSecondsUntilNext() == 0; }

  private:
    void NoLaterThan(const platform::LocalDateTime& now);

    std::string name;
    int period;
    platform::LocalDateTime lastConsumed;
};

}  // namespace game
