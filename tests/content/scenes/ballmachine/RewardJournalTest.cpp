// The daily reward from the outside: the program on a prepared store, a journal of named taps
// that opens the gift box and draws, and what the store holds afterwards; a second draw on the
// same day is refused.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using platform::Prefs;

namespace {
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}
}  // namespace

TEST(RewardJournal, TheThirdStartDrawsOnceADay) {
    platform::Engine engine;  // a run of its own that reads the store the program left
    testsupport::ScratchDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    ASSERT_TRUE(Prefs::Open(data + "/prefs.db"));
    Prefs::SetInt("misc/numappstarts", 2);  // this run is the third start
    Prefs::Close();
    const std::string journal = dir.File("draw.journal");
    Write(journal,
          "0.6 tap CommonUi/GiftBoxStart/Box\n"
          "1.6 tap CommonUi/BallMachineStart/Play\n");
    const std::string run =
        "--headless --seed 4 --scene DevRewards --frames 420 --verbose "
        "--data-dir " +
        data + " --input " + journal;
    testsupport::ProgramRun first = testsupport::RunProgram(RUBBLEX_EXE, run);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find("BallMachineReward -> BallMachineExit"), std::string::npos)
        << first.out;

    ASSERT_TRUE(Prefs::Open(data + "/prefs.db"));
    int paid = Prefs::GetInt("statistics/coinsearned", 0);
    EXPECT_TRUE(paid == 10 || paid == 15 || paid == 20) << paid;
    EXPECT_EQ(Prefs::GetInt("inventory/numcoins", 0), 10 + paid);
    std::string drawn = Prefs::GetString("rewards/BallMachine", "");
    EXPECT_EQ(drawn.size(), 25u) << drawn;  // 2026-12-25T00:03:55+00:00
    Prefs::Close();

    // the box tapped again the same day: it is not due, nothing opens, nothing is paid
    Write(journal, "0.6 tap CommonUi/GiftBoxStart/Box\n");
    testsupport::ProgramRun again = testsupport::RunProgram(RUBBLEX_EXE, run);
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(again.out.find("Ballmachine"), std::string::npos) << again.out;
    ASSERT_TRUE(Prefs::Open(data + "/prefs.db"));
    EXPECT_EQ(Prefs::GetInt("statistics/coinsearned", 0), paid);
    EXPECT_EQ(Prefs::GetInt("inventory/numcoins", 0), 10 + paid);
    EXPECT_EQ(Prefs::GetString("rewards/BallMachine", ""), drawn);
    Prefs::Close();
}
