// The real game, killed before each disk write of a played session in turn, then started again:
// every restart finds the store whole, keeps every action that was written, and the
// inventory's books balance. The preload shim (tests/support/killshim) does the killing.
//
// CTest runs a short form (about 20 kill points spread over the session); scripts/crash-sweep.sh
// sets RUBBLEX_CRASH_STRIDE=1 to kill before every write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "CrashRun.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

using crashtest::GameRun;
using crashtest::RunGame;

namespace {
constexpr int TAPS = 80;  // more than two hammers' worth: two swaps at least

// Taps on the cube (spread over its faces), then a pick among the three pictures; the level is
// opened directly (--play-level), as the world map hands it over.
std::string SessionJournal(int pick) {
    std::ostringstream j;
    j << "# blows on the cube, then pick " << pick << "\n";
    double t = 0.5;
    for (int i = 0; i < TAPS; ++i, t += 0.12) {
        int x = 130 + (i * 37) % 280, y = 300 + (i * 53) % 320;
        j << t << " down " << x << " " << y << "\n" << t + 0.04 << " up " << x << " " << y << "\n";
    }
    t += 0.5;
    int x = 105 + 170 * pick;
    j << t << " down " << x << " 115\n" << t + 0.04 << " up " << x << " 115\n";
    return j.str();
}
constexpr int SESSION_FRAMES = 60 * 13;

struct Books {
    int uses, stock, hits, spent, coins, earned, clear;
    std::string opened;  // what opening the store said (nothing when it was whole)
    // A fresh store starts with 20 uses, 3 hammers in stock and 10 coins.
    bool Balanced() const {
        return uses + hits + 20 * stock == 80 && spent == 3 - stock && coins == 10 + earned;
    }
    std::string Text() const {
        std::ostringstream s;
        s << "uses " << uses << ", stock " << stock << ", hits " << hits << ", spent " << spent
          << ", coins " << coins << ", earned " << earned << ", clear " << clear;
        return s.str();
    }
};

Books ReadBooks(const std::string& dataDir) {
    using platform::Prefs;
    platform::Engine engine;  // a run of its own that reads the store the program left
    testing::internal::CaptureStderr();
    bool opened = Prefs::Open(dataDir + "/prefs.db");
    Books b{};
    b.opened = testing::internal::GetCapturedStderr();
    if (!opened)
        b.opened += "(no store)";
    b.uses = Prefs::GetInt("inventory/currenthammerusesleft", 20);
    b.stock = Prefs::GetInt("inventory/numhammers", 3);
    b.hits = Prefs::GetInt("statistics/hammerhits", 0);
    b.spent = Prefs::GetInt("statistics/hammersspent", 0);
    b.coins = Prefs::GetInt("inventory/numcoins", 10);
    b.earned = Prefs::GetInt("statistics/coinsearned", 0);
    b.clear = Prefs::GetInt("statistics/levelsclear", 0);
    Prefs::Close();
    return b;
}

class Crash : public ::testing::Test {
  protected:
    std::vector<std::string> Session(const std::string& data) const {
        return {"--headless",   "--seed", "7", "--frames", std::to_string(SESSION_FRAMES),
                "--play-level", "0",      "0", "--input",  journal_,
                "--data-dir",   data};
    }
    // A fresh store, but for the tutorials, which are made (they would hold up the blows).
    static void FreshStore(const std::string& data) {
        fs::create_directories(data);
        platform::Engine engine;  // a run of its own that writes the store
        platform::Prefs::Open(data + "/prefs.db");
        platform::Prefs::SetString("tutorials/Break", "yes");
        platform::Prefs::SetString("tutorials/SelectSolution", "yes");
        platform::Prefs::Close();
    }
    std::map<std::string, std::string> Shim(long killAt) const {
        return crashtest::Shim(dir_.File("count"), killAt);
    }
    // Finds the pick that clears the level (the seed fixes the puzzle), so the session is one
    // the books can follow: blows, two hammer swaps, coins, a cleared level.
    bool PrepareSession() {
        for (int pick = 0; pick < 3; ++pick) {
            journal_ = dir_.File("session.journal");
            std::ofstream(journal_) << SessionJournal(pick);
            std::string data = dir_.File("try" + std::to_string(pick));
            FreshStore(data);
            GameRun r = RunGame(Session(data), Shim(0), dir_.File("out"));
            if (r.exitCode != 0)
                return false;
            Books b = ReadBooks(data);
            if (b.clear == 1) {
                full_ = b;
                std::ifstream(dir_.File("count")) >> totalWrites_;
                return true;
            }
        }
        return false;
    }
    testsupport::ScratchDir dir_;
    std::string journal_;
    Books full_{};
    long totalWrites_ = 0;
};
}  // namespace

TEST_F(Crash, AKillBeforeAnyWriteLosesNoActionAndKeepsTheBooks) {
    ASSERT_TRUE(PrepareSession()) << "no pick clears the level of this session";
    ASSERT_TRUE(full_.Balanced()) << full_.Text();
    EXPECT_GE(full_.hits, 40) << full_.Text();  // two hammers worn out
    EXPECT_GE(full_.spent, 2) << full_.Text();
    ASSERT_GT(totalWrites_, 50);

    long stride = crashtest::Stride(totalWrites_, 20);
    int kills = 0, intact = 0, balanced = 0;
    Books previous{20, 3, 0, 0, 10, 0, 0, ""};
    for (long k = 1; k <= totalWrites_; k += stride) {
        std::string data = dir_.File("kill" + std::to_string(k));
        FreshStore(data);
        GameRun killed = RunGame(Session(data), Shim(k), dir_.File("out"));
        ASSERT_TRUE(killed.killed) << "write " << k << " of " << totalWrites_ << ": " << killed.out;
        ++kills;
        Books atKill = ReadBooks(data);
        // The game starts again on what the kill left, and plays on.
        GameRun restart =
            RunGame({"--headless", "--frames", "30", "--data-dir", data}, {}, dir_.File("out"));
        Books after = ReadBooks(data);
        bool whole = atKill.opened.empty() && after.opened.empty() && restart.exitCode == 0 &&
                     restart.out.find("damaged") == std::string::npos;
        EXPECT_TRUE(whole) << "write " << k << ": " << atKill.opened << restart.out;
        EXPECT_TRUE(atKill.Balanced()) << "killed before write " << k << ": " << atKill.Text();
        EXPECT_TRUE(after.Balanced()) << "restarted after write " << k << ": " << after.Text();
        // What was written stays written: the session only moves forward.
        EXPECT_GE(atKill.hits, previous.hits) << "write " << k;
        EXPECT_GE(atKill.earned, previous.earned) << "write " << k;
        EXPECT_GE(atKill.clear, previous.clear) << "write " << k;
        intact += whole;
        balanced += atKill.Balanced() && after.Balanced();
        previous = atKill;
        fs::remove_all(data);
    }
    std::cout << "crash sweep: " << totalWrites_ << " writes in the session, " << kills
              << " kills, " << intact << " restarts found the store whole, " << balanced
              << " kept the books balanced (final: " << full_.Text() << ")\n";
}
