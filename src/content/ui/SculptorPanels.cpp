// The sculptor's panels of the common UI: solutions, the progress of a series with the coins,
// the step-complete panel with its next and exit buttons, the menu, and the coin reward.
#include "content/ui/CommonUiParts.h"
#include "content/ui/Fonts.h"
#include "framework/text/TextProvider.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"
#include "game/shell/UiSculptorController.h"
#include "game/shell/UiStartController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {
using namespace platform;
using namespace look;

namespace {
using Sculptor = game::UiSculptorController;
}

void BuildSculptorPanels(GameObject& root, game::UiController* ui) {
    Transform* t = root.transform();
    auto* sculptor = root.AddComponent<Sculptor>();
    sculptor->uiController = ui;
    ui->uiSculptorController = sculptor;

    // the solutions along the bottom, as in a level
    Image* solutions =
        Panel("SculptorSolutionsPanel", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 440}});
    SolutionsRow(solutions->transform());
    solutions->gameObject()->SetActive(false);
    sculptor->solutionsPanel = solutions->gameObject();

    // the series: three markers, then the coins
    Image* progress = Panel("SculptorProgress", t, At(0, 1, {40, -60}, {700, 130}));
    Transform* p = progress->transform();
    for (int i = 0; i < Sculptor::SCULPTOR_NUM_STEPS; ++i) {
        Anchors at = At(0, 0.5f, {24.0f + 120.0f * i, 0}, {96, 96});
        UiImage("Slot" + std::to_string(i), p, at, Color(1, 1, 1, 0.18f))->raycastTarget = false;
        Image* marker = UiImage("Step" + std::to_string(i), p,
                                At(0, 0.5f, {34.0f + 120.0f * i, 0}, {76, 76}), GOLD);
        marker->raycastTarget = false;
        marker->gameObject()->SetActive(false);
        sculptor->sculptorProgressSteps[i] = marker->gameObject();
    }
    Icon("Coin", p, At(0, 0.5f, {400, 0}, {80, 80}), "Ui/coin", GOLD);
    sculptor->textNumCoins = Display(UiText("Coins", p, At(0, 0.5f, {490, 0}, {190, 80}), "0", 56,
                                            GOLD, TextAnchor::MiddleLeft));
    progress->gameObject()->SetActive(false);
    sculptor->sculptorProgressPanel = progress->gameObject();

    // a treasure revealed: next, and after a series or a wrong pick the way out
    Image* step =
        Panel("SculptorStepComplete", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 380}});
    Text* stepTitle =
        Display(UiLocalText("Title", step->transform(), At(0.5f, 1, {0, -20}, {900, 100}),
                            game::UiSculptorController::TEXT_SCULPTED, 56, GOLD));
    sculptor->textStepCompleteTitle =
        stepTitle->gameObject()->GetComponent<framework::TextProvider>();
    Button* next =
        UiLocalButton("Next", step->transform(), At(0.5f, 0, {-210, 40}, {380, 170}),
                      "SculptorNext", GREEN, On(sculptor, [](Sculptor& s) { s.OnButtonNext(); }));
    sculptor->buttonNext = next->GetComponent<RectTransform>();
    sculptor->buttonNextBesideExitX = -210;
    Button* exit =
        UiLocalButton("Exit", step->transform(), At(0.5f, 0, {210, 40}, {380, 170}), "MenuExit",
                      RED, On(sculptor, [](Sculptor& s) { s.OnButtonExit(); }));
    sculptor->exitSculptor = exit->gameObject();
    sculptor->ShowExit(false);  // the exit shows after a series or a wrong pick only
    step->gameObject()->SetActive(false);
    sculptor->stepCompletePanel = step->gameObject();

    // the menu: the hammer life, resume, shop, settings, exit
    Image* menu = MenuPanel(
        "SculptorMenu", t, "SculptorMenuTitle", nullptr,
        {{"Resume", "MenuResume", GREEN, On(sculptor, [](Sculptor& s) { s.OnMenuResume(); })},
         {"Shop", "MenuShop", PURPLE, On(sculptor, [](Sculptor& s) { s.OnShop(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })},
         {"Exit", "MenuExit", RED, On(sculptor, [](Sculptor& s) { s.OnMenuExitToWorld(); })}},
        1130);
    sculptor->menuPanel = menu->gameObject();
    sculptor->uiMenuLifeController = MenuLifeBar(menu->transform(), 160);

    // the series' reward: the coins pop in, then the panel closes itself
    Image* reward = Panel("SculptorReward", t, At(0.5f, 0.5f, {0, 380}, {700, 420}), PANEL_SOLID);
    Display(UiLocalText("Title", reward->transform(), At(0.5f, 1, {0, -30}, {660, 90}),
                        "SculptorSeriesComplete", 52, GOLD));
    GameObject* coins = UiObject("Coins", reward->transform(), At(0.5f, 0, {0, 50}, {520, 220}));
    Icon("Coin", coins->transform(), At(0, 0.5f, {40, 0}, {170, 170}), "Ui/coin", GOLD);
    sculptor->textRewardCoins = Display(
        UiText("Amount", coins->transform(), At(1, 0.5f, {-20, 0}, {280, 170}), "", 110, GOLD));
    coins->SetActive(false);
    sculptor->containerRewardCoins = coins;
    auto* rewardController = reward->gameObject()->AddComponent<game::UiRewardController>();
    rewardController->uiController = ui;
    reward->gameObject()->AddComponent<Animator>()->controller(
        PopAnimation("OnRewardAnimationFinished", 1.4f));
    reward->gameObject()->SetActive(false);
    sculptor->panelReward = reward->gameObject();
}

}  // namespace content::ui
