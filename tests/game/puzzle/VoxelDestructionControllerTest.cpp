// The voxel cube played through its controller: building, taps, blows, picks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/puzzle/Tags.h"
#include "game/puzzle/TreasureSolutionButton.h"
#include "game/puzzle/Voxel.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/TutorialStepController.h"
#include "game/shell/UiController.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"
#include "support/ScratchDir.h"

using namespace platform;
using namespace game;

namespace {
// Builds a small playable scene by hand: application, camera, nested block group, user interface
// with a tutorial layer, and the controller wired to them. A test then calls Build() to start a
// puzzle, and either calls OnScreenClick directly or injects touches and advances with Step().
class Cube : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(3);
        Screen::SetSize(540, 960);
        // Resources: a palette and two matrices: "cup" (a 2 x 2 x 2 block at the bottom centre)
        // and "bad" (not a matrix text).
        std::filesystem::create_directories(dir.path() / "Palettes");
        std::filesystem::create_directories(dir.path() / "Matrices/Medieval/treasures");
        Texture2D(256, 1, Color32{200, 200, 200, 255})
            .SavePng((dir.path() / "Palettes/palette.png").string());
        std::ofstream(dir.path() / "Matrices/Medieval/treasures/cup.txt")
            << "*rbxm;4,0,4,1;4,0,5,1;5,0,4,1;5,0,5,1;4,1,4,1;4,1,5,1;5,1,4,1;5,1,5,1";
        std::ofstream(dir.path() / "Matrices/Medieval/treasures/bad.txt") << "*rbxm;1,2";
        Resources::SetRoot(dir.path().string());

        app = testsupport::CreateGameApp({{"Medieval", 3, 29, 28, -60.0f, "WorldNameMedieval"}});
        Frames(1);  // the application's start-up
        inventory = app->GetItemInventory();

        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->tag("MainCamera");
        camObject->AddComponent<Camera>();
        camObject->transform()->position({0, 5, -30});

        GameObject* container = GameObject::Create("BlockGroupContainer");
        GameObject* group = GameObject::Create("BlockGroup", container->transform());
        GameObject* boomBox = GameObject::Create("BoomBox", group->transform());
        GameObject* uiObject = GameObject::Create("Ui");
        ui = uiObject->AddComponent<UiController>();
        GameObject* solutions = GameObject::Create("Solutions", uiObject->transform());
        // the tutorial layer with the solution tutorial's panel
        GameObject* layer = GameObject::Create("Tutorials", uiObject->transform());
        ui->imageTutorialBackground =
            GameObject::Create("Dim", layer->transform())->AddComponent<Image>();
        // An active dimming layer makes the controller drop taps, so it has to start hidden.
        ui->imageTutorialBackground->gameObject()->SetActive(false);
        GameObject* step = GameObject::Create("SelectSolution", layer->transform());
        step->AddComponent<TutorialStepController>()->tutorialId = "SelectSolution";
        step->SetActive(false);
        ui->transformTutorial = layer->transform();
        // Comes after the layer, the dimming image and the step are in place, because ui is what
        // leads the tutorials to them.
        app->Imports().tutorials.InitializeForScene(ui);

