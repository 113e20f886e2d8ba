// The sculptor's scene played from the outside: plaster puzzles that spend no hammer uses, the
// reveal in colour, the series of three and its reward.
#include <gtest/gtest.h>

#include "framework/screens/InterfaceSettings.h"
#include "framework/text/TextProvider.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/puzzle/TreasureSolutionButton.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/InterfaceSculptor.h"
#include "game/shell/UiController.h"
#include "game/shell/UiSculptorController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace game;

namespace {
class Sculptor : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Random::InitState(5);
        Screen::SetSize(540, 960);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        ProgressStore().SetMadeTutorial("Sculptor", true);
        SceneManager::LoadScene("Sculptor");
        Frames(20);  // the scene's fade-in
        app = RubblexApp::Instance();
        sculptor = GameObject::FindObjectOfType<InterfaceSculptor>();
        vdc = GameObject::FindObjectOfType<VoxelDestructionController>();
        ui = GameObject::FindObjectOfType<UiController>();
        panels = GameObject::FindObjectOfType<UiSculptorController>();
        ASSERT_NE(sculptor, nullptr);
    }
    TreasureSolutionButton* Button(bool correct) {
        for (int i = 0; i < 3; ++i)
            if (TreasureSolutionButton* b = panels->GetSolutionButton(i);
                b && b->isCorrect == correct)
                return b;
        return nullptr;
    }
    void TapScreen(Vector2 p) {
        InputInjector::TouchDown(0, p);
        Frames(2);
        InputInjector::TouchUp(0, p);
        Frames(2);
    }
    int Markers() const {
        int shown = 0;
        for (auto& m : panels->sculptorProgressSteps)
            shown += m->activeSelf();
        return shown;
    }
    // A right pick, the reveal to its end (at most 10 s), then next when asked for.
    void SolveRight() {
        Button(true)->OnClick();
        for (int i = 0; i < 600 && ui->GetUiState() == UiState::SculptorInterSteps; ++i)
            Frames(1);
    }
    void Next() {
        panels->OnButtonNext();
        Frames(2);
    }
    int Coins() const { return app->GetItemInventory()->NumberOfCoins(); }

    // Borrowed pointers, looked up in SetUp and never deleted here.
    RubblexApp* app = nullptr;
    InterfaceSculptor* sculptor = nullptr;
    VoxelDestructionController* vdc = nullptr;
    UiController* ui = nullptr;
    UiSculptorController* panels = nullptr;
};
}  // namespace

TEST_F(Sculptor, BlowsSpendNoHammerUsesEvenWithNoneLeft) {
    app->GetItemInventory()->CurrentHammerUsesLeft(0);
    app->GetItemInventory()->NumberOfStockHammers(0);
    int stone = vdc->NumberOfVoxels();
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorDefault);
    TapScreen({270, 520});
    TapScreen({250, 560});
    EXPECT_LT(vdc->NumberOfVoxels(), stone);
    EXPECT_EQ(app->GetItemInventory()->GetTotalNumberOfHammerUses(), 0);
    EXPECT_EQ(vdc->HammersUsedInLevel(), 0);
}

TEST_F(Sculptor, ARightPickRevealsTheTreasureLayerByLayerFromTheTop) {
    Button(true)->OnClick();
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorInterSteps);
    EXPECT_EQ(vdc->NumberOfVoxels(), 0);
    EXPECT_EQ(Markers(), 1);
    Frames(35);  // after half a second the plaster model becomes voxels of its cells
    ASSERT_TRUE(vdc->TreasureVoxelsWrapper());
    EXPECT_FALSE(vdc->ObjectTreasure()->activeSelf());
    Transform* wrapper = vdc->TreasureVoxelsWrapper()->transform();
    int cells = vdc->GetTreasureMatrix()->GetNumberVoxels();
    EXPECT_EQ(wrapper->childCount(), cells);
    // Colouring: one voxel a frame; a voxel is coloured only when every voxel above its layer is.
    auto coloured = [&](Transform* voxel) {
        auto* r = voxel->gameObject()->GetComponent<MeshRenderer>();
        const std::string& n = voxel->gameObject()->name();
        int x, y, z;
        std::sscanf(n.c_str(), "vox_%d_%d_%d", &x, &y, &z);
        float u = (vdc->GetTreasureColorIndex(x, y, z) + 0.5f) / 256.0f;
        return std::pair{y, r->sharedMaterial()->mainTextureOffset() == Vector2(u, 0.5f) &&
                                r->sharedMaterial()->mainTextureScale() == Vector2(0, 0)};
    };
    Frames(40);  // colouring has begun
    int lowestColoured = 10, highestPlain = -1, done = 0;
    for (int i = 0; i < wrapper->childCount(); ++i) {
        auto [y, c] = coloured(wrapper->GetChild(i));
        if (c) {
            lowestColoured = std::min(lowestColoured, y);
            ++done;
        } else {
            highestPlain = std::max(highestPlain, y);
        }
    }
    EXPECT_GT(done, 0);
    EXPECT_LT(done, cells);
    EXPECT_LE(highestPlain, lowestColoured);  // the layers above are all done
    for (int i = 0; i < 600 && ui->GetUiState() == UiState::SculptorInterSteps; ++i)
        Frames(1);
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorNext);
    // Next alone stands in the middle of its panel.
    EXPECT_FALSE(panels->exitSculptor->activeSelf());
    EXPECT_EQ(panels->buttonNext->anchoredPosition.x, 0.0f);
    EXPECT_FALSE(vdc->TreasureVoxelsWrapper());
    EXPECT_TRUE(vdc->ObjectTreasure()->activeSelf());
    EXPECT_EQ(vdc->ObjectTreasure()->GetComponent<MeshRenderer>()->sharedMaterial(),
              sculptor->materialOriginal);
    EXPECT_EQ(sculptor->materialOriginal->mainTexture(),
              RubblexApp::Instance()->Imports().resources.GetPaletteMaterial()->mainTexture());
}

