#include "content/ui/CommonUi.h"

#include <memory>

#include "content/ui/Look.h"
#include "content/ui/UiBuilder.h"
#include "framework/app/MireloAnimationController.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/puzzle/UiItemsController.h"
#include "game/puzzle/UiLevelController.h"
#include "game/puzzle/UiLifeController.h"
#include "game/shell/DialogBubble.h"
#include "game/shell/TutorialStepController.h"
#include "game/shell/UiController.h"
#include "game/shell/UiPanels.h"
#include "game/shell/UiStartController.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
using namespace platform;
using namespace look;

namespace {

// Runs a handler of the UI controller found again at click time (the UI may be gone by then).
template <class T, class F>
std::function<void()> On(T* target, F f) {
    Ref<T> ref = target;
    return [ref, f] {
        if (T* t = ref.Get())
            f(*t);
    };
}

Sprite Picture(const std::string& path) {
    Sprite sprite;
    sprite.texture = Resources::LoadTexture(path);
    return sprite;
}

Image* Icon(const std::string& name, Transform* parent, const Anchors& a, const std::string& path,
            Color fallback) {
    Sprite sprite = Picture(path);
    Image* image = UiImage(name, parent, a, sprite ? Color::white() : fallback);
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

// A show animation that grows the panel from nothing, holds it, then calls `event` on it.
std::shared_ptr<AnimatorController> PopAnimation(const std::string& event, float hold) {
    auto clip = std::make_shared<AnimationClip>("Show");
    clip->LocalScale("", {{0.0f, Vector3(0.2f, 0.2f, 1)},
                          {0.25f, Vector3(1.12f, 1.12f, 1)},
                          {0.4f, Vector3(1, 1, 1)}});
    if (!event.empty())
        clip->Event(0.4f + hold, event);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", clip);
    return controller;
}

Image* Panel(const std::string& name, Transform* parent, const Anchors& a, Color color = PANEL) {
    Image* panel = UiImage(name, parent, a, color);
    return panel;
}

// items bar: hammer life, hammers in stock, coins
game::UiItemsController* BuildItems(GameObject& root, game::UiController* ui) {
    auto* items = root.AddComponent<game::UiItemsController>();
    items->uiController = ui;
    Image* bar = Panel("ItemsBar", root.transform(), At(0, 1, {40, -60}, {700, 130}));
    items->itemsPanel = bar->gameObject();
    Transform* t = bar->transform();
    Icon("Hammer", t, At(0, 0.5f, {16, 0}, {96, 96}), "Ui/hammer", GOLD);
    UiImage("LifeBack", t, At(0, 0.5f, {120, 0}, {250, 56}), Color(0.05f, 0.05f, 0.08f))
        ->raycastTarget = false;
    Image* life = UiImage("Life", t, At(0, 0.5f, {126, 0}, {238, 44}), GREEN);
    life->type = Image::Type::Filled;
    life->fillMethod = Image::FillMethod::Horizontal;
    life->raycastTarget = false;
    auto* lifeController = bar->gameObject()->AddComponent<game::UiLifeController>();
    lifeController->imageLife = life;
    lifeController->plus =
        UiText("Plus", t, At(0, 0.5f, {380, 0}, {40, 80}), "+", 56, Color::white())->gameObject();
    lifeController->textNumHammers =
        UiText("Hammers", t, At(0, 0.5f, {420, 0}, {70, 80}), "3", 56, Color::white());
    items->uiLifeController = lifeController;
    Icon("Coin", t, At(0, 0.5f, {500, 0}, {80, 80}), "Ui/coin", GOLD);
    items->textNumCoins =
        UiText("Coins", t, At(0, 0.5f, {590, 0}, {110, 80}), "10", 56, GOLD, TextAnchor::MiddleLeft);
    return items;
}

void BuildMenuButton(GameObject& root, game::UiController* ui) {
    auto* controller = root.AddComponent<game::UiMenuButtonController>();
    Button* menu = UiButton("MenuButton", root.transform(), At(1, 1, {-40, -60}, {150, 130}), "II",
                            BLUE, On(ui, [](game::UiController& u) { u.OnMenu(); }));
    controller->menuButton = menu->gameObject();
    ui->menuButton = menu->gameObject();
    Image* tip = Panel("ShopTip", root.transform(), At(1, 1, {-40, -210}, {620, 150}), GOLD);
    UiLocalText("Text", tip->transform(), Fill(20, 10, 20, 10), "ShopTip", 40,
                Color(0.2f, 0.12f, 0.0f));
    tip->gameObject()->SetActive(false);
    controller->panelShopTip = tip->gameObject();
    ui->uiMenuButtonController = controller;
}

// A menu panel: a title, then buttons from the top down.
struct MenuButtonSpec {
    std::string name, idText;
    Color color;
    std::function<void()> onClick;
};
Image* MenuPanel(const std::string& name, Transform* parent, const std::string& titleId,
                 Text** title, const std::vector<MenuButtonSpec>& buttons, float height = 900) {
    Image* panel = Panel(name, parent, At(0.5f, 0.5f, {0, 0}, {860, height}), PANEL_SOLID);
    // No title id: the scene fills the title (the level's or the world's name).
    Anchors at = At(0.5f, 1, {0, -50}, {780, 110});
    Text* t = titleId.empty() ? UiText("Title", panel->transform(), at, "", 64, Color::white())
                              : UiLocalText("Title", panel->transform(), at, titleId, 64,
                                            Color::white());
    if (title)
        *title = t;
    float y = -220;
    for (const MenuButtonSpec& b : buttons) {
        UiLocalButton(b.name, panel->transform(), At(0.5f, 1, {0, y}, {580, 150}), b.idText,
                      b.color, b.onClick);
        y -= 190;
    }
    panel->gameObject()->SetActive(false);
    return panel;
}

void BuildLevel(GameObject& root, game::UiController* ui) {
    auto* level = root.AddComponent<game::UiLevelController>();
    level->uiController = ui;
    ui->uiLevelController = level;
    Transform* t = root.transform();

    // the solutions along the bottom
    Image* solutions = Panel("SolutionsPanel", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 440}});
    level->solutionsPanel = solutions->gameObject();
    UiLocalText("Question", solutions->transform(), Anchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {0, 60}},
                "LevelWhichTreasure", 40, CREAM);
    GameObject* container =
        UiObject("Solutions", solutions->transform(), Fill(20, 20, 20, 70));
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->cellSize = {300, 300};
    grid->spacing = {40, 0};
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    solutions->gameObject()->SetActive(false);

    // the level-complete panel with the next button
    Image* complete = Panel("LevelCompletePanel", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 380}});
    level->levelCompletePanel = complete->gameObject();
    UiLocalText("Title", complete->transform(), At(0.5f, 1, {0, -20}, {900, 100}), "LevelComplete",
                60, GOLD);
    UiLocalButton("NextButton", complete->transform(), At(0.5f, 0, {0, 40}, {520, 170}), "LevelNext",
                  GREEN, On(level, [](game::UiLevelController& l) { l.OnButtonNext(); }));
    complete->gameObject()->SetActive(false);

    // the level menu: the level's name, the hammer life, resume, settings, exit
    Text* name = nullptr;
    Image* menu = MenuPanel(
        "LevelMenu", t, "", &name,
        {{"Resume", "MenuResume", GREEN, On(level, [](game::UiLevelController& l) { l.OnMenuResume(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })},
         {"Exit", "MenuExit", RED, On(level, [](game::UiLevelController& l) { l.OnMenuExitToWorld(); })}},
        960);
    level->menuPanel = menu->gameObject();
    level->textMenuLevelName = name;
    Transform* m = menu->transform();
    UiImage("LifeBack", m, At(0.5f, 1, {0, -160}, {420, 40}), Color(0.05f, 0.05f, 0.08f));
    Image* life = UiImage("Life", m, At(0.5f, 1, {0, -164}, {408, 32}), GREEN);
    life->type = Image::Type::Filled;
    life->fillMethod = Image::FillMethod::Horizontal;
    auto* menuLife = menu->gameObject()->AddComponent<game::UiLifeController>();
    menuLife->imageLife = life;
    level->uiMenuLifeController = menuLife;

    // the key reward: the key grows in, then the coins follow
    Image* reward = Panel("RewardPanel", t, At(0.5f, 0.5f, {0, 380}, {700, 520}), PANEL_SOLID);
    UiLocalText("Title", reward->transform(), At(0.5f, 1, {0, -30}, {660, 90}), "RewardKey", 56, GOLD);
    Image* key = Icon("Key", reward->transform(), At(0.5f, 0, {0, 40}, {340, 340}),
                      "Thumbnails/Medieval/treasures/key", GOLD);
    level->containerRewardKey = key->gameObject();
    key->gameObject()->SetActive(false);
    auto* rewardController = reward->gameObject()->AddComponent<game::UiRewardController>();
    rewardController->uiController = ui;
    auto* animator = reward->gameObject()->AddComponent<Animator>();
    animator->controller(PopAnimation("OnRewardAnimationFinished", 1.2f));
    reward->gameObject()->SetActive(false);
    level->panelReward = reward->gameObject();
}

