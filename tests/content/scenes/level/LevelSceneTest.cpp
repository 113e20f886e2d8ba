// The first world's level scene played from the outside: taps on the screen, picks of pictures,
// and what the store holds afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include "content/app/ApplicationObject.h"
#include "framework/screens/InterfaceSettings.h"
#include "framework/text/TextProvider.h"
#include "game/map/CameraController.h"
#include "game/map/WorldMapFile.h"
#include "game/progress/PlayerPlacement.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/Coin.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/puzzle/TreasureSolutionButton.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/InterfaceLevel.h"
#include "game/shell/UiController.h"
#include "game/shell/UiItemsController.h"
#include "game/shell/UiLevelController.h"
#include "game/shell/UiLifeController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VoxelGridRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/VoxelGridFaces.h"

using namespace platform;
using namespace game;

namespace {
class LevelScene : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Random::InitState(11);
        Screen::SetSize(540, 960);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    }
    // What the world map hands over before it opens level `level` of the first world.
    void Open(int level) {
        auto map = LoadWorldMap("Medieval");
        ASSERT_TRUE(map.map) << map.error;
        const WorldMapNode* node = map.map->Level(level);
        ASSERT_NE(node, nullptr);
        content::CreateApplicationObject();
        app = RubblexApp::Instance();
        app->EnsureInitialized();  // its start-up resets the hand-over
        std::vector<Solution> solutions;
        std::vector<std::string> names{node->treasure, node->decoys[0], node->decoys[1]};
        for (auto& name : names) {
            const Template* t = Resources::LoadTemplate("Models/Worlds/Medieval/treasures/" + name);
            ASSERT_NE(t, nullptr) << name;
            solutions.emplace_back(*t,
                                   app->Imports().resources.LoadWorldThumbnail("Medieval", name));
        }
        app->Flow().CurrentLevelIndex(level);
        app->Flow().CurrentLevelSolutions(solutions);
        // The tutorials are seen; the scene's fade-in (taps wait for it) takes a quarter second.
        for (const char* id : {"Break", "SelectSolution"})
            ProgressStore().SetMadeTutorial(id, true);
        SceneManager::LoadScene("Level_00");
        Frames(20);
        vdc = GameObject::FindObjectOfType<VoxelDestructionController>();
        ui = GameObject::FindObjectOfType<UiController>();
        ASSERT_NE(vdc, nullptr);
    }
    TreasureSolutionButton* Button(bool correct) {
        auto* level = GameObject::FindObjectOfType<UiLevelController>();
        for (int i = 0; i < 3; ++i) {
            if (TreasureSolutionButton* b = level->GetSolutionButton(i);
                b && b->isCorrect == correct)
                return b;
        }
        return nullptr;
    }
    void TapScreen(Vector2 p) {
        InputInjector::TouchDown(0, p);
        Frames(2);
        InputInjector::TouchUp(0, p);
        Frames(2);
    }
    // The stone is drawn through the container's voxel grid, whose mesh covers exactly the
    // sides of stone voxels with no stone next to them, without cracks.
    void ExpectOnlyUncoveredStoneDrawn() {
        std::set<std::tuple<int, int, int>> stone;
        Transform* container = vdc->VoxelContainer()->transform();
        auto* grid = container->gameObject()->GetComponent<VoxelGridRenderer>();
        ASSERT_NE(grid, nullptr);
        for (int i = 0; i < container->childCount(); ++i) {
            Transform* t = container->GetChild(i);
            Vector3 p = t->localPosition();
            stone.insert({int(p.x), int(p.y), int(p.z)});
            ASSERT_EQ(t->gameObject()->GetComponent<MeshRenderer>()->grid(), grid);
        }
        const int step[6][3] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
        std::map<testsupport::GridFace, int> expected;
        int hidden = 0;
        for (auto [x, y, z] : stone) {
            for (int s = 0; s < 6; ++s) {
                if (stone.count({x + step[s][0], y + step[s][1], z + step[s][2]}))
                    ++hidden;
                else
                    expected[{x, y, z, s}] = 1;  // covered once
            }
        }
        EXPECT_EQ(testsupport::CoveredFaces(*grid), expected);
        EXPECT_EQ(testsupport::UnpairedEdges(*grid), 0) << "no cracks";
        EXPECT_GT(hidden, 0);
    }
    // The items bar's hammer life (its fill) as the player sees it.
    float BarFill() const { return ui->uiItemsController->uiLifeController->imageLife->fillAmount; }
    std::string CompleteTitle() const {
        return ui->uiLevelController->textLevelCompleteTitle->textComponent->text;
    }
    bool PicturesShow() const { return ui->uiLevelController->solutionsPanel->activeInHierarchy(); }
    bool MenuButtonShows() const;
    // The phone's back key, then the level menu's resume, as a player would.
    void BackThenResume() {
        InputInjector::Back();
        Frames(2);
        if (ui->GetUiState() == UiState::LevelMenu)
            ui->uiLevelController->OnMenuResume();
        Frames(2);
    }
    RubblexApp* app = nullptr;
    VoxelDestructionController* vdc = nullptr;
    UiController* ui = nullptr;
};
}  // namespace

