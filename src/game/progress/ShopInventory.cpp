/*
 * Turns the table of offers into items and carries out their purchase. Purchase runs an item's
 * stored action, which leads to BuyItem; that moves coins and hammers in the inventory and counts
 * both in the statistics.
 */
#include "game/progress/ShopInventory.h"

#include "game/progress/ItemInventory.h"
#include "game/progress/ProgressStore.h"
#include "platform/prefs/Prefs.h"

namespace game {

void ShopItem::Purchase(ItemsView* uiController) const {
    if (onPurchase)
        onPurchase(*this);
    // The action reports no result, so the refresh also follows a refused purchase.
    if (uiController)
        uiController->UpdateItems();
}

ShopInventory::ShopInventory(platform::Sprite iconHammer1, ItemInventory& inventory) {
    // Each action holds the inventory by reference, so the inventory must outlive the items.
    for (const Offer& offer : OFFERS)
        items.emplace_back(iconHammer1, offer.price, offer.amount,
                           [&inventory](const ShopItem& item) { BuyItem(item, inventory); });
}

bool ShopInventory::BuyItem(const ShopItem& item, ItemInventory& inventory) {
    if (item.Price() < 0 || inventory.NumberOfCoins() < item.Price())
        return false;
    // One purchase, one transaction: a kill leaves the coins and the hammers both as they were
    // or both bought.
    platform::PrefsBatch batch;
    inventory.NumberOfCoins(inventory.NumberOfCoins() - item.Price());
    inventory.NumberOfStockHammers(inventory.NumberOfStockHammers() + item.Amount());
    inventory.CheckHammers();
    // The batch is still open, so the statistics join the same transaction. Paying 18 out of 25
    // coins leaves 7 and counts 18 spent and 2 hammers bought.
    ProgressStore progress;
    progress.StatsIncCoinsSpent(item.Price());
    progress.StatsIncHammersBought(item.Amount());
    return true;
}

}  // namespace game
