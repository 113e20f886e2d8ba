/*
 * Builds the UI shared by the game scenes entirely in code, as templates whose functions run when
 * an object is made. CommonUiTemplate puts the UiController on the root and passes it to one
 * builder after another; each creates its objects, attaches their controllers and stores the
 * references the UiController needs. Later siblings are drawn over earlier ones, so the order of
 * the builder calls is also the layering. Buttons call back into the controllers, and animation
 * clips report their end through events given by name. The two fade overlays are separate
 * templates made by one helper.
 */
#include "content/ui/CommonUi.h"

#include <memory>

#include "content/ui/CommonUiParts.h"
#include "content/ui/Fonts.h"
#include "framework/app/MireloAnimationController.h"
#include "game/map/DialogBubble.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/shell/BannerInset.h"
#include "game/shell/KeyHolderController.h"
#include "game/shell/TutorialStepController.h"
#include "game/shell/UiBallMachineController.h"
#include "game/shell/UiController.h"
#include "game/shell/UiItemsController.h"
#include "game/shell/UiLevelController.h"
#include "game/shell/UiLifeController.h"
#include "game/shell/UiSculptorController.h"
#include "game/shell/UiShopController.h"
#include "game/shell/UiStartController.h"
#include "game/shell/UiUniverseController.h"
#include "game/shell/UiWorldController.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
using namespace platform;
using namespace look;
using namespace content::ui;

namespace {

// Shows a text's plate only while the text says something (the gift box's countdown is empty
// while the reward is due).
class PlateWhileText : public Component {
  public:
    Ref<Image> plate;
    Ref<Text> text;

