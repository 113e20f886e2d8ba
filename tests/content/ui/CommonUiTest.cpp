// The common UI that every game scene carries: which panels each of the 23 states shows, the
// menu button by scene, cancelling, the shop tip, the keys panel and the one-time tutorials.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/app/ApplicationObject.h"
#include "content/ui/CommonUi.h"
#include "framework/app/InterfaceScene.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/KeyHolderController.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/TutorialStepController.h"
#include "game/shell/UiController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace game;
using S = game::UiState;

namespace {

// A scene of the given name with a registered controller and the common UI.
class PlainScene : public framework::InterfaceScene, public ImportsUser {
  protected:
    // Reports the scene to the app as started. This goes through the imports, which BuildUiScene
    // binds as its last step.
    void Start() override { Imports().app.OnSceneStarted(this); }
};
// Binding comes last, when both the common UI and the controller stand in the scene.
void BuildUiScene() {
    Instantiate(content::CommonUiTemplate());
    GameObject::Create("Controller")->AddComponent<PlainScene>();
    content::BindSceneImports();
}
// The three scenes share one builder and differ in name alone, so any difference in what the menu
// button does comes from the name.
SceneRegistration level("Level_77", &BuildUiScene);
SceneRegistration world("World_42", &BuildUiScene);
SceneRegistration other("NotAGameScene", &BuildUiScene);

// Paths are relative to the UiController's transform, and a slash leads to a child. Visible()
// reports only what is listed here, so a new panel must be added for the state table to notice it.
const std::vector<std::string> PANELS = {"StartPanel",
                                         "ItemsBar",
                                         "MenuButton",
                                         "UniverseMenu",
                                         "UniversePlayWorld",
                                         "WorldMenu",
                                         "WorldPlayLevel",
                                         "LevelMenu",
                                         "SolutionsPanel",
                                         "LevelCompletePanel",
                                         "SculptorSolutionsPanel",
                                         "SculptorStepComplete",
                                         "SculptorProgress",
                                         "SculptorStepComplete/Exit",
                                         "SculptorMenu",
                                         "ShopMenu",
                                         "BallMachineStart",
                                         "BallMachineExit",
                                         "GiftBoxStart/Box",
                                         "GiftBoxWorld/Box",
                                         "ShopTip"};

// Runs the real application object on the committed assets. SetUp opens no scene: ui stays null
// until a test calls Open.
class CommonUi : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Screen::SetSize(540, 960);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        content::CreateApplicationObject();
        app = RubblexApp::Instance();
        // Without fades a scene is ready after the two frames that Open runs. The back key test
        // turns them on again.
        app->fadeAllTransitions = false;
        Frames(1);
    }
    // Loads the scene and looks up its UiController anew, since the one found before belonged to
    // the scene that was replaced.
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(2);
        ui = GameObject::FindObjectOfType<UiController>();
        ASSERT_NE(ui, nullptr);
    }
    // A panel counts as shown only if it and all its parents are active, so
    // "SculptorStepComplete/Exit" needs its parent active too. A path that is not found counts as
    // hidden.
    std::set<std::string> Visible() const {
        std::set<std::string> shown;
        for (const std::string& path : PANELS) {
            Transform* t = ui->transform()->Find(path);
            if (t && t->gameObject()->activeInHierarchy())
                shown.insert(path);
        }
        return shown;
    }
    RubblexApp* app = nullptr;
    UiController* ui = nullptr;
};

