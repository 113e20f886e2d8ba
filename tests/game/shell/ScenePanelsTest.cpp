// What the common UI's scene panels show for the store they open on: the world map's menu
// (name, progress, the keys panel, the way to the universe) and play panel (the level's name),
// the universe's panels, the level's menu, the shop's hammer display and the reward panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/text/MireloLanguage.h"
#include "game/progress/ItemInventory.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/InterfaceSculptor.h"
#include "game/shell/KeyHolderController.h"
#include "game/shell/UiBallMachineController.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLevelController.h"
#include "game/shell/UiLifeController.h"
#include "game/shell/UiSculptorController.h"
#include "game/shell/UiShopController.h"
#include "game/shell/UiStartController.h"
#include "game/shell/UiUniverseController.h"
#include "game/shell/UiWorldController.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"

using namespace platform;
using game::RubblexApp;

namespace {

using Store = std::function<void()>;

// Writes the key count straight into the preferences, so it can run before any application object
// exists. Call it from the store function handed to `Open`.
void Keys(int world, int keys) {
    Prefs::SetInt(game::ProgressStore::GetWorldNumberOfKeysKey(world), keys);
}
// Marks levels 0 to levels - 1 as clear, so 5 makes the progress read "5/29". The world's own
// clear flag is separate and stays as it was, even when all 29 levels are marked.
void Cleared(int world, int levels) {
    for (int level = 0; level < levels; ++level)
        game::ProgressStore().SetLevelClear(world, level, true);
}

// The common UI's panels built by hand on the application object and the catalogue, started
// on a prepared store (`Open`).
class ScenePanels : public testsupport::EngineTest {
  protected:
    // Also runs from `Restart`, so the asset root is set again for every case of a table and not
    // just once per test.
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
    }

    // A new run for the next case of a table: a fresh engine and an empty store.
    void Restart() {
        // The old engine goes before `SetUp` prepares the next run. The panel pointers below still
        // hold the previous run's objects at this point, so use none of them until `Open` has
        // assigned them again.
        engine.reset();
        SetUp();
    }

    // The order matters: store, application, current world and level, panels, imports, first
    // frame. Tests that open several times call `Restart` before each `Open`, so that nothing
    // stored by one case reaches the next.
    void Open(const Store& store, int world = 0, int level = 0) {
        // Runs before the application is created, so whatever that reads while starting already
        // sees the prepared values. For the same reason a store function can't use `app`, which is
        // still null or left from the previous case.
        store();
        app = testsupport::CreateGameApp(testsupport::TwoWorlds());
        app->EnsureInitialized();
        // Both indexes count from zero: world 1 is the second world, and level 12 is the one the
        // panels name "13".
        app->Flow().CurrentWorldIndex(world);
        app->Flow().CurrentLevelIndex(level);

        GameObject* root = Ui("CommonUi", nullptr);
        ui = root->AddComponent<game::UiController>();
        // The template is a name and a function that fills a slot. The key image sits on a child
        // object, so it can be hidden while the slot itself stays; `KeysShown` relies on this to
        // tell an empty slot from a missing one.
        ui->keyHolderTemplate = {"KeyHolder", [](GameObject& slot) {
                                     auto* holder = slot.AddComponent<game::KeyHolderController>();
                                     GameObject* key = GameObject::Create("Key", slot.transform());
                                     holder->imageKey = key->AddComponent<Image>();
                                 }};
        world_ = Ui("World", root)->AddComponent<game::UiWorldController>();
        Panels(*world_, root);
        world_->universeButton = Ui("Universe", root);
        world_->uiPlayLifeController = Life("PlayLife", root);
        universe = Ui("UniverseUi", root)->AddComponent<game::UiUniverseController>();
        Panels(*universe, root);
        universe->textMenuNumCoins = Label("Coins", root);
        // A second keys container, apart from the `keysContainer` that `Panels` sets. The
        // universe's play panel is expected to fill this one.
        universe->playKeysContainer = Ui("PlayKeys", root)->transform();
        universe->uiMenuLifeController = Life("MenuLife", root);
        levelUi = Ui("Level", root)->AddComponent<game::UiLevelController>();
        levelUi->uiController = ui;
        levelUi->menuPanel = Ui("LevelMenu", root);
        levelUi->textMenuLevelName = Label("LevelName", root);
        levelUi->uiMenuLifeController = Life("LevelLife", root);
        shop = Ui("Shop", root)->AddComponent<game::UiShopController>();
        Panels(*shop, root);
        shop->uiMenuLifeController = Life("ShopLife", root);
        machine = Ui("Machine", root)->AddComponent<game::UiBallMachineController>();
        machine->uiController = ui;
        machine->panelReward = Ui("Reward", root);
        machine->containerRewardCoins = Ui("RewardCoins", root);
        machine->textRewardCoins = Label("RewardCoinsText", root);
        sculptor = Ui("Sculptor", root)->AddComponent<game::UiSculptorController>();
        sculptor->uiController = ui;
        sculptor->menuPanel = Ui("SculptorMenu", root);
        sculptor->uiMenuLifeController = Life("SculptorLife", root);
        sculptor->panelReward = Ui("SculptorReward", root);
        sculptor->containerRewardCoins = Ui("SculptorRewardCoins", root);
        sculptor->textRewardCoins = Label("SculptorRewardCoinsText", root);
        sculptor->exitSculptor = Ui("SculptorExit", root);
        sculptor->buttonNext = Ui("SculptorNext", root)->GetComponent<RectTransform>();
        // Differs from the 0 expected without the exit, so the sculptor's reward test can tell the
        // two positions of the next button apart.
        sculptor->buttonNextBesideExitX = 120.0f;
        sculptor->sculptorProgressPanel = Ui("SculptorProgress", root);
        // The controller fixes the number of steps. The progress test compares with lists of
        // three, so another size there needs new expectations.
        for (size_t i = 0; i < sculptor->sculptorProgressSteps.size(); ++i)
            sculptor->sculptorProgressSteps[i] = Ui("Step" + std::to_string(i), root);
        sculptor->textNumCoins = Label("SculptorCoins", root);
        start = Ui("Start", root)->AddComponent<game::UiStartController>();
        start->panelStart = Ui("StartPanel", root);
        start->feedbackHeart = Ui("Heart", root);
        // The imports are handed out once every component is in place and before the frame in
        // which the panels run for the first time.
        testsupport::HandImports(app);
        Frames(1);
    }