void BuildWorldAndUniverse(GameObject& root, game::UiController* ui) {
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
    world->textProgress = UiText("Progress", menu->transform(), At(0.5f, 0, {0, 250}, {700, 90}),
                                 "", 56, CREAM);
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
    universe->menuPanel = MenuPanel(
        "UniverseMenu", t, "UniverseMenuTitle", nullptr,
        {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })}},
        640)->gameObject();
    universe->playPanel = MenuPanel(
        "UniversePlayWorld", t, "UniverseMenuTitle", nullptr,
        {{"Play", "Play", GREEN, [] {}},
         {"Cancel", "MenuResume", RED, On(ui, [](game::UiController& u) { u.OnCancel(); })}},
        640)->gameObject();
    ui->uiUniverseController = universe;
}

void BuildSculptorShopAndMachine(GameObject& root, game::UiController* ui) {
    Transform* t = root.transform();
    auto* sculptor = root.AddComponent<game::UiSculptorController>();
    Image* solutions = Panel("SculptorSolutionsPanel", t,
                             Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 440}});
    solutions->gameObject()->SetActive(false);
    sculptor->solutionsPanel = solutions->gameObject();
    Image* progress = Panel("SculptorProgress", t, At(0.5f, 1, {0, -60}, {420, 120}));
    progress->gameObject()->SetActive(false);
    sculptor->progressPanel = progress->gameObject();
    Image* step = Panel("SculptorStepComplete", t,
                        Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 380}});
    UiLocalButton("Next", step->transform(), At(0.5f, 0.5f, {-200, 0}, {360, 160}), "SculptorNext",
                  GREEN, [] {});
    step->gameObject()->SetActive(false);
    sculptor->stepCompletePanel = step->gameObject();
    Button* exit = UiLocalButton("Exit", step->transform(), At(0.5f, 0.5f, {200, 0}, {360, 160}),
                                 "MenuExit", RED, [] {});
    exit->gameObject()->SetActive(false);
    sculptor->exitButton = exit->gameObject();
    sculptor->menuPanel = MenuPanel(
        "SculptorMenu", t, "SculptorMenuTitle", nullptr,
        {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })}},
        640)->gameObject();
    Image* sculptorReward = Panel("SculptorReward", t, At(0.5f, 0.5f, {0, 300}, {520, 220}), PANEL_SOLID);
    Icon("Coin", sculptorReward->transform(), At(0, 0.5f, {40, 0}, {140, 140}), "Ui/coin", GOLD);
    sculptor->textReward = UiText("Amount", sculptorReward->transform(),
                                  At(1, 0.5f, {-40, 0}, {300, 140}), "", 90, GOLD);
    auto* sculptorRewardController = sculptorReward->gameObject()->AddComponent<game::UiRewardController>();
    sculptorRewardController->uiController = ui;
    sculptorReward->gameObject()->AddComponent<Animator>()->controller(
        PopAnimation("OnRewardAnimationFinished", 1.0f));
    sculptorReward->gameObject()->SetActive(false);
    sculptor->rewardPanel = sculptorReward->gameObject();
    ui->uiSculptorController = sculptor;

    auto* shop = root.AddComponent<game::UiShopController>();
    shop->uiController = ui;
    shop->menuPanel = MenuPanel(
        "ShopMenu", t, "ShopMenuTitle", nullptr,
        {{"Resume", "MenuResume", GREEN, On(ui, [](game::UiController& u) { u.OnCancel(); })},
         {"Settings", "MenuSettings", BLUE, On(ui, [](game::UiController& u) { u.OnSettings(); })}},
        640)->gameObject();
    ui->uiShopController = shop;

    auto* machine = root.AddComponent<game::UiBallMachineController>();
    Image* start = Panel("BallMachineStart", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 300}});
    UiLocalButton("Play", start->transform(), At(0.5f, 0.5f, {0, 0}, {620, 170}), "BallMachinePlay",
                  GREEN, [] {});
    start->gameObject()->SetActive(false);
    machine->startRewardPanel = start->gameObject();
    Image* exitPanel = Panel("BallMachineExit", t, Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 300}});
    UiLocalButton("Exit", exitPanel->transform(), At(0.5f, 0.5f, {0, 0}, {520, 170}), "MenuExit",
                  RED, [] {});
    machine->textReward = UiText("Amount", exitPanel->transform(), At(0.5f, 1, {0, 100}, {400, 120}),
                                 "", 90, GOLD);
    exitPanel->gameObject()->SetActive(false);
    machine->exitRewardPanel = exitPanel->gameObject();
    ui->uiBallMachineController = machine;
}