// Walks all states on one UI in one scene, so each state must also hide what the state before it
// showed.
TEST_F(CommonUi, EveryStateShowsItsPanelsAndNothingElse) {
    Open("Level_77");
    struct Row {
        S state;
        std::set<std::string> shown;
        // What IsShowingPopUp must answer: true for the menus and for the two panels that offer to
        // play a world or a level.
        bool menu;
    };
    const std::set<std::string> sculptorSteps = {"SculptorStepComplete", "SculptorProgress"};
    for (const Row& row : std::vector<Row>{
             {S::Start, {}, false},
             {S::IntroDefault, {}, false},
             {S::IntroStart, {"StartPanel"}, false},
             {S::UniverseDefault, {"ItemsBar", "MenuButton"}, false},
             {S::UniverseMenu, {"UniverseMenu"}, true},
             {S::UniversePlayWorld, {"UniversePlayWorld"}, true},
             // A first start: no daily reward yet, so no gift box (from the third start on the
             // box shows: tests/content/scenes/ballmachine).
             {S::WorldStart, {"StartPanel"}, false},
             {S::WorldDefault, {"ItemsBar", "MenuButton"}, false},
             {S::WorldMenu, {"WorldMenu"}, true},
             {S::WorldPlayLevel, {"WorldPlayLevel"}, true},
             {S::LevelDefault, {"ItemsBar", "MenuButton", "SolutionsPanel"}, false},
             {S::LevelMenu, {"LevelMenu"}, true},
             {S::LevelNext, {"ItemsBar", "LevelCompletePanel"}, false},
             {S::SculptorDefault,
              {"MenuButton", "SculptorSolutionsPanel", "SculptorProgress"},
              false},
             {S::SculptorMenu, {"SculptorMenu"}, true},
             {S::SculptorInterSteps, {"SculptorProgress"}, false},
             {S::SculptorNext, sculptorSteps, false},
             {S::SculptorNextAndExit,
              {"SculptorStepComplete", "SculptorProgress", "SculptorStepComplete/Exit"},
              false},
             {S::ShopDefault, {"ItemsBar", "MenuButton"}, false},
             {S::ShopMenu, {"ShopMenu"}, true},
             {S::BallMachineDefault, {"BallMachineStart"}, false},
             {S::BallMachineReward, {}, false},
             {S::BallMachineExit, {"BallMachineExit"}, false},
         }) {
        ui->SetUiState(row.state);
        // The sets must be equal, so a panel too many fails just like a missing one.
        EXPECT_EQ(Visible(), row.shown) << UiStateName(row.state);
        EXPECT_EQ(ui->IsShowingPopUp(), row.menu) << UiStateName(row.state);
    }
    // Setting the same state again makes it the previous one too.
    ui->SetUiState(S::ShopDefault);
    // The table ends with BallMachineExit, so after the first call that is the previous state;
    // only this second call can make it ShopDefault.
    ui->SetUiState(S::ShopDefault);
    EXPECT_EQ(ui->GetPreviousUiState(), S::ShopDefault);
}

TEST_F(CommonUi, TheMenuButtonOpensTheMenuOfTheScene) {
    struct Row {
        const char* scene;
        S from, to;
    };
    for (Row row : {Row{"Level_77", S::LevelDefault, S::LevelMenu},
                    Row{"World_42", S::WorldDefault, S::WorldMenu},
                    Row{"NotAGameScene", S::WorldDefault, S::WorldDefault}}) {
        Open(row.scene);
        ui->SetUiState(row.from);
        ui->OnMenu();
        // In the last row the state stays WorldDefault although it has a menu in World_42: the
        // scene decides, not the state alone.
        EXPECT_EQ(ui->GetUiState(), row.to) << row.scene;
    }
}

TEST_F(CommonUi, TheBackKeyCancelsAMenuButNotDuringAFade) {
    // Must be set before Open, so that this first load fades as well.
    app->fadeAllTransitions = true;
    Open("World_42");
    Frames(20);  // past the fade-in
    ui->SetUiState(S::WorldDefault);
    ui->SetUiState(S::WorldMenu);
    InputInjector::Back();
    Frames(3);
    EXPECT_EQ(ui->GetUiState(), S::WorldDefault);
    // The panels must follow the state back, not just the state value.
    EXPECT_TRUE(Visible().count("ItemsBar"));

    ui->SetUiState(S::WorldMenu);
    framework::MireloApp::LoadAppScene("Level_77");
    // The checks below mean something only while the fade is running.
    ASSERT_TRUE(app->IsFading());
    // Cancelling is tried both by a direct call and by the key, as each has to be ignored during
    // the fade.
    ui->OnCancel();
    EXPECT_EQ(ui->GetUiState(), S::WorldMenu);
    InputInjector::Back();
    Frames(2);
    // The load may finish within these frames and take the old UI with it. The old pointer is
    // therefore only compared, and used only if the search still finds the same object.
    if (UiController* still = GameObject::FindObjectOfType<UiController>(); still == ui) {
        EXPECT_EQ(ui->GetUiState(), S::WorldMenu);
    }
}