    // A null parent makes a root object. Every object gets a RectTransform here, which is why
    // `Open` can fetch the next button's with GetComponent.
    static GameObject* Ui(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
        object->AddComponent<RectTransform>();
        return object;
    }
    static Text* Label(const std::string& name, GameObject* parent) {
        return Ui(name, parent)->AddComponent<Text>();
    }
    // Fill, count and plus are children of the bar. The controller lives on the bar itself, so its
    // object's name, such as "ShopLife", tells in a failure message which menu was wrong.
    static game::UiLifeController* Life(const std::string& name, GameObject* parent) {
        GameObject* bar = Ui(name, parent);
        auto* life = bar->AddComponent<game::UiLifeController>();
        life->imageLife = Ui("Fill", bar)->AddComponent<Image>();
        life->textNumHammers = Label("Count", bar);
        life->plus = Ui("Plus", bar);
        return life;
    }
    // Needs `ui` to be set already, as it copies the pointer. The parts are named after the
    // controller's object ("World" gives "WorldMenu") and hang directly under the root, so each
    // one's active flag is its own and doesn't depend on a panel above it.
    void Panels(game::UiScenePanels& panels, GameObject* root) {
        std::string name = panels.gameObject()->name();
        panels.uiController = ui;
        panels.menuPanel = Ui(name + "Menu", root);
        panels.playPanel = Ui(name + "Play", root);
        panels.textMenuTitle = Label(name + "Title", root);
        panels.textProgress = Label(name + "Progress", root);
        panels.keysContainer = Ui(name + "Keys", root)->transform();
        panels.textPlayName = Label(name + "PlayName", root);
    }

    // Which slots of a keys panel hold a received key (its key image shown).
    static std::vector<bool> KeysShown(Transform* container) {
        // One entry per child, in order, so comparing the result checks the number of slots as
        // well as their state. A child without a holder counts as false.
        std::vector<bool> shown;
        for (int i = 0; i < container->childCount(); ++i) {
            auto* holder =
                container->GetChild(i)->gameObject()->GetComponent<game::KeyHolderController>();
            shown.push_back(holder && holder->imageKey->gameObject()->activeSelf());
            if (holder) {
                // The holder's own answer must agree with what the image shows. The check is an
                // EXPECT because an ASSERT can't be used in a function that returns a value.
                EXPECT_EQ(holder->IsReceived(), shown.back());
            }
        }
        return shown;
    }
    // Reads the catalogue, so call it only after `Open`. Comparing with it proves that the right
    // world was chosen, not how its name is spelled.
    std::string WorldName(int world) const {
        return game::WorldInfoList::Instance()->GetWorldInfo(world)->GetPublicWorldName();
    }