  protected:
    // Runs every frame, so the plate follows the text without the text's owner knowing of it. Only
    // the Image is switched, not its object: that object also carries this component and is the
    // parent of the text.
    void LateUpdate() override {
        Image* p = plate.Get();
        Text* t = text.Get();
        if (p && t)
            p->enabled(!t->text.empty());
    }
};

// items bar: hammer life, hammers in stock, coins
game::UiItemsController* BuildItems(GameObject& root, game::UiController* ui) {
    // The bar is laid out by hand from its left edge: the hammer ends at 16 + 96 = 112, the life
    // bar runs from 120 to 370, the plus to 422, the hammer count to 494, the coin from 500 to 580
    // and the coin count from 590 to 700, the bar's full width. Widening one piece means moving
    // everything to its right.
    auto* items = root.AddComponent<game::UiItemsController>();
    items->uiController = ui;
    Image* bar = Panel("ItemsBar", root.transform(), At(0, 1, {40, -60}, {700, 130}));
    items->itemsPanel = bar->gameObject();
    Transform* t = bar->transform();
    Icon("Hammer", t, At(0, 0.5f, {16, 0}, {96, 96}), "Ui/hammer", GOLD);
    UiImage("LifeBack", t, At(0, 0.5f, {120, 0}, {250, 56}), Color(0.05f, 0.05f, 0.08f))
        ->raycastTarget = false;
    // The fill is 12 units smaller than its back in both directions and starts 6 further right,
    // which leaves an even dark rim of 6 units.
    Image* life = UiImage("Life", t, At(0, 0.5f, {126, 0}, {238, 44}), GREEN);
    // A filled image shows a fraction of its width without being resized, so the layout stays put
    // as the life changes.
    life->type = Image::Type::Filled;
    life->fillMethod = Image::FillMethod::Horizontal;
    life->raycastTarget = false;
    // The life controller sits on the bar, while the items controller that refers to it sits on
    // the root.
    auto* lifeController = bar->gameObject()->AddComponent<game::UiLifeController>();
    lifeController->imageLife = life;
    lifeController->plus =
        UiText("Plus", t, At(0, 0.5f, {370, 0}, {52, 80}), "+", 56, Color::white())->gameObject();
    lifeController->textNumHammers =
        Display(UiText("Hammers", t, At(0, 0.5f, {422, 0}, {72, 80}), "3", 56, Color::white()));
    items->uiLifeController = lifeController;
    Icon("Coin", t, At(0, 0.5f, {500, 0}, {80, 80}), "Ui/coin", GOLD);
    items->textNumCoins = Display(UiText("Coins", t, At(0, 0.5f, {590, 0}, {110, 80}), "10", 56,
                                         GOLD, TextAnchor::MiddleLeft));
    return items;
}

void BuildMenuButton(GameObject& root, game::UiController* ui) {
    auto* controller = root.AddComponent<game::UiMenuButtonController>();
    Button* menu = UiButton("MenuButton", root.transform(), At(1, 1, {-40, -60}, {150, 130}), "II",
                            BLUE, On(ui, [](game::UiController& u) { u.OnMenu(); }));
    controller->menuButton = menu->gameObject();
    ui->menuButton = menu->gameObject();
    // The menu button reaches down to 60 + 130 = 190 units below the top, so the tip at 210 hangs
    // 20 units under it.
    Image* tip = Panel("ShopTip", root.transform(), At(1, 1, {-40, -210}, {620, 150}), GOLD);
    UiLocalText("Text", tip->transform(), Fill(20, 10, 20, 10), "ShopTip", 40,
                Color(0.2f, 0.12f, 0.0f));
    // The tip starts hidden; the controller gets the object so that it can be shown later.
    tip->gameObject()->SetActive(false);
    controller->panelShopTip = tip->gameObject();
    ui->uiMenuButtonController = controller;
}

// The daily reward's gift box: lid and bottom over each other, wiggling while "Move" is on, with
// the time left under it.
game::UiBallmachineRewardController* GiftBox(GameObject& root, game::UiController* ui,
                                             const std::string& name, const Anchors& a) {
    // The controller sits on the holder and everything visible sits in Box. Box can be hidden
    // while the holder, and the controller with it, stays active.
    GameObject* holder = UiObject(name, root.transform(), a);
    auto* controller = holder->AddComponent<game::UiBallmachineRewardController>();
    controller->uiController = ui;
    GameObject* box = UiObject("Box", holder->transform(), Fill());
    Image* hit = box->AddComponent<Image>();
    // This image is fully transparent and serves as the tap area: Icon turns raycastTarget off for
    // the two gift pictures and the plate is switched off below, so taps anywhere on the box reach
    // its button.
    hit->color = Color(1, 1, 1, 0);
    box->AddComponent<Button>()->onClick.AddListener(
        On(controller, [](game::UiBallmachineRewardController& c) { c.OnClick(); }));
    controller->imageGiftBottom =
        Icon("Bottom", box->transform(), Fill(), "Ui/gift_bottom", PURPLE);
    controller->imageGiftTop = Icon("Top", box->transform(), Fill(), "Ui/gift_top", PURPLE);
    // the time left on a plate of its own: the map under it may be snow
    Image* timePlate =
        Panel("TimeLeftPlate", box->transform(), At(0.5f, 0, {0, -40}, {320, 70}), PANEL_SOLID);
    timePlate->raycastTarget = false;
    controller->giftTimeLeft =
        Display(UiText("TimeLeft", timePlate->transform(), Fill(6, 0, 6, 0), "", 40, CREAM));
    auto* backing = timePlate->gameObject()->AddComponent<PlateWhileText>();
    backing->plate = timePlate;
    // Reads the reference stored on the controller just above, so the countdown text has to be
    // created first.
    backing->text = controller->giftTimeLeft.Get();
    auto wiggle = std::make_shared<AnimationClip>("Wiggle");
    wiggle->loop = true;
    // One loop lasts 1.2 seconds: the box swings to 9 degrees, over to -9 and back to 0 by 0.48,
    // then rests for the remaining 0.72.
    wiggle->LocalEulerAngles("", {{0.0f, Vector3(0, 0, 0)},
                                  {0.12f, Vector3(0, 0, 9)},
                                  {0.36f, Vector3(0, 0, -9)},
                                  {0.48f, Vector3(0, 0, 0)},
                                  {1.2f, Vector3(0, 0, 0)}});
    auto still = std::make_shared<AnimationClip>("Still");
    // Writes a zero angle, so a box that stops wiggling in mid-swing stands upright again instead
    // of staying tilted.
    still->LocalEulerAngles("", {{0.0f, Vector3(0, 0, 0)}});
    auto states = std::make_shared<AnimatorController>();
    states->AddBool("Move");
    states->AddState("Still", still);
    states->AddState("Wiggle", wiggle);
    // The single bool drives both directions: setting Move starts the wiggle and clearing it leads
    // back to Still.
    states->AddTransition("Still", "Wiggle", {AnimatorCondition::If("Move")});
    states->AddTransition("Wiggle", "Still", {AnimatorCondition::IfNot("Move")});
    auto* animator = box->AddComponent<Animator>();
    // The box is hidden and shown while the game runs; keeping the state means it goes on as it
    // was rather than starting over.
    animator->keepStateOnDisable = true;
    animator->controller(states);
    controller->animatorGift = animator;
    box->SetActive(false);
    return controller;
}

void BuildStart(GameObject& root, game::UiController* ui) {
    auto* start = root.AddComponent<game::UiStartController>();
    // The panel holds the scene's taps with a light veil; the title and tagline stand on a
    // solid band at the top (the map behind may be snow) and play sits at the bottom, so the
    // scene's middle stays in view.
    Image* panel = UiImage("StartPanel", root.transform(), Fill(), Color(0.05f, 0.1f, 0.2f, 0.15f));
    // The band takes no taps itself; the full-screen panel behind it does.
    Image* band = Panel("TitlePlate", panel->transform(), At(0.5f, 1.0f, {0, -250}, {1080, 400}),
                        PANEL_SOLID);
    band->raycastTarget = false;
    Display(UiText("Title", band->transform(), At(0.5f, 0.5f, {0, 50}, {1000, 240}), "Rubblex", 150,
                   GOLD));
    UiLocalText("Subtitle", band->transform(), At(0.5f, 0.5f, {0, -120}, {960, 90}),
                "StartSubtitle", 46, CREAM);
    UiLocalButton("Play", panel->transform(), At(0.5f, 0.0f, {0, 160}, {560, 200}), "Play", GREEN,
                  On(start, [](game::UiStartController& s) { s.OnClickPlay(); }));
    Button* heart =
        UiButton("FeedbackHeart", panel->transform(), At(0, 0, {60, 60}, {150, 150}), "", RED,
                 On(start, [](game::UiStartController& s) { s.OnClickFeedback(); }));
    UiText("Heart", heart->transform(), Fill(), "\u2665", 110, Color::white());
    // The heart stays hidden until something holding start->feedbackHeart activates it. Its symbol
    // is a child text, so it hides along with the button.
    heart->gameObject()->SetActive(false);
    start->feedbackHeart = heart->gameObject();
    // play slides the panel away; the animation's end runs the scene's play action
    auto hide = std::make_shared<AnimationClip>("Hide");
    hide->Alpha("", {{0.0f, 0.15f}, {0.3f, 0.0f}});
    hide->LocalScale("", {{0.0f, Vector3(1, 1, 1)}, {0.3f, Vector3(1.15f, 1.15f, 1)}});
    // The event falls on the last key, when the veil is already fully faded. Its name is a plain
    // string, so renaming the handler means changing it here too.
    hide->Event(0.3f, "OnFinishAnimationHide");
    auto idle = std::make_shared<AnimationClip>("Idle");
    // Idle holds the values that Hide starts from, so the trigger causes no jump. The alpha 0.15
    // also stands in the panel's colour above and in Hide's first key; change all three together.
    idle->Alpha("", {{0.0f, 0.15f}});
    idle->LocalScale("", {{0.0f, Vector3(1, 1, 1)}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Hide");
    controller->AddState("Idle", idle);
    controller->AddState("Hide", hide);
    // There is no transition back: once triggered, the animator does not return to Idle by itself.
    controller->AddTransition("Idle", "Hide", {AnimatorCondition::If("Hide")});
    auto* animator = panel->gameObject()->AddComponent<Animator>();
    // Unscaled time lets the panel slide away even while the game's time is slowed or stopped.
    animator->unscaledTime = true;
    animator->controller(controller);
    start->animatorBackground = animator;
    panel->gameObject()->SetActive(false);
    start->panelStart = panel->gameObject();
    ui->uiStartController = start;
}

// The figure's speech bubble: its picture's tail ends at the bottom, a little left of the middle
// (the shadow takes the right edge), and that tip is the pivot the bubble is held by, over the
// figure's head. The icon sits in the body above the tail.
void BuildBubble(GameObject& root, game::UiController* ui) {
    Image* bubble = Icon("DialogBubble", root.transform(), At(0.5f, 0.5f, {0, 0}, {200, 200}),
                         "Ui/bubble", CREAM);
    // 0.48 of the width of 200 is 96, so the pivot lies 4 units left of the middle, on the bottom
    // edge. A new bubble picture with its tail elsewhere needs a new pivot.
    bubble->rectTransform()->pivot = {0.48f, 0.0f};
    auto* dialog = bubble->gameObject()->AddComponent<game::DialogBubble>();
    dialog->imageIcon =
        Icon("Icon", bubble->transform(), Fill(34, 76, 42, 28), "Ui/question", BLUE);
    // The space for the icon is 200 - 34 - 42 = 124 wide but only 200 - 76 - 28 = 96 high; without
    // preserving the aspect a square picture would be stretched.
    dialog->imageIcon->preserveAspect = true;
    dialog->iconQuestion = Picture("Ui/question");
    dialog->iconHammer = Picture("Ui/hammer");
    dialog->iconKey = Picture("Thumbnails/Medieval/treasures/key");
    bubble->gameObject()->SetActive(false);
    ui->dialogBubble = dialog;
}

// Everything about a step derives from its id: "Move" gives the object "TutorialMove" and the text
// ids "TutorialMoveTitle" and "TutorialMoveText". A new step needs both texts; the button's
// "TutorialOk" is shared by all steps.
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
    // Made before the panels so that it lies behind them and darkens only what is under the layer.
    Image* dim = UiImage("TutorialBackground", layer->transform(), Fill(), Color(0, 0, 0, 0.55f));
    dim->gameObject()->SetActive(false);
    ui->imageTutorialBackground = dim;
    // The panels are children of the layer, each hidden at first; the layer object itself stays
    // active.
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
                // the key's outline shows where a key will go
                Icon("KeyShadow", go.transform(), Fill(8, 8, 8, 8),
                     "Thumbnails/Medieval/treasures/key", GOLD)
                    ->color = Color(0.75f, 0.8f, 0.95f, 0.35f);  // light: it reads on navy
                // Created after the outline and with the same margins, so a shown key covers its
                // outline exactly.
                holder->imageKey = Icon("Key", go.transform(), Fill(8, 8, 8, 8),
                                        "Thumbnails/Medieval/treasures/key", GOLD);
            }};
}

