// The rubblex program from the outside: options, the data folder and input journals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/Options.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

namespace {
testsupport::ProgramRun RunRubblex(const std::string& args) {
    return testsupport::RunProgram(RUBBLEX_EXE, args);
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}
}  // namespace

TEST(Program, HeadlessFramesLeaveAStore) {
    testsupport::ScratchDir dir;
    auto r = RunRubblex("--headless --frames 60 --data-dir " + dir.File("data"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/prefs.db")));
}

TEST(Program, OptionErrorsStopWithAMessage) {
    struct Row {
        const char* args;
        int exitCode;
        const char* says;
    };
    for (Row row :
         {Row{"--bogus", 2, "unknown option '--bogus'"}, Row{"--headless --frames", 2, "needs N"},
          Row{"--headless --frames ten", 2, "whole number"},
          Row{"--headless --scene Nowhere --frames 1", 2, "no scene named"},
          Row{"--version", 0, "rubblex "}, Row{"--help", 0, "--data-dir DIR"}}) {
        auto r = RunRubblex(row.args);
        EXPECT_EQ(r.exitCode, row.exitCode) << row.args << ": " << r.out;
        EXPECT_NE(r.out.find(row.says), std::string::npos) << row.args << ": " << r.out;
    }
}

TEST(Program, JournalsReplayTheSameSession) {
    testsupport::ScratchDir dir;
    WriteFile(dir.File("taps.journal"),
              "# two taps\n0.1 down 100 200\n0.15 up 100 200\n0.5 down 300 400\n0.6 up 300 400\n");
    std::string common =
        "--headless --frames 60 --seed 5 --scene DevTouches --data-dir " + dir.File("data");
    auto first = RunRubblex(common + " --input " + dir.File("taps.journal") + " --record " +
                            dir.File("rec.journal"));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find("touch 0 began 100 200"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("touch 0 ended 300 400"), std::string::npos) << first.out;
    auto replay = RunRubblex(common + " --input " + dir.File("rec.journal"));
    EXPECT_EQ(replay.out, first.out);

    WriteFile(dir.File("bad.journal"), "0.1 down 1 2\n0.2 pinch 1 2\n");
    auto bad = RunRubblex("--headless --frames 60 --data-dir " + dir.File("fresh") + " --input " +
                          dir.File("bad.journal"));
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.out.find("line 2"), std::string::npos) << bad.out;
    EXPECT_FALSE(std::filesystem::exists(dir.File("fresh")));  // nothing was written
}

TEST(Options, ParsesTheTable) {
    platform::Options o;
    EXPECT_FALSE(
        platform::Options::Parse({"--headless", "--seed=9", "--frames", "3"}, o).has_value());
    EXPECT_TRUE(o.Has("headless"));
    int64_t n = 0;
    EXPECT_FALSE(o.GetInt("seed", n).has_value());
    EXPECT_EQ(n, 9);
    EXPECT_EQ(o.Get("frames"), "3");
    EXPECT_EQ(o.Get("scene", "Start"), "Start");
    platform::Options::AddOption({"play-level", {"W", "L"}, "play one level"});
    platform::Options p;
    EXPECT_FALSE(platform::Options::Parse({"--play-level", "0", "4"}, p).has_value());
    EXPECT_EQ(p.Args("play-level"), (std::vector<std::string>{"0", "4"}));
    EXPECT_TRUE(platform::Options::Parse({"stray"}, p).has_value());
}
