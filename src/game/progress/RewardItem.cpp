#include "game/progress/RewardItem.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace game {

RewardItem::RewardItem(std::string rewardName, int rewardPeriod)
    : name(std::move(rewardName)), period(std::max(0, rewardPeriod)) {
    platform::LocalDateTime now = platform::WallClock::Now();
    std::string text = platform::Prefs::GetString(GetKey(), "");
    std::optional<platform::LocalDateTime> stored =
        text.empty() ? std::nullopt : platform::WallClock::Parse(text);
    if (stored) {
        lastConsumed = *stored;
        NoLaterThan(now);
    } else {
        if (!text.empty())
            platform::Log::Warning(GetKey() + ": \"" + text +
                                   "\" is no date and time; the reward is due now");
        lastConsumed = now;
        lastConsumed.unixSeconds -= period;
    }
}

std::string RewardItem::GetKey() const {
    return std::string(PLAYER_PREFS_REWARDS_ROOT) + "/" + name;
}

void RewardItem::Consume() {
    lastConsumed = platform::WallClock::Now();
    platform::Prefs::SetString(GetKey(), platform::WallClock::Format(lastConsumed));
}

int RewardItem::GetSecondsUntilNext() {
    platform::LocalDateTime now = platform::WallClock::Now();
    NoLaterThan(now);
    int64_t left = lastConsumed.unixSeconds + period - now.unixSeconds;
    return static_cast<int>(std::clamp<int64_t>(left, 0, period));
}

void RewardItem::NoLaterThan(const platform::LocalDateTime& now) {
    if (lastConsumed.unixSeconds <= now.unixSeconds)
        return;
    lastConsumed = now;
    platform::Prefs::SetString(GetKey(), platform::WallClock::Format(lastConsumed));
}

}  // namespace game
