// More of the game killed before each disk write in turn: a level that fails, two purchases in
// the shop, the daily ball machine, a walk on the world map. After each kill the store must be
// whole, hold exactly the transactions whose commit was written before the kill (none lost, none
// that had not finished), and keep each scenario's books; the game then starts on it again.
//
// A transaction is committed once the page after its commit frame's header is written (the shim
// notes those headers): every row of an unfinished one may be on disk without counting. CTest
// kills at about 8 points a scenario; scripts/crash-sweep.sh sets RUBBLEX_CRASH_STRIDE=1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "CrashRun.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

// What the books are kept in, read as the game reads it.
struct Store {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
    std::string opened;  // what opening it said (nothing when it was whole)
    long commits = 0;    // transactions the file holds
    int operator[](const std::string& key) const { return ints.at(key); }
};

const char* const INT_KEYS[] = {
    "inventory/currenthammerusesleft", "inventory/numhammers",     "inventory/numcoins",
    "statistics/hammerhits",           "statistics/hammersspent",  "statistics/coinsearned",
    "statistics/coinsspent",           "statistics/hammersbought", "statistics/levelsfailed",
    "statistics/levelsclear"};
const int INT_DEFAULTS[] = {20, 3, 10, 0, 0, 0, 0, 0, 0, 0};  // a fresh store's

Store Read(const std::string& data) {
    platform::Engine engine;  // a run of its own that reads the store the program left
    Store s;
    testing::internal::CaptureStderr();
    bool opened = Prefs::Open(data + "/prefs.db");
    s.opened = testing::internal::GetCapturedStderr() + (opened ? "" : "(no store)");
    for (size_t i = 0; i < std::size(INT_KEYS); ++i)
        s.ints[INT_KEYS[i]] = Prefs::GetInt(INT_KEYS[i], INT_DEFAULTS[i]);
    for (const char* key : {"rewards/BallMachine", "misc/lastplayerplacement"})
        s.strings[key] = Prefs::GetString(key, "");
    Prefs::Close();
    // Opening the store set its side file to the commits the file holds.
    std::ifstream(data + "/prefs.db.commits") >> s.commits;
    return s;
}

std::string Blows(double from, int count) {
    std::ostringstream j;
    for (int i = 0; i < count; ++i, from += 0.12) {
        int x = 130 + (i * 37) % 280, y = 300 + (i * 53) % 320;
        j << from << " down " << x << " " << y << "\n"
          << from + 0.04 << " up " << x << " " << y << "\n";
    }
    return j.str();
}

struct Scenario {
    const char* name;
    std::function<void()> prepare;  // the store it starts on (after the tutorials it skips)
    std::vector<std::string> args;
    std::vector<std::string> journals;  // the first whose whole run is `done` is swept
    int frames;
    std::function<bool(const Store&)> done;
    // What is wrong with the books, or nothing.
    std::function<std::string(const Store&)> unbalanced;
};

std::string Unless(bool balanced, const std::string& what) {
    return balanced ? "" : what;
}

std::vector<Scenario> Scenarios() {
    auto played = [] {
        Prefs::SetString("gdpr/consent", "personalized");
        Prefs::SetInt("gdpr/privacyversion", 2);
        Prefs::SetString("misc/introplayed", "yes");
        for (const char* t : {"Break", "SelectSolution", "Move"})
            Prefs::SetString(std::string("tutorials/") + t, "yes");
    };
    std::vector<std::string> picks;
    for (int pick = 0; pick < 3; ++pick)
        picks.push_back(Blows(0.5, 6) +
                        "2.0 tap CommonUi/SolutionsPanel/Solutions/SolutionButton[" +
                        std::to_string(pick) + "]\n");
    const std::string shopItems = "ShopCanvas/ItemsPanel/Viewport/Items/ShopItem";
    return {
        {"a failed level",
         played,
         {"--seed", "7", "--play-level", "0", "0"},
         picks,
         60 * 7,
         [](const Store& s) { return s["statistics/levelsfailed"] == 1; },
         [](const Store& s) {
             // a wrong pick takes a whole hammer's uses, with the failure
             return Unless(s["inventory/currenthammerusesleft"] + s["statistics/hammerhits"] +
                                   20 * s["inventory/numhammers"] +
                                   20 * s["statistics/levelsfailed"] ==
                               80,
                           "uses, hits, stock and failures") +
                    Unless(s["statistics/hammersspent"] == 3 - s["inventory/numhammers"],
                           "spent hammers");
         }},
        {"two purchases in the shop",
         [played] {
             played();
             Prefs::SetInt("inventory/numcoins", 100);
         },
         {"--seed", "3", "--scene", "Shop"},
         {"1.5 tap " + shopItems + "2\n2.5 tap " + shopItems + "1\n"},
         60 * 4,
         [](const Store& s) { return s["statistics/hammersbought"] == 3; },
         [](const Store& s) {
             return Unless(s["inventory/numcoins"] + s["statistics/coinsspent"] ==
                               100 + s["statistics/coinsearned"],
                           "coins spent") +
                    Unless(s["inventory/numhammers"] == 3 + s["statistics/hammersbought"],
                           "hammers bought");
         }},
        {"the daily ball machine",
         [played] {
             played();
             Prefs::SetInt("misc/numappstarts", 2);  // this run is the third start
         },
         {"--seed", "4", "--scene", "DevRewards"},
         {"0.6 tap CommonUi/GiftBoxStart/Box\n1.6 tap CommonUi/BallMachineStart/Play\n"},
         420,
         [](const Store& s) { return s["statistics/coinsearned"] > 0; },
         [](const Store& s) {
             // the day's draw is taken with its coins, never without them
             return Unless(s["inventory/numcoins"] == 10 + s["statistics/coinsearned"],
                           "coins earned") +
                    Unless(s.strings.at("rewards/BallMachine").empty() ==
                               (s["statistics/coinsearned"] == 0),
                           "a draw without its coins");
         }},
        {"a walk on the world map",
         played,
         {"--seed", "2"},
         {"0.8 tap CommonUi/StartPanel/Play\n2.5 tap Map/Level 0\n6.0 tap "
          "CommonUi/WorldPlayLevel/Cancel\n"},
         60 * 7,
         [](const Store& s) { return !s.strings.at("misc/lastplayerplacement").empty(); },
         [](const Store& s) {
             const std::string& at = s.strings.at("misc/lastplayerplacement");
             return Unless(at.empty() || at.rfind("0/", 0) == 0,
                           "a placement outside the first world: " + at);
         }},
    };
}

