// The world map's and the universe map's panels of the common UI: menus and play panels.
#include "content/ui/CommonUiParts.h"
#include "content/ui/Fonts.h"
#include "game/shell/KeyHolderController.h"
#include "game/shell/UiBallMachineController.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"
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

namespace {
// Moves a menu panel's button to `top` below the panel's top edge.
void PlaceButton(Image* panel, const char* name, float top) {
    // Does nothing when the name matches no child or the child has no RectTransform. Only y
    // changes, and it counts upward, so a lower place needs a negative `top`.
    if (Transform* button = panel->transform()->Find(name))
        if (auto* rect = button->GetComponent<RectTransform>())
            rect->anchoredPosition.y = top;
}
}  // namespace

// Adds a world and a universe controller to the same root and gives each its own menu and play
// panel. Each controller is created before its panels because the button handlers refer to it, and
// `ui` receives each one after its fields are filled.
void BuildMapPanels(GameObject& root, game::UiController* ui) {
    Transform* t = root.transform();
    auto* world = root.AddComponent<game::UiWorldController>();
    world->uiController = ui;
    // MenuPanel writes the title's Text here; the empty title id leaves its words to the
    // controller that receives the pointer below.
    Text* title = nullptr;
    Image* menu = MenuPanel(
        "WorldMenu", t, "", &title,
        {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
         {"Shop", "MenuShop", PURPLE, On(world, [](game::UiWorldController& w) { w.OnShop(); })},
         {"MoreCoins", "ShopMoreCoins", GOLD,
          On(world, [](game::UiWorldController& w) { w.OnMoreCoins(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })},
         // last: it shows only once the first world is clear
         {"Universe", "UniverseMenuTitle", APP,
          On(world, [](game::UiWorldController& w) { w.OnUniverse(); })}},
        1520);
    world->menuPanel = menu->gameObject();
    // Found by the name given in the button list above, so the two names must change together;
    // otherwise `universeButton` is not set here.
    if (Transform* universeButton = menu->transform()->Find("Universe"))
        world->universeButton = universeButton->gameObject();
    world->textMenuTitle = title;
    // Spans 250 to 340 above the panel's bottom edge, 30 clear of the key row, which ends at 220.
    world->textProgress = Display(
        UiText("Progress", menu->transform(), At(0.5f, 0, {0, 250}, {700, 90}), "", 56, CREAM));
    // The row is left empty here; the controller gets it as the container for the keys. Six cells
    // of 110 with five gaps of 16 take 740 of the 760 width, while a seventh would need 866.
    GameObject* keys = UiObject("Keys", menu->transform(), At(0.5f, 0, {0, 80}, {760, 140}));
    auto* keysGrid = keys->AddComponent<GridLayoutGroup>();
    keysGrid->cellSize = {110, 110};
    keysGrid->spacing = {16, 0};
    keysGrid->childAlignment = TextAnchor::MiddleCenter;
    // Holds the keys to a single row however many there are, since the space above belongs to the
    // progress text.
    keysGrid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    keysGrid->constraintCount = 1;
    world->keysContainer = keys->transform();
    Text* levelName = nullptr;
    Image* play = MenuPanel(
        "WorldPlayLevel", t, "", &levelName,
        {{"Play", "Play", GREEN, On(world, [](game::UiWorldController& w) { w.OnPlayLevel(); })},
         {"Cancel", "MenuCancel", RED, On(ui, [](game::UiController& u) { u.OnCancel(); })}},
        730);
    // a framed card: the level's name in the header, the hammer's life under it (with a key
    // beside it when the level hands one out), then the buttons
    FrameMenuPanel(play, 170);
    // Moves the buttons down to clear the header, which ends at 170, and the life bar, which
    // starts at 228. The names must match those in the list above.
    PlaceButton(play, "Play", -310);
    PlaceButton(play, "Cancel", -500);
    world->playPanel = play->gameObject();
    world->textPlayName = levelName;
    // Lets a long level name shrink to 40 and a short one grow to 64 in the header.
    levelName->resizeTextForBestFit = true;
    levelName->resizeTextMinSize = 40;
    levelName->resizeTextMaxSize = 64;
    // The key and the hammer flank the life bar, 262 to either side of the middle. Their tops
    // differ because their sizes do: 206 plus half of 84 and 212 plus half of 72 both put the
    // centre 248 below the panel's top.
    Image* key = Icon("KeyBadge", play->transform(), At(0.5f, 1, {262, -206}, {84, 84}),
                      "Thumbnails/Medieval/treasures/key", GOLD);
    key->preserveAspect = true;
    world->keyBadge = key->gameObject();
    Icon("Hammer", play->transform(), At(0.5f, 1, {-262, -212}, {72, 72}), "Ui/hammer", GOLD);
    world->uiPlayLifeController = MenuLifeBar(play->transform(), 228);
    ui->uiWorldController = world;

    auto* universe = root.AddComponent<game::UiUniverseController>();
    universe->uiController = ui;
    // The title has a fixed text id, so no pointer to its Text is asked for.
    Image* universeMenu = MenuPanel(
        "UniverseMenu", t, "UniverseMenuTitle", nullptr,
        {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
         {"MoreCoins", "ShopMoreCoins", GOLD,
          On(universe, [](game::UiUniverseController& u) { u.OnMoreCoins(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })}},
        950);
    universe->menuPanel = universeMenu->gameObject();
    universe->uiMenuLifeController = MenuLifeBar(universeMenu->transform(), 168);
    // The player's coins below the buttons: the coin, then the count from the middle on.
    GameObject* coins =
        UiObject("Coins", universeMenu->transform(), At(0.5f, 0, {0, 40}, {320, 100}));
    // The coin covers 50 to 140 from the left of the 320 wide row, which leaves a gap of 10 before
    // the count at 150.
    Icon("Coin", coins->transform(), At(0.5f, 0.5f, {-65, 0}, {90, 90}), "Ui/coin", GOLD);
    // Aligned left so that a longer number grows away from the coin; past its width of 170 it
    // shrinks, down to 30.
    universe->textMenuNumCoins =
        Display(UiText("NumCoins", coins->transform(), At(0, 0.5f, {150, 0}, {170, 100}), "0", 60,
                       GOLD, TextAnchor::MiddleLeft));
    Text* worldName = nullptr;
    Image* playWorld = MenuPanel(
        "UniversePlayWorld", t, "", &worldName,
        {{"Play", "Play", GREEN,
          On(universe, [](game::UiUniverseController& u) { u.OnPlayWorld(); })},
         {"Cancel", "MenuCancel", RED, On(ui, [](game::UiController& u) { u.OnCancel(); })}},
        980);  // room below the buttons (their bottom 400 above the panel's) for count and keys
    FrameMenuPanel(playWorld, 170);  // the same card as a level's, the world's name in its header
    universe->playPanel = playWorld->gameObject();
    universe->textPlayName = worldName;
    // Ends 340 above the panel's bottom edge, 60 short of the buttons.
    universe->textProgress = Display(UiText("Progress", playWorld->transform(),
                                            At(0.5f, 0, {0, 250}, {700, 90}), "", 56, CREAM));
    // The same row as in the world menu, with room for six keys; it too is handed over empty.
    GameObject* worldKeys =
        UiObject("Keys", playWorld->transform(), At(0.5f, 0, {0, 80}, {760, 140}));
    auto* worldKeysGrid = worldKeys->AddComponent<GridLayoutGroup>();
    worldKeysGrid->cellSize = {110, 110};
    worldKeysGrid->spacing = {16, 0};
    worldKeysGrid->childAlignment = TextAnchor::MiddleCenter;
    worldKeysGrid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    worldKeysGrid->constraintCount = 1;
    universe->playKeysContainer = worldKeys->transform();
    ui->uiUniverseController = universe;
}

}  // namespace content::ui