game::UiBallmachineRewardController* GiftBox(GameObject& root, const std::string& name,
                                             const Anchors& a) {
    GameObject* holder = UiObject(name, root.transform(), a);
    auto* controller = holder->AddComponent<game::UiBallmachineRewardController>();
    Image* box = Icon("Box", holder->transform(), Fill(), "Ui/gift", PURPLE);
    box->raycastTarget = true;
    box->gameObject()->SetActive(false);
    controller->giftBox = box->gameObject();
    return controller;
}

void BuildStart(GameObject& root, game::UiController* ui) {
    auto* start = root.AddComponent<game::UiStartController>();
    Image* panel = UiImage("StartPanel", root.transform(), Fill(), Color(0.05f, 0.1f, 0.2f, 0.55f));
    UiText("Title", panel->transform(), At(0.5f, 0.5f, {0, 420}, {1000, 260}), "Rubblex", 180, GOLD);
    UiLocalText("Subtitle", panel->transform(), At(0.5f, 0.5f, {0, 240}, {960, 100}), "StartSubtitle",
                48, CREAM);
    UiLocalButton("Play", panel->transform(), At(0.5f, 0.5f, {0, -200}, {560, 200}), "Play", GREEN,
                  On(start, [](game::UiStartController& s) { s.OnClickPlay(); }));
    panel->gameObject()->SetActive(false);
    start->panelStart = panel->gameObject();
    ui->uiStartController = start;
}