struct Figures {
    long writes = 0, kills = 0, corrupt = 0, lost = 0, partial = 0, unbalanced = 0;
};

}  // namespace

TEST(CrashScenarios, AKillBeforeAnyWriteKeepsEveryCommitAndTheBooks) {
    Figures all;
    for (const Scenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        testsupport::ScratchDir dir;
        auto fresh = [&](const std::string& data) {
            fs::create_directories(data);
            platform::Engine engine;  // a run of its own that writes the store
            Prefs::Open(data + "/prefs.db");
            scenario.prepare();
            Prefs::Close();
        };
        auto args = [&](const std::string& data, const std::string& journal) {
            std::vector<std::string> a{"--headless", "--frames", std::to_string(scenario.frames),
                                       "--data-dir", data,       "--input",
                                       journal};
            a.insert(a.end(), scenario.args.begin(), scenario.args.end());
            return a;
        };
        // The whole run: how many writes, and which of them begin a commit.
        std::string journal;
        long writes = 0;
        std::vector<long> commitHeaders;
        Store start, end;
        for (size_t j = 0; j < scenario.journals.size() && journal.empty(); ++j) {
            std::string path = dir.File("journal" + std::to_string(j));
            std::ofstream(path) << scenario.journals[j];
            std::string data = dir.File("whole" + std::to_string(j));
            fresh(data);
            start = Read(data);
            fs::remove(dir.File("commits"));
            crashtest::GameRun whole = crashtest::RunGame(
                args(data, path), crashtest::Shim(dir.File("count"), 0, dir.File("commits")),
                dir.File("out"));
            ASSERT_EQ(whole.exitCode, 0) << whole.out;
            end = Read(data);
            if (!scenario.done(end))
                continue;
            journal = path;
            std::ifstream(dir.File("count")) >> writes;
            std::ifstream log(dir.File("commits"));
            for (long h; log >> h;)
                commitHeaders.push_back(h);
        }
        ASSERT_FALSE(journal.empty()) << "no journal of this scenario does what it should";
        ASSERT_EQ(scenario.unbalanced(end), "");
        ASSERT_EQ(end.commits - start.commits, static_cast<long>(commitHeaders.size()));
        ASSERT_GT(writes, 10);

        Figures f;
        f.writes = writes;
        long stride = crashtest::Stride(writes, 8);
        for (long k = 1; k <= writes; k += stride) {
            std::string data = dir.File("kill");
            fs::remove_all(data);
            fresh(data);
            crashtest::GameRun killed = crashtest::RunGame(
                args(data, journal), crashtest::Shim(dir.File("count"), k), dir.File("out"));
            ASSERT_TRUE(killed.killed) << "write " << k << " of " << writes << ": " << killed.out;
            ++f.kills;
            Store atKill = Read(data);
            long finished = std::count_if(commitHeaders.begin(), commitHeaders.end(),
                                          [&](long h) { return h + 1 < k; });
            long held = atKill.commits - start.commits;
            crashtest::GameRun restart = crashtest::RunGame(
                {"--headless", "--frames", "30", "--data-dir", data}, {}, dir.File("out"));
            Store after = Read(data);
            bool whole = atKill.opened.empty() && after.opened.empty() && restart.exitCode == 0 &&
                         restart.out.find("damaged") == std::string::npos;
            std::string books = scenario.unbalanced(atKill) + scenario.unbalanced(after);
            EXPECT_TRUE(whole) << "write " << k << ": " << atKill.opened << restart.out;
            EXPECT_EQ(held, finished) << "killed before write " << k << " of " << writes;
            EXPECT_EQ(books, "") << "killed before write " << k << " of " << writes;
            f.corrupt += !whole;
            f.lost += held < finished;
            f.partial += held > finished;
            f.unbalanced += !books.empty();
        }
        std::cout << "crash sweep, " << scenario.name << ": " << f.writes << " writes, "
                  << commitHeaders.size() << " transactions, " << f.kills << " kills: " << f.corrupt
                  << " corrupt, " << f.lost << " lost, " << f.partial << " partial, "
                  << f.unbalanced << " unbalanced\n";
        all.kills += f.kills;
        all.corrupt += f.corrupt;
        all.lost += f.lost;
        all.partial += f.partial;
        all.unbalanced += f.unbalanced;
    }
    std::cout << "crash sweep, every scenario: " << all.kills << " kills: " << all.corrupt
              << " corrupt, " << all.lost << " lost, " << all.partial << " partial, "
              << all.unbalanced << " unbalanced\n";
}