    RubblexApp* app = nullptr;
    game::UiController* ui = nullptr;
    game::UiWorldController* world_ = nullptr;
    game::UiUniverseController* universe = nullptr;
    game::UiLevelController* levelUi = nullptr;
    game::UiShopController* shop = nullptr;
    game::UiBallMachineController* machine = nullptr;
    game::UiSculptorController* sculptor = nullptr;
    game::UiStartController* start = nullptr;
};

// Shared by the world menu test and the universe play panel test; only the first looks at
// `universeOpen`. The length of `keys` is the number of slots expected: three for world 0, four
// for world 1.
struct MapCase {
    const char* what;
    Store store;
    int world;
    const char* progress;
    std::vector<bool> keys;
    bool universeOpen;
};

const MapCase MAP_CASES[] = {
    {"a fresh store", [] {}, 0, "0/29", {false, false, false}, false},
    {"two keys of three",
     [] {
         Keys(0, 2);
         Cleared(0, 5);
     },
     0,
     "5/29",
     {true, true, false},
     false},
    {"the first world clear",
     [] {
         Keys(0, 3);
         Cleared(0, 29);
         // Clearing the 29 levels doesn't set this flag, so it is stored explicitly. The flag is
         // what the case expects to open the universe.
         game::ProgressStore().SetWorldClear(0, true);
     },
     0,
     "29/29",
     {true, true, true},
     true},
    {"the second world, the first clear",
     [] {
         Keys(0, 3);
         Keys(1, 1);
         Cleared(1, 2);
         // No level of the first world is cleared here. Its flag alone must open the way, even
         // though the second world is the current one.
         game::ProgressStore().SetWorldClear(0, true);
     },
     1,
     "2/29",
     {true, false, false, false},
     true},
    {"the second world clear but not the first",
     [] {
         Keys(1, 4);
         // The counterpart of the case above: the second world's flag must not open the universe.
         // Progress stays at 0/29, since it counts levels and not the world's flag.
         game::ProgressStore().SetWorldClear(1, true);
     },
     1,
     "0/29",
     {true, true, true, true},
     false},
};

}  // namespace

TEST_F(ScenePanels, TheWorldMenuShowsTheWorldsProgressKeysAndTheWayToTheUniverse) {
    for (const MapCase& c : MAP_CASES) {
        SCOPED_TRACE(c.what);
        Restart();
        Open(c.store, c.world);
        world_->ShowMenu(true);
        EXPECT_TRUE(world_->menuPanel->activeSelf());
        EXPECT_EQ(world_->textMenuTitle->text, WorldName(c.world));
        EXPECT_EQ(world_->textProgress->text, c.progress);
        EXPECT_EQ(KeysShown(world_->keysContainer.Get()), c.keys);
        EXPECT_EQ(world_->universeButton->activeSelf(), c.universeOpen);
        world_->ShowMenu(false);
        EXPECT_FALSE(world_->menuPanel->activeSelf());
    }
}

TEST_F(ScenePanels, TheUniversePlayPanelShowsTheChosenWorldsNameProgressAndKeys) {
    for (const MapCase& c : MAP_CASES) {
        SCOPED_TRACE(c.what);
        Restart();
        Open(c.store, c.world);
        universe->ShowPlay(true);
        EXPECT_TRUE(universe->playPanel->activeSelf());
        EXPECT_EQ(universe->textPlayName->text, WorldName(c.world));
        EXPECT_EQ(universe->textProgress->text, c.progress);
        EXPECT_EQ(KeysShown(universe->playKeysContainer.Get()), c.keys);
    }
}

TEST_F(ScenePanels, AKeysPanelShownAgainHoldsOneSlotPerRequiredKey) {
    Open([] { Keys(0, 1); });
    world_->ShowMenu(true);
    // The second call must not add a second set of slots. World 0 needs three keys, so a panel
    // that only appended would end with six entries and fail the comparison.
    world_->ShowMenu(true);
    // The frame gives slots whose removal waits for the end of a frame time to go before they are
    // counted.
    Frames(1);
    EXPECT_EQ(KeysShown(world_->keysContainer.Get()), (std::vector<bool>{true, false, false}));
}

