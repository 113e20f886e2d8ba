// The shop's and the ball machine's panels of the common UI.
#include "content/ui/CommonUiParts.h"
#include "content/ui/Fonts.h"
#include "game/shell/UiBallMachineController.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"
#include "game/shell/UiShopController.h"
#include "game/shell/UiStartController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {
using namespace platform;
using namespace look;

namespace {

// the shop menu: the hammer life, resume, more coins, settings, back to the world
void BuildShopPanels(GameObject& root, game::UiController* ui) {
    Transform* t = root.transform();
    // Created before the menu, whose handlers refer to it. Settings alone goes to the common
    // controller.
    auto* shop = root.AddComponent<game::UiShopController>();
    shop->uiController = ui;
    Image* menu = MenuPanel(
        "ShopMenu", t, "ShopMenuTitle", nullptr,
        {{"Resume", "MenuResume", GREEN,
          On(shop, [](game::UiShopController& s) { s.OnMenuResume(); })},
         {"MoreCoins", "ShopMoreCoins", GOLD,
          On(shop, [](game::UiShopController& s) { s.OnMoreCoins(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })},
         {"Exit", "ShopExitToWorld", RED,
          On(shop, [](game::UiShopController& s) { s.OnMenuExitToWorld(); })}},
        1140);
    shop->uiMenuLifeController = MenuLifeBar(menu->transform(), 160);
    shop->menuPanel = menu->gameObject();
    ui->uiShopController = shop;
}

// the ball machine: the start panel with its play button, the prize that grows in, the exit
void BuildMachinePanels(GameObject& root, game::UiController* ui) {
    Transform* t = root.transform();
    auto* machine = root.AddComponent<game::UiBallMachineController>();
    machine->uiController = ui;
    // Stretches across the parent with 40 free at each side: the width is the parent's less 80, so
    // 1080 gives 1000. The start and exit panels share this place, and both begin hidden.
    const Anchors bottom{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 300}};

    Image* start = Panel("BallMachineStart", t, bottom);
    UiLocalButton("Play", start->transform(), At(0.5f, 0.5f, {0, 0}, {620, 170}), "BallMachinePlay",
                  GREEN, On(machine, [](game::UiBallMachineController& c) { c.OnClickPlay(); }));
    start->gameObject()->SetActive(false);
    machine->panelStartReward = start->gameObject();

    // Its centre is 560 above the middle of the parent, so it covers 360 to 760 above it and stays
    // clear of the middle.
    Image* reward =
        Panel("BallMachineReward", t, At(0.5f, 0.5f, {0, 560}, {640, 400}), PANEL_SOLID);
    Display(UiLocalText("Title", reward->transform(), At(0.5f, 1, {0, -30}, {600, 90}),
                        "BallMachineReward", 56, GOLD));
    // In the 560 wide row the coin covers 60 to 260, and the amount, set 30 in from the right,
    // covers 260 to 530. They meet without overlapping, so widening one means moving the other.
    GameObject* coins = UiObject("Coins", reward->transform(), At(0.5f, 0, {0, 40}, {560, 240}));
    Icon("Coin", coins->transform(), At(0, 0.5f, {60, 0}, {200, 200}), "Ui/coin", GOLD);
    machine->textRewardCoins = Display(
        UiText("Amount", coins->transform(), At(1, 0.5f, {-30, 0}, {270, 180}), "", 110, GOLD));
    // The row itself stays active, so it appears together with the panel.
    machine->containerRewardCoins = coins;
    auto* rewardController = reward->gameObject()->AddComponent<game::UiRewardController>();
    rewardController->uiController = ui;
    // The event is passed by name and called on this panel, the object that also carries the
    // reward controller. Keep the string in step with the handler's name. The panel holds for 1.2
    // before the event.
    reward->gameObject()->AddComponent<Animator>()->controller(
        PopAnimation("OnRewardAnimationFinished", 1.2f));
    reward->gameObject()->SetActive(false);
    machine->panelReward = reward->gameObject();

    // Separate from the start panel though in the same place, so the controller can show either
    // one by itself.
    Image* exitPanel = Panel("BallMachineExit", t, bottom);
    UiLocalButton("Exit", exitPanel->transform(), At(0.5f, 0.5f, {0, 0}, {520, 170}), "MenuExit",
                  RED, On(machine, [](game::UiBallMachineController& c) { c.OnClickExit(); }));
    exitPanel->gameObject()->SetActive(false);
    machine->panelExitReward = exitPanel->gameObject();
    ui->uiBallMachineController = machine;
}

}  // namespace

// Both controllers go on the one root, and neither builder uses what the other makes.
void BuildShopAndMachinePanels(GameObject& root, game::UiController* ui) {
    BuildShopPanels(root, ui);
    BuildMachinePanels(root, ui);
}

}  // namespace content::ui
