// Random byte flips in a real store: every store that SQLite's own full check finds damaged is
// found at open, moved aside and salvaged, gets every key back from the last good copy of an
// earlier start, and the fresh store takes writes and opens clean.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <variant>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/backends/PrefsStore.h"
#include "support/ScratchDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// The keys a player's store holds after some worlds, with numbers and texts.
using Played = std::map<std::string, std::variant<int, std::string>>;
Played PlayedValues() {
    Played values{{"inventory/numhammers", 2},
                  {"inventory/currenthammerusesleft", 13},
                  {"inventory/numcoins", 41},
                  {"tutorials/Break", "yes"},
                  {"orderlists/sculptor", "3,1,4,1,5,9,2,6,5,3,5,8,9,7,9,3,2,3,8,4,6,2,6,4"}};
    for (const char* s : {"hammerhits", "levelsclear", "levelsfailed", "coinsearned",
                          "hammersspent", "playedseconds", "smallestleveltimems"})
        values[std::string("statistics/") + s] = 1000 + static_cast<int>(std::strlen(s));
    for (int w = 0; w < 4; ++w) {
        values["worlds/" + std::to_string(w) + "/numberofkeys"] = w;
        for (int l = 0; l < 30; ++l)
            values["worlds/" + std::to_string(w) + "/levels/" + std::to_string(l) + "/clear"] =
                l % 3 ? "yes" : "no";
    }
    return values;
}

void MakePlayedStore(const std::string& path) {
    auto store = OpenSqlitePrefsStore(path);
    ASSERT_NE(store, nullptr);
    store->BeginBatch();
    for (const auto& [key, value] : PlayedValues()) {
        if (const int* i = std::get_if<int>(&value))
            store->SetInt(key, *i);
        else
            store->SetString(key, std::get<std::string>(value));
    }
    store->EndBatch();
}

// How many of the played keys the store holds, and how many of those with the played value.
std::pair<int, int> KeptOf(PrefsStore& store) {
    int keys = 0, same = 0;
    for (const auto& [key, value] : PlayedValues()) {
        keys += store.HasKey(key);
        if (const int* i = std::get_if<int>(&value))
            same += store.GetInt(key, *i + 1) == *i;
        else
            same += store.GetString(key, "") == std::get<std::string>(value);
    }
    return {keys, same};
}

// SQLite's own verdict on a copy of the file.
bool FailsIntegrityCheck(const std::string& path) {
    // The check runs on a copy, so it can't touch the file that is about to be tested.
    std::string copy = path + ".oracle";
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    // The file counts as damaged until SQLite says otherwise, so a failure to open, prepare or
    // step is a bad verdict too.
    bool bad = true;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            // A sound database answers with the single row "ok"; otherwise the first row describes
            // a problem.
            bad = !verdict || std::string(verdict) != "ok";
        }
        // The statement has to be finalized before the close, which would otherwise refuse with a
        // busy error. Finalizing null does nothing.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    fs::remove(copy);
    return bad;
}

int AsideCount(const fs::path& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // The comparison adds 0 or 1. Files with -wal or -shm in their names are left out, so a
        // store moved aside together with them counts once.
        n += name.find(".corrupt-") != std::string::npos &&
             name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos;
    }
    return n;
}
}  // namespace

TEST(PrefsCorruption, EveryDamagedStoreIsFoundAtOpenSalvagedAndReplaced) {
    testsupport::ScratchDir dir;
    std::string original = dir.File("played.db");
    MakePlayedStore(original);
    OpenSqlitePrefsStore(original);  // a start that finds it whole keeps its last good copy
    const auto size = static_cast<size_t>(fs::file_size(original));
    std::ifstream in(original, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});

    std::mt19937 random(20);
    int damaged = 0, salvagedSome = 0, restoredWhole = 0;
    const int played = static_cast<int>(PlayedValues().size());
    for (int trial = 0; trial < 300; ++trial) {
        fs::path folder = dir.path() / ("t" + std::to_string(trial));
        fs::create_directories(folder);
        std::string path = (folder / "prefs.db").string();
        std::string flipped = bytes;
        int flips = 1 + static_cast<int>(random() % 8);
        for (int f = 0; f < flips; ++f)
            flipped[random() % size] ^= static_cast<char>(1 + random() % 255);
        std::ofstream(path, std::ios::binary) << flipped;
        fs::copy_file(original + ".lastgood", path + ".lastgood");

        const bool bad = FailsIntegrityCheck(path);
        testing::internal::CaptureStderr();
        auto store = OpenSqlitePrefsStore(path);
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_NE(store, nullptr) << "trial " << trial << ": " << said;
        if (bad) {
            ++damaged;
            EXPECT_NE(said.find("moved to"), std::string::npos)
                << "trial " << trial << ": " << said;
            EXPECT_EQ(AsideCount(folder), 1) << "trial " << trial;
            salvagedSome += store->HasKey("inventory/numcoins") || store->HasKey("tutorials/Break");
            // every key is back; a value the damage changed but that still reads may stay
            auto [keys, same] = KeptOf(*store);
            EXPECT_EQ(keys, played) << "trial " << trial << ": " << said;
            restoredWhole += same == played;
        } else {
            EXPECT_EQ(AsideCount(folder), 0) << "trial " << trial << ": " << said;
        }
        // The game goes on: the store takes a write, and the next open finds nothing wrong.
        EXPECT_TRUE(store->SetInt("statistics/hammerhits", 7)) << "trial " << trial;
        store.reset();
        testing::internal::CaptureStderr();
        auto again = OpenSqlitePrefsStore(path);
        std::string saidAgain = testing::internal::GetCapturedStderr();
        EXPECT_EQ(saidAgain.find("moved to"), std::string::npos)
            << "trial " << trial << ": " << saidAgain;
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetInt("statistics/hammerhits", 0), 7) << "trial " << trial;
        again.reset();
        fs::remove_all(folder);
    }
    std::cout << "corruption: 300 stores with 1-8 flipped bytes, " << damaged
              << " damaged (all found at open), " << salvagedSome
              << " of those kept some of their values, " << restoredWhole
              << " came back whole with the last good copy\n";
    EXPECT_GT(damaged, 30);  // the flips do reach the pages
}
