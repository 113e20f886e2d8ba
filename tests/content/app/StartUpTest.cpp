// The program's start-up from the outside and from inside: what a fresh data folder holds after
// one run, what later runs change, the language taken from the locale, and a journal that opens
// and closes the pause menu.
#include <gtest/gtest.h>

#include <fstream>

#include "content/app/ApplicationObject.h"
#include "framework/text/TextProvider.h"
#include "game/progress/RubblexApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using namespace platform;

namespace {
struct Game {
    testsupport::ScratchDir dir;
    // A run of the program in a given locale on this data folder.
    testsupport::ProgramRun Run(const std::string& args,
                                const std::string& locale = "en_US.UTF-8") {
        return testsupport::RunProgram(
            "env -u LC_ALL -u LC_MESSAGES LANG=" + locale + " " + RUBBLEX_EXE,
            "--headless --data-dir " + dir.File("data") + " " + args);
    }
    // Reads the store the runs left (and closes it again).
    template <class F>
    void Store(F read) {
        platform::Engine engine;  // a run of its own that reads the store the program left
        ASSERT_TRUE(Prefs::Open(dir.File("data/prefs.db")));
        read();
        Prefs::Close();
    }
    std::string Journal(const std::string& text) {
        std::string path = dir.File("journal.txt");
        std::ofstream(path) << text;
        return path;
    }
};

TEST(StartUp, AFreshFolderHoldsTheStartUpKeysOnly) {
    Game game;
    auto run = game.Run("--frames 3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    game.Store([] {
        EXPECT_EQ(Prefs::GetInt("misc/numappstarts"), 1);
        EXPECT_NE(Prefs::GetString("misc/version"), "");
        EXPECT_EQ(Prefs::GetString("settings/language"), "en");
        EXPECT_EQ(Prefs::GetInt("inventory/numhammers", -1), 3);
        EXPECT_EQ(Prefs::GetInt("inventory/currenthammerusesleft", -1), 20);
        EXPECT_EQ(Prefs::GetInt("inventory/numcoins", -1), 10);
        EXPECT_EQ(Prefs::GetInt("statistics/playedseconds"), 10);
        // read with their defaults, never written at start-up
        for (const char* key :
             {"settings/sound", "misc/showaskfeedback", "misc/numexternaladdedsounds",
              "misc/introplayed", "misc/lastvisitedworldindex", "misc/lastplayerplacement",
              "tutorials/Break", "worlds/0/clear", "statistics/hammerhits"})
            EXPECT_FALSE(Prefs::HasKey(key)) << key;
    });
    std::string version;
    game.Store([&] { version = Prefs::GetString("misc/version"); });

    // A second run counts itself and keeps the language, whatever the locale says now.
    ASSERT_EQ(game.Run("--frames 3", "ru_RU.UTF-8").exitCode, 0);
    game.Store([&] {
        EXPECT_EQ(Prefs::GetInt("misc/numappstarts"), 2);
        EXPECT_EQ(Prefs::GetString("settings/language"), "en");
        EXPECT_EQ(Prefs::GetString("misc/version"), version);
        EXPECT_EQ(Prefs::GetInt("statistics/playedseconds"), 20);
        Prefs::SetString("misc/version", "0.0.1");  // as an older build left it
    });
    ASSERT_EQ(game.Run("--frames 3").exitCode, 0);
    game.Store([&] { EXPECT_EQ(Prefs::GetString("misc/version"), version); });
}

TEST(StartUp, ARussianLocaleOnAFreshFolderChoosesRussian) {
    Game game;
    ASSERT_EQ(game.Run("--frames 3", "ru_RU.UTF-8").exitCode, 0);
    game.Store([] { EXPECT_EQ(Prefs::GetString("settings/language"), "ru"); });
}

TEST(StartUp, TheBackKeyOpensAndClosesThePauseMenuAndTheTutorialShowsOnce) {
    Game game;
    // The "Break" tutorial is closed with its button, the back key opens the menu, a tap on the
    // cube's right edge (beside the menu) while paused does nothing, the back key closes the
    // menu, the same tap then breaks stone.
    std::string journal = game.Journal(
        "2.0 tap CommonUi/TutorialLayer/TutorialBreak/Ok\n"
        "2.5 back 0 0\n"
        "3.0 down 492 560\n3.05 up 492 560\n"
        "3.5 back 0 0\n"
        "4.0 down 492 560\n4.05 up 492 560\n");
    auto run = game.Run("--play-level 0 0 --frames 300 --verbose --input " + journal);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("tutorial: \"Break\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ui: LevelDefault -> LevelMenu"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ui: LevelMenu -> LevelDefault"), std::string::npos) << run.out;
    game.Store([] {
        EXPECT_EQ(Prefs::GetString("tutorials/Break"), "yes");
        EXPECT_EQ(Prefs::GetInt("statistics/hammerhits"), 1);  // the paused tap broke nothing
    });
    // Never again in a later run.
    auto again = game.Run("--play-level 0 1 --frames 120 --verbose");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(again.out.find("tutorial: \"Break\""), std::string::npos) << again.out;
}

TEST(StartUp, ANamedTapOfNothingStopsTheRunWithItsLine) {
    Game game;
    std::string journal = game.Journal("# a tap\n1.0 tap CommonUi/NoSuchButton\n");
    auto run = game.Run("--play-level 0 0 --frames 120 --input " + journal);
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_NE(run.out.find("line 2: nothing to tap at 'CommonUi/NoSuchButton'"), std::string::npos)
        << run.out;
}

// Inside the program: its own start-up, with the player's language stored as Russian.
class InProgram : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Screen::SetSize(540, 960);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    }
};

TEST_F(InProgram, EveryTextOfTheLevelFollowsTheStoredLanguage) {
    Prefs::SetString("settings/language", "ru");
    content::CreateApplicationObject();
    Frames(1);
    EXPECT_EQ(framework::TextProvider::GetText("MenuResume"), "Продолжить");
    EXPECT_EQ(framework::TextProvider::GetText("WorldNameMedieval"), "Средневековье");
    SceneManager::LoadScene("Level_00");
    Frames(3);
    int texts = 0;
    for (auto* text : GameObject::FindObjectsOfType<framework::TextProvider>(true)) {
        text->UpdateText();
        std::string shown = text->textComponent ? text->textComponent->text : "";
        EXPECT_FALSE(shown.empty()) << text->idText;
        // Cyrillic letters are two bytes in UTF-8, starting with 0xD0 or 0xD1.
        bool cyrillic =
            shown.find('\xD0') != std::string::npos || shown.find('\xD1') != std::string::npos;
        EXPECT_TRUE(cyrillic) << text->idText << ": " << shown;
        ++texts;
    }
    EXPECT_GT(texts, 20);
}

}  // namespace
