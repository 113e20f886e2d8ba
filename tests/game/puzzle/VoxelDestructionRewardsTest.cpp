// After a puzzle: the level's coins (how many, where they are thrown, how they are collected),
// the drag that steers the camera's own turn, and the sculptor's colouring of the treasure voxels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/map/CameraController.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/Coin.h"
#include "game/puzzle/CoinThrower.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/puzzle/Tags.h"
#include "game/puzzle/Voxel.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"
#include "support/ScratchDir.h"

using namespace platform;
using namespace game;

namespace {
// Sets up the scene for what follows a puzzle: a camera on a turning rig, a world object that
// receives the coin throwers, a counter the coins fly to, and voxels with renderers whose colour
// can be read back. Tests build one puzzle, usually clear it, then pay the coins or run the
// reveal.
class Rewards : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(1);
        Screen::SetSize(540, 960);
        // "cup": a 2 x 2 x 2 block at the bottom centre in four colours; "tall": one cell in
        // layer 3 and two in layer 7 (the layers above are empty); "none": no cell at all.
        std::filesystem::create_directories(dir.path() / "Palettes");
        std::filesystem::create_directories(dir.path() / "Matrices/Medieval/treasures");
        Texture2D(256, 1, Color32{200, 200, 200, 255})
            .SavePng((dir.path() / "Palettes/palette.png").string());
        auto matrix = [&](const char* name, const char* text) {
            std::ofstream(dir.path() / "Matrices/Medieval/treasures" / (std::string(name) + ".txt"))
                << text;
        };
        // The cup's colours all differ, so a voxel coloured out of turn is noticed. The cell 5,1,4
        // is of unknown colour (-1).
        matrix("cup",
               "*rbxm;4,0,4,10;4,0,5,11;5,0,4,12;5,0,5,13;4,1,4,20;4,1,5,21;5,1,4,-1;5,1,5,23");
        matrix("tall", "*rbxm;2,3,2,5;6,7,1,6;1,7,8,7");
        matrix("none", "*rbxm");
        Resources::SetRoot(dir.path().string());

        app = testsupport::CreateGameApp({{"Medieval", 3, 29, 28, -60.0f, "WorldNameMedieval"}});
        Frames(1);

        GameObject* target = GameObject::Create("Target");
        target->transform()->position({0, 4.5f, 0});
        GameObject* rig = GameObject::Create("Rig");
        rig->transform()->rotation(Quaternion::Euler(24, 0, 0));
        orbit = rig->AddComponent<CameraController>();
        orbit->target = target->transform();
        // Equal limits hold the camera at 44 units, so the framing stays the same from test to
        // test.
        orbit->distance = orbit->distanceMin = orbit->distanceMax = 44.0f;
        orbit->yMinLimit = 5.0f;
        orbit->yMaxLimit = 45.0f;
        // A child of the rig, so the camera swings round the target as the rig turns.
        GameObject* camObject = GameObject::Create("Main Camera", rig->transform());
        camObject->tag("MainCamera");
        camObject->AddComponent<Camera>()->fieldOfView(40.0f);

        GameObject* container = GameObject::Create("BlockGroupContainer");
        GameObject* group = GameObject::Create("BlockGroup", container->transform());
        GameObject* boomBox = GameObject::Create("BoomBox", group->transform());
        world = GameObject::Create("World");
        counter = GameObject::Create("Counter");
        counter->transform()->position({-6, 14, 0});