bool LevelScene::MenuButtonShows() const {
    Transform* button = ui->transform()->Find("MenuButton");
    return button && button->gameObject()->activeInHierarchy();
}

TEST_F(LevelScene, TapsBreakStoneAndARightPickClearsTheLevel) {
    Open(0);
    int full = vdc->NumberOfVoxels();
    EXPECT_EQ(full, 1000 - vdc->GetTreasureMatrix()->GetNumberVoxels());
    EXPECT_EQ(ui->GetUiState(), UiState::LevelDefault);
    ExpectOnlyUncoveredStoneDrawn();
    // Taps in the middle of the screen land on the cube.
    TapScreen({270, 520});
    int afterOne = vdc->NumberOfVoxels();
    EXPECT_LT(afterOne, full);
    EXPECT_EQ(app->GetItemInventory()->CurrentHammerUsesLeft(), 19);
    TapScreen({250, 560});
    EXPECT_LT(vdc->NumberOfVoxels(), afterOne);
    ExpectOnlyUncoveredStoneDrawn();

    Button(true)->OnClick();
    Frames(2);
    EXPECT_EQ(vdc->NumberOfVoxels(), 0);
    EXPECT_TRUE(ProgressStore().IsLevelClear(0, 0));
    EXPECT_EQ(Prefs::GetInt("statistics/levelsclear"), 1);
    EXPECT_TRUE(Prefs::HasKey("statistics/smallestleveltimems"));
    EXPECT_EQ(ui->GetUiState(), UiState::LevelNext);
}

TEST_F(LevelScene, TheBlowThatWearsOutTheHammerInHandIsHeard) {
    Prefs::SetInt("inventory/currenthammerusesleft", 2);
    Prefs::SetInt("inventory/numhammers", 1);
    Open(0);
    auto* audio = game::RubblexAudioManager::Instance();
    TapScreen({270, 520});
    EXPECT_EQ(audio->EffectsPlayed("HammerWorn"), 0) << "one use is left";
    TapScreen({250, 560});
    EXPECT_EQ(audio->EffectsPlayed("HammerWorn"), 1);
    EXPECT_EQ(app->GetItemInventory()->CurrentHammerUsesLeft(), 20) << "the stock's hammer in hand";
    TapScreen({290, 480});
    EXPECT_EQ(audio->EffectsPlayed("HammerWorn"), 1);
}

TEST_F(LevelScene, AWrongPickCostsAHammerAndKeepsTheStone) {
    Prefs::SetInt("inventory/currenthammerusesleft", 7);
    Prefs::SetInt("inventory/numhammers", 0);
    Open(1);
    int stone = vdc->NumberOfVoxels();
    Button(false)->OnClick();
    // The punishment is stored whole with the failure; the bar drains afterwards.
    EXPECT_EQ(Prefs::GetInt("inventory/currenthammerusesleft"), 0);
    EXPECT_EQ(Prefs::GetInt("statistics/levelsfailed"), 1);
    Frames(20);  // 0.33 s: the drain waits half a second first
    EXPECT_FLOAT_EQ(BarFill(), 7 / 20.0f);
    Frames(60);  // then 7 steps of 0.1 s
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
    EXPECT_EQ(app->GetItemInventory()->CurrentHammerUsesLeft(), 0);
    EXPECT_EQ(ui->GetUiState(), UiState::LevelNext);
    EXPECT_EQ(CompleteTitle(), "Wrong treasure!");
    EXPECT_EQ(vdc->NumberOfVoxels(), stone);
    EXPECT_FALSE(ProgressStore().IsLevelClear(0, 1));
    EXPECT_EQ(Prefs::GetInt("statistics/levelsfailed"), 1);
    TapScreen({270, 520});
    EXPECT_EQ(vdc->NumberOfVoxels(), stone);  // the puzzle is over
}

