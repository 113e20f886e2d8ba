// The first world's map and the universe played inside the program: where the figure is put,
// walks by taps, the play panel, the final gate with and without keys, the universe's plaster
// and its new-world marker; and the whole road of one level from a fresh folder, from outside.
#include <gtest/gtest.h>

#include "game/progress/RubblexAudioManager.h"

#include <filesystem>
#include <fstream>

#include "content/app/ApplicationObject.h"
#include "game/map/DialogBubble.h"
#include "game/map/MapGraph.h"
#include "game/map/MapNodeGate.h"
#include "game/map/MapNodeLevel.h"
#include "game/map/PlayerController.h"
#include "game/map/WorldMapFile.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/TreasureSolutionButton.h"
#include "game/shell/InterfaceUniverse.h"
#include "game/shell/InterfaceWorld.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLevelController.h"
#include "game/shell/UiWorldController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using namespace platform;
using namespace game;

namespace {

class Maps : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Screen::SetSize(540, 960);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        content::CreateApplicationObject();
        app = RubblexApp::Instance();
        app->EnsureInitialized();
        auto map = LoadWorldMap("Medieval");
        ASSERT_TRUE(map.map) << map.error;
        levels = map.map->NumberOfLevels();
    }
    // Opens a scene and waits for its fade-in, as a player would.
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(25);
        ui = GameObject::FindObjectOfType<UiController>();
        player = GameObject::FindObjectOfType<PlayerController>();
        map = GameObject::FindObjectOfType<MapGraph>();
        ASSERT_NE(player, nullptr);
    }
    Transform* Node(const std::string& name) const { return map->transform()->Find(name); }
    // A finger on the middle of a node's model on the screen, down for one frame and up again.
    void Tap(const std::string& node) {
        Transform* model = Node(node)->GetChild(0);
        auto* box = model->gameObject()->GetComponent<BoxCollider>();
        Vector3 at = box ? model->TransformPoint(box->center()) : Node(node)->position();
        Vector3 p = Camera::main()->WorldToScreenPoint(at);
        InputInjector::TouchDown(0, {p.x, p.y});
        Frames(1);
        InputInjector::TouchUp(0, {p.x, p.y});
        Frames(1);
    }
    void MoveMade() { ProgressStore().SetMadeTutorial("Move", true); }
    bool BubbleShows(const Sprite& icon) const {
        DialogBubble* bubble = ui->dialogBubble.Get();
        return bubble && bubble->gameObject()->activeSelf() &&
               bubble->imageIcon->sprite.texture == icon.texture;
    }
    static int Played(const char* effect) {
        return game::RubblexAudioManager::Instance()->EffectsPlayed(effect);
    }
    float Yaw() const { return player->transform()->rotation().eulerAngles().y; }

    RubblexApp* app = nullptr;
    UiController* ui = nullptr;
    PlayerController* player = nullptr;
    MapGraph* map = nullptr;
    int levels = 0;
};

}  // namespace

TEST_F(Maps, AFreshStoreOpensTheFirstWorldAtItsStartGate) {
    Open("World_00");
    EXPECT_LT(Vector3::Distance(player->transform()->position(), Node("Start")->position()), 0.01f);
    EXPECT_NEAR(Yaw(), 270.0f, 0.1f);
    ASSERT_TRUE(app->Flow().LastLevelPlacement());
    EXPECT_EQ(app->Flow().LastLevelPlacement()->WorldIndex(), 0);
    EXPECT_EQ(app->Flow().LastLevelPlacement()->WorldNodeIndex(), 0);
    EXPECT_TRUE(app->Flow().IntroPlayed());
    EXPECT_EQ(ui->GetUiState(), UiState::WorldDefault);  // no start panel before "Move" is made
    EXPECT_TRUE(BubbleShows(ui->dialogBubble->iconQuestion));
    // The tutorial comes after a second.
    Transform* panel = ui->transformTutorial->Find("TutorialMove");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    Frames(50);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The map's node list decides: the catalogue's counts follow the map.
    EXPECT_EQ(WorldInfoList::Instance()->GetWorldInfo(0)->numLevels, levels);
}