void BuildBubble(GameObject& root, game::UiController* ui) {
    Image* bubble = UiImage("DialogBubble", root.transform(), At(0.5f, 0.5f, {0, 0}, {160, 160}),
                            Color::white());
    bubble->rectTransform()->pivot = {0.5f, -0.4f};
    bubble->raycastTarget = false;
    auto* dialog = bubble->gameObject()->AddComponent<game::DialogBubble>();
    dialog->imageIcon = Icon("Icon", bubble->transform(), Fill(20, 20, 20, 20), "Ui/question", BLUE);
    dialog->iconQuestion = Picture("Ui/question");
    dialog->iconHammer = Picture("Ui/hammer");
    dialog->iconKey = Picture("Thumbnails/Medieval/treasures/key");
    bubble->gameObject()->SetActive(false);
    ui->dialogBubble = dialog;
}

void TutorialPanel(Transform* layer, const std::string& id) {
    Image* panel = Panel("Tutorial" + id, layer, At(0.5f, 0.5f, {0, 0}, {900, 760}), CREAM);
    auto* step = panel->gameObject()->AddComponent<game::TutorialStepController>();
    step->tutorialId = id;
    UiLocalText("Title", panel->transform(), At(0.5f, 1, {0, -40}, {820, 110}),
                "Tutorial" + id + "Title", 66, Color(0.1f, 0.16f, 0.3f));
    Text* text = UiLocalText("Text", panel->transform(), At(0.5f, 0.5f, {0, 40}, {800, 340}),
                             "Tutorial" + id + "Text", 46, Color(0.15f, 0.15f, 0.2f));
    text->lineSpacing = 1.15f;
    UiLocalButton("Ok", panel->transform(), At(0.5f, 0, {0, 50}, {440, 150}), "TutorialOk", GREEN,
                  On(step, [](game::TutorialStepController& s) { s.OnClickFinish(); }));
    panel->gameObject()->SetActive(false);
}