TEST_F(LevelScene, AKeyLevelShowsTheKeyRewardBeforeTheLevelEnds) {
    Open(2);
    app->Flow().CurrentLevelGivesKey(true);
    EXPECT_FALSE(app->Flow().IsLoadingScene());  // the scene registered
    Transform* reward = ui->transform()->Find("RewardPanel");
    ASSERT_NE(reward, nullptr);
    Button(true)->OnClick();
    Frames(30);  // the panel has popped in
    EXPECT_TRUE(reward->gameObject()->activeInHierarchy());
    EXPECT_EQ(ui->GetUiState(), UiState::LevelDefault);  // the key shows first
    // An opaque panel clear of the items bar, whose digits would show through it otherwise.
    Transform* bar = ui->transform()->Find("ItemsBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(reward->GetComponent<RectTransform>()->screenRect().Overlaps(
        bar->GetComponent<RectTransform>()->screenRect()));
    EXPECT_EQ(reward->GetComponent<Image>()->color.a, 1.0f);
    EXPECT_EQ(ProgressStore().GetNumberOfKeys(0), 1);
    EXPECT_EQ(game::RubblexAudioManager::Instance()->EffectsPlayed("Key"), 1);
    Frames(120);  // the panel's animation ends, then the coins
    EXPECT_EQ(ui->GetUiState(), UiState::LevelNext);
    EXPECT_TRUE(ProgressStore().IsLevelClear(0, 2));
}

namespace {
std::vector<Coin*> WaitingCoins() {
    std::vector<Coin*> coins;
    for (Coin* c : GameObject::FindObjectsOfType<Coin>())
        if (!c->Collecting())
            coins.push_back(c);
    return coins;
}
}  // namespace

TEST_F(LevelScene, AKeyLevelShowsTheKeyThenThrowsCoinsThatTapsCollect) {
    Open(2);  // the first world's third level hands out a key
    app->Flow().CurrentLevelGivesKey(true);
    int coins = app->GetItemInventory()->NumberOfCoins();
    Button(true)->OnClick();
    Frames(2);
    EXPECT_EQ(ProgressStore().GetNumberOfKeys(0), 1);
    auto* level = GameObject::FindObjectOfType<UiLevelController>();
    EXPECT_TRUE(level->panelReward->activeInHierarchy());
    EXPECT_TRUE(WaitingCoins().empty());  // no coin before the key's animation has ended
    EXPECT_EQ(ui->GetUiState(), UiState::LevelDefault);
    Frames(150);
    EXPECT_EQ(ui->GetUiState(), UiState::LevelNext);
    int thrown = vdc->NumberOfCoinsThrown();
    ASSERT_GE(thrown, 2);
    ASSERT_LE(thrown, 5);
    EXPECT_EQ(static_cast<int>(WaitingCoins().size()), thrown);
    auto* orbit = GameObject::FindObjectOfType<CameraController>();
    EXPECT_TRUE(orbit->autorotate);

    // Every coin tapped where it shows, two of them twice: each adds one coin on arrival.
    Camera* camera = Camera::main();
    int tapped = 0;
    while (!WaitingCoins().empty() && tapped < 20) {
        Coin* coin = WaitingCoins().front();
        Vector3 p = camera->WorldToScreenPoint(coin->transform()->position());
        TapScreen({p.x, p.y});
        if (tapped < 2)
            TapScreen({p.x, p.y});
        ++tapped;
        if (!coin->Collecting()) {  // hidden behind the treasure: let the camera turn on
            Frames(20);
            continue;
        }
    }
    EXPECT_TRUE(WaitingCoins().empty());
    Frames(40);  // the last flight takes half a second
    EXPECT_EQ(app->GetItemInventory()->NumberOfCoins(), coins + thrown);
    EXPECT_TRUE(GameObject::FindObjectsOfType<Coin>().empty());
}

