// The frame of the game from the outside, on a fresh data folder: the first run asks for
// consent, comes back to the start, plays the intro and opens the first world; a later run goes
// straight to the world; rejecting the consent closes the program cleanly with the choice
// stored; a stored consent of an older privacy policy is asked again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using platform::Prefs;

namespace {

struct Game {
    testsupport::ScratchDir dir;
    testsupport::ProgramRun Run(const std::string& journal, int frames) {
        std::string path = dir.File("journal.txt");
        std::ofstream(path) << journal;
        return testsupport::RunProgram("env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 " RUBBLEX_EXE,
                                       "--headless --verbose --data-dir " + dir.File("data") +
                                           " --frames " + std::to_string(frames) + " --input " +
                                           path);
    }
    template <class F>
    void Store(F f) {
        platform::Engine engine;  // a run of its own that reads the store the program left
        std::filesystem::create_directories(dir.File("data"));
        ASSERT_TRUE(Prefs::Open(dir.File("data/prefs.db")));
        f();
        Prefs::Close();
    }
};

// The scenes a run loaded, in order.
std::vector<std::string> Scenes(const std::string& out) {
    std::vector<std::string> scenes;
    const std::string mark = "scene: loading \"";
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1)) {
        size_t from = at + mark.size();
        scenes.push_back(out.substr(from, out.find('"', from) - from));
    }
    return scenes;
}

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
