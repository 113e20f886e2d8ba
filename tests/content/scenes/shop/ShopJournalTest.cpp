// The shop from the outside: the program on prepared stores with a journal of named taps.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using platform::Prefs;

TEST(ShopJournal, TwoHammersFor24CoinsNothingFor5) {
    platform::Engine engine;  // a run of its own that reads the store the program left
    // Each tap line holds a time in seconds, the action and the object's path. In the first row
    // the pair costs 18, so 24 coins become 6 and 3 hammers become 5; in the second, 5 coins are
    // below the lowest price, 10.
    const struct {
        int coins;
        const char* taps;
        int coinsAfter, hammersAfter;
    } rows[] = {
        {24, "0.8 tap ShopCanvas/ItemsPanel/Viewport/Items/ShopItem2\n", 6, 5},
        {5,
         "0.8 tap ShopCanvas/ItemsPanel/Viewport/Items/ShopItem1\n"
         "1.0 tap ShopCanvas/ItemsPanel/Viewport/Items/ShopItem2\n"
         "1.2 tap ShopCanvas/ItemsPanel/Viewport/Items/ShopItem3\n"
         "1.4 tap ShopCanvas/ItemsPanel/Viewport/Items/ShopItem4\n",
         5, 3},
    };
    for (const auto& row : rows) {
        // A new folder for each row keeps one row's purchase out of the next.
        testsupport::ScratchDir dir;
        const std::string data = dir.File("data");
        std::filesystem::create_directories(data);
        ASSERT_TRUE(Prefs::Open(data + "/prefs.db"));
        Prefs::SetInt("inventory/numcoins", row.coins);
        // The store is closed before the program starts and opened again only after it has ended,
        // so the two never hold it together.
        Prefs::Close();
        std::ofstream(dir.File("buy.journal")) << row.taps;
        // The run has to outlast the last tap, at 1.4 seconds.
        testsupport::ProgramRun run = testsupport::RunProgram(
            RUBBLEX_EXE, "--headless --scene Shop --frames 120 --data-dir " + data + " --input " +
                             dir.File("buy.journal"));
        ASSERT_EQ(run.exitCode, 0) << run.out;
        ASSERT_TRUE(Prefs::Open(data + "/prefs.db"));
        EXPECT_EQ(Prefs::GetInt("inventory/numcoins", -1), row.coinsAfter) << row.coins;
        EXPECT_EQ(Prefs::GetInt("inventory/numhammers", -1), row.hammersAfter) << row.coins;
        Prefs::Close();
    }
}
