/*
 * Keeps the time a reward was last consumed, in memory and in the preference store, and works out
 * from it how long the wait still is. Loading and asking both go through NoLaterThan, which pulls
 * a future time back to now.
 */
#include "game/progress/RewardItem.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace game {

// The period is kept at zero or above because GetSecondsUntilNext uses it as the upper bound of
// std::clamp, which must not lie below the lower one.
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
        // One whole period back makes the wait come out as 0. This time is not stored.
        lastConsumed.unixSeconds -= period;
    }
}

std::string RewardItem::GetKey() const {
    return std::string(PLAYER_PREFS_REWARDS_ROOT) + "/" + name;
}

void RewardItem::Consume() {
    // Kept to the second, as stored, so this run and the next count the same.
    lastConsumed = platform::WallClock::Now();
    lastConsumed.milliseconds = 0;
    platform::Prefs::SetString(GetKey(), platform::WallClock::Format(lastConsumed));
}

int RewardItem::GetSecondsUntilNext() {
    platform::LocalDateTime now = platform::WallClock::Now();
    NoLaterThan(now);
    // in milliseconds, then truncated: half a second left is due
    int64_t leftMs = (lastConsumed.unixSeconds + period - now.unixSeconds) * 1000 +
                     lastConsumed.milliseconds - now.milliseconds;
    // Period 86400, consumed at second 1000, now 87399.5: leftMs is 500, which divides to 0.
    return static_cast<int>(std::clamp<int64_t>(leftMs / 1000, 0, period));
}

void RewardItem::NoLaterThan(const platform::LocalDateTime& now) {
    if (lastConsumed.unixSeconds <= now.unixSeconds)
        return;
    lastConsumed = now;
    lastConsumed.milliseconds = 0;
    platform::Prefs::SetString(GetKey(), platform::WallClock::Format(lastConsumed));
}

}  // namespace game