void BuildTutorials(GameObject& root, game::UiController* ui) {
    GameObject* layer = UiObject("TutorialLayer", root.transform(), Fill());
    Image* dim = UiImage("TutorialBackground", layer->transform(), Fill(), Color(0, 0, 0, 0.55f));
    dim->gameObject()->SetActive(false);
    ui->imageTutorialBackground = dim;
    for (const char* id : {"Move", "Break", "SelectSolution", "Sculptor"})
        TutorialPanel(layer->transform(), id);
    ui->transformTutorial = layer->transform();
}

Template KeyHolderTemplate() {
    return {"KeyHolder", [](GameObject& go) {
                go.AddComponent<RectTransform>();
                auto* holder = go.AddComponent<game::KeyHolderController>();
                Image* back = go.AddComponent<Image>();
                back->color = Color(0.05f, 0.05f, 0.1f, 0.6f);
                holder->imageHolder = back;
                holder->imageKey = Icon("Key", go.transform(), Fill(8, 8, 8, 8),
                                        "Thumbnails/Medieval/treasures/key", GOLD);
            }};
}

Template Fade(const char* name, float from, float to) {
    return {name, [from, to](GameObject& go) {
                auto* rect = go.AddComponent<RectTransform>();
                rect->Stretch();
                Image* image = go.AddComponent<Image>();
                image->color = Color(0, 0, 0, from);
                go.AddComponent<framework::MireloAnimationController>();
                auto clip = std::make_shared<AnimationClip>("Fade");
                clip->Alpha("", {{0.0f, from}, {FADE_SECONDS, to}});
                clip->Event(FADE_SECONDS, "OnAnimationFinished");
                auto controller = std::make_shared<AnimatorController>();
                controller->AddState("Fade", clip);
                auto* animator = go.AddComponent<Animator>();
                animator->unscaledTime = true;
                animator->controller(controller);
            }};
}

}  // namespace

Template FadeOutTemplate() {
    return Fade("FadeOut", 0.0f, 1.0f);
}

Template FadeInTemplate() {
    return Fade("FadeIn", 1.0f, 0.0f);
}

Template CommonUiTemplate() {
    return {"CommonUi", [](GameObject& root) {
                root.AddComponent<RectTransform>();
                root.AddComponent<Canvas>();
                auto* ui = root.AddComponent<game::UiController>();
                ui->keyHolderTemplate = KeyHolderTemplate();
                ui->uiItemsController = BuildItems(root, ui);
                BuildLevel(root, ui);
                BuildWorldAndUniverse(root, ui);
                BuildSculptorShopAndMachine(root, ui);
                BuildMenuButton(root, ui);
                BuildStart(root, ui);
                ui->uiGiftBoxStart = GiftBox(root, "GiftBoxStart", At(1, 0, {-60, 420}, {200, 200}));
                ui->uiGiftBoxWorld = GiftBox(root, "GiftBoxWorld", At(1, 1, {-40, -220}, {160, 160}));
                BuildBubble(root, ui);
                BuildTutorials(root, ui);
            }};
}

}  // namespace content
