/*
 * Runs one screenshot and one video simulation in a live engine and checks what the reset before
 * each leaves behind. The fixture starts the application silently and then adds the simulator to
 * it. A test first writes progress or prefs, queues one simulation, starts it and steps two
 * frames, because the reset happens in those frames and not inside the call. What is then read
 * back comes from stores the test shares with the game.
 */
#include "content/simulator/RubblexSimulator.h"

#include <gtest/gtest.h>

#include "content/app/ApplicationObject.h"
#include "framework/ads/Gdpr.h"
#include "framework/app/MireloApp.h"
#include "game/progress/RubblexApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using framework::MireloLanguage;
using framework::SimulationInfo;

class GameReset : public testsupport::EngineTest {
  protected:
    // Size, asset root and the availability override are in place before the application object is
    // created, and two frames pass before the simulator joins it.
    void SetUp() override {
        EngineTest::SetUp();
        platform::AudioSystem::UseSilentOutput(true);
        platform::Screen::SetSize(540, 960);
        platform::Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        framework::MireloSimulator::OverrideAvailableForTesting(true);
        content::CreateApplicationObject();
        Frames(2);
        sim = platform::GameObject::Create("Simulator")->AddComponent<content::RubblexSimulator>();
    }
    // Null until SetUp reaches its last line. The component belongs to its GameObject, so the
    // tests don't delete it.
    content::RubblexSimulator* sim = nullptr;
};

TEST_F(GameReset, AScreenshotResetLeavesOnlyItsOwnValuesAndTenfoldSpeed) {
    // Two levels and two prefs keys, one of them unrelated to the game, tell a full wipe from a
    // selective one.
    game::ProgressStore().SetLevelClear(0, 0, true);
    game::ProgressStore().SetLevelClear(1, 4, true);
    platform::Prefs::SetString("misc/lastplayerplacement", "1|3|1,2,3|0,0,0,1");
    platform::Prefs::SetString("some/other", "x");
    sim->SetSimulations(
        {SimulationInfo(SimulationInfo::_Type::Screenshots, "540:960", MireloLanguage::Spanish)});
    sim->RunNextPendingSimulation();
    Frames(2);  // one frame's wait, then the language and the reset
    ASSERT_TRUE(sim->IsScreenshotMode());
    EXPECT_FALSE(game::ProgressStore().IsLevelClear(0, 0));
    EXPECT_FALSE(game::ProgressStore().IsLevelClear(1, 4));
    EXPECT_FALSE(platform::Prefs::HasKey("misc/lastplayerplacement"));
    EXPECT_FALSE(platform::Prefs::HasKey("some/other"));
    EXPECT_EQ(framework::Gdpr::GetGdprStatus(), framework::Gdpr::GdprStatus::Nonpersonalized);
    game::RubblexApp* app = game::RubblexApp::Instance();
    ASSERT_TRUE(app);
    EXPECT_FALSE(app->SoundEnabled());
    EXPECT_TRUE(app->Flow().IntroPlayed());
    EXPECT_FALSE(app->ShowAskFeedback());
    EXPECT_FALSE(app->Flow().ShowMenuInWorld());
    EXPECT_EQ(app->Language(), MireloLanguage::Spanish);
    // The test never marks these tutorials as made, so the marks must come from the reset itself,
    // written after the wipe.
    for (const char* tutorial : {"Move", "Break", "SelectSolution", "Sculptor"})
        EXPECT_TRUE(game::ProgressStore().HasMadeTutorial(tutorial)) << tutorial;
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), content::RubblexSimulator::TIMESCALE_SCREENSHOTS);
    EXPECT_EQ(sim->ScreenshotCounter(), 0);
}

TEST_F(GameReset, AVideoResetKeepsNormalSpeedAndTheTutorials) {
    platform::Prefs::SetString("some/other", "x");
    sim->SetSimulations(
        {SimulationInfo(SimulationInfo::_Type::Videos, "", MireloLanguage::English)});
    framework::MireloSimulator::IsFirstVideoSimulation(false);
    sim->RunNextPendingSimulation();
    Frames(2);
    ASSERT_TRUE(sim->IsVideoMode());
    EXPECT_FALSE(platform::Prefs::HasKey("some/other"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    // Unlike the screenshot reset, this one must leave the tutorial unmade.
    EXPECT_FALSE(game::ProgressStore().HasMadeTutorial("Break"));
}

}  // namespace
