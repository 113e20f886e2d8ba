// The frame of the game from the outside, on a fresh data folder: the first run asks for
// consent, comes back to the start, plays the intro and opens the first world; a later run goes
// straight to the world; rejecting the consent closes the program cleanly with the choice
// stored; a stored consent of an older privacy policy is asked again.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "platform/prefs/Prefs.h"

using platform::Prefs;
using startsupport::Game;
using startsupport::Scenes;

namespace {

using Names = std::vector<std::string>;

TEST(FirstRun, ConsentThenTheIntroThenTheFirstWorldAndLaterRunsGoStraightThere) {
    Game game;
    auto run = game.Run(
        "1.0 tap Canvas/PanelChooseAds/AcceptPersonalized\n"
        "2.5 tap CommonUi/StartPanel/Play\n",
        900);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    Names scenes = Scenes(run.out);
    ASSERT_GE(scenes.size(), 4u) << run.out;
    EXPECT_EQ(Names(scenes.begin(), scenes.begin() + 4),
              (Names{"Agreement", "Start", "Intro", "World_00"}))
        << run.out;
    game.Store([] {
        EXPECT_EQ(Prefs::GetString("gdpr/consent"), "personalized");
        EXPECT_EQ(Prefs::GetInt("gdpr/privacyversion", -1), 2);
        EXPECT_LT(std::stoll(Prefs::GetString("gdpr/date", "0")), 0);
        // the first world's map marks the intro as played
        Prefs::SetString("misc/introplayed", "yes");
    });
    auto again = game.Run("", 60);
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(Scenes(again.out).front(), "World_00") << again.out;
}

TEST(FirstRun, RejectingClosesTheProgramWithTheChoiceStoredAndTheNextRunAsksAgain) {
    Game game;
    auto run = game.Run("1.0 tap Canvas/PanelChooseAds/Reject\n", 600);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(Scenes(run.out), Names{"Agreement"}) << run.out;
    game.Store([] {
        EXPECT_TRUE(Prefs::HasKey("gdpr/consent"));
        EXPECT_EQ(Prefs::GetString("gdpr/consent", "missing"), "");
        EXPECT_TRUE(Prefs::HasKey("gdpr/date"));
    });
    auto again = game.Run("", 30);
    EXPECT_EQ(Scenes(again.out), Names{"Agreement"}) << again.out;
}

TEST(FirstRun, AConsentUnderAnOlderPrivacyPolicyIsAskedAgain) {
    Game game;
    game.Store([] {
        Prefs::SetString("gdpr/consent", "nonpersonalized");
        Prefs::SetInt("gdpr/privacyversion", 1);
        Prefs::SetString("misc/introplayed", "yes");
    });
    auto run = game.Run(
        "1.0 tap Canvas/PanelChooseAds/AcceptNonPersonalized\n"
        "1.5 tap Canvas/PanelNonPersonalized/Agree\n",
        240);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    Names scenes = Scenes(run.out);
    ASSERT_GE(scenes.size(), 3u) << run.out;
    EXPECT_EQ(Names(scenes.begin(), scenes.begin() + 3), (Names{"Agreement", "Start", "World_00"}));
    game.Store([] { EXPECT_EQ(Prefs::GetInt("gdpr/privacyversion", -1), 2); });
}

}  // namespace
