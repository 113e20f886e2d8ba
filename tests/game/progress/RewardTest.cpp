// The daily reward: when it is offered, when it is due, how its date is stored and read back,
// and what a clock set back does to it.
#include <gtest/gtest.h>

#include "game/progress/RewardItem.h"
#include "game/progress/RewardManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

using game::RewardItem;
using game::RewardManager;
using platform::LocalDateTime;
using platform::Prefs;
using platform::WallClock;

namespace {
constexpr int DAY = 86400;
const LocalDateTime NOON{1798200000, 3600};  // 2026-12-25T13:00:00+01:00

class Reward : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        WallClock::Set(NOON);
    }
    void At(int64_t secondsFromNoon) {
        WallClock::Set(LocalDateTime{NOON.unixSeconds + secondsFromNoon, NOON.utcOffsetSeconds});
    }
    std::string Stored() { return Prefs::GetString("rewards/BallMachine", "(none)"); }
};
}  // namespace

TEST_F(Reward, IsDueAtOnceWithoutAStoredDate) {
    RewardItem reward("BallMachine", DAY);
    EXPECT_EQ(reward.GetKey(), "rewards/BallMachine");
    EXPECT_TRUE(reward.IsAvailable());
    EXPECT_EQ(reward.GetSecondsUntilNext(), 0);
    EXPECT_EQ(Stored(), "(none)");  // reading writes nothing
}

TEST_F(Reward, AConsumptionIsStoredInOneFixedForm) {
    RewardItem reward("BallMachine", DAY);
    reward.Consume();
    EXPECT_EQ(Stored(), "2026-12-25T13:00:00+01:00");
    EXPECT_FALSE(reward.IsAvailable());
    // the next run reads it back
    RewardItem again("BallMachine", DAY);
    EXPECT_EQ(again.LastConsumed(), NOON);
    EXPECT_EQ(again.GetSecondsUntilNext(), DAY);
}

TEST_F(Reward, IsDueAgainAfterExactlyOnePeriod) {
    RewardItem reward("BallMachine", DAY);
    reward.Consume();
    struct Case {
        int64_t later;
        int left;
    } cases[] = {{0, DAY},     {1, DAY - 1}, {60, DAY - 60}, {DAY - 90, 90},
                 {DAY - 1, 1}, {DAY, 0},     {DAY + 1, 0},   {10 * DAY, 0}};
    for (const Case& c : cases) {
        At(c.later);
        EXPECT_EQ(reward.GetSecondsUntilNext(), c.left) << c.later << " s later";
        EXPECT_EQ(reward.IsAvailable(), c.left == 0) << c.later << " s later";
    }
    // whole seconds, truncated: half a second before the period ends it is due already
    WallClock::Set(LocalDateTime{NOON.unixSeconds + DAY - 1, NOON.utcOffsetSeconds, 500});
    EXPECT_TRUE(reward.IsAvailable());
    WallClock::Set(LocalDateTime{NOON.unixSeconds, NOON.utcOffsetSeconds, 250});
    EXPECT_EQ(reward.GetSecondsUntilNext(), DAY - 1);  // a moment after the draw: 23:59:59
}

TEST_F(Reward, AStoredDateInAnotherOffsetIsTheSameMoment) {
    // Consumed at 12:00 UTC, stored while the device was at -05:00; now read at +01:00.
    Prefs::SetString("rewards/BallMachine", "2026-12-25T07:00:00-05:00");
    RewardItem reward("BallMachine", DAY);
    EXPECT_EQ(reward.GetSecondsUntilNext(), DAY);
}

TEST_F(Reward, AnUnreadableStoredDateMakesItDueNow) {
    for (const char* text : {"garbage", "12/25/2026 1:40:00 PM", "25.12.2026 13:40:00",
                             "2026-12-25T13:40:00", "2026-02-30T00:00:00+00:00", " "}) {
        Prefs::SetString("rewards/BallMachine", text);
        RewardItem reward("BallMachine", DAY);
        EXPECT_TRUE(reward.IsAvailable()) << text;
        reward.Consume();  // and a draw stores a good date over it
        EXPECT_EQ(Stored(), "2026-12-25T13:00:00+01:00");
    }
}

TEST_F(Reward, AClockSetBackDelaysItByAtMostOnePeriod) {
    struct Case {
        const char* what;
        int64_t back;
    } cases[] = {{"an hour", 3600}, {"a year", 365LL * DAY}};
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        At(0);
        RewardItem reward("BallMachine", DAY);
        reward.Consume();
        At(-c.back);  // the device's clock goes back
        EXPECT_EQ(reward.GetSecondsUntilNext(), DAY) << c.what;
        // The stored date follows the clock, so the next run waits no longer either ...
        RewardItem nextRun("BallMachine", DAY);
        EXPECT_EQ(nextRun.GetSecondsUntilNext(), DAY) << c.what;
        // ... and one period on the set-back clock it is due, not paid twice before.
        At(-c.back + DAY - 1);
        EXPECT_FALSE(nextRun.IsAvailable()) << c.what;
        At(-c.back + DAY);
        EXPECT_TRUE(nextRun.IsAvailable()) << c.what;
    }
}

TEST_F(Reward, AStoredDateInTheFutureIsReadAsNow) {
    Prefs::SetString("rewards/BallMachine", "2031-01-01T00:00:00+01:00");
    RewardItem reward("BallMachine", DAY);
    EXPECT_EQ(reward.LastConsumed(), NOON);
    EXPECT_EQ(reward.GetSecondsUntilNext(), DAY);
    EXPECT_EQ(Stored(), "2026-12-25T13:00:00+01:00");
}

namespace {
using Manager = testsupport::EngineTest;
}  // namespace

TEST_F(Manager, OffersTheBallMachineFromTheThirdStartOn) {
    auto* manager = platform::GameObject::Create("Rewards")->AddComponent<RewardManager>();
    ASSERT_EQ(RewardManager::Instance(), manager);
    const struct {
        int starts;
        bool offered;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}, {1000, true}};
    for (const auto& c : cases) {
        manager->Initialize(c.starts);
        RewardItem* reward = manager->GetRewardBallMachine();
        EXPECT_EQ(reward != nullptr, c.offered) << c.starts << " starts";
        EXPECT_EQ(manager->Rewards().size(), c.offered ? 1u : 0u);
        if (reward) {
            EXPECT_EQ(reward->Name(), "BallMachine");
            EXPECT_EQ(reward->Period(), 86400);
        }
    }
}

TEST_F(Manager, ASecondManagerRemovesItself) {
    auto* first = platform::GameObject::Create("Rewards")->AddComponent<RewardManager>();
    platform::GameObject::Create("Again")->AddComponent<RewardManager>();
    Frames(1);
    EXPECT_EQ(RewardManager::Instance(), first);
    EXPECT_EQ(platform::GameObject::FindObjectsOfType<RewardManager>().size(), 1u);
}