TEST_F(Maps, ThePlacementIsRestoredForEachWayIn) {
    MoveMade();
    struct Row {
        const char* name;
        std::optional<PlayerPlacement> stored;
        WorldInitialPosition entry;
        const char* node;  // where the figure stands, or none: at the stored position
        float yaw;
        int storedNode;
    };
    PlayerPlacement atLevel = PlayerPlacement::CreateNew(0, 1);
    atLevel.Position({26.5f, 0, 7.5f});
    atLevel.Rotation(Quaternion::Euler(0, 70, 0));
    PlayerPlacement otherWorld = atLevel;
    otherWorld.WorldIndex(2);
    const int finalNode = 2 * levels;  // levels, levels - 1 steps and two gates
    const Row rows[] = {
        {"start gate", std::nullopt, WorldInitialPosition::StartGate, "Start", 270, 0},
        {"final gate", atLevel, WorldInitialPosition::FinalGate, "Finish", 90, finalNode},
        {"last level", atLevel, WorldInitialPosition::LastLevel, nullptr, 70, 1},
        {"last level of another world", otherWorld, WorldInitialPosition::LastLevel, "Start", 270,
         0},
    };
    for (const Row& row : rows) {
        app->Flow().LastLevelPlacement(row.stored);
        app->Flow().NextWorldInitialPosition(row.entry);
        Open("World_00");
        Vector3 expected = row.node ? Node(row.node)->position() : atLevel.Position();
        EXPECT_LT(Vector3::Distance(player->transform()->position(), expected), 0.01f) << row.name;
        EXPECT_NEAR(Yaw(), row.yaw, 0.1f) << row.name;
        ASSERT_TRUE(app->Flow().LastLevelPlacement()) << row.name;
        EXPECT_EQ(app->Flow().LastLevelPlacement()->WorldNodeIndex(), row.storedNode) << row.name;
        EXPECT_EQ(app->Flow().NextWorldInitialPosition(), WorldInitialPosition::LastLevel)
            << row.name;
    }
}

TEST_F(Maps, ATapWalksToALevelAndOffersIt) {
    MoveMade();
    app->Flow().ShowMenuInWorld(false);
    Open("World_00");
    Tap("Level 1");  // not reachable yet: nothing happens
    Frames(10);
    EXPECT_FALSE(player->IsMoving());
    Tap("Level 0");
    Frames(2);
    EXPECT_TRUE(player->IsMoving());
    Frames(150);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_EQ(Played("Goto"), 1) << "the walk sets off";
    EXPECT_EQ(Played("Walk"), 1) << "a step at the one node it passes on the way";
    EXPECT_EQ(ui->GetUiState(), UiState::WorldPlayLevel);
    EXPECT_NEAR(Vector3::Distance(player->transform()->position(), Node("Level 0")->position()),
                PlayerController::DISTANCE_TO_DEST_VOXEL, 0.05f);
    EXPECT_EQ(app->Flow().CurrentLevelIndex(), 0);
    ASSERT_EQ(app->Flow().CurrentLevelSolutions().size(), 3u);
    EXPECT_EQ(app->Flow().CurrentLevelSolutions()[0].First().name,
              LoadWorldMap("Medieval").map->Level(0)->treasure);
    EXPECT_EQ(app->Flow().LastLevelPlacement()->WorldNodeIndex(), 1);
    // While the panel shows, taps on the map do nothing.
    Tap("Start");
    Frames(5);
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(Maps, TheFinalGateOpensWithAllKeysOnly) {
    MoveMade();
    for (int level = 0; level < levels; ++level)
        ProgressStore().SetLevelClear(0, level, true);
    WorldInfoList::Instance()->InitializeWorldList();
    app->Flow().ShowMenuInWorld(false);  // no start panel
    // The figure comes back from the last level, a leg away from the gate.
    PlayerPlacement atLast = PlayerPlacement::CreateNew(0, levels);
    atLast.Position(LoadWorldMap("Medieval").map->Level(levels - 1)->position);
    app->Flow().LastLevelPlacement(atLast);
    Open("World_00");
    auto* gate = Node("Finish")->gameObject()->GetComponent<MapNodeGate>();
    ASSERT_NE(gate->gateItem.Get(), nullptr);
    EXPECT_NEAR(gate->gateItem->transform()->localEulerAngles().y, 180.0f, 0.1f);
    EXPECT_FALSE(gate->gateItem->transform()->Find("Effect")->gameObject()->activeSelf());
    // A walk the whole map along to the final gate: the key bubble, nothing else.
    Tap("Finish");
    Frames(200);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_EQ(player->CurrentNode()->ToString(), "Finish");
    EXPECT_TRUE(ui->dialogBubble->gameObject()->activeSelf());
    EXPECT_TRUE(BubbleShows(ui->dialogBubble->iconKey));
    EXPECT_EQ(Played("MissingKeys"), 1) << "the locked gate rattles";
    EXPECT_EQ(Played("GateOpen"), 0);
    EXPECT_FALSE(ProgressStore().IsWorldClear(0));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "World_00");

    // With the keys (set in the store) the same walk clears the world.
    ProgressStore().SetNumberOfKeys(0, WorldInfoList::Instance()->GetWorldInfo(0)->requiredKeys);
    Open("World_00");
    gate = Node("Finish")->gameObject()->GetComponent<MapNodeGate>();
    EXPECT_TRUE(gate->gateItem->transform()->Find("Effect")->gameObject()->activeSelf());
    Tap("Finish");
    Frames(200);
    EXPECT_TRUE(ProgressStore().IsWorldClear(0));
    EXPECT_EQ(Played("GateOpen"), 1);
    EXPECT_EQ(Played("MissingKeys"), 1);
    Frames(40);
    // The universe opens with the figure at the world just finished and the next one marked.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Universe");
    auto* universe = GameObject::FindObjectOfType<InterfaceUniverse>();
    ASSERT_NE(universe, nullptr);
    EXPECT_NE(universe->transformWorlds->GetChild(1)->Find("NewWorldAvailable"), nullptr);
}