        vdc = GameObject::Create("Puzzle")->AddComponent<VoxelDestructionController>();
        vdc->transformBoomBox = boomBox->transform();
        vdc->transformBlockGroup = group->transform();
        vdc->transformBlockGroupContainer = container->transform();
        vdc->transformWorld = world->transform();
        vdc->coinCounterTransform = counter->transform();
        vdc->cameraController = orbit;
        auto mesh = Mesh::Cube();
        vdc->voxelTemplate = Template{"Voxel", [mesh](GameObject& go) {
                                          go.tag(Tags::VOXEL);
                                          // The reveal is checked through this renderer's material
                                          // offset.
                                          go.AddComponent<MeshRenderer>(mesh);
                                          go.AddComponent<Voxel>();
                                          go.AddComponent<BoxCollider>()->center({0, 0.5f, 0});
                                      }};
        // A thrower whose coin waits 7 units out along the thrower's forward axis.
        vdc->coinThrowerTemplate =
            Template{"CoinThrower", [](GameObject& go) {
                         // As a child, the coin follows the thrower's yaw round a circle of radius
                         // 7 at height 1.5, and it goes when the thrower is destroyed.
                         GameObject* c = GameObject::Create("Coin", go.transform());
                         c->tag(Tags::COIN);
                         c->transform()->localPosition({0, 1.5f, 7});
                         c->AddComponent<SphereCollider>()->radius(1.0f);
                         go.AddComponent<CoinThrower>()->coin = c->AddComponent<Coin>();
                     }};
        testsupport::HandImports(app);
    }
    // One solution and empty callbacks are enough, because no answer is picked in these tests.
    bool Build(const std::string& name) {
        auto mesh = Mesh::Cube();
        std::vector<Solution> solutions{Solution(
            Template{name, [mesh](GameObject& go) { go.AddComponent<MeshRenderer>(mesh); }},
            Sprite{})};
        return vdc->InitializeVoxelDestructionController(
            false, solutions, [] {}, [] {}, [] {}, nullptr);
    }
    // The throwers come in the child order of the world object; the direction test uses that
    // position as the coin's number.
    std::vector<Transform*> Throwers() const {
        std::vector<Transform*> out;
        Transform* w = world->transform();
        for (int i = 0; i < w->childCount(); ++i)
            if (w->GetChild(i)->gameObject()->GetComponent<CoinThrower>())
                out.push_back(w->GetChild(i));
        return out;
    }
    // Throwers() returns a separate list, so destroying objects does not upset a walk over the
    // world's children.
    void ClearThrowers() {
        for (Transform* t : Throwers())
            DestroyImmediate(t->gameObject());
    }
    // A tap on the coin where the camera shows it.
    void TapCoin(Coin* coin) {
        // Worked out afresh for each tap, because both the coin and the camera may have moved.
        Vector3 p = Camera::main()->WorldToScreenPoint(coin->transform()->position());
        vdc->OnScreenClick({p.x, p.y, 0}, true);
    }
    int Coins() const { return app->GetItemInventory()->NumberOfCoins(); }
    // The uv offset that shows palette colour c, and whether a voxel shows it.
    static Vector2 Texel(int c) { return {c * 0.00390625f + 0.001953125f, 0.5f}; }

    testsupport::ScratchDir dir;
    RubblexApp* app = nullptr;
    CameraController* orbit = nullptr;
    GameObject* world = nullptr;
    GameObject* counter = nullptr;
    VoxelDestructionController* vdc = nullptr;
};
}  // namespace

// Two hundred seeds make the test cover each number of coins, which the set at the end confirms.
// With five coins the step is 72 degrees, so coin 2 must face 144 degrees, give or take 18.
TEST_F(Rewards, ALevelPaysTwoToFiveCoinsThrownInEvenlySpreadDirections) {
    ASSERT_TRUE(Build("cup"));
    std::set<int> counts;
    for (int seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        vdc->RewardCoins();
        std::vector<Transform*> throwers = Throwers();
        int n = static_cast<int>(throwers.size());
        ASSERT_EQ(n, vdc->NumberOfCoinsThrown());
        ASSERT_GE(n, 2) << seed;
        ASSERT_LE(n, 5) << seed;
        counts.insert(n);
        // Thrower i faces i x (360 / n) degrees, give or take a quarter of that step.
        int step = 360 / n;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(throwers[i]->position(), Vector3::zero());
            float yaw = throwers[i]->rotation().eulerAngles().y;
            // Brings the difference into -180 to 180 degrees: a yaw of 350 for coin 0 counts as
            // -10, not as 350.
            float off = std::remainder(yaw - i * step, 360.0f);
            EXPECT_LE(std::abs(off), step / 4.0f + 1e-3f) << "seed " << seed << " coin " << i;
        }
        // Has to happen before the next seed, since the throwers found are compared with the
        // number just thrown.
        ClearThrowers();
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5}));
    // Paying the coins also starts the camera's own turn.
    EXPECT_TRUE(orbit->autorotate);
}