TEST_F(CommonUi, TheShopTipShowsOnTheMapWhenHammersRunLowAndCoinsAreThere) {
    Open("World_42");
    ItemInventory* inventory = app->GetItemInventory();
    // No hammer in stock and one use left on the current one is what counts as running low here;
    // it stays so for all rows.
    inventory->NumberOfStockHammers(0);
    inventory->CurrentHammerUsesLeft(1);
    struct Row {
        int coins;
        S state;
        bool tip;
    };
    // Ten coins are just enough and nine are not. The last two rows have the coins but are not on
    // the open map: one is in a level, the other has the map's menu open.
    for (Row row : {Row{10, S::WorldDefault, true}, Row{9, S::WorldDefault, false},
                    Row{10, S::LevelDefault, false}, Row{50, S::WorldMenu, false}}) {
        // The coins go in before the state, so that the state change already sees them.
        inventory->NumberOfCoins(row.coins);
        ui->SetUiState(row.state);
        EXPECT_EQ(Visible().count("ShopTip") == 1, row.tip) << row.coins;
    }
}

TEST_F(CommonUi, TheKeysPanelHasASlotPerRequiredKey) {
    Open("World_42");
    WorldInfo* medieval = WorldInfoList::Instance()->GetWorldInfo(0);
    ASSERT_NE(medieval, nullptr);
    // One key in hand, so the first slot must be filled and the others empty.
    medieval->NumKeysPlayer(1);
    Transform* keys = ui->transform()->Find("WorldMenu/Keys");
    ASSERT_NE(keys, nullptr);
    ui->FillKeysPanel(keys, medieval);
    ui->FillKeysPanel(keys, medieval);  // filling again replaces the slots
    // No frame runs between filling and counting, so the old slots must have left the parent at
    // once; otherwise there would be twice as many.
    ASSERT_EQ(keys->childCount(), medieval->requiredKeys);
    for (int i = 0; i < keys->childCount(); ++i)
        EXPECT_EQ(
            keys->GetChild(i)->gameObject()->GetComponent<KeyHolderController>()->IsReceived(),
            i < 1);
}

TEST_F(CommonUi, ATutorialShowsOnceAfterItsWait) {
    Open("Level_77");
    TutorialManager* tutorials = &app->Imports().tutorials;
    // Hands the manager the UI of the open scene before any tutorial is asked for.
    tutorials->InitializeForScene(ui);
    Transform* panel = ui->transform()->Find("TutorialLayer/TutorialBreak");
    ASSERT_NE(panel, nullptr);

    tutorials->ShowTutorialIfNotMade(TutorialManager::TUTORIAL_BREAK, 1.0f);
    EXPECT_TRUE(ui->IsShowingTutorial());  // the dimming layer at once
    // 30 frames fall short of the wait of 1.0; the 40 after them take it past the end.
    Frames(30);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    Frames(40);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    // Showing the panel stores nothing. Only finishing it does, so a tutorial that is broken off
    // would come again.
    EXPECT_FALSE(ProgressStore().HasMadeTutorial("Break"));
    panel->gameObject()->GetComponent<TutorialStepController>()->OnClickFinish();
    EXPECT_FALSE(ui->IsShowingTutorial());
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(Prefs::GetString("tutorials/Break"), "yes");

    tutorials->ShowTutorialIfNotMade(TutorialManager::TUTORIAL_BREAK, 1.0f);
    // No frames are needed here, because a tutorial that is accepted raises the dimming layer at
    // once, as seen above.
    EXPECT_FALSE(ui->IsShowingTutorial());
    // An id without a panel shows nothing and stores nothing.
    tutorials->ShowTutorialIfNotMade("NoSuchTutorial", 1.0f);
    // Long enough to outlast the wait, so a panel or a stored key that came late would be caught.
    Frames(70);
    EXPECT_FALSE(ui->IsShowingTutorial());
    EXPECT_FALSE(Prefs::HasKey("tutorials/NoSuchTutorial"));
    // Marked as not made, it shows again.
    tutorials->MarkAllAsNotMade();
    // This tutorial was not shown in this test, yet it gets a "no": marking writes the value for
    // it instead of removing the key. A key that exists therefore does not mean the tutorial was
    // made.
    EXPECT_EQ(Prefs::GetString("tutorials/Sculptor"), "no");
    tutorials->ShowTutorialIfNotMade(TutorialManager::TUTORIAL_BREAK, 1.0f);
    EXPECT_TRUE(ui->IsShowingTutorial());
}

}  // namespace