        vdc = GameObject::Create("Puzzle")->AddComponent<VoxelDestructionController>();
        vdc->transformBoomBox = boomBox->transform();
        vdc->transformBlockGroup = group->transform();
        vdc->transformBlockGroupContainer = container->transform();
        vdc->uiController = ui;
        vdc->solutionsContainer = solutions->transform();
        vdc->voxelTemplate =
            Template{"Voxel", [](GameObject& go) {
                         go.tag(Tags::VOXEL);
                         go.AddComponent<Voxel>();
                         auto* box = go.AddComponent<BoxCollider>();
                         // ExpectedCaught() repeats this half-unit lift; the two must change
                         // together.
                         box->center({0, 0.5f, 0});  // the voxel stands on its cell's floor
                     }};
        vdc->treasureSolutionTemplate =
            Template{"Solution", [](GameObject& go) { go.AddComponent<TreasureSolutionButton>(); }};
        testsupport::HandImports(app);
    }

    // The template's name also chooses the matrix: "cup" is read from cup.txt, and a name without
    // a file makes Build() fail.
    Solution Treasure(const std::string& name) {
        auto mesh = Mesh::Cube();
        return Solution(
            Template{name, [mesh](GameObject& go) { go.AddComponent<MeshRenderer>(mesh); }},
            Sprite{});
    }
    // Starts a puzzle whose first name is the correct solution. The result is false when no puzzle
    // could be made, so tests that play on must assert it.
    bool Build(std::vector<std::string> names) {
        std::vector<Solution> solutions;
        for (auto& n : names)
            solutions.push_back(Treasure(n));
        return vdc->InitializeVoxelDestructionController(
            false, solutions, [this] { ++correct; }, [this] { ++wrong; }, [] {}, nullptr);
    }
    Vector3 Centre() const { return {Screen::width() / 2.0f, Screen::height() / 2.0f, 0}; }
    // A tap that lasts `seconds` at the centre of the screen.
    void Tap(float seconds, int touch = 0) {
        InputInjector::TouchDown(touch, Vector2(Centre()));
        Frames(1);
        int frames = static_cast<int>(seconds * 60.0f + 0.5f) - 1;
        if (frames > 0)
            Frames(frames);
        InputInjector::TouchUp(touch, Vector2(Centre()));
        Frames(1);
    }
    // One frame of the scene's own update.
    void Step() {
        // Tests with injected touches advance through here because ProcessInput is called by hand,
        // after the engine has stepped.
        engine->Step();
        vdc->ProcessInput(true);
    }

    testsupport::ScratchDir dir;
    RubblexApp* app = nullptr;
    ItemInventory* inventory = nullptr;
    UiController* ui = nullptr;
    VoxelDestructionController* vdc = nullptr;
    // Build() does not reset these, so they add up over all the puzzles of one test.
    int correct = 0, wrong = 0;
};

// The stone voxels a blow at `point` must catch: every unit box touched by the sphere.
int ExpectedCaught(Vector3 point, float radius, VoxelDestructionController* vdc) {
    int n = 0;
    // Reads the voxels that stand now, so it has to be called before the blow.
    Transform* container = vdc->VoxelContainer()->transform();
    for (int i = 0; i < container->childCount(); ++i) {
        // A voxel's position lies on its cell's floor, and the half unit lifts it to the middle of
        // the box.
        Vector3 c = container->GetChild(i)->position() + Vector3(0, 0.5f, 0);
        // Clamping the point to the box gives the box's nearest point, or the point itself when it
        // lies inside. With radius 1.5, a face 1 unit away is caught (1 <= 2.25) and one 1.6 away
        // is not (2.56).
        Vector3 closest = Vector3::Max(c - Vector3(0.5f, 0.5f, 0.5f),
                                       Vector3::Min(point, c + Vector3(0.5f, 0.5f, 0.5f)));
        if ((closest - point).sqrMagnitude() <= radius * radius)
            ++n;
    }
    return n;
}
}  // namespace

// The cup fills 8 of the 10 x 10 x 10 cells, which leaves 992 for the stone. That number is the
// starting count in the tests below.
TEST_F(Cube, TheStoneFillsEveryCellTheTreasureLeaves) {
    ASSERT_TRUE(Build({"cup"}));
    EXPECT_EQ(vdc->NumberOfVoxels(), 1000 - 8);
    EXPECT_EQ(vdc->ObjectTreasure()->tag(), "Treasure");
    // The treasure stands in the middle of the 10 x 10 base, at floor height.
    EXPECT_EQ(vdc->ObjectTreasure()->transform()->localPosition(), Vector3(5, 0, 5));
    float r = vdc->TreasureRotation();
    // The turn is drawn at random, so any quarter turn is accepted.
    EXPECT_TRUE(r == 0 || r == 90 || r == 180 || r == 270);
    EXPECT_TRUE(vdc->HasTreasure(4, 1, 5));
    EXPECT_EQ(vdc->GetTreasureColorIndex(4, 1, 5), 1);
    // A cell without treasure reads as 0, which is also a valid colour index; HasTreasure() tells
    // the two apart.
    EXPECT_EQ(vdc->GetTreasureColorIndex(0, 0, 0), 0);
    EXPECT_FALSE(vdc->Finished());
}

