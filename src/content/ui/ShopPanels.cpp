// The shop's and the ball machine's panels of the common UI.
#include "content/ui/CommonUiParts.h"
#include "game/shell/KeyHolderController.h"
#include "game/shell/UiBallMachineController.h"
#include "game/shell/UiController.h"
#include "game/shell/UiSculptorController.h"
#include "game/shell/UiShopController.h"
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

void BuildShopAndMachinePanels(GameObject& root, game::UiController* ui) {
    Transform* t = root.transform();
    auto* shop = root.AddComponent<game::UiShopController>();
    shop->uiController = ui;
    shop->menuPanel =
        MenuPanel(
            "ShopMenu", t, "ShopMenuTitle", nullptr,
            {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
             {"Settings", "MenuSettings", BLUE,
              On(ui, [](game::UiController& u) { u.OnSettings(); })}},
            640)
            ->gameObject();
    ui->uiShopController = shop;

    auto* machine = root.AddComponent<game::UiBallMachineController>();
    Image* start =
        Panel("BallMachineStart", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 300}});
    UiLocalButton("Play", start->transform(), At(0.5f, 0.5f, {0, 0}, {620, 170}), "BallMachinePlay",
                  GREEN, [] {});
    start->gameObject()->SetActive(false);
    machine->startRewardPanel = start->gameObject();
    Image* exitPanel =
        Panel("BallMachineExit", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 300}});
    UiLocalButton("Exit", exitPanel->transform(), At(0.5f, 0.5f, {0, 0}, {520, 170}), "MenuExit",
                  RED, [] {});
    machine->textReward =
        UiText("Amount", exitPanel->transform(), At(0.5f, 1, {0, 100}, {400, 120}), "", 90, GOLD);
    exitPanel->gameObject()->SetActive(false);
    machine->exitRewardPanel = exitPanel->gameObject();
    ui->uiBallMachineController = machine;
}

}  // namespace content::ui
