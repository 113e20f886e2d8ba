/*
 * Keeps three counters in memory and mirrors them in the preferences through the property setters.
 * Using a hammer and adding stock both end in CheckHammers, so after either one, zero uses in hand
 * means that the stock is empty too. Earned coins and spent hammers are also reported to the
 * statistics within the same batch.
 */
#include "game/progress/ItemInventory.h"

#include "game/progress/RubblexApp.h"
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
    // With 5 uses in hand and 3 hammers in stock this gives 5 + 20 * 3 = 65.
    return Mathf::SaturatingAdd(currentHammerUsesLeft,
                                Mathf::SaturatingMul(HAMMER_NUMBER_OF_USES, numberOfStockHammers));
}

void ItemInventory::OnHammerUsed() {
    PrefsBatch action;
    // A drop in stock shows that CheckHammers took a new hammer. From 1 use and 3 in stock, the
    // call ends with 20 uses, 2 in stock and one hammer counted as spent.
    int stockBefore = numberOfStockHammers;
    CurrentHammerUsesLeft(Mathf::SaturatingAdd(currentHammerUsesLeft, -1));
    CheckHammers();
    if (numberOfStockHammers < stockBefore)
        RubblexApp::StatsIncHammersSpent();
}

void ItemInventory::CheckHammers() {
    if (currentHammerUsesLeft == 0 && numberOfStockHammers > 0) {
        // The first write alone would cost a hammer without granting its uses, so both belong
        // together.
        PrefsBatch action;
        NumberOfStockHammers(numberOfStockHammers - 1);
        CurrentHammerUsesLeft(HAMMER_NUMBER_OF_USES);
    }
}

void ItemInventory::AddCoins(int numberOfCoinsToAdd) {
    PrefsBatch action;
    NumberOfCoins(Mathf::SaturatingAdd(numberOfCoins, numberOfCoinsToAdd));
    RubblexApp::StatsIncCoinsEarned(numberOfCoinsToAdd);
}

void ItemInventory::IncStockHammers(int number) {
    PrefsBatch action;
    NumberOfStockHammers(Mathf::SaturatingAdd(numberOfStockHammers, number));
    // Hands that were empty get a hammer at once: 0 uses and 0 in stock plus 2 becomes 20 uses and
    // 1 in stock.
    CheckHammers();
}

}  // namespace game