TEST_F(LevelScene, AClearStoresTheTimeAndPutsThePlacementBesideTheLevelsTreasure) {
    content::CreateApplicationObject();
    RubblexApp* a = RubblexApp::Instance();
    PlayerPlacement placement = PlayerPlacement::CreateNew(0, 3);
    placement.Position({35, 0, 9});  // where the map put the player on arrival
    a->Flow().LastLevelPlacement(placement);
    Open(1);
    // What the world map records of its level nodes when its scene starts.
    std::vector<Vector3> nodes(29, Vector3(1, 0, 1));
    nodes[1] = {68, 0, -10};
    WorldInfoList::Instance()->GetWorldInfo(0)->LevelCoordinates(nodes);
    // 12.5 s of play from the scene's start, then the right pick.
    double start = GameObject::FindObjectOfType<InterfaceLevel>()->startTime;
    while (Time::realtimeAsDouble() - start < 12.5 - 1e-6)
        Frames(1);
    Button(true)->OnClick();
    Frames(2);
    EXPECT_NEAR(Prefs::GetInt("statistics/smallestleveltimems"), 12500, 1);
    std::optional<PlayerPlacement> stored =
        PlayerPlacement::Parse(Prefs::GetString("misc/lastplayerplacement"));
    ASSERT_TRUE(stored);
    // Beside the node, where the treasure now stands: nine units on the side the figure came
    // from, facing it; never inside it.
    const Vector3 node(68, 0, -10);
    Vector3 away = (Vector3(35, 0, 9) - node).normalized();
    EXPECT_LT(Vector3::Distance(stored->Position(), node + away * 9.0f), 0.01f);
    Vector3 facing = stored->Rotation() * Vector3::forward();
    EXPECT_LT(Vector3::Distance(facing, -away), 0.01f);
    EXPECT_EQ(stored->WorldNodeIndex(), 3);
}

TEST_F(LevelScene, WithoutTheMapsNodesThePlacementStays) {
    content::CreateApplicationObject();
    PlayerPlacement placement = PlayerPlacement::CreateNew(0, 3);
    placement.Position({35, 0, 9});
    RubblexApp::Instance()->Flow().LastLevelPlacement(placement);
    Open(1);
    testing::internal::CaptureStderr();
    Button(true)->OnClick();
    Frames(2);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ProgressStore().IsLevelClear(0, 1));
    EXPECT_EQ(PlayerPlacement::Parse(Prefs::GetString("misc/lastplayerplacement"))->Position(),
              Vector3(35, 0, 9));
}

TEST_F(LevelScene, AWrongPickTakesAWholeHammersWorthOfUses) {
    // 35 uses in all: 15 in hand, one hammer in stock.
    Prefs::SetInt("inventory/currenthammerusesleft", 15);
    Prefs::SetInt("inventory/numhammers", 1);
    Open(0);
    ItemInventory* inventory = app->GetItemInventory();
    Button(false)->OnClick();
    Frames(30 + 20 * 6 + 10);  // half a second, then 20 steps of 0.1 s
    EXPECT_EQ(ui->GetUiState(), UiState::LevelNext);
    EXPECT_EQ(inventory->GetTotalNumberOfHammerUses(), 15);
    EXPECT_EQ(inventory->CurrentHammerUsesLeft(), 15);
    EXPECT_EQ(inventory->NumberOfStockHammers(), 0);
    EXPECT_EQ(app->GetItemInventory()->NumberOfCoins(), 10);  // no coins for a wrong pick
    EXPECT_TRUE(WaitingCoins().empty());
}

// A pick is final: nothing the player does afterwards brings the pictures back or gives the
// level a second result.
TEST_F(LevelScene, AfterAWrongPickTheBackKeyAndResumeBringNoSecondPick) {
    Open(1);
    ASSERT_TRUE(MenuButtonShows());
    TreasureSolutionButton* right = Button(true);
    Button(false)->OnClick();
    Frames(2);
    BackThenResume();
    EXPECT_NE(ui->GetUiState(), UiState::LevelMenu) << "the back key opens no menu after a pick";
    EXPECT_FALSE(PicturesShow());
    EXPECT_FALSE(MenuButtonShows());
    ui->OnMenu();  // the menu by any way in stays shut too
    EXPECT_NE(ui->GetUiState(), UiState::LevelMenu);
    right->OnClick();  // a hidden button pressed anyway
    Frames(150);
    EXPECT_EQ(ui->GetUiState(), UiState::LevelNext);
    EXPECT_FALSE(ProgressStore().IsLevelClear(0, 1));
    EXPECT_EQ(Prefs::GetInt("statistics/levelsfailed"), 1);
    EXPECT_EQ(Prefs::GetInt("statistics/levelsclear"), 0);
}

