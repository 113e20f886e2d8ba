// The game's application object: its start-up on a fresh store, the statistics, the time
// manager and the world it opens next.
#include <gtest/gtest.h>

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace game;
using platform::Prefs;

namespace {
// Start() is kept out of SetUp so that a test can first write values into Prefs and then see what
// start-up makes of them. Tests of the static functions alone need no app and leave it out.
class GameApp : public testsupport::EngineTest {
  protected:
    RubblexApp* Start() {
        // The world list comes before the app, so start-up finds it in place. Two worlds make 0
        // and 1 the valid indices, with 1 the last world.
        WorldInfoList::Create({{"Medieval", 3, 29, 28, -60.0f, "WorldNameMedieval"},
                               {"Western", 4, 29, 28, -60.0f, "WorldNameWestern"}});
        auto* app = platform::GameObject::Create("App")->AddComponent<RubblexApp>();
        Frames(1);
        return app;
    }
};

TEST_F(GameApp, AFreshStoreStartsWithNothingDone) {
    RubblexApp* app = Start();
    EXPECT_FALSE(RubblexApp::IsLevelClear(0, 0));
    EXPECT_FALSE(RubblexApp::IsWorldClear(0));
    EXPECT_EQ(RubblexApp::GetNumberOfKeys(0), 0);
    for (const char* id : {"Move", "Break", "SelectSolution", "Sculptor"})
        EXPECT_FALSE(RubblexApp::HasMadeTutorial(id));
    EXPECT_FALSE(app->IntroPlayed());
    EXPECT_EQ(app->LastVisitedWorldIndex(), 0);
    EXPECT_FALSE(app->LastLevelPlacement());
    EXPECT_TRUE(app->ShowMenuInWorld());
    EXPECT_EQ(app->NextWorldInitialPosition(), WorldInitialPosition::LastLevel);
    // The count already stands at 10 after the single frame that Start() runs, so a step of ten
    // seconds is booked at its beginning, not once it has passed.
    EXPECT_EQ(Prefs::GetInt("statistics/playedseconds"), 10);
    EXPECT_EQ(app->GetItemInventory()->NumberOfCoins(), 10);
    // 10 more seconds of game time add 10 more
    Frames(601);
    EXPECT_EQ(Prefs::GetInt("statistics/playedseconds"), 20);
    EXPECT_EQ(app->GetAppColor(), "039AC8");
    EXPECT_TRUE(app->ShouldFadeInAllSceneTransitions());
}

TEST_F(GameApp, TheSmallestLevelTimeKeepsTheBest) {
    Start();
    // A missing key means no time yet, so the first time is taken whatever its size. After that
    // 3.1 s leaves the stored 2500 ms alone, and so does an equal time.
    EXPECT_FALSE(Prefs::HasKey("statistics/smallestleveltimems"));
    RubblexApp::StatsUpdateSmallestLevelTime(2.5f);
    RubblexApp::StatsUpdateSmallestLevelTime(3.1f);
    RubblexApp::StatsUpdateSmallestLevelTime(2.5f);
    EXPECT_EQ(Prefs::GetInt("statistics/smallestleveltimems"), 2500);
    Prefs::DeleteKey("statistics/smallestleveltimems");
    // 0.4 ms becomes 0 whole milliseconds, which is a valid best time. The default of -1 in the
    // read tells that stored 0 from a key that was never written.
    RubblexApp::StatsUpdateSmallestLevelTime(0.0004f);
    EXPECT_EQ(Prefs::GetInt("statistics/smallestleveltimems", -1), 0);
}

// The world index comes before the level index in a key. These are static functions over Prefs, so
// the test works without an app.
TEST_F(GameApp, KeysOfTheStoreUseDecimalIndices) {
    EXPECT_EQ(RubblexApp::GetLevelClearKey(12, 3), "worlds/12/levels/3/clear");
    EXPECT_EQ(RubblexApp::GetWorldClearKey(3), "worlds/3/clear");
    EXPECT_EQ(RubblexApp::GetWorldNumberOfKeysKey(0), "worlds/0/numberofkeys");
    RubblexApp::SetLevelClear(0, 1, false);
    // Flags are stored as text. An explicit "no" reads back as false, just as a missing key does.
    EXPECT_EQ(Prefs::GetString("worlds/0/levels/1/clear"), "no");
    EXPECT_FALSE(RubblexApp::IsLevelClear(0, 1));
}

TEST_F(GameApp, TheTimeManagerKeepsTheBaseScaleWhilePaused) {
    RubblexApp* app = Start();
    TimeManager* time = app->GetTimeManager();
    time->Pause();
    EXPECT_TRUE(time->IsPaused());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // A new base scale set during a pause is only remembered: the engine's scale stays 0 until
    // Resume() applies the 2.
    app->SetBaseTimeScale(2.0f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    time->Resume();
    EXPECT_EQ(platform::Time::timeScale(), 2.0f);
    // The time scale is static and does not belong to the app, so it is put back to 1 here instead
    // of staying at double speed.
    platform::Time::timeScale(1.0f);
}

TEST_F(GameApp, TheNextWorldIsThePlacementsOrTheFirstUnclear) {
    RubblexApp* app = Start();
    RubblexApp::SetWorldClear(0, true);
    // With no placement stored the search goes by the clear flags: world 0 is clear, so world 1 is
    // the first unclear one.
    app->LoadNextWorld();
    EXPECT_EQ(app->CurrentWorldIndex(), 1);
    // The index changes in the call itself, while the scene is still loading. No frame runs
    // between the calls below, and each of them still chooses anew.
    EXPECT_TRUE(app->IsLoadingScene());
    // The placement is not handed to the app: creating and updating it is enough for the app to
    // know it. It wins over the flags, so world 0 is opened although it is clear.
    PlayerPlacement::CreateNew(0, 3).Update(0, 3, {5, 0, 0}, platform::Quaternion::identity());
    app->LoadNextWorld();
    EXPECT_EQ(app->CurrentWorldIndex(), 0);
    // Everything clear and no placement: the last world.
    app->LastLevelPlacement(std::nullopt);
    RubblexApp::SetWorldClear(1, true);
    app->LoadNextWorld();
    EXPECT_EQ(app->CurrentWorldIndex(), 1);
}

TEST_F(GameApp, AReadingOfTheStoredPlacementAtStartUp) {
    // All three values must be stored before Start(), because the app takes them up at start-up.
    // Slashes part the placement's fields and blanks the numbers within one; the second field, 4,
    // is the node index.
    Prefs::SetString("misc/lastplayerplacement", "1/4/3 0 1/0 0 0 1");
    Prefs::SetString("misc/introplayed", "yes");
    Prefs::SetInt("misc/lastvisitedworldindex", 1);
    RubblexApp* app = Start();
    // An assertion, not an expectation, since the next line dereferences the optional.
    ASSERT_TRUE(app->LastLevelPlacement());
    EXPECT_EQ(app->LastLevelPlacement()->WorldNodeIndex(), 4);
    EXPECT_TRUE(app->IntroPlayed());
    EXPECT_EQ(app->LastVisitedWorldIndex(), 1);
    EXPECT_EQ(WorldInfoList::Instance()->GetStartWorldIndex(), 1);
}

}  // namespace