TEST_F(Maps, TheUniverseOpensWorldsInOrderAndPointsOutANewOneOnce) {
    auto* list = static_cast<InterfaceUniverse*>(nullptr);
    Open("Universe");
    list = GameObject::FindObjectOfType<InterfaceUniverse>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(map->GetNumberOfMapNodes(), 1);  // world 0 alone
    Transform* worlds = list->transformWorlds.Get();
    auto plastered = [&](int k) {
        return worlds->GetChild(k)
                   ->gameObject()
                   ->GetComponentInChildren<MeshRenderer>()
                   ->sharedMaterial() == list->materialPlaster;
    };
    EXPECT_FALSE(plastered(0));
    EXPECT_TRUE(plastered(1));
    EXPECT_TRUE(plastered(5));
    // Tapping world 0 where the figure stands offers it, entered where the player left it.
    Tap("World 0");
    Frames(2);
    EXPECT_EQ(ui->GetUiState(), UiState::UniversePlayWorld);
    EXPECT_EQ(app->Flow().NextWorldInitialPosition(), WorldInitialPosition::LastLevel);

    // World 0 just finished: world 1 opens, and its model gets the marker once.
    ProgressStore().SetWorldClear(0, true);
    app->Flow().RemarkNewAvailableWorld(true);
    Open("Universe");
    list = GameObject::FindObjectOfType<InterfaceUniverse>();
    worlds = list->transformWorlds.Get();
    EXPECT_EQ(map->GetNumberOfMapNodes(), 3);  // worlds 0 and 1 and the step between
    EXPECT_FALSE(plastered(1));
    EXPECT_TRUE(plastered(2));
    EXPECT_NE(worlds->GetChild(1)->Find("NewWorldAvailable"), nullptr);
    EXPECT_FALSE(app->Flow().RemarkNewAvailableWorld());
    Tap("World 1");
    Frames(260);
    EXPECT_EQ(ui->GetUiState(), UiState::UniversePlayWorld);
    EXPECT_EQ(app->Flow().CurrentWorldIndex(), 1);
    EXPECT_EQ(app->Flow().LastVisitedWorldIndex(), 1);
    EXPECT_EQ(app->Flow().NextWorldInitialPosition(), WorldInitialPosition::StartGate);
    Open("Universe");
    list = GameObject::FindObjectOfType<InterfaceUniverse>();
    EXPECT_EQ(list->transformWorlds->GetChild(1)->Find("NewWorldAvailable"), nullptr);
    EXPECT_LT(Vector3::Distance(player->transform()->position(), Node("World 1")->position()),
              0.01f);
}

