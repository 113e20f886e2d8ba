// The ending from the outside: it plays whole (about 23 s) and then opens the universe map; a tap
// in its first seconds does nothing, a tap after them goes straight to the universe.
#include <gtest/gtest.h>

#include <fstream>

#include "support/RunProgram.h"
#include "support/ScratchDir.h"

namespace {

TEST(EndScene, PlaysWholeOrIsSkippedByATapAfterItsFirstSecondsAndEndsInTheUniverse) {
    const char* tapEarly = "1.0 down 270 480\n1.05 up 270 480\n";
    const char* tapLater = "4.0 down 270 300\n4.05 up 270 300\n";
    struct Case {
        const char* name;
        std::string journal;
        int frames;
        bool universe;
    };
    const Case cases[] = {
        {"a tap in the first seconds is not a skip", tapEarly, 280, false},
        {"a tap after them skips to the end", std::string(tapEarly) + tapLater, 300, true},
        {"untouched it is still playing at 22 s", "", 1320, false},
        {"and has ended by 23.5 s", "", 1410, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchDir dir;
        const std::string journal = dir.File("journal.txt");
        std::ofstream(journal) << c.journal;
        auto run = testsupport::RunProgram(
            RUBBLEX_EXE, "--headless --verbose --scene End --data-dir " + dir.File("data") +
                             " --frames " + std::to_string(c.frames) + " --input " + journal);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find("scene: \"End\" started"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("scene: loading \"Universe\"") != std::string::npos, c.universe)
            << run.out;
    }
}

}  // namespace
