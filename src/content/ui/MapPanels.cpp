// The world map's and the universe map's panels of the common UI: menus and play panels.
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

void BuildMapPanels(GameObject& root, game::UiController* ui) {
    Transform* t = root.transform();
    auto* world = root.AddComponent<game::UiWorldController>();
    world->uiController = ui;
    Text* title = nullptr;
    Image* menu = MenuPanel(
        "WorldMenu", t, "", &title,
        {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })}},
        1000);
    world->menuPanel = menu->gameObject();
    world->textMenuTitle = title;
    world->textProgress =
        UiText("Progress", menu->transform(), At(0.5f, 0, {0, 250}, {700, 90}), "", 56, CREAM);
    GameObject* keys = UiObject("Keys", menu->transform(), At(0.5f, 0, {0, 80}, {760, 140}));
    auto* keysGrid = keys->AddComponent<GridLayoutGroup>();
    keysGrid->cellSize = {110, 110};
    keysGrid->spacing = {16, 0};
    keysGrid->childAlignment = TextAnchor::MiddleCenter;
    keysGrid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    keysGrid->constraintCount = 1;
    world->keysContainer = keys->transform();
    Image* play = MenuPanel(
        "WorldPlayLevel", t, "Play", nullptr,
        {{"Play", "Play", GREEN, [] {}},
         {"Cancel", "MenuResume", RED, On(ui, [](game::UiController& u) { u.OnCancel(); })}},
        640);
    world->playPanel = play->gameObject();
    ui->uiWorldController = world;

    auto* universe = root.AddComponent<game::UiUniverseController>();
    universe->uiController = ui;
    universe->menuPanel =
        MenuPanel(
            "UniverseMenu", t, "UniverseMenuTitle", nullptr,
            {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
             {"Settings", "MenuSettings", BLUE,
              On(ui, [](game::UiController& u) { u.OnSettings(); })}},
            640)
            ->gameObject();
    universe->playPanel =
        MenuPanel(
            "UniversePlayWorld", t, "UniverseMenuTitle", nullptr,
            {{"Play", "Play", GREEN, [] {}},
             {"Cancel", "MenuResume", RED, On(ui, [](game::UiController& u) { u.OnCancel(); })}},
            640)
            ->gameObject();
    ui->uiUniverseController = universe;
}

}  // namespace content::ui