TEST_F(ScenePanels, ThePlayPanelsAndTheLevelMenuNameTheCurrentLevel) {
    struct Case {
        int world, level;
        const char* number;
    };
    // The number shown is the level index plus one, padded to two digits: 0 gives "01", 12 gives
    // "13" and 28 gives "29".
    for (Case c : {Case{0, 0, "01"}, Case{0, 12, "13"}, Case{1, 28, "29"}}) {
        SCOPED_TRACE(c.number);
        Restart();
        Open([] {}, c.world, c.level);
        // Stops the case when the catalogue gives no name; otherwise two empty names would match
        // and the comparison below would prove little.
        ASSERT_FALSE(WorldName(c.world).empty());
        const std::string name = WorldName(c.world) + " - " + c.number;
        world_->ShowPlay(true);
        EXPECT_TRUE(world_->playPanel->activeSelf());
        EXPECT_EQ(world_->textPlayName->text, name);
        levelUi->ShowLevelMenu(true);
        EXPECT_TRUE(levelUi->menuPanel->activeSelf());
        EXPECT_EQ(levelUi->textMenuLevelName->text, name);
        levelUi->ShowLevelMenu(false);
        EXPECT_FALSE(levelUi->menuPanel->activeSelf());
    }
}

TEST_F(ScenePanels, MenusShowTheStoredHammersAndCoins) {
    struct Case {
        const char* what;
        int uses, stock, coins;
        const char* count;
        bool stockShown;
    };
    for (Case c : {Case{"full hammer, stock", 20, 3, 40, "3", true},
                   Case{"last use, no stock", 1, 0, 0, "", false}}) {
        SCOPED_TRACE(c.what);
        Restart();
        Open([] {});
        // The values are set after the panels have started and before any menu is shown, so each
        // menu must read the inventory when it opens.
        app->GetItemInventory()->CurrentHammerUsesLeft(c.uses);
        app->GetItemInventory()->NumberOfStockHammers(c.stock);
        app->GetItemInventory()->NumberOfCoins(c.coins);
        // Each entry uses the comma operator: it opens a menu, then yields that menu's life
        // display. The list is evaluated from left to right and in full before the first pass of
        // the loop, so all five are open by then.
        for (game::UiLifeController* life :
             {(shop->ShowShopMenu(true), shop->uiMenuLifeController.Get()),
              (universe->ShowMenu(true), universe->uiMenuLifeController.Get()),
              (world_->ShowPlay(true), world_->uiPlayLifeController.Get()),
              (levelUi->ShowLevelMenu(true), levelUi->uiMenuLifeController.Get()),
              (sculptor->ShowSculptorMenu(true), sculptor->uiMenuLifeController.Get())}) {
            SCOPED_TRACE(life->gameObject()->name());
            // A full hammer has 20 uses, so 20 gives a fill of 1 and the last use gives 1 / 20 =
            // 0.05.
            EXPECT_FLOAT_EQ(life->imageLife->fillAmount, c.uses / 20.0f);
            EXPECT_EQ(life->plus->activeSelf(), c.stockShown);
            // The count is compared only when there is stock; with none, the plus is hidden and
            // the text is left unchecked.
            if (c.stockShown) {
                EXPECT_EQ(life->textNumHammers->text, c.count);
            }
        }
        // Filled by the universe's `ShowMenu` call in the list above.
        EXPECT_EQ(universe->textMenuNumCoins->text, std::to_string(c.coins));
    }
}

TEST_F(ScenePanels, TheBallMachinesRewardShowsAndAddsItsCoinsOrStaysHidden) {
    Open([] {});
    const int before = app->GetItemInventory()->NumberOfCoins();
    machine->ShowRewardCoins(0);
    EXPECT_FALSE(machine->panelReward->activeSelf());
    EXPECT_FALSE(machine->containerRewardCoins->activeSelf());
    EXPECT_EQ(app->GetItemInventory()->NumberOfCoins(), before);
    machine->ShowRewardCoins(7);
    EXPECT_TRUE(machine->panelReward->activeSelf());
    EXPECT_TRUE(machine->containerRewardCoins->activeSelf());
    EXPECT_EQ(machine->textRewardCoins->text, "x7");
    EXPECT_EQ(app->GetItemInventory()->NumberOfCoins(), before + 7);
    // The default of -1 tells a key that was never written from a stored count, so this proves the
    // coins reached the preferences and not just the inventory in memory.
    EXPECT_EQ(Prefs::GetInt(game::ItemInventory::ROUTE_INVENTORY_NUMCOINS, -1), before + 7);
}

