// The ending from the outside: it plays whole (about 23 s) and then opens the universe map; a tap
// in its first seconds does nothing, a tap after them goes straight to the universe.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/scenes/start/EndTimeline.h"
#include "platform/audio/AudioClip.h"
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

// The ending's own music starts with the scene and plays once: it must have closed, with its
// fade-in's half second, and a moment of quiet, before the timeline loads the universe, whose
// music would cut it off.
TEST(EndScene, ItsMusicHasRungOutBeforeTheTimelineEnds) {
    auto clip =
        platform::AudioClip::Load(std::string(RUBBLEX_SOURCE_DIR) + "/assets/Sounds/Music/End.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_LE(clip->length() + 0.5f + 1.0f, content::end::FINISH);
    EXPECT_GE(clip->length(), content::end::CLOSING_TEXT + 5.0f)
        << "it still plays under the closing text";
}

}  // namespace
