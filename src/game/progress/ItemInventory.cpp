#include "game/progress/ItemInventory.h"

#include "game/progress/RubblexApp.h"
#include "platform/prefs/Prefs.h"

namespace game {

ItemInventory::ItemInventory() {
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

void ItemInventory::OnHammerUsed() {
    int stockBefore = numberOfStockHammers;
    CurrentHammerUsesLeft(currentHammerUsesLeft - 1);
    CheckHammers();
    if (numberOfStockHammers < stockBefore)
        RubblexApp::StatsIncHammersSpent();
}

void ItemInventory::CheckHammers() {
    if (currentHammerUsesLeft == 0 && numberOfStockHammers > 0) {
        NumberOfStockHammers(numberOfStockHammers - 1);
        CurrentHammerUsesLeft(HAMMER_NUMBER_OF_USES);
    }
}

void ItemInventory::AddCoins(int numberOfCoinsToAdd) {
    NumberOfCoins(numberOfCoins + numberOfCoinsToAdd);
    RubblexApp::StatsIncCoinsEarned(numberOfCoinsToAdd);
}

void ItemInventory::IncStockHammers(int number) {
    NumberOfStockHammers(numberOfStockHammers + number);
    CheckHammers();
}

}  // namespace game
