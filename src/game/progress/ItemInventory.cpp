/*
 * Keeps the hammer and coin counts in fields and mirrors them to the preference store through the
 * setters. A worn hammer is swapped for a stocked one within the same action that wore it out or
 * added stock, so HasHammers can look at the uses in hand alone.
 */
#include "game/progress/ItemInventory.h"

#include "game/progress/ProgressStore.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/Prefs.h"

namespace game {
using platform::Mathf;
using platform::PrefsBatch;

ItemInventory::ItemInventory() {
    PrefsBatch action;
    NumberOfStockHammers(
        platform::Prefs::GetInt(ROUTE_INVENTORY_NUMHAMMERS, INITIAL_NUMBER_OF_HAMMERS));
    CurrentHammerUsesLeft(
        platform::Prefs::GetInt(ROUTE_INVENTORY_CURRENTHAMMERUSESLEFT, HAMMER_NUMBER_OF_USES));
    NumberOfCoins(platform::Prefs::GetInt(ROUTE_INVENTORY_NUMCOINS, INITIAL_NUMBER_OF_COINS));
    CheckHammers();
}

void ItemInventory::NumberOfStockHammers(int value) {
    numberOfStockHammers = value;
    SetNumberOfStockHammers(value);
}

void ItemInventory::CurrentHammerUsesLeft(int value) {
    currentHammerUsesLeft = value;
    SetCurrentHammerUsesLeft(value);
}

void ItemInventory::NumberOfCoins(int value) {
    numberOfCoins = value;
    platform::Prefs::SetInt(ROUTE_INVENTORY_NUMCOINS, value);
}

void ItemInventory::SetNumberOfStockHammers(int numHammers) {
    platform::Prefs::SetInt(ROUTE_INVENTORY_NUMHAMMERS, numHammers);
}

void ItemInventory::SetCurrentHammerUsesLeft(int numUses) {
    platform::Prefs::SetInt(ROUTE_INVENTORY_CURRENTHAMMERUSESLEFT, numUses);
}

int ItemInventory::GetTotalNumberOfHammerUses() const {
    // The stock counts at full life: 5 uses in hand and 3 hammers in stock give 5 + 20 * 3 = 65.
    return Mathf::SaturatingAdd(currentHammerUsesLeft,
                                Mathf::SaturatingMul(HAMMER_NUMBER_OF_USES, numberOfStockHammers));
}

// Expects a use to be left in hand. From 1 use and 2 in stock the result is 20 uses and 1 in
// stock; from 1 use and no stock it is 0 and 0.
ItemInventory::Hammers ItemInventory::AfterOneUse(Hammers hammers) {
    hammers.usesLeft = Mathf::SaturatingAdd(hammers.usesLeft, -1);
    if (hammers.usesLeft == 0 && hammers.stock > 0) {
        --hammers.stock;
        hammers.usesLeft = HAMMER_NUMBER_OF_USES;
    }
    return hammers;
}

void ItemInventory::OnHammerUsed() {
    PrefsBatch action;
    Hammers after = AfterOneUse(HeldHammers());
    // The stock differs only after a swap, so the spent count rises once per replaced hammer, not
    // once per use.
    if (after.stock != numberOfStockHammers) {
        NumberOfStockHammers(after.stock);
        ProgressStore().StatsIncHammersSpent();
    }
    CurrentHammerUsesLeft(after.usesLeft);
}

int ItemInventory::TakeUses(int maxUses) {
    PrefsBatch action;
    int taken = 0;
    // The total is read again before each use because every use changes it; a zero or negative
    // request takes nothing.
    for (; taken < maxUses && GetTotalNumberOfHammerUses() > 0; ++taken)
        OnHammerUsed();
    return taken;
}

void ItemInventory::CheckHammers() {
    if (currentHammerUsesLeft == 0 && numberOfStockHammers > 0) {
        PrefsBatch action;
        NumberOfStockHammers(numberOfStockHammers - 1);
        CurrentHammerUsesLeft(HAMMER_NUMBER_OF_USES);
    }
}

void ItemInventory::AddCoins(int numberOfCoinsToAdd) {
    PrefsBatch action;
    NumberOfCoins(Mathf::SaturatingAdd(numberOfCoins, numberOfCoinsToAdd));
    ProgressStore().StatsIncCoinsEarned(numberOfCoinsToAdd);
}

void ItemInventory::IncStockHammers(int number) {
    PrefsBatch action;
    NumberOfStockHammers(Mathf::SaturatingAdd(numberOfStockHammers, number));
    // New stock goes straight into a worn-out hand: 0 uses and 0 in stock plus 3 hammers become 20
    // uses and 2 in stock.
    CheckHammers();
}

}  // namespace game
