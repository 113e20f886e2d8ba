// --play-level from the command line: the level opens, or a clear message says why not.
#include <gtest/gtest.h>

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
