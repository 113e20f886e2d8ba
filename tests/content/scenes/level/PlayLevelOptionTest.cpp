// --play-level and --scene from the command line: the level or map opens, or a clear message
// says why not.
#include <gtest/gtest.h>

#include <fstream>

#include "game/progress/PlayerPlacement.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

namespace {
// Runs the real program without a window for 20 frames and returns its exit code and output. The
// fixed options come first, so a row's own arguments are simply appended.
testsupport::ProgramRun RunGame(const std::string& args) {
    return testsupport::RunProgram(RUBBLEX_EXE, "--headless --frames 20 " + args);
}
}  // namespace

TEST(PlayLevelOption, OpensTheLevelOrSaysWhyNot) {
    testsupport::ScratchDir dir;
    std::string data = " --data-dir " + dir.File("data");
    struct Row {
        const char* args;
        int exitCode;
        const char* says;
    };
    // The rows share one data folder, so each run starts from whatever the runs before it stored
    // there. World 0 accepts level 3 but not 99.
    for (Row row :
         {Row{"--play-level 0 3", 0, ""}, Row{"--play-level 0 99", 2, "has levels 0 to"},
          Row{"--play-level 9 0", 2, "there is no world 9"},
          Row{"--play-level x 0", 2, "two whole numbers"}, Row{"--play-level 0", 2, "needs L"}}) {
        testsupport::ProgramRun r = RunGame(data + " " + row.args);
        EXPECT_EQ(r.exitCode, row.exitCode) << row.args << ": " << r.out;
        EXPECT_NE(r.out.find(row.says), std::string::npos) << row.args << ": " << r.out;
    }
}

// --scene World_NN and Level_NN open world N as the game hands it over: its map with the figure
// placed in it, and a level of its own (the first not yet clear), with its pictures to pick.
TEST(PlayLevelOption, TheSceneOptionOpensTheWorldItNames) {
    testsupport::ScratchDir dir;
    std::string data = dir.File("data");
    auto run = [&](const std::string& args) {
        return testsupport::RunProgram(RUBBLEX_EXE, "--headless --data-dir " + data + " " + args);
    };
    testsupport::ProgramRun world = run("--frames 40 --scene World_02");
    ASSERT_EQ(world.exitCode, 0) << world.out;
    std::ofstream(dir.File("pick.txt"))
        << "1.6 tap CommonUi/TutorialLayer/TutorialBreak/Ok\n"
           "2.5 tap CommonUi/SolutionsPanel/Solutions/SolutionButton\n";
    testsupport::ProgramRun level =
        run("--frames 300 --scene Level_03 --input " + dir.File("pick.txt"));
    ASSERT_EQ(level.exitCode, 0) << level.out;

    platform::Engine engine;  // a run of its own that reads the store the program left
    ASSERT_TRUE(platform::Prefs::Open(data + "/prefs.db"));
    EXPECT_EQ(platform::Prefs::GetInt("misc/lastvisitedworldindex", -1), 2);
    auto placement =
        game::PlayerPlacement::Parse(platform::Prefs::GetString("misc/lastplayerplacement"));
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->WorldIndex(), 2);
    // The pick ended a level of world 3: cleared there, or failed.
    int clear = platform::Prefs::GetInt("statistics/levelsclear");
    EXPECT_EQ(clear + platform::Prefs::GetInt("statistics/levelsfailed"), 1);
    EXPECT_EQ(platform::Prefs::GetString("worlds/3/levels/0/clear", "no"), clear ? "yes" : "no");
    platform::Prefs::Close();
}
