// The back key (Escape) from the outside, screen by screen, as the game's back rules give it:
// a menu closes, the shop is left for where it was opened from, the consent screen's panels go
// back to its main panel, the settings screen goes back to where it was opened from, and where
// the rules give nothing nothing happens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using platform::Prefs;

namespace {

struct Row {
    const char* what;
    const char* options;  // how the run starts
    const char* journal;
    // lines of --verbose that must come in this order
    std::vector<std::string> then;
    // after the last of them, none of these may come (the back key did nothing)
    std::vector<std::string> nothingAfter;
};

// A folder where consent is given and every tutorial is done (the first world map of a run
// shows its start panel).
std::string Prepared(const testsupport::ScratchDir& dir) {
    platform::Engine engine;  // a run of its own for the store
    std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    EXPECT_TRUE(Prefs::Open(data + "/prefs.db"));
    Prefs::SetString("gdpr/consent", "personalized");
    Prefs::SetInt("gdpr/privacyversion", 2);
    Prefs::SetString("misc/introplayed", "yes");
    for (const char* id : {"Move", "Break", "SelectSolution", "Sculptor"})
        Prefs::SetString(std::string("tutorials/") + id, "yes");
    Prefs::Close();
    return data;
}

}  // namespace

TEST(BackKey, AsTheDesignsBackRulesGiveIt) {
    const Row rows[] = {
        {"world map: the open menu closes",
         "--scene World_00",
         "0.6 tap CommonUi/StartPanel/Play\n"
         "1.0 tap CommonUi/MenuButton\n"
         "1.5 back 0 0\n",
         {"ui: WorldDefault -> WorldMenu", "ui: WorldMenu -> WorldDefault"},
         {"scene: loading", "ui:"}},
        {"world map: nothing open, nothing happens",
         "--scene World_00",
         "0.6 tap CommonUi/StartPanel/Play\n"
         "1.5 back 0 0\n",
         {"scene: \"World_00\" started", "ui: WorldStart -> WorldDefault"},
         {"scene: loading", "ui:"}},
        {"shop: the open menu closes",
         "--scene World_00",
         "0.6 tap CommonUi/StartPanel/Play\n"
         "1.0 tap CommonUi/MenuButton\n"
         "1.5 tap CommonUi/WorldMenu/Shop\n"
         "2.5 tap CommonUi/MenuButton\n"
         "3.0 back 0 0\n",
         {"scene: \"Shop\" started", "ui: ShopDefault -> ShopMenu", "ui: ShopMenu -> ShopDefault"},
         {"scene: loading"}},
        {"shop opened from the world map: back to the map",
         "--scene World_00",
         "0.6 tap CommonUi/StartPanel/Play\n"
         "1.0 tap CommonUi/MenuButton\n"
         "1.5 tap CommonUi/WorldMenu/Shop\n"
         "2.5 back 0 0\n",
         {"scene: \"Shop\" started", "scene: loading \"World_00\"", "scene: \"World_00\" started"},
         {"scene: loading"}},
        {"shop opened from the sculptor: back to the sculptor",
         "--scene Sculptor",
         "1.0 tap CommonUi/MenuButton\n"
         "1.5 tap CommonUi/SculptorMenu/Shop\n"
         "2.5 back 0 0\n",
         {"scene: \"Shop\" started", "scene: loading \"Sculptor\"", "scene: \"Sculptor\" started"},
         {"scene: loading"}},
        {"consent from the settings: each panel back to the main one, the main one stays",
         "--scene Settings",
         "1.0 tap Canvas/Card/Consent\n"
         "2.0 tap Canvas/PanelChooseAds/DiscoverPartners\n"
         "2.5 back 0 0\n"
         "3.0 tap Canvas/PanelChooseAds/AcceptNonPersonalized\n"
         "3.5 back 0 0\n"
         "4.0 back 0 0\n"
         "4.5 tap Canvas/PanelChooseAds/DiscoverPartners\n",
         {"scene: \"Agreement\" started"},
         {"scene: loading"}},
        {"settings from the level's menu: back to the level",
         "--play-level 0 0",
         "1.0 tap CommonUi/MenuButton\n"
         "1.5 tap CommonUi/LevelMenu/Settings\n"
         "2.5 back 0 0\n",
         {"ui: LevelDefault -> LevelMenu", "scene: \"Settings\" started",
          "scene: back to \"Level_00\"", "scene: \"Level_00\" started"},
         {"scene: loading", "ui:"}},
        {"settings from the level, through the about and other-games screens: back to the level",
         "--play-level 0 0",
         "1.0 tap CommonUi/MenuButton\n"
         "1.5 tap CommonUi/LevelMenu/Settings\n"
         "2.5 tap Canvas/Card/About\n"
         "3.5 back 0 0\n"
         "4.5 tap Canvas/Card/MoreGames\n"
         "5.5 back 0 0\n"
         "6.5 back 0 0\n",
         {"scene: \"About\" started", "scene: \"Apps\" started", "scene: \"Settings\" started",
          "scene: back to \"Level_00\"", "scene: \"Level_00\" started"},
         {"scene: loading", "ui:"}},
        {"settings from the world map: back to the map",
         "--scene World_00",
         "0.6 tap CommonUi/StartPanel/Play\n"
         "1.0 tap CommonUi/MenuButton\n"
         "1.5 tap CommonUi/WorldMenu/Settings\n"
         "2.5 back 0 0\n",
         {"scene: \"Settings\" started", "scene: loading \"World_00\"",
          "scene: \"World_00\" started"},
         {"scene: loading"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::ScratchDir dir;
        std::string data = Prepared(dir);
        std::ofstream(dir.File("journal.txt")) << row.journal;
        auto run = testsupport::RunProgram(
            RUBBLEX_EXE, std::string("--headless --verbose --seed 3 --frames 420 ") + row.options +
                             " --data-dir " + data + " --input " + dir.File("journal.txt"));
        ASSERT_EQ(run.exitCode, 0) << run.out;
        size_t at = 0;
        for (const std::string& line : row.then) {
            size_t found = run.out.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << "\n" << run.out;
            at = found + line.size();
        }
        for (const std::string& line : row.nothingAfter)
            EXPECT_EQ(run.out.find(line, at), std::string::npos) << line << "\n" << run.out;
    }
}
