// The sculptor's panels of the common UI: solutions, progress, step complete, menu, reward.
#include "content/ui/CommonUiParts.h"
#include "game/shell/KeyHolderController.h"
#include "game/shell/UiBallMachineController.h"
#include "game/shell/UiController.h"
#include "game/shell/UiSculptorController.h"
#include "game/shell/UiShopController.h"
#include "game/shell/UiStartController.h"
#include "game/shell/UiUniverseController.h"
#include "game/shell/UiWorldController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {
using namespace platform;
using namespace look;

void BuildSculptorPanels(GameObject& root, game::UiController* ui) {
    Transform* t = root.transform();
    auto* sculptor = root.AddComponent<game::UiSculptorController>();
    Image* solutions =
        Panel("SculptorSolutionsPanel", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 440}});
    solutions->gameObject()->SetActive(false);
    sculptor->solutionsPanel = solutions->gameObject();
    Image* progress = Panel("SculptorProgress", t, At(0.5f, 1, {0, -60}, {420, 120}));
    progress->gameObject()->SetActive(false);
    sculptor->progressPanel = progress->gameObject();
    Image* step =
        Panel("SculptorStepComplete", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 380}});
    UiLocalButton("Next", step->transform(), At(0.5f, 0.5f, {-200, 0}, {360, 160}), "SculptorNext",
                  GREEN, [] {});
    step->gameObject()->SetActive(false);
    sculptor->stepCompletePanel = step->gameObject();
    Button* exit = UiLocalButton("Exit", step->transform(), At(0.5f, 0.5f, {200, 0}, {360, 160}),
                                 "MenuExit", RED, [] {});
    exit->gameObject()->SetActive(false);
    sculptor->exitButton = exit->gameObject();
    sculptor->menuPanel =
        MenuPanel(
            "SculptorMenu", t, "SculptorMenuTitle", nullptr,
            {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
             {"Settings", "MenuSettings", BLUE,
              On(ui, [](game::UiController& u) { u.OnSettings(); })}},
            640)
            ->gameObject();
    Image* sculptorReward =
        Panel("SculptorReward", t, At(0.5f, 0.5f, {0, 300}, {520, 220}), PANEL_SOLID);
    Icon("Coin", sculptorReward->transform(), At(0, 0.5f, {40, 0}, {140, 140}), "Ui/coin", GOLD);
    sculptor->textReward = UiText("Amount", sculptorReward->transform(),
                                  At(1, 0.5f, {-40, 0}, {300, 140}), "", 90, GOLD);
    auto* sculptorRewardController =
        sculptorReward->gameObject()->AddComponent<game::UiRewardController>();
    sculptorRewardController->uiController = ui;
    sculptorReward->gameObject()->AddComponent<Animator>()->controller(
        PopAnimation("OnRewardAnimationFinished", 1.0f));
    sculptorReward->gameObject()->SetActive(false);
    sculptor->rewardPanel = sculptorReward->gameObject();
    ui->uiSculptorController = sculptor;
}

}  // namespace content::ui
