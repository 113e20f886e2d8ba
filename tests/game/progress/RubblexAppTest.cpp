// The game's application object: its start-up on a fresh store, the statistics, the time
// manager and the world it opens next.
#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"

using namespace game;
using platform::Prefs;

namespace {
// Runs the application object against a real preference store and checks what it reads, writes and
// corrects. Tests that need the app call Start themselves, because values meant to be found at
// start-up must be in the store before the app is created. Most checks then compare the store's
// keys with what the app's flow, inventory and time manager hold in memory. The last test repeats
// the start for a table of stored values, with a new engine for each.
class GameApp : public testsupport::EngineTest {
  protected:
    RubblexApp* Start() {
        RubblexApp* app = testsupport::CreateGameApp(testsupport::TwoWorlds());
        // The checks after Start rely on this frame: the played seconds, for example, are already
        // counted by then.
        Frames(1);
        return app;
    }
};

TEST_F(GameApp, AFreshStoreStartsWithNothingDone) {
    RubblexApp* app = Start();
    EXPECT_FALSE(ProgressStore().IsLevelClear(0, 0));
    EXPECT_FALSE(ProgressStore().IsWorldClear(0));
    EXPECT_EQ(ProgressStore().GetNumberOfKeys(0), 0);
    for (const char* id : {"Move", "Break", "SelectSolution", "Sculptor"})
        EXPECT_FALSE(ProgressStore().HasMadeTutorial(id));
    EXPECT_FALSE(app->Flow().IntroPlayed());
    EXPECT_EQ(app->Flow().LastVisitedWorldIndex(), 0);
    EXPECT_FALSE(app->Flow().LastLevelPlacement());
    EXPECT_TRUE(app->Flow().ShowMenuInWorld());
    EXPECT_EQ(app->Flow().NextWorldInitialPosition(), WorldInitialPosition::LastLevel);
    // The counter moves in steps of ten and the first step is booked right at the start, so it
    // already reads 10 after one frame.
    EXPECT_EQ(Prefs::GetInt("statistics/playedseconds"), 10);
    EXPECT_EQ(app->GetItemInventory()->NumberOfCoins(), 10);
    // 10 more seconds of game time add 10 more
    Frames(601);
    // At 60 frames a second, 600 frames make the ten seconds, and the one extra frame carries the
    // timer past the boundary.
    EXPECT_EQ(Prefs::GetInt("statistics/playedseconds"), 20);
    EXPECT_EQ(app->GetAppColor(), "039AC8");
    EXPECT_TRUE(app->ShouldFadeInAllSceneTransitions());
}

TEST_F(GameApp, TheSmallestLevelTimeKeepsTheBest) {
    Start();
    EXPECT_FALSE(Prefs::HasKey("statistics/smallestleveltimems"));
    ProgressStore().StatsUpdateSmallestLevelTime(2.5f);
    // 2.5 seconds is stored as 2500 milliseconds. The slower 3.1 and the equal 2.5 that follow
    // must leave it as it is.
    ProgressStore().StatsUpdateSmallestLevelTime(3.1f);
    ProgressStore().StatsUpdateSmallestLevelTime(2.5f);
    EXPECT_EQ(Prefs::GetInt("statistics/smallestleveltimems"), 2500);
    Prefs::DeleteKey("statistics/smallestleveltimems");
    // 0.4 milliseconds becomes 0. With the key deleted this is a first time again, and the default
    // of -1 shows that the zero was really stored and not taken for "no time yet".
    ProgressStore().StatsUpdateSmallestLevelTime(0.0004f);
    EXPECT_EQ(Prefs::GetInt("statistics/smallestleveltimems", -1), 0);
}

TEST_F(GameApp, KeysOfTheStoreUseDecimalIndices) {
    EXPECT_EQ(ProgressStore::GetLevelClearKey(12, 3), "worlds/12/levels/3/clear");
    EXPECT_EQ(ProgressStore::GetWorldClearKey(3), "worlds/3/clear");
    EXPECT_EQ(ProgressStore::GetWorldNumberOfKeysKey(0), "worlds/0/numberofkeys");
    // Writing false stores "no"; it does not remove the key. No app is started here, as the store
    // works on the preferences alone.
    ProgressStore().SetLevelClear(0, 1, false);
    EXPECT_EQ(Prefs::GetString("worlds/0/levels/1/clear"), "no");
    EXPECT_FALSE(ProgressStore().IsLevelClear(0, 1));
}

TEST_F(GameApp, TheTimeManagerKeepsTheBaseScaleWhilePaused) {
    RubblexApp* app = Start();
    TimeManager* time = app->GetTimeManager();
    time->Pause();
    EXPECT_TRUE(time->IsPaused());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // While paused, the new base scale is only remembered. The running scale stays 0 until Resume
    // applies the 2.
    app->SetBaseTimeScale(2.0f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    time->Resume();
    EXPECT_EQ(platform::Time::timeScale(), 2.0f);
    // The time scale is set through a static accessor, so it is put back to normal speed before
    // the test ends.
    platform::Time::timeScale(1.0f);
}

TEST_F(GameApp, TheNextWorldIsThePlacementsOrTheFirstUnclear) {
    RubblexApp* app = Start();
    ProgressStore().SetWorldClear(0, true);
    // World 0 is clear and there is no placement yet, so the first unclear world, index 1, is
    // chosen.
    app->Flow().LoadNextWorld(*game::WorldInfoList::Instance());
    EXPECT_EQ(app->Flow().CurrentWorldIndex(), 1);
    EXPECT_TRUE(app->Flow().IsLoadingScene());
    // Update hands the placement to the flow. It then decides the next world, even though world 0
    // is already clear.
    PlayerPlacement::CreateNew(0, 3).Update(0, 3, {5, 0, 0}, platform::Quaternion::identity(),
                                            app->Flow());
    app->Flow().LoadNextWorld(*game::WorldInfoList::Instance());
    EXPECT_EQ(app->Flow().CurrentWorldIndex(), 0);
    // Everything clear and no placement: the last world.
    app->Flow().LastLevelPlacement(std::nullopt);
    ProgressStore().SetWorldClear(1, true);
    app->Flow().LoadNextWorld(*game::WorldInfoList::Instance());
    EXPECT_EQ(app->Flow().CurrentWorldIndex(), 1);
}

TEST_F(GameApp, AReadingOfTheStoredPlacementAtStartUp) {
    // The parts are world index, node index, position and rotation, separated by slashes. All
    // three values must be stored before Start, which reads them.
    Prefs::SetString("misc/lastplayerplacement", "1/4/3 0 1/0 0 0 1");
    Prefs::SetString("misc/introplayed", "yes");
    Prefs::SetInt("misc/lastvisitedworldindex", 1);
    RubblexApp* app = Start();
    ASSERT_TRUE(app->Flow().LastLevelPlacement());
    EXPECT_EQ(app->Flow().LastLevelPlacement()->WorldNodeIndex(), 4);
    EXPECT_TRUE(app->Flow().IntroPlayed());
    EXPECT_EQ(app->Flow().LastVisitedWorldIndex(), 1);
    EXPECT_EQ(WorldInfoList::Instance()->GetStartWorldIndex(app->Flow().LastLevelPlacement()), 1);
}

TEST_F(GameApp, StoredValuesOutsideWhatTheGameCanHaveAreBroughtBackAtStartUp) {
    struct Case {
        const char* key;
        // The type held here decides whether the value is stored with SetInt or SetString.
        std::variant<int, std::string> stored;
        std::optional<std::variant<int, std::string>> after;  // nullopt: the key goes
    };
    using V = std::variant<int, std::string>;
    // Numbers out of range move to the nearest limit: world index 7 becomes 1, -2 becomes 0, and
    // 99 keys become 29. Texts that cannot be read have no nearest value, so their key goes. The
    // last five rows guard against correcting too much.
    const Case cases[] = {
        // two worlds of 29 levels
        {"misc/lastplayerplacement", V("2/4/3 0 1/0 0 0 1"), std::nullopt},
        {"misc/lastplayerplacement", V("1/200/3 0 1/0 0 0 1"), std::nullopt},
        {"misc/lastvisitedworldindex", V(7), V(1)},
        {"misc/lastvisitedworldindex", V(-2), V(0)},
        {"worlds/1/numberofkeys", V(99), V(29)},
        {"inventory/currenthammerusesleft", V(25), V(20)},
        {"inventory/numcoins", V(-5), V(0)},
        {"statistics/hammerhits", V(-1), V(0)},
        {"worlds/0/levels/3/clear", V("maybe"), std::nullopt},
        {"rewards/BallMachine", V("yesterday"), std::nullopt},
        // what fits stays as it is
        {"inventory/numcoins", V(12345), V(12345)},
        {"worlds/1/numberofkeys", V(4), V(4)},
        {"misc/lastvisitedworldindex", V(1), V(1)},
        {"worlds/0/levels/3/clear", V("yes"), V("yes")},
        {"rewards/BallMachine", V("2026-12-24T10:00:00+01:00"), V("2026-12-24T10:00:00+01:00")},
    };
    for (const Case& c : cases) {
        std::string what =
            std::string(c.key) + " = " +
            std::visit([](const auto& v) { return testing::PrintToString(v); }, c.stored);
        SCOPED_TRACE(what);
        // The old engine is destroyed before the new one is built. Assigning the new one directly
        // would construct it while the old one still existed.
        engine.reset();  // each case is a start of its own, on a fresh store
        engine = std::make_unique<platform::Engine>();
        if (const int* i = std::get_if<int>(&c.stored))
            Prefs::SetInt(c.key, *i);
        else
            Prefs::SetString(c.key, std::get<std::string>(c.stored));
        RubblexApp* app = Start();
        std::string stored = Prefs::GetString(c.key, "");
        // A dropped value may show up either as a missing key or as an empty text; both count as
        // gone.
        if (!c.after)
            EXPECT_TRUE(!Prefs::HasKey(c.key) || stored.empty()) << stored;
        else if (const int* i = std::get_if<int>(&*c.after))
            EXPECT_EQ(Prefs::GetInt(c.key, -999), *i);
        else
            EXPECT_EQ(stored, std::get<std::string>(*c.after));
        // what the game then holds in memory fits too
        EXPECT_LE(app->GetItemInventory()->CurrentHammerUsesLeft(), 20);
        EXPECT_GE(app->GetItemInventory()->NumberOfCoins(), 0);
        // Even after a stored placement was dropped, the start world must be one of the two that
        // exist.
        int start = WorldInfoList::Instance()->GetStartWorldIndex(app->Flow().LastLevelPlacement());
        EXPECT_TRUE(start == 0 || start == 1) << start;
    }
}

}  // namespace