TEST_F(LevelScene, AKeyLevelsRightPickGivesOneKeyAndOneClear) {
    Open(2);
    app->Flow().CurrentLevelGivesKey(true);
    TreasureSolutionButton* right = Button(true);
    right->OnClick();
    Frames(2);
    for (int again = 0; again < 2; ++again) {
        BackThenResume();
        EXPECT_FALSE(PicturesShow());
        right->OnClick();
    }
    Frames(150);
    EXPECT_EQ(ui->GetUiState(), UiState::LevelNext);
    EXPECT_EQ(ProgressStore().GetNumberOfKeys(0), 1);
    EXPECT_EQ(Prefs::GetInt("statistics/levelsclear"), 1);
    EXPECT_EQ(CompleteTitle(), "Treasure found!");
}

TEST_F(LevelScene, LeavingDuringTheDrainKeepsTheWholePunishment) {
    Open(1);  // a fresh store: 20 uses in hand and 3 hammers, 80 in all
    Button(false)->OnClick();
    Frames(30);  // half a second: the bar starts to drain
    BackThenResume();
    ui->uiLevelController->OnMenuExitToWorld();  // gone before the drain has shown it all
    Frames(60);
    EXPECT_EQ(app->GetItemInventory()->GetTotalNumberOfHammerUses(), 60);
    EXPECT_EQ(Prefs::GetInt("inventory/numhammers") * 20 +
                  Prefs::GetInt("inventory/currenthammerusesleft"),
              60);
}

// The settings screen opened from the level's menu stands over the level, which is kept as it
// is; back brings it back paused in its menu, with its stone, its uses and its clock, in the
// language chosen meanwhile.
TEST_F(LevelScene, SettingsFromTheMenuComeBackToTheLevelAsItWas) {
    Open(0);
    TapScreen({270, 520});
    TapScreen({250, 560});
    const int stone = vdc->NumberOfVoxels();
    ASSERT_LT(stone, 1000 - vdc->GetTreasureMatrix()->GetNumberVoxels());
    Ref<VoxelDestructionController> kept = vdc;
    auto* level = GameObject::FindObjectOfType<InterfaceLevel>();
    const double startTime = level->startTime;
    ui->OnMenu();
    Frames(2);
    ASSERT_EQ(ui->GetUiState(), UiState::LevelMenu);

    ui->OnSettings();
    Frames(30);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Settings");
    ASSERT_NE(SceneManager::KeptScene(), nullptr);
    EXPECT_EQ(SceneManager::KeptScene()->name(), "Level_00");
    EXPECT_EQ(GameObject::FindObjectOfType<VoxelDestructionController>(true), nullptr);
    app->Language(framework::MireloLanguage::Spanish);  // chosen on the screen
    auto* settings = GameObject::FindObjectOfType<framework::InterfaceSettings>();
    ASSERT_NE(settings, nullptr);
    settings->OnClickBack();
    Frames(2);
    EXPECT_TRUE(app->IsFading());  // the screen fades out, the level fades in
    Frames(40);
    EXPECT_FALSE(app->IsFading());

    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level_00");
    EXPECT_EQ(SceneManager::KeptScene(), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_EQ(GameObject::FindObjectOfType<VoxelDestructionController>(), kept.Get());
    EXPECT_EQ(app->CurrentInterfaceScene(), level);
    EXPECT_EQ(ui->GetUiState(), UiState::LevelMenu);
    EXPECT_TRUE(ui->transform()->Find("LevelMenu")->gameObject()->activeInHierarchy());
    EXPECT_EQ(vdc->NumberOfVoxels(), stone);
    EXPECT_EQ(app->GetItemInventory()->CurrentHammerUsesLeft(), 18);
    EXPECT_EQ(level->startTime, startTime);
    Transform* resume = ui->transform()->Find("LevelMenu/Resume/Label");
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->gameObject()->GetComponent<Text>()->text,
              framework::TextProvider::GetText("MenuResume"));
    EXPECT_NE(framework::TextProvider::GetText("MenuResume"), "Resume");

    // Resume: the puzzle goes on where it was.
    ui->OnCancel();
    Frames(2);
    EXPECT_EQ(ui->GetUiState(), UiState::LevelDefault);
    TapScreen({270, 500});
    EXPECT_LT(vdc->NumberOfVoxels(), stone);
    EXPECT_EQ(app->GetItemInventory()->CurrentHammerUsesLeft(), 17);
}
