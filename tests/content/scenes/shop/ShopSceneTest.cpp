// The shop scene played from the outside: taps on its slots with prepared coins, and what the
// slots and the store show afterwards.
#include <gtest/gtest.h>

#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/shell/InterfaceShop.h"
#include "game/shell/UiController.h"
#include "platform/app/Runner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace game;

namespace {
// The slots' names end in a number counted from 1, so a test appends it to this prefix: "2" names
// the object that Slot(1) returns.
const char* SLOTS = "ShopCanvas/ItemsPanel/Viewport/Items/ShopItem";

// Each test calls Open first, which loads the shop with a chosen number of coins and fills in the
// pointer that Slot reads. Tap then drives the scene through injected touches, and the checks read
// the slots, the inventory and the stored preferences.
class ShopScene : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Random::InitState(3);
        Screen::SetSize(540, 960);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    }
    // The coins are stored before the scene loads, so the slots' first state can be checked
    // against them. A failed ASSERT here leaves only this helper, and the test itself runs on.
    void Open(int coins) {
        Prefs::SetInt("inventory/numcoins", coins);
        SceneManager::LoadScene("Shop");
        Frames(25);  // the start-up, then the fade-in that taps wait for
        shop = GameObject::FindObjectOfType<InterfaceShop>();
        ASSERT_NE(shop, nullptr);
        ASSERT_EQ(shop->Slots().size(), 4u);
    }
    // The press and the release each get two frames, so the scene sees them as separate steps of
    // one tap. A path that yields no point fails the test before the empty optional is read.
    void Tap(const std::string& path) {
        std::optional<Vector2> p = TapPoint(path);
        ASSERT_TRUE(p) << path;
        InputInjector::TouchDown(0, *p);
        Frames(2);
        InputInjector::TouchUp(0, *p);
        Frames(2);
    }
    ShopItemController* Slot(int i) { return shop->Slots()[i].Get(); }
    int Coins() { return RubblexApp::Instance()->GetItemInventory()->NumberOfCoins(); }
    InterfaceShop* shop = nullptr;
};
}  // namespace

TEST_F(ShopScene, ShowsEachItemWithItsPriceAndAmount) {
    Open(10);
    const char* prices[] = {"10", "18", "25", "32"};
    const char* amounts[] = {"", "x2", "x3", "x4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Slot(i)->textPrice->text, prices[i]);
        // The first slot sells a single hammer and hides its amount text; the others show x2 to
        // x4.
        EXPECT_EQ(Slot(i)->textAmount->gameObject()->activeSelf(), i > 0) << i;
        if (i > 0) {
            EXPECT_EQ(Slot(i)->textAmount->text, amounts[i]);
        }
        EXPECT_TRUE(static_cast<bool>(Slot(i)->imageIcon->sprite)) << i;
    }
    EXPECT_EQ(GameObject::FindObjectOfType<UiController>()->GetUiState(), UiState::ShopDefault);
}

// With 24 coins the slots priced 10 and 18 are open, while 25 and 32 are out of reach and their
// icons drop to an alpha of 51/255, or 0.2.
TEST_F(ShopScene, TwentyFourCoinsBuyTwoHammersAndFadeEverySlot) {
    Open(24);
    const bool enabledBefore[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Slot(i)->IsEnabled(), enabledBefore[i]) << i;
        EXPECT_EQ(Slot(i)->buttonPurchase->interactable(), enabledBefore[i]) << i;
        EXPECT_NEAR(Slot(i)->imageIcon->color.a, enabledBefore[i] ? 1.0f : 51 / 255.0f, 1e-4f);
    }
    // The count is taken before the tap, so the check below measures only what this purchase adds.
    int vending = game::RubblexAudioManager::Instance()->EffectsPlayed("VendingMachine");
    Tap(std::string(SLOTS) + "2");
    // 24 - 18 leaves 6, which is below the lowest price of 10, so every slot must be disabled
    // afterwards.
    EXPECT_EQ(Coins(), 6);
    // The fallback of -1 can't pass for a real amount, so a key that was never written fails the
    // check.
    EXPECT_EQ(Prefs::GetInt("inventory/numcoins", -1), 6);
    EXPECT_EQ(Prefs::GetInt("inventory/numhammers", -1), 5);
    EXPECT_EQ(Prefs::GetInt("statistics/coinsspent", 0), 18);
    EXPECT_EQ(Prefs::GetInt("statistics/hammersbought", 0), 2);
    EXPECT_EQ(game::RubblexAudioManager::Instance()->EffectsPlayed("VendingMachine"), vending + 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Slot(i)->IsEnabled()) << i;
    // the items bar follows the purchase
    auto* coinsText = GameObject::Find("CommonUi/ItemsBar/Coins")->GetComponent<Text>();
    EXPECT_EQ(coinsText->text, "6");
}

// Five coins are below even the lowest price of 10, so every slot must refuse.
TEST_F(ShopScene, FiveCoinsBuyNothingAndNeverGoNegative) {
    Open(5);
    for (int i = 0; i < 4; ++i)
        Tap(std::string(SLOTS) + std::to_string(i + 1));
    // and a purchase from code (the simulator) is refused the same way
    Slot(3)->OnClick();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Prefs::GetInt("inventory/numcoins", -1), 5);
    EXPECT_EQ(Prefs::GetInt("inventory/numhammers", -1), 3);
    // A refused purchase must not even create the statistics key, which a check for zero would
    // miss.
    EXPECT_FALSE(Prefs::HasKey("statistics/coinsspent"));
}

TEST_F(ShopScene, TheMenuAndTheWaysOut) {
    Open(24);
    Tap("CommonUi/MenuButton");
    auto* ui = GameObject::FindObjectOfType<UiController>();
    EXPECT_EQ(ui->GetUiState(), UiState::ShopMenu);
    EXPECT_TRUE(GameObject::Find("CommonUi/ShopMenu") != nullptr);
    Tap("CommonUi/ShopMenu/Resume");
    EXPECT_EQ(ui->GetUiState(), UiState::ShopDefault);
    // The sculptor is a scene of its own; an empty stand-in where this build has none.
    if (!SceneManager::HasScene("Sculptor"))
        SceneManager::RegisterScene("Sculptor", [] {});
    Tap("ShopCanvas/MoreCoins");
    // The scene change takes a while, so the active scene is read only after these frames.
    Frames(40);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Sculptor");
}
