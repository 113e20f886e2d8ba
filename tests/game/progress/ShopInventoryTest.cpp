// The shop's items and what a purchase does to the inventory and the statistics.
#include <gtest/gtest.h>

#include <optional>

#include "game/progress/ItemInventory.h"
#include "game/progress/ShopInventory.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

using game::ItemInventory;
using game::ShopInventory;
using game::ShopItem;
using platform::Prefs;

namespace {
// Both objects sit in optionals because GoogleTest constructs the fixture before SetUp runs, while
// they are to be built once the engine has been set up.
class Shop : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        wallet.emplace();
        shop.emplace(platform::Sprite{}, *wallet);
    }
    // Declared before shop, so it is destroyed after the shop that was built from it.
    std::optional<ItemInventory> wallet;
    std::optional<ShopInventory> shop;
    // Price serves as the key because the four items differ in it. An unknown price throws, which
    // fails the test at the lookup.
    const ShopItem& Item(int price) {
        for (const ShopItem& item : shop->Items())
            if (item.Price() == price)
                return item;
        throw std::runtime_error("no item of that price");
    }
};

struct CountingView : game::ItemsView {
    int updates = 0;
    void UpdateItems() override { ++updates; }
};
}  // namespace

TEST_F(Shop, SellsOneToFourHammersAtTheirPricesInSlotOrder) {
    ASSERT_EQ(shop->Items().size(), 4u);
    const int prices[] = {10, 18, 25, 32};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shop->Items()[i].Price(), prices[i]);
        EXPECT_EQ(shop->Items()[i].Amount(), i + 1);
    }
    EXPECT_EQ(ShopInventory::MIN_HAMMER_PRICE, shop->Items()[0].Price());
}

// Each row starts from an emptied store, where the inventory begins with 3 stock hammers. Coins
// equal to the price are enough, so 10 coins buy the 10-coin item and leave 0. With 24 coins the
// 18-coin item leaves 6, and its two hammers raise the stock to 5.
TEST_F(Shop, BuysOnlyWhatTheCoinsCover) {
    struct Case {
        int coins, price;
        bool bought;
        int coinsAfter, stockAfter;
    } cases[] = {
        {24, 10, true, 14, 4},  {24, 18, true, 6, 5},   {24, 25, false, 24, 3},
        {24, 32, false, 24, 3}, {10, 10, true, 0, 4},   {9, 10, false, 9, 3},
        {5, 10, false, 5, 3},   {0, 10, false, 0, 3},   {-7, 10, false, -7, 3},  // a bad store
        {32, 32, true, 0, 7},   {100, 32, true, 68, 7},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt("inventory/numcoins", c.coins);
        // Built after the coins are written, so that it starts from them.
        ItemInventory inventory;
        EXPECT_EQ(ShopInventory::BuyItem(Item(c.price), inventory), c.bought)
            << c.coins << " coins, price " << c.price;
        EXPECT_EQ(inventory.NumberOfCoins(), c.coinsAfter) << c.coins << " / " << c.price;
        // The default -99 matches no row, so a key missing from the store fails the check.
        EXPECT_EQ(Prefs::GetInt("inventory/numcoins", -99), c.coinsAfter);
        EXPECT_EQ(inventory.NumberOfStockHammers(), c.stockAfter);
        EXPECT_EQ(Prefs::GetInt("inventory/numhammers", -99), c.stockAfter);
        EXPECT_EQ(Prefs::GetInt("statistics/coinsspent", 0), c.bought ? c.price : 0);
    }
}

// The 32-coin item brings four hammers. With none in hand, one is taken up with its 20 uses and
// the other three go to the stock.
TEST_F(Shop, AWornOutHammerIsReplacedByABoughtOne) {
    Prefs::SetInt("inventory/numcoins", 40);
    Prefs::SetInt("inventory/numhammers", 0);
    Prefs::SetInt("inventory/currenthammerusesleft", 0);
    ItemInventory inventory;
    ASSERT_TRUE(ShopInventory::BuyItem(Item(32), inventory));
    EXPECT_EQ(inventory.CurrentHammerUsesLeft(), 20);
    EXPECT_EQ(inventory.NumberOfStockHammers(), 3);
    EXPECT_EQ(Prefs::GetInt("inventory/currenthammerusesleft", -1), 20);
}

TEST_F(Shop, EachPurchaseCountsItsPriceAndAmount) {
    Prefs::SetInt("inventory/numcoins", 50);
    ItemInventory inventory;
    ShopInventory::BuyItem(Item(18), inventory);
    ShopInventory::BuyItem(Item(25), inventory);
    ShopInventory::BuyItem(Item(32), inventory);  // 7 coins left: not bought
    EXPECT_EQ(Prefs::GetInt("statistics/coinsspent", 0), 43);
    // Two hammers came with the 18-coin item and three with the 25-coin one.
    EXPECT_EQ(Prefs::GetInt("statistics/hammersbought", 0), 5);
}

TEST_F(Shop, APurchaseRefreshesTheItemsBarEvenWhenNothingIsBought) {
    bool ran = false;
    // The callback sets a flag and buys nothing, so the refresh cannot depend on a sale. The
    // second call checks that a null view is accepted.
    ShopItem item(platform::Sprite{}, 10, 1, [&](const ShopItem&) { ran = true; });
    CountingView view;
    item.Purchase(&view);
    item.Purchase(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(view.updates, 1);
}