TEST_F(Rewards, EveryTappedCoinFliesToTheCounterAndCountsOnce) {
    ASSERT_TRUE(Build("cup"));
    vdc->OnClear(true);  // the stone is gone; coins are tapped after the puzzle is over
    vdc->RewardCoins();
    int thrown = vdc->NumberOfCoinsThrown();
    orbit->autorotate = false;  // a still camera: the coins stay where the taps aim
    Frames(1);
    std::vector<Coin*> coins;
    // The coin pointers are collected while the throwers exist; a coin that has been counted is
    // destroyed, so its pointer must not be used afterwards.
    for (Transform* t : Throwers())
        coins.push_back(t->gameObject()->GetComponent<CoinThrower>()->coin.Get());
    int before = Coins();

    // The first coin tapped twice, the second while the first flies.
    TapCoin(coins[0]);
    ASSERT_TRUE(coins[0]->Collecting()) << "the first coin cannot be seen";
    // Six frames are 0.1 s, so the second flight runs that far behind the first.
    Frames(6);
    // This coin is already on its way, and the repeated tap must not add to the total.
    TapCoin(coins[0]);
    TapCoin(coins[1]);
    ASSERT_TRUE(coins[1]->Collecting());
    // The counter moves during the flight: the coin follows it.
    counter->transform()->position({6, 16, 2});
    Frames(18);  // 0.4 s of the first flight
    EXPECT_EQ(Coins(), before);
    Vector3 p = coins[0]->transform()->position();
    // The counter moved by about 12.3 units, so a coin still heading for the old place would not
    // come within 4 of the new one.
    EXPECT_LT((p - Vector3(6, 16, 2)).magnitude(), 4.0f);
    // The first flight is now at 32 frames, about 0.53 s, and the second at 26, about 0.43 s.
    // Twelve more frames bring the second to about 0.63 s.
    Frames(8);  // the first has arrived (about 0.5 s), the second is still on its way
    EXPECT_EQ(Coins(), before + 1);
    Frames(12);
    EXPECT_EQ(Coins(), before + 2);
    EXPECT_EQ(Prefs::GetInt("statistics/coinsearned"), 2);
    // Does nothing when only two coins were thrown.
    for (size_t i = 2; i < coins.size(); ++i)
        TapCoin(coins[i]);
    Frames(40);
    EXPECT_EQ(Coins(), before + thrown);
    EXPECT_TRUE(Throwers().empty());  // each thrower went with its coin
    EXPECT_TRUE(GameObject::FindObjectsOfType<Coin>().empty());
}

TEST_F(Rewards, AHorizontalDragSetsTheSpeedOfTheCamerasOwnTurn) {
    ASSERT_TRUE(Build("cup"));
    vdc->RewardCoins();
    struct Row {
        float dx;  // pixels per update
        float speed;
    };
    // The rows share one camera, so their order matters: each starts from the speed the row before
    // left. A drag of 50 pixels per update gives 0.5 and 300 stops at 1.0, the sign giving the
    // direction. The drag of -2 leaves the -0.5 of the row before it.
    for (Row row : {Row{3, 0.3f}, Row{50, 0.5f}, Row{300, 1.0f}, Row{-50, -0.5f}, Row{-2, -0.5f},
                    Row{-800, -1.0f}}) {
        SCOPED_TRACE(row.dx);
        Vector2 at{100, 400};
        InputInjector::TouchDown(0, at);
        Frames(1);
        // The speed follows the movement per update, not the whole path: three moves of 50 cover
        // 150 pixels and still give 0.5.
        for (int i = 0; i < 3; ++i) {
            at.x += row.dx;
            at.y += 1;  // the pan begins once the finger has moved at all
            InputInjector::TouchMove(0, at);
            Frames(1);
        }
        // Lifting the finger ends this pan, so the next row begins one of its own.
        InputInjector::TouchUp(0, at);
        Frames(1);
        EXPECT_FLOAT_EQ(orbit->autorotateSpeed, row.speed);
    }
    // One recogniser for the scene, however often the coins are paid.
    std::shared_ptr<PanGestureRecognizer> pan = vdc->PanGesture();
    vdc->RewardCoins();
    EXPECT_EQ(vdc->PanGesture(), pan);
}

