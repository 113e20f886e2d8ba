#pragma once
// The shop's items: hammers sold in packs of 1 to 4 for coins. Made once per run by the
// application object; the shop scene only shows it.
#include <functional>
#include <vector>

#include "platform/ui/Sprite.h"

namespace game {

class ItemInventory;

// What a purchase refreshes afterwards: the items bar of the common UI (the UiController).
class ItemsView {
  public:
    virtual ~ItemsView() = default;
    virtual void UpdateItems() = 0;
};

class ShopItem {
  public:
    using Action = std::function<void(const ShopItem&)>;

    ShopItem(platform::Sprite icon, int price, int amount, Action onPurchase)
        : icon(std::move(icon)), price(price), amount(amount), onPurchase(std::move(onPurchase)) {}

    const platform::Sprite& Icon() const { return icon; }
    int Price() const { return price; }
    int Amount() const { return amount; }

    // Runs the purchase, then refreshes the items bar of the UI (when there is one).
    void Purchase(ItemsView* uiController) const;

  private:
    platform::Sprite icon;
    int price;
    int amount;
    Action onPurchase;
};

class ShopInventory {
  public:
    // the price of the cheapest item; the UI's shop tip compares the player's coins with it
    static constexpr int MIN_HAMMER_PRICE = 10;

    struct Offer {
        int price;
        int amount;
    };
    // The items in slot order.
    static constexpr Offer OFFERS[] = {{10, 1}, {18, 2}, {25, 3}, {32, 4}};

    // Each item buys into the given inventory.
    ShopInventory(platform::Sprite iconHammer1, ItemInventory& inventory);

    const std::vector<ShopItem>& Items() const { return items; }

    // Takes the price from the inventory and adds the hammers; does nothing when the coins are
    // fewer than the price (coins never go below zero). True when the purchase was made.
    static bool BuyItem(const ShopItem& item, ItemInventory& inventory);

  private:
    std::vector<ShopItem> items;
};

}  // namespace game
