/*
 * Checks the hammer and coin inventory and the progress and statistics keys, both through what the
 * objects return and through what they leave in Prefs. An ItemInventory takes its values from the
 * store when it is built, so cases that need a special starting state set the keys first. Later
 * changes go through the object, and the checks then compare its fields with the stored keys.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/progress/ItemInventory.h"
#include "game/progress/RubblexApp.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

using game::ItemInventory;
using game::ProgressStore;
using game::RubblexApp;
using platform::Prefs;

namespace {
using Inventory = testsupport::EngineTest;
}  // namespace

TEST_F(Inventory, FirstStartWritesTheDefaults) {
    ItemInventory inv;
    EXPECT_EQ(inv.NumberOfStockHammers(), 3);
    EXPECT_EQ(inv.CurrentHammerUsesLeft(), 20);
    EXPECT_EQ(inv.NumberOfCoins(), 10);
    // The total counts the hammer in hand and the stock: 20 + 3 * 20 = 80.
    EXPECT_EQ(inv.GetTotalNumberOfHammerUses(), 80);
    EXPECT_EQ(inv.GetCurrentHammerLife(), 1.0f);
    EXPECT_EQ(Prefs::GetInt("inventory/numhammers", -1), 3);
    EXPECT_EQ(Prefs::GetInt("inventory/currenthammerusesleft", -1), 20);
    EXPECT_EQ(Prefs::GetInt("inventory/numcoins", -1), 10);
}

TEST_F(Inventory, WornHammersAreReplacedFromTheStock) {
    ItemInventory inv;
    // The 20th blow brings the hand to 0, which takes a hammer from the stock (3 to 2), refills
    // the hand to 20 and counts one hammer as spent.
    for (int i = 0; i < 20; ++i)
        inv.OnHammerUsed();
    EXPECT_EQ(inv.CurrentHammerUsesLeft(), 20);
    EXPECT_EQ(inv.NumberOfStockHammers(), 2);
    EXPECT_EQ(Prefs::GetInt("statistics/hammersspent", 0), 1);
    EXPECT_EQ(Prefs::GetInt("inventory/numhammers", -1), 2);

    // With nothing in stock the last use has no replacement: the hand stays at 0 and the spent
    // count stays at 1.
    inv.NumberOfStockHammers(0);
    inv.CurrentHammerUsesLeft(1);
    inv.OnHammerUsed();  // the last use
    EXPECT_EQ(inv.CurrentHammerUsesLeft(), 0);
    EXPECT_FALSE(inv.HasHammers());
    EXPECT_EQ(Prefs::GetInt("statistics/hammersspent", 0), 1);

    inv.IncStockHammers(1);  // a new hammer goes into the hand at once, not counted as spent
    EXPECT_EQ(inv.NumberOfStockHammers(), 0);
    EXPECT_EQ(inv.CurrentHammerUsesLeft(), 20);
    EXPECT_EQ(Prefs::GetInt("statistics/hammersspent", 0), 1);

    // Life is the share of a full hammer's 20 uses: 5 / 20 = 0.25.
    inv.CurrentHammerUsesLeft(5);
    EXPECT_EQ(inv.GetCurrentHammerLife(), 0.25f);
    inv.AddCoins(3);
    EXPECT_EQ(Prefs::GetInt("inventory/numcoins", 0), 13);
    EXPECT_EQ(Prefs::GetInt("statistics/coinsearned", 0), 3);

    // Storage-only writers leave the field alone.
    inv.SetNumberOfStockHammers(9);
    EXPECT_EQ(inv.NumberOfStockHammers(), 0);
    EXPECT_EQ(Prefs::GetInt("inventory/numhammers", -1), 9);
}

TEST_F(Inventory, StoredValuesAreTakenAsTheyAre) {
    // An empty hand is refilled while the inventory is built, before any blow: stock 2 becomes 1.
    Prefs::SetInt("inventory/currenthammerusesleft", 0);
    Prefs::SetInt("inventory/numhammers", 2);
    ItemInventory replaced;
    EXPECT_EQ(replaced.CurrentHammerUsesLeft(), 20);
    EXPECT_EQ(replaced.NumberOfStockHammers(), 1);

    Prefs::SetInt("inventory/currenthammerusesleft", -3);
    ItemInventory negative;
    EXPECT_EQ(negative.CurrentHammerUsesLeft(), -3);  // only exactly 0 is replaced
    EXPECT_FALSE(negative.HasHammers());
}

TEST_F(Inventory, ProgressAndStatisticsKeys) {
    EXPECT_EQ(ProgressStore::GetLevelClearKey(12, 3), "worlds/12/levels/3/clear");
    EXPECT_FALSE(ProgressStore().IsLevelClear(0, 1));
    ProgressStore().SetLevelClear(0, 1, true);
    EXPECT_EQ(Prefs::GetString("worlds/0/levels/1/clear"), "yes");
    // Clearing the flag stores "no" and keeps the key; a key never written also reads as not
    // clear.
    ProgressStore().SetLevelClear(0, 1, false);
    EXPECT_EQ(Prefs::GetString("worlds/0/levels/1/clear"), "no");
    EXPECT_FALSE(ProgressStore().IsLevelClear(0, 1));
    ProgressStore().SetNumberOfKeys(2, 3);
    EXPECT_EQ(ProgressStore().GetNumberOfKeys(2), 3);
    EXPECT_FALSE(ProgressStore().HasMadeTutorial("Break"));
    ProgressStore().SetMadeTutorial("Break", true);
    EXPECT_TRUE(ProgressStore().HasMadeTutorial("Break"));

    // Each call is made on a new temporary, so the count can only add up through Prefs.
    ProgressStore().StatsIncHammerHits();
    ProgressStore().StatsIncHammerHits();
    EXPECT_EQ(Prefs::GetInt("statistics/hammerhits"), 2);
    // Seconds are stored as milliseconds, and only a shorter time replaces the record: 3.1 leaves
    // 2500 in place.
    ProgressStore().StatsUpdateSmallestLevelTime(2.5f);
    ProgressStore().StatsUpdateSmallestLevelTime(3.1f);
    ProgressStore().StatsUpdateSmallestLevelTime(2.5f);
    EXPECT_EQ(Prefs::GetInt("statistics/smallestleveltimems", -1), 2500);
    Prefs::DeleteKey("statistics/smallestleveltimems");
    // 0.4 ms is stored as 0; the default of -1 below tells that from a missing key.
    ProgressStore().StatsUpdateSmallestLevelTime(0.0004f);
    EXPECT_EQ(Prefs::GetInt("statistics/smallestleveltimems", -1), 0);
}

TEST_F(Inventory, StoredCountsNeverOverflow) {
    Prefs::SetInt("inventory/numhammers", 200000000);  // 20 uses each: beyond int
    Prefs::SetInt("inventory/numcoins", INT_MAX - 1);
    Prefs::SetInt("inventory/currenthammerusesleft", INT_MIN);
    ItemInventory inv;
    // The stock's 4,000,000,000 uses are capped at INT_MAX before the hand is added; capping only
    // the final sum would give 1852516352.
    EXPECT_EQ(inv.GetTotalNumberOfHammerUses(), INT_MIN + INT_MAX);  // -1: the sum, kept in int
    inv.CurrentHammerUsesLeft(5);
    EXPECT_EQ(inv.GetTotalNumberOfHammerUses(), INT_MAX);
    // The balance stops at INT_MAX, yet the statistic records all 5 coins.
    inv.AddCoins(5);
    EXPECT_EQ(inv.NumberOfCoins(), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("statistics/coinsearned"), 5);
    inv.IncStockHammers(INT_MAX);
    EXPECT_EQ(inv.NumberOfStockHammers(), INT_MAX);
    // One use less than INT_MIN must not wrap round to a huge positive count.
    inv.CurrentHammerUsesLeft(INT_MIN);
    inv.OnHammerUsed();
    EXPECT_EQ(inv.CurrentHammerUsesLeft(), INT_MIN);

    Prefs::SetInt("statistics/hammerhits", INT_MAX);
    ProgressStore().StatsIncHammerHits();
    EXPECT_EQ(Prefs::GetInt("statistics/hammerhits"), INT_MAX);
    // 1e30 seconds is far beyond int in milliseconds, so it must be capped before the conversion,
    // which is undefined for a float out of range.
    ProgressStore().StatsUpdateSmallestLevelTime(1e30f);
    EXPECT_EQ(Prefs::GetInt("statistics/smallestleveltimems"), INT_MAX);
}
