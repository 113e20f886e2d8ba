// An import of the progress file killed before each of its disk writes in turn: the store the
// kill leaves is the one from before the import or the imported one, never a mixture. The test
// program runs the import in a child of its own (this same program, with the kill shim
// preloaded), so a kill point costs a few milliseconds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "game/progress/ProgressTransfer.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;
using game::ProgressTransfer;
using platform::Prefs;

namespace {
constexpr const char* CHILD_FOLDER = "RUBBLEX_IMPORT_CHILD_FOLDER";

// A run of its own on the store of `folder`, with the game's catalogue.
template <class F>
void OnStore(const std::string& folder, F f) {
    platform::Engine engine;
    game::WorldInfoList::Create({{"Medieval", 3, 29, 28, -60.0f, "WorldNameMedieval"},
                                 {"Western", 4, 29, 28, -60.0f, "WorldNameWestern"}});
    testing::internal::CaptureStderr();
    Prefs::Open(folder + "/prefs.db");
    f();
    Prefs::Close();
    testing::internal::GetCapturedStderr();
}

// Every key of the game with its value as text.
std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> values;
    for (const game::ProgressKey& k : ProgressTransfer::ExportableKeys())
        if (Prefs::HasKey(k.key))
            values[k.key] =
                k.isInt ? std::to_string(Prefs::GetInt(k.key, 0)) : Prefs::GetString(k.key, "");
    return values;
}

// Two players: the one the file holds, well into the game, and the one on the device.
void FarAlong() {
    for (int l = 0; l < 29; ++l)
        game::ProgressStore().SetLevelClear(0, l, true);
    game::ProgressStore().SetWorldClear(0, true);
    game::ProgressStore().SetNumberOfKeys(0, 3);
    Prefs::SetInt("inventory/numhammers", 911);
    Prefs::SetInt("inventory/numcoins", 4000);
    Prefs::SetInt("statistics/levelsclear", 29);
}
void JustBegun() {
    game::ProgressStore().SetLevelClear(1, 0, true);
    Prefs::SetInt("inventory/numhammers", 1);
    Prefs::SetInt("statistics/hammerhits", 7);
}

std::string Self() {
    return fs::read_symlink("/proc/self/exe").string();
}
}  // namespace

// The child's part: imports the folder's file into the folder's store. Does nothing in a plain
// run of the tests.
TEST(ImportKilled, Child) {
    const char* folder = std::getenv(CHILD_FOLDER);
    if (!folder)
        GTEST_SKIP() << "the import run of ImportKilled.AtEveryWriteLeavesBeforeOrAfter";
    OnStore(folder, [&] {
        EXPECT_EQ(ProgressTransfer::ImportFromFile(std::string(folder) + "/progress.txt"), "");
    });
}

TEST(ImportKilled, AtEveryWriteLeavesBeforeOrAfter) {
    testsupport::ScratchDir dir;
    std::string start = dir.File("start");
    fs::create_directories(start);
    std::map<std::string, std::string> before, after;
    OnStore(start, [&] {
        FarAlong();
        after = Snapshot();
        ASSERT_EQ(ProgressTransfer::ExportToFile(start + "/progress.txt"), "");
        Prefs::DeleteAll();
        JustBegun();
        before = Snapshot();
    });
    ASSERT_NE(before, after);

    auto run = [&](const std::string& folder, long killAt) {
        fs::remove_all(folder);
        fs::copy(start, folder);
        // In a sanitizer build the shim loads before the sanitizer's runtime, which is fine.
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string env =
            "env " + std::string(CHILD_FOLDER) + "=" + folder +
            " LD_PRELOAD=" RUBBLEX_KILL_SHIM " RUBBLEX_WRITE_COUNT_FILE=" + dir.File("count") +
            " RUBBLEX_KILL_AT_WRITE=" + std::to_string(killAt) +
            " ASAN_OPTIONS=" + (asan ? asan : "") + ":verify_asan_link_order=0";
        return testsupport::RunProgram(env + " " + Self(), "--gtest_filter=ImportKilled.Child");
    };
    testsupport::ProgramRun whole = run(dir.File("whole"), 0);
    ASSERT_EQ(whole.exitCode, 0) << whole.out;
    long writes = 0;
    std::ifstream(dir.File("count")) >> writes;
    ASSERT_GT(writes, 0);
    OnStore(dir.File("whole"), [&] { ASSERT_EQ(Snapshot(), after); });

    int atBefore = 0, atAfter = 0;
    for (long k = 1; k <= writes; ++k) {
        std::string folder = dir.File("kill");
        testsupport::ProgramRun killed = run(folder, k);
        ASSERT_NE(killed.exitCode, 0) << "write " << k << " of " << writes << ": " << killed.out;
        std::map<std::string, std::string> left;
        OnStore(folder, [&] { left = Snapshot(); });
        EXPECT_TRUE(left == before || left == after)
            << "killed before write " << k << " of " << writes << ": a mixture";
        atBefore += left == before;
        atAfter += left == after;
    }
    std::cout << "import killed before each of its " << writes << " writes: " << atBefore
              << " left the store as before, " << atAfter << " as imported\n";
}