TEST_F(Rewards, TheRevealColoursOneVoxelAFrameFromTheTopLayerDown) {
    ASSERT_TRUE(Build("cup"));
    vdc->OnClear(false);
    // Hides the treasure object and puts one voxel for each of its cells in its place.
    vdc->SwitchToVoxelsCubeTreasure();
    EXPECT_FALSE(vdc->ObjectTreasure()->activeSelf());
    Transform* wrapper = vdc->TreasureVoxelsWrapper()->transform();
    ASSERT_EQ(wrapper->childCount(), 8);
    EXPECT_EQ(wrapper->parent(), vdc->transformBlockGroup.Get());
    // Cell 4,1,5 is centred in x and z while y stays on the floor, since a voxel is placed by its
    // base.
    EXPECT_EQ(wrapper->Find("vox_4_1_5")->localPosition(), Vector3(4.5f, 1, 5.5f));
    EXPECT_EQ(VoxelDestructionController::GetTreasureVoxelName(3, 0, 9), "vox_3_0_9");

    // The name has to belong to a living voxel, because the result of Find is used unchecked.
    auto colourOf = [&](const char* name) {
        return wrapper->Find(name)
            ->gameObject()
            ->GetComponent<MeshRenderer>()
            ->sharedMaterial()
            ->mainTextureOffset();
    };
    // Top layer first, x outer, z inner; the cell of unknown colour takes colour 0.
    struct Step {
        const char* voxel;
        int colour;
    };
    const Step order[] = {{"vox_4_1_4", 20}, {"vox_4_1_5", 21}, {"vox_5_1_4", 0},
                          {"vox_5_1_5", 23}, {"vox_4_0_4", 10}, {"vox_4_0_5", 11},
                          {"vox_5_0_4", 12}, {"vox_5_0_5", 13}};
    bool done = false;
    // The controller and the flag are passed as parameters, not captured. A coroutine keeps its
    // parameters in its own frame, while captures would live in the temporary lambda, which is
    // gone after this statement. The flag itself must outlive the routine.
    vdc->StartRoutine([](VoxelDestructionController* v, bool* d) -> Routine {
        co_await v->TransformCubeColors();
        *d = true;
    }(vdc, &done));
    for (size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i].voxel);
        // The first voxel has its colour before any frame has passed. Colour 20 shows as the
        // offset 20/256 + 1/512 = 0.080078125, the middle of that palette entry.
        EXPECT_EQ(colourOf(order[i].voxel), Texel(order[i].colour));
        // The last voxel has no successor to check.
        if (i + 1 < std::size(order)) {
            EXPECT_NE(colourOf(order[i + 1].voxel), Texel(order[i + 1].colour));
        }
        EXPECT_FALSE(done);
        Frames(1);
    }
    // The routine ends one frame after the last voxel was coloured, eight frames in all.
    EXPECT_TRUE(done);

    vdc->SwitchToRealTreasure();
    vdc->ShowTreasure(true);
    // The wrapper is looked for after a frame, when its removal has taken effect.
    Frames(1);
    EXPECT_FALSE(vdc->TreasureVoxelsWrapper());
    EXPECT_TRUE(vdc->ObjectTreasure()->activeSelf());
}

// "tall" has three cells and takes three frames, although one of its voxels is already gone: a
// missing voxel still uses its turn. Empty layers cost no frame. "none" has finished when
// StartRoutine returns, so the waiting loop is not entered.
TEST_F(Rewards, ColouringSkipsEmptyLayersAndMissingVoxels) {
    struct Row {
        const char* matrix;
        int frames;  // one a cell
    };
    for (Row row : {Row{"tall", 3}, Row{"none", 0}}) {
        SCOPED_TRACE(row.matrix);
        ASSERT_TRUE(Build(row.matrix));
        vdc->OnClear(false);
        vdc->SwitchToVoxelsCubeTreasure();
        // Layer 9 is empty in both matrices, while layer 7 holds cells in "tall" only.
        EXPECT_EQ(vdc->HasCubesInPlane(9), false);
        EXPECT_EQ(vdc->HasCubesInPlane(7), std::string(row.matrix) == "tall");
        if (std::string(row.matrix) == "tall")  // a voxel gone before its turn is skipped
            DestroyImmediate(
                vdc->TreasureVoxelsWrapper()->transform()->Find("vox_2_3_2")->gameObject());
        int frames = 0;
        bool done = false;
        vdc->StartRoutine([](VoxelDestructionController* v, bool* d) -> Routine {
            co_await v->TransformCubeColors();
            *d = true;
        }(vdc, &done));
        // The limit of 20 makes a routine that does not end fail the test instead of hanging it.
        while (!done && frames < 20) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, row.frames);
        if (std::string(row.matrix) == "tall") {
            auto* r = vdc->TreasureVoxelsWrapper()
                          ->transform()
                          ->Find("vox_1_7_8")
                          ->gameObject()
                          ->GetComponent<MeshRenderer>();
            // The voxel in layer 7 has its colour although the one missing in layer 3 comes later
            // in the same run.
            EXPECT_EQ(r->sharedMaterial()->mainTextureOffset(), Texel(7));
        }
        vdc->SwitchToRealTreasure();
        // Removes the treasure so that the next row builds from an empty block group.
        vdc->DestroyTreasure();
        Frames(1);
        EXPECT_FALSE(vdc->ObjectTreasure());
    }
}