// The play panel shows a key beside the hammer's life exactly when the level offered hands one
// out to this player: a key level while keys are missing, not a plain level, not a key level once
// every key of the world is held.
TEST_F(Maps, ThePlayPanelShowsAKeyWhenTheLevelHandsOneOut) {
    struct Row {
        const char* name;
        const char* level;
        bool clearBefore;  // the levels on the way there
        int keysHeld;
        bool key;
    };
    const Row rows[] = {
        {"a plain level", "Level 0", false, 0, false},
        {"a key level", "Level 2", true, 0, true},
        {"a key level with every key held", "Level 2", true, 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MoveMade();
        app->Flow().ShowMenuInWorld(false);
        for (int level = 0; level < 2; ++level)
            ProgressStore().SetLevelClear(0, level, row.clearBefore);
        ProgressStore().SetNumberOfKeys(0, row.keysHeld);
        app->Flow().LastLevelPlacement(std::nullopt);
        Open("World_00");
        Tap(row.level);
        Frames(420);
        ASSERT_EQ(ui->GetUiState(), UiState::WorldPlayLevel);
        GameObject* badge = ui->uiWorldController->keyBadge.Get();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->activeInHierarchy(), row.key);
        ui->OnCancel();
        Frames(2);
    }
}

// Back on the map after a right pick, the figure stands beside the level's treasure, facing it,
// as it stood to enter the level; a placement stored on the node itself (as an older version
// did) puts it beside the treasure as well.
TEST_F(Maps, AfterARightPickTheFigureStandsBesideTheTreasure) {
    MoveMade();
    for (const char* id : {"Break", "SelectSolution"})
        ProgressStore().SetMadeTutorial(id, true);
    app->Flow().ShowMenuInWorld(false);
    Open("World_00");
    Tap("Level 0");
    Frames(150);
    ASSERT_EQ(ui->GetUiState(), UiState::WorldPlayLevel);
    const Vector3 node = Node("Level 0")->position();
    const Vector3 before = player->transform()->position();
    ui->uiWorldController->OnPlayLevel();
    Frames(40);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Level_00");
    auto* level = GameObject::FindObjectOfType<UiLevelController>();
    for (int i = 0; i < 3; ++i)
        if (TreasureSolutionButton* b = level->GetSolutionButton(i); b && b->isCorrect)
            b->OnClick();
    Frames(60);
    ASSERT_TRUE(ProgressStore().IsLevelClear(0, 0));
    RubblexApp::Instance()->Flow().LoadWorldScene();  // the "next" button
    Frames(40);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "World_00");
    player = GameObject::FindObjectOfType<PlayerController>();
    map = GameObject::FindObjectOfType<MapGraph>();
    auto beside = [&] {
        Vector3 at = player->transform()->position();
        EXPECT_NEAR(Vector3::Distance(at, node), PlayerController::DISTANCE_TO_DEST_VOXEL, 0.05f);
        Vector3 facing = player->transform()->rotation() * Vector3::forward();
        EXPECT_GT(Vector3::Dot(facing, (node - at).normalized()), 0.99f);
        EXPECT_EQ(player->CurrentNode()->ToString(), "Level 0");
    };
    beside();
    EXPECT_LT(Vector3::Distance(player->transform()->position(), before), 0.05f);

    PlayerPlacement onTheNode = *app->Flow().LastLevelPlacement();
    onTheNode.Position(node);
    app->Flow().LastLevelPlacement(onTheNode);
    Open("World_00");
    beside();
}