TEST_F(ScenePanels, TheSculptorsRewardShowsAndAddsItsCoinsAndItsExitMovesNext) {
    Open([] {});
    const int before = app->GetItemInventory()->NumberOfCoins();
    // Hides the panel first, so the call with 0 coins has to leave it hidden.
    sculptor->HideRewardCoins();
    sculptor->ShowRewardCoins(0);
    EXPECT_FALSE(sculptor->panelReward->activeSelf());
    EXPECT_EQ(app->GetItemInventory()->NumberOfCoins(), before);
    sculptor->ShowRewardCoins(3);
    EXPECT_TRUE(sculptor->panelReward->activeSelf());
    EXPECT_TRUE(sculptor->containerRewardCoins->activeSelf());
    EXPECT_EQ(sculptor->textRewardCoins->text, "x3");
    EXPECT_EQ(Prefs::GetInt(game::ItemInventory::ROUTE_INVENTORY_NUMCOINS, -1), before + 3);
    sculptor->HideRewardCoins();
    EXPECT_FALSE(sculptor->panelReward->activeSelf());
    EXPECT_FALSE(sculptor->containerRewardCoins->activeSelf());

    sculptor->ShowExit(true);
    EXPECT_TRUE(sculptor->exitSculptor->activeSelf());
    EXPECT_FLOAT_EQ(sculptor->buttonNext->anchoredPosition.x, 120.0f);
    sculptor->ShowExit(false);
    EXPECT_FALSE(sculptor->exitSculptor->activeSelf());
    EXPECT_FLOAT_EQ(sculptor->buttonNext->anchoredPosition.x, 0.0f);
}

TEST_F(ScenePanels, TheSculptorsProgressShowsItsCompletedStepsAndTheCoins) {
    struct Case {
        int steps;
        // 2 shows the first two steps and hides the third. 4 and -1 lie outside 0 to 3 and must
        // leave the steps untouched, which is why they expect all three still shown.
        std::vector<bool> shown;  // before: every step shown
    };
    for (Case c :
         {Case{0, {false, false, false}}, Case{2, {true, true, false}}, Case{3, {true, true, true}},
          Case{4, {true, true, true}}, Case{-1, {true, true, true}}}) {
        SCOPED_TRACE(c.steps);
        Restart();
        Open([] { Prefs::SetInt(game::ItemInventory::ROUTE_INVENTORY_NUMCOINS, 12); });
        // Starting from all shown makes both outcomes visible: 0 has to hide every step, while an
        // out-of-range count changes none.
        for (auto& step : sculptor->sculptorProgressSteps)
            step->SetActive(true);
        GameObject* scene = GameObject::Create("SculptorScene");
        // Made inactive before the controller is added, so that the controller doesn't start up as
        // it would in a real scene.
        scene->SetActive(false);  // its controller only counts the steps here
        auto* controller = scene->AddComponent<game::InterfaceSculptor>();
        controller->NumCompletedSteps(c.steps);
        sculptor->ShowSculptorProgress(true, controller);
        EXPECT_TRUE(sculptor->sculptorProgressPanel->activeSelf());
        std::vector<bool> shown;
        for (auto& step : sculptor->sculptorProgressSteps)
            shown.push_back(step->activeSelf());
        EXPECT_EQ(shown, c.shown);
        // Outside the range the coin text isn't written either. `Restart` gave this case a new
        // label, so it is still empty.
        const bool counted = c.steps >= 0 && c.steps <= 3;
        EXPECT_EQ(sculptor->textNumCoins->text, counted ? "12" : "");
        sculptor->ShowSculptorProgress(false, controller);
        EXPECT_FALSE(sculptor->sculptorProgressPanel->activeSelf());
    }
}

TEST_F(ScenePanels, TheStartPanelOffersFeedbackOnlyInEnglishAndSpanish) {
    using framework::MireloLanguage;
    struct Case {
        MireloLanguage language;
        bool asked, shown;
    };
    // One `Open` serves all the cases, since language and heart are set anew in each. French
    // follows Spanish, so the heart must be hidden again after being shown, and the last case
    // shows that English alone isn't enough when feedback isn't asked for.
    Open([] {});
    for (Case c :
         {Case{MireloLanguage::English, true, true}, Case{MireloLanguage::Spanish, true, true},
          Case{MireloLanguage::French, true, false}, Case{MireloLanguage::English, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        app->Language(c.language);
        start->ShowFeedbackHeart(c.asked);
        EXPECT_EQ(start->feedbackHeart->activeSelf(), c.shown);
    }
    start->Show(false);
    EXPECT_FALSE(start->IsVisible());
    start->Show(true);
    EXPECT_TRUE(start->IsVisible());
}