// Both values are captured by copy, because the builder runs long after this call has returned.
Template Fade(const char* name, float from, float to) {
    return {name, [from, to](GameObject& go) {
                auto* rect = go.AddComponent<RectTransform>();
                rect->Stretch();
                Image* image = go.AddComponent<Image>();
                // The image already has the starting alpha before the animator's first step, so a
                // fade-in covers the scene from the start instead of letting it flash up.
                image->color = Color(0, 0, 0, from);
                go.AddComponent<framework::MireloAnimationController>();
                auto clip = std::make_shared<AnimationClip>("Fade");
                clip->Alpha("", {{0.0f, from}, {FADE_SECONDS, to}});
                // The event sits at the very end of the clip, when the alpha has reached its final
                // value.
                clip->Event(FADE_SECONDS, "OnAnimationFinished");
                auto controller = std::make_shared<AnimatorController>();
                controller->AddState("Fade", clip);
                auto* animator = go.AddComponent<Animator>();
                // A fade must also run while game time stands still. With the step limit below,
                // its 0.25 seconds take at least 0.25 / 0.05 = 5 frames.
                animator->unscaledTime = true;
                // A scene's first frame is long (it builds the scene): the fade-in then starts
                // on the frame after it rather than having ended before anything showed.
                animator->maximumDeltaTime = FADE_MAXIMUM_STEP_SECONDS;
                animator->controller(controller);
            }};
}

}  // namespace