// Three ways to have no puzzle: an empty list, a matrix text whose record has two fields, and a
// name without a file. Each must leave no stone behind and count as finished, so there is nothing
// to play.
TEST_F(Cube, APuzzleNeedsASolutionAndAMatrix) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Build({}));
    EXPECT_FALSE(Build({"bad"}));
    EXPECT_FALSE(Build({"missing"}));
    // The complaints are expected; reading them ends the capture and the text is dropped.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(vdc->VoxelContainer(), nullptr);
    EXPECT_TRUE(vdc->Finished());
}

TEST_F(Cube, ABlowBreaksTheStoneInItsRadiusAndSpendsAUse) {
    ASSERT_TRUE(Build({"cup"}));
    Camera* cam = Camera::main();
    RaycastHit hit;
    // Casts the ray through the same pixel that is tapped later, so the prediction and the blow
    // share one point of impact.
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(Centre()), hit));
    int expected = ExpectedCaught(hit.point, 1.5f, vdc);
    // Guards the test itself: with hardly any stone in reach, the count below would prove little.
    ASSERT_GT(expected, 5);

    vdc->OnScreenClick(Centre(), true);
    Frames(1);
    EXPECT_EQ(vdc->NumberOfVoxels(), 992 - expected);
    // A hammer starts with 20 uses, and one blow costs one use however many voxels it breaks.
    EXPECT_EQ(inventory->CurrentHammerUsesLeft(), 19);
    EXPECT_EQ(vdc->HammersUsedInLevel(), 1);
    EXPECT_EQ(Prefs::GetInt("statistics/hammerhits"), 1);
}

TEST_F(Cube, OnlyQuickTapsOfTheFirstThreeTouchesAreBlows) {
    ASSERT_TRUE(Build({"cup"}));
    struct Row {
        float seconds;
        bool blow;
    };
    // 0.49 s is a tap, 0.5 s is a hold.
    for (Row row : {Row{0.5f, false}, Row{0.49f, true}}) {
        SCOPED_TRACE(row.seconds);
        int before = inventory->CurrentHammerUsesLeft();
        InputInjector::TouchDown(0, Vector2(Centre()));
        Step();
        // Adding 0.5 before the cut rounds to whole frames at 60 a second: 0.5 s gives 30.5 and so
        // 30 frames, 0.49 s gives 29.9 and so 29.
        int frames = static_cast<int>(row.seconds * 60.0f + 0.5f);
        // Starts at 1 because the Step() after the touch went down was the first frame.
        for (int i = 1; i < frames; ++i)
            Step();
        InputInjector::TouchUp(0, Vector2(Centre()));
        Step();
        EXPECT_EQ(inventory->CurrentHammerUsesLeft(), before - (row.blow ? 1 : 0));
    }

    // Four touches ending in the same frame: the fourth is not looked at.
    int before = inventory->CurrentHammerUsesLeft();
    // The offsets spread the fingers over the cube, from (-60, -150) for touch 0 to (60, 150) for
    // touch 3. All four lift before the same Step(), yet three uses are spent.
    for (int t = 0; t < 4; ++t)
        InputInjector::TouchDown(t, Vector2(Centre()) + Vector2(40.0f * t - 60, 100.0f * t - 150));
    Step();
    for (int t = 0; t < 4; ++t)
        InputInjector::TouchUp(t, Vector2(Centre()) + Vector2(40.0f * t - 60, 100.0f * t - 150));
    Step();
    EXPECT_EQ(inventory->CurrentHammerUsesLeft(), before - 3);
}