TEST_F(Sculptor, ThreeRightPicksInARowPayOnceAndResetTheMarkers) {
    int coins = Coins();
    SolveRight();
    Next();
    SolveRight();
    EXPECT_EQ(Markers(), 2);
    EXPECT_EQ(Coins(), coins);
    Next();
    SolveRight();
    int paid = Coins() - coins;
    EXPECT_GE(paid, 3);
    EXPECT_LE(paid, 6);
    EXPECT_EQ(sculptor->NumCompletedSteps(), 0);
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorNextAndExit);
    // beside the exit, the pair centred
    EXPECT_TRUE(panels->exitSculptor->activeSelf());
    EXPECT_EQ(panels->buttonNext->anchoredPosition.x,
              -panels->exitSculptor->GetComponent<RectTransform>()->anchoredPosition.x);
    EXPECT_TRUE(panels->panelReward->activeSelf());
    Frames(120);  // the reward panel's animation ends and closes it
    EXPECT_FALSE(panels->panelReward->activeSelf());
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorNextAndExit);
    EXPECT_EQ(Markers(), 0);
    EXPECT_EQ(Coins(), coins + paid);  // paid once
    // The fourth puzzle starts a new series.
    Next();
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorDefault);
    SolveRight();
    EXPECT_EQ(Markers(), 1);
    EXPECT_EQ(Coins(), coins + paid);
}

TEST_F(Sculptor, AWrongPickEndsTheSeriesAndPaysNothing) {
    int coins = Coins();
    int uses = app->GetItemInventory()->GetTotalNumberOfHammerUses();
    SolveRight();  // one right pick ...
    Next();
    auto title = [&] {
        return ui->uiSculptorController->textStepCompleteTitle->textComponent->text;
    };
    EXPECT_EQ(title(), "Well sculpted!");
    int stone = vdc->NumberOfVoxels();
    TreasureSolutionButton* right = Button(true);
    Button(false)->OnClick();  // ... then a wrong one
    right->OnClick();          // and no second pick after it
    Frames(40);
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorNextAndExit);
    EXPECT_EQ(title(), "Wrong guess!");
    EXPECT_EQ(sculptor->NumCompletedSteps(), 0);
    EXPECT_EQ(Markers(), 0);
    EXPECT_EQ(vdc->NumberOfVoxels(), stone);  // the stone stays
    // Then three right picks: the reward comes after the fifth pick, not the third.
    Next();
    SolveRight();
    Next();
    EXPECT_EQ(Coins(), coins);
    SolveRight();
    Next();
    EXPECT_EQ(Coins(), coins);
    SolveRight();
    EXPECT_GE(Coins(), coins + 3);
    EXPECT_EQ(app->GetItemInventory()->GetTotalNumberOfHammerUses(), uses);
}

TEST_F(Sculptor, NextDuringTheRewardKeepsTheNewPuzzlePlayable) {
    int coins = Coins();
    // Two solved puzzles bring the series to one pick before its reward.
    for (int i = 0; i < 2; ++i) {
        SolveRight();
        Next();
    }
    SolveRight();
    ASSERT_TRUE(panels->panelReward->activeSelf());
    Next();  // before the reward's animation has ended
    EXPECT_FALSE(panels->panelReward->activeSelf());
    // Longer than the 120 frames in which the reward closes by itself, so a late end of its
    // animation would show up as a changed state.
    Frames(150);
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorDefault);
    EXPECT_NE(Button(true), nullptr);
    EXPECT_GE(Coins(), coins + 3);  // the coins were paid when the reward showed
}

// The settings screen opened from the sculptor's menu stands over the series, which comes back
// as it was: the steps done, the plaster broken, the menu open.
TEST_F(Sculptor, SettingsFromTheMenuComeBackToTheSeriesAsItWas) {
    SolveRight();
    Next();
    TapScreen({270, 520});
    const int plaster = vdc->NumberOfVoxels();
    Ref<VoxelDestructionController> kept = vdc;
    ui->OnMenu();
    Frames(2);
    ASSERT_EQ(ui->GetUiState(), UiState::SculptorMenu);
    ui->OnSettings();
    Frames(30);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Settings");
    auto* settings = GameObject::FindObjectOfType<framework::InterfaceSettings>();
    ASSERT_NE(settings, nullptr);
    settings->OnClickBack();
    Frames(40);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Sculptor");
    ASSERT_TRUE(kept);
    EXPECT_EQ(vdc->NumberOfVoxels(), plaster);
    EXPECT_EQ(sculptor->NumCompletedSteps(), 1);
    EXPECT_EQ(ui->GetUiState(), UiState::SculptorMenu);
    EXPECT_EQ(app->CurrentInterfaceScene(), sculptor);
    EXPECT_FALSE(app->IsFading());
}