// A map that does not read leaves nothing to tap: the log names the file and line, and the screen
// says so in the player's language, with the fault under it, instead of a tutorial asking for a
// walk on an empty world.
TEST_F(Maps, AnUnreadableMapIsSaidInTheLogAndOnTheScreen) {
    namespace fs = std::filesystem;
    struct Row {
        const char* what;
        const char* map;  // nullptr: no map file at all
        const char* fault;
    };
    const Row rows[] = {
        {"a bad position",
         "world | Medieval\ngate | Start | 0 0 0\nlevel | Level 0 | 35 0 | sword | a b | no | 0\n",
         "Maps/Medieval:3: bad position"},
        {"an edge to no node", "world | Medieval\ngate | Start | 0 0 0\nedge | Start | Nowhere\n",
         "Maps/Medieval:3: an edge joins"},
        {"no map file", nullptr, "Maps/Medieval: the world map is missing"},
    };
    const fs::path assets = fs::path(RUBBLEX_SOURCE_DIR) / "assets";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The game's assets but for its maps.
        testsupport::ScratchDir dir;
        for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
            if (entry.path().filename() != "Maps")
                fs::create_symlink(entry.path(), dir.path() / entry.path().filename());
        }
        fs::create_directories(dir.path() / "Maps");
        if (row.map)
            std::ofstream(dir.File("Maps/Medieval.map")) << row.map;
        Resources::SetRoot(dir.path().string());
        std::vector<std::string> errors;
        int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error)
                errors.push_back(line);
        });
        SceneManager::LoadScene("World_00");
        Frames(90);  // past the second after which a fresh map asks for a walk
        Log::RemoveSink(sink);
        bool named = false;
        for (const std::string& e : errors)
            named = named || e.find(row.fault) != std::string::npos;
        EXPECT_TRUE(named) << (errors.empty() ? "no error" : errors[0]);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "World_00");  // no crash
        GameObject* said = GameObject::Find("CommonUi/MapUnreadable");
        ASSERT_NE(said, nullptr);
        EXPECT_TRUE(said->activeInHierarchy());
        auto* message = said->transform()->Find("Message")->gameObject()->GetComponent<Text>();
        EXPECT_TRUE(message->text.starts_with("This world's map could not be read"))
            << message->text;
        auto* detail = said->transform()->Find("Detail")->gameObject()->GetComponent<Text>();
        EXPECT_NE(detail->text.find(row.fault), std::string::npos) << detail->text;
        ui = GameObject::FindObjectOfType<UiController>();
        ASSERT_NE(ui, nullptr);
        EXPECT_FALSE(ui->transformTutorial->Find("TutorialMove")->gameObject()->activeSelf());
    }
    // A map that reads shows no such message.
    Resources::SetRoot(assets.string());
    Open("World_00");
    EXPECT_EQ(GameObject::Find("CommonUi/MapUnreadable"), nullptr);
}

// From outside: a folder where only the ads consent and the intro are done, the "Move" tutorial
// closed, a tap on level 0, play; the placement then stands before level 0, and once the level
// is clear and the placement on it, a new run puts the figure there again.
TEST(MapsFromOutside, TheRoadOfOneLevel) {
    platform::Engine engine;  // a run of its own that reads the store the program left
    testsupport::ScratchDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    ASSERT_TRUE(Prefs::Open(dir.File("data/prefs.db")));
    Prefs::SetString("gdpr/consent", "personalized");
    Prefs::SetInt("gdpr/privacyversion", 2);
    Prefs::SetString("misc/introplayed", "yes");
    Prefs::Close();
    std::string journal = dir.File("journal.txt");
    std::ofstream(journal) << "1.6 tap CommonUi/TutorialLayer/TutorialMove/Ok\n"
                              "2.5 tap Map/Level 0\n"
                              "5.0 tap CommonUi/WorldPlayLevel/Play\n"
                              "7.5 tap CommonUi/TutorialLayer/TutorialBreak/Ok\n";
    std::string args = "--headless --seed 2 --verbose --data-dir " + dir.File("data");
    auto run = testsupport::RunProgram(RUBBLEX_EXE, args + " --frames 520 --input " + journal);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* line : {"scene: \"World_00\" started", "tutorial: \"Move\"",
                             "ui: WorldDefault -> WorldPlayLevel", "scene: \"Level_00\" started"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    ASSERT_TRUE(Prefs::Open(dir.File("data/prefs.db")));
    auto placement = PlayerPlacement::Parse(Prefs::GetString("misc/lastplayerplacement"));
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->WorldNodeIndex(), 1);
    // Nine units before level 0.
    Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    Vector3 level0 = LoadWorldMap("Medieval").map->Level(0)->position;
    EXPECT_NEAR(Vector3::Distance(placement->Position(), level0), 9.0f, 0.05f);
    // The level is cleared (as the level scene does) and the placement moved onto it.
    ProgressStore().SetLevelClear(0, 0, true);
    placement->Position(level0);
    Prefs::SetString("misc/lastplayerplacement", placement->GetAsString());
    Prefs::Close();

    auto again = testsupport::RunProgram(RUBBLEX_EXE, args + " --frames 60");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_NE(again.out.find("ui: Start -> WorldStart"), std::string::npos) << again.out;
    ASSERT_TRUE(Prefs::Open(dir.File("data/prefs.db")));
    EXPECT_EQ(PlayerPlacement::Parse(Prefs::GetString("misc/lastplayerplacement"))->Position(),
              level0);  // restored, nothing moved it
    Prefs::Close();
}