// The name speaks of the scene, not of the overlay: the black's alpha rises from 0 to 1 until it
// covers the screen.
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
                // The controller must exist before the builders run, since they store their
                // references in it and bind buttons to it.
                auto* ui = root.AddComponent<game::UiController>();
                root.AddComponent<game::BannerInset>();
                ui->keyHolderTemplate = KeyHolderTemplate();
                ui->uiItemsController = BuildItems(root, ui);
                BuildBubble(root, ui);  // over the map, under every panel
                BuildLevelPanels(root, ui);
                BuildMapPanels(root, ui);
                BuildSculptorPanels(root, ui);
                BuildShopAndMachinePanels(root, ui);
                BuildMenuButton(root, ui);
                BuildStart(root, ui);
                // Built after the start panel, so this box lies over the panel's full-screen veil
                // and can still be tapped. The two boxes are independent, each with its own
                // controller and animator.
                ui->uiGiftBoxStart =
                    GiftBox(root, ui, "GiftBoxStart", At(1, 0, {-160, 420}, {200, 200}));
                ui->uiGiftBoxWorld =
                    GiftBox(root, ui, "GiftBoxWorld", At(1, 1, {-120, -400}, {180, 180}));
                // Last, so the tutorial's dimming and panels cover everything built before, the
                // gift boxes included.
                BuildTutorials(root, ui);
            }};
}

}  // namespace content