TEST_F(Cube, AHalfSecondHoldIsNeverATapWhateverFrameItStartsOn) {
    ASSERT_TRUE(Build({"cup"}));
    // A large stock gives every one of the 120 holds a use it could wrongly spend.
    inventory->NumberOfStockHammers(30);
    // The total is compared, not the current hammer alone, so that uses taken from a replacement
    // hammer would show as well.
    int before = inventory->GetTotalNumberOfHammerUses();
    // Holds of exactly 30 frames started on many different frames of the run.
    for (int hold = 0; hold < 120; ++hold) {
        // Waits of 0 to 6 frames shift the start of the holds. A difference of two clock readings
        // can round differently along the run, and a hold of exactly half a second lies right on
        // the limit.
        for (int wait = 0; wait < hold % 7; ++wait)
            Step();
        InputInjector::TouchDown(0, Vector2(Centre()));
        for (int i = 0; i < 30; ++i)
            Step();
        InputInjector::TouchUp(0, Vector2(Centre()));
        Step();
    }
    EXPECT_EQ(inventory->GetTotalNumberOfHammerUses(), before);
}

// The second finger goes down while the first is still held, and lifts after the first has gone.
// Its time must be counted from its own touch, not from the first finger's or from its place among
// the touches. The first finger's full second is a hold and costs nothing.
TEST_F(Cube, AQuickSecondFingerCountsAfterTheFirstFingerLifts) {
    ASSERT_TRUE(Build({"cup"}));
    int before = inventory->CurrentHammerUsesLeft();
    InputInjector::TouchDown(0, Vector2(Centre()) + Vector2(0, 200));  // held, not a tap
    for (int i = 0; i < 60; ++i)
        Step();
    InputInjector::TouchDown(1, Vector2(Centre()));
    Step();
    InputInjector::TouchUp(0, Vector2(Centre()) + Vector2(0, 200));
    Step();
    InputInjector::TouchUp(1, Vector2(Centre()));  // 0.03 s after it went down
    Step();
    Step();
    EXPECT_EQ(inventory->CurrentHammerUsesLeft(), before - 1);
}

// Each block sets up one reason for refusal and lifts it again before the next, so that a refused
// blow can have one cause only.
TEST_F(Cube, BlowsAreRefusedWithoutUsesDuringMenusAndTutorials) {
    ASSERT_TRUE(Build({"cup"}));
    ui->SetUiState(UiState::LevelMenu);
    vdc->OnScreenClick(Centre(), true);
    EXPECT_EQ(vdc->NumberOfVoxels(), 992);
    ui->SetUiState(UiState::LevelDefault);

    // While the tutorial's dimming layer shows, taps are dropped.
    GameObject* dim = GameObject::Create("TutorialBackground");
    dim->AddComponent<RectTransform>();
    // Takes the place of the hidden dimming image from SetUp; this one is active and therefore
    // counts as showing.
    ui->imageTutorialBackground = dim->AddComponent<Image>();
    vdc->OnScreenClick(Centre(), true);
    EXPECT_EQ(vdc->NumberOfVoxels(), 992);
    dim->SetActive(false);

    // Both have to be zero, because a hammer left in stock would replace the worn-out one.
    inventory->NumberOfStockHammers(0);
    inventory->CurrentHammerUsesLeft(0);
    vdc->OnScreenClick(Centre(), true);
    EXPECT_EQ(vdc->NumberOfVoxels(), 992);
    EXPECT_EQ(vdc->HammersUsedInLevel(), 0);

    // Without consuming (the sculptor) a blow breaks stone and spends nothing.
    vdc->OnScreenClick(Centre(), false);
    EXPECT_LT(vdc->NumberOfVoxels(), 992);
    EXPECT_EQ(inventory->CurrentHammerUsesLeft(), 0);
}

