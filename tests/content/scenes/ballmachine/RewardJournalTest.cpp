// The daily reward from the outside: the program on a prepared store, a journal of named taps
// that opens the gift box and draws, and what the store holds afterwards; a second draw on the
// same day is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

// A journal's run lines make a replay of a run that read the clock the same run: its seed, its
// store (another one is refused) and its wall clock, here five seconds before the day's draw is
// due. The box is tapped before and after; every replay, and the replay of its own recording,
// takes the draw at the same second with the same coins.
TEST(RewardJournal, ARecordedRunThatCrossesTheDayReplaysExactly) {
    platform::Engine engine;  // a run of its own that prepares and reads the stores
    testsupport::ScratchDir dir;
    auto prepare = [&](const std::string& data, int starts) {
        std::filesystem::create_directories(data);
        EXPECT_TRUE(Prefs::Open(data + "/prefs.db"));
        Prefs::SetInt("misc/numappstarts", starts);
        Prefs::SetString("rewards/BallMachine", "2027-01-04T12:00:05+01:00");  // due at 12:00:05
        uint64_t fingerprint = Prefs::Fingerprint();
        Prefs::Close();
        return fingerprint;
    };
    char store[17];
    std::snprintf(store, sizeof store, "%016llx",
                  static_cast<unsigned long long>(prepare(dir.File("a"), 2)));
    prepare(dir.File("b"), 2);
    prepare(dir.File("c"), 2);
    prepare(dir.File("other"), 5);  // another player
    const std::string journal = dir.File("crossing.journal");
    Write(journal, std::string("#! seed 4\n#! store ") + store +
                       "\n#! clock 0 2027-01-05T12:00:00+01:00 0\n"
                       "2.0 tap? CommonUi/GiftBoxStart/Box\n"  // not due yet: nothing opens
                       "6.5 tap CommonUi/GiftBoxStart/Box\n"   // due since 12:00:05
                       "7.6 tap CommonUi/BallMachineStart/Play\n");
    auto play = [&](const std::string& data, const std::string& more = "") {
        return testsupport::RunProgram(RUBBLEX_EXE,
                                       "--headless --scene DevRewards --frames 800 --verbose "
                                       "--data-dir " +
                                           dir.File(data) + " --input " + journal + more);
    };
    struct Drawn {
        std::string at;
        int coins = 0;
    };
    auto drawn = [&](const std::string& data) {
        Drawn d;
        EXPECT_TRUE(Prefs::Open(dir.File(data) + "/prefs.db"));
        d.at = Prefs::GetString("rewards/BallMachine", "");
        d.coins = Prefs::GetInt("inventory/numcoins", 0);
        Prefs::Close();
        return d;
    };

    testsupport::ProgramRun first = play("a", " --record " + dir.File("recorded.journal"));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find("BallMachineReward -> BallMachineExit"), std::string::npos)
        << first.out;
    Drawn a = drawn("a");
    EXPECT_EQ(a.at, "2027-01-05T12:00:10+01:00");  // paid at 10 s on the journal's clock
    EXPECT_GT(a.coins, 10);
    testsupport::ProgramRun second = play("b");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    Drawn b = drawn("b");
    EXPECT_EQ(b.at, a.at);
    EXPECT_EQ(b.coins, a.coins);

    // The recording of the replay carries the same run lines and replays the same.
    std::ifstream in(dir.File("recorded.journal"));
    std::string recorded((std::istreambuf_iterator<char>(in)), {});
    for (std::string line : {std::string("#! seed 4\n"), std::string("#! store ") + store + "\n",
                             std::string("#! clock 0 2027-01-05T12:00:00+01:00 0\n")})
        EXPECT_NE(recorded.find(line), std::string::npos) << line << recorded;
    testsupport::ProgramRun fromRecording = testsupport::RunProgram(
        RUBBLEX_EXE, "--headless --scene DevRewards --frames 800 --data-dir " + dir.File("c") +
                         " --input " + dir.File("recorded.journal"));
    ASSERT_EQ(fromRecording.exitCode, 0) << fromRecording.out;
    Drawn c = drawn("c");
    EXPECT_EQ(c.at, a.at);
    EXPECT_EQ(c.coins, a.coins);

    // Another store, or another seed, would not be that run: refused, nothing changes.
    struct Refusal {
        std::string data, more;
        const char* says;
    };
    for (const Refusal& r : {Refusal{"other", "", "was recorded on another store"},
                             Refusal{"b", " --seed 5", "was recorded with --seed 4"}}) {
        Drawn before = drawn(r.data);
        testsupport::ProgramRun refused = play(r.data, r.more);
        EXPECT_EQ(refused.exitCode, 2) << refused.out;
        EXPECT_NE(refused.out.find(r.says), std::string::npos) << refused.out;
        Drawn after = drawn(r.data);
        EXPECT_EQ(after.at, before.at) << r.data;
        EXPECT_EQ(after.coins, before.coins) << r.data;
    }
}