TEST_F(Cube, TheFourthBlowAsksForTheSolutionTutorial) {
    ASSERT_TRUE(Build({"cup"}));
    // Turns the flag into 0 or 1, so that the checks can count from the state before the first
    // blow.
    auto asked = [this] { return ui->IsShowingTutorial() ? 1 : 0; };
    int before = asked();
    ASSERT_EQ(before, 0);
    Vector3 points[] = {Centre(), Centre() + Vector3(60, 0, 0), Centre() + Vector3(-60, 0, 0),
                        Centre() + Vector3(0, 80, 0)};
    for (int i = 0; i < 3; ++i)
        vdc->OnScreenClick(points[i], true);
    // Three blows must leave the tutorial closed; the next one opens it.
    EXPECT_EQ(asked(), before);
    vdc->OnScreenClick(points[3], true);
    EXPECT_EQ(vdc->HammersUsedInLevel(), 4);
    EXPECT_EQ(asked(), before + 1);
}

// Failing and clearing both finish the puzzle, but only clearing removes the stone. After a
// failure the stone still stands while blows on it are refused. The second Build() shows that a
// finished controller can take a new puzzle.
TEST_F(Cube, PicksEndThePuzzle) {
    ASSERT_TRUE(Build({"cup", "cup", "cup"}));
    vdc->OnFailed();
    EXPECT_TRUE(vdc->Finished());
    EXPECT_EQ(vdc->NumberOfVoxels(), 992);  // the stone stays
    vdc->OnScreenClick(Centre(), true);
    EXPECT_EQ(vdc->NumberOfVoxels(), 992);  // and no longer breaks

    ASSERT_TRUE(Build({"cup"}));
    vdc->OnClear(true);
    EXPECT_EQ(vdc->NumberOfVoxels(), 0);
    EXPECT_TRUE(vdc->Finished());
}

TEST_F(Cube, SolutionButtonsFollowTheShuffle) {
    // Two solutions keep their order; three are either correct-second-third or
    // second-third-correct.
    std::set<std::string> orders;
    // Both orders have to turn up within the forty rounds. The seed set in SetUp keeps the
    // sequence the same in each run.
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(Build({"cup", "cup", "cup"}));
        Frames(1);
        Transform* container = vdc->solutionsContainer.Get();
        // Exactly three also means that no buttons of the round before are left over.
        ASSERT_EQ(container->childCount(), 3);
        std::string order;
        int correctCount = 0;
        for (int i = 0; i < 3; ++i) {
            auto* b = container->GetChild(i)->gameObject()->GetComponent<TreasureSolutionButton>();
            order += b->isCorrect ? "C" : "d";
            correctCount += b->isCorrect;
        }
        EXPECT_EQ(correctCount, 1);
        orders.insert(order);
        // Clears this round's stone at once, before the next Build() adds another 992 voxels.
        DestroyImmediate(vdc->VoxelContainer());
    }
    EXPECT_EQ(orders, (std::set<std::string>{"Cdd", "ddC"}));

    ASSERT_TRUE(Build({"cup", "cup"}));
    Frames(1);
    auto* first =
        vdc->solutionsContainer->GetChild(0)->gameObject()->GetComponent<TreasureSolutionButton>();
    EXPECT_TRUE(first->isCorrect);
    auto* second =
        vdc->solutionsContainer->GetChild(1)->gameObject()->GetComponent<TreasureSolutionButton>();
    first->OnClick();
    EXPECT_EQ(correct, 1);
    // A pick is final: the other button, or the same one again, gives no second result.
    second->OnClick();
    first->OnClick();
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(wrong, 0);

    ASSERT_TRUE(Build({"cup", "cup"}));  // a new puzzle takes a pick again
    Frames(1);
    vdc->solutionsContainer->GetChild(1)
        ->gameObject()
        ->GetComponent<TreasureSolutionButton>()
        ->OnClick();
    // The count of correct picks still stands at 1 from the puzzle before, so this pick shows in
    // the other counter and in the controller's own flags.
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(vdc->Picked());
    EXPECT_FALSE(vdc->PickedRight());
}
