// Developer scene "DevColours": the colour chooser open over a plain screen, with the palette's
// first colours, two of them excluded, and the second one chosen.
#include "content/app/ApplicationObject.h"
#include "content/scenes/screens/ScreenParts.h"
#include "content/ui/CommonUiParts.h"
#include "content/ui/Look.h"
#include "framework/app/InterfaceScene.h"
#include "framework/screens/OverlayChooseColour.h"
#include "framework/screens/OverlayTabController.h"
#include "framework/text/TextProvider.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace content {
using namespace platform;
using namespace content::screens;

namespace {

// Opens the colour chooser as soon as the scene starts. BuildDevColours fills the references after
// adding the component, so they may be read from Start onwards but not while the object is being
// built.
class InterfaceDevColours : public framework::InterfaceScene, public game::ImportsUser {
  public:
    Ref<framework::OverlayChooseColour> chooser;
    Ref<GameObject> background;
    Ref<Text> chosen;

  protected:
    void Start() override {
        std::vector<Color> colours;
        // The swatches are computed: the hue goes once round the wheel in 24 steps, odd indices
        // are paler and every third one is darker. Index 0 gets hue 0, saturation 0.85 and value
        // 0.7; index 5 gets hue 0.208, saturation 0.55 and value 0.95.
        for (int i = 0; i < 24; ++i) {
            float h = i / 24.0f;
            colours.push_back(Color::HSVToRGB(h, i % 2 ? 0.55f : 0.85f, i % 3 ? 0.95f : 0.7f));
        }
        // The indices must stay below the 24 colours made above, and the chosen index 1 is kept
        // out of this list.
        std::vector<Color> excluded{colours[5], colours[17]};
        Ref<Text> label = chosen;
        if (auto* c = chooser.Get())
            c->ShowColorChooser(
                false, colours, nullptr, framework::TextProvider::GetText("ColorChooserTitle"),
                colours[1], [label](Color) {}, &excluded, background.Get(), [label](Color) {});
        // Reported even when the chooser reference is empty, as only the opening depends on it.
        Imports().app.OnSceneStarted(this);
    }
};

// One colour cell. The tappable surface is the root's transparent image; the visible layers on it
// turn raycasts off, so that a tap anywhere in the cell reaches the root, where the toggle sits.
Template SwatchTemplate() {
    return {"Swatch", [](GameObject& go) {
                go.AddComponent<RectTransform>()->sizeDelta = {150, 150};
                auto* item = go.AddComponent<framework::OverlayChooseColorItem>();
                go.AddComponent<Image>()->color = Color(1, 1, 1, 0);  // takes the taps
                Image* border = UiImage("Border", go.transform(), Fill(), Color(0.2f, 0.2f, 0.25f));
                border->raycastTarget = false;
                item->border = border;
                // Laid over the border and inset by 8 on each side, so the border shows as a frame
                // round a 134 unit square.
                Image* colour = UiImage("Colour", go.transform(), Fill(8, 8, 8, 8), Color::white());
                colour->raycastTarget = false;
                item->imageBackground = colour;
                auto* checkmark =
                    UiImage("Check", go.transform(), Fill(50, 50, 50, 50), Color::white());
                checkmark->raycastTarget = false;
                item->imageCheckmark = checkmark;
                auto* toggle = go.AddComponent<Toggle>();
                toggle->graphic = checkmark;
                item->toggle = toggle;
            }};
}

// The grid the swatches are laid in. Its anchors span the parent and its size delta is zero, so it
// takes exactly the parent's size.
Template StockContentTemplate() {
    return {"StockContent", [](GameObject& go) {
                auto* rt = go.AddComponent<RectTransform>();
                rt->anchorMin = {0, 0};
                rt->anchorMax = {1, 1};
                rt->sizeDelta = {0, 0};
                auto* grid = go.AddComponent<GridLayoutGroup>();
                // Matches the size of SwatchTemplate; change both together. In the 940 wide body
                // the padding leaves 880, room for five columns (5 * 150 + 4 * 20 = 830).
                grid->cellSize = {150, 150};
                grid->spacing = {20, 20};
                grid->padding = {30, 30, 30, 30};
                grid->childAlignment = TextAnchor::UpperCenter;
                auto* group = go.AddComponent<ToggleGroup>();
                go.AddComponent<framework::OverlayChooseColorPaletteController>()
                    ->toggleGroupPaletteGrid = group;
            }};
}

// Builds the dimmed backdrop first and the card after it, so the card lies on top, then wires the
// tabs, the chooser and the scene's controller together.
void BuildDevColours() {
    Canvas* canvas = ScreenCanvas();
    Transform* root = canvas->transform();
    auto* controller =
        GameObject::Create("InterfaceDevColours")->AddComponent<InterfaceDevColours>();
    controller->mainCanvas = canvas;
    Image* dim = UiImage("OverlayBackground", root, Fill(), Color(0, 0, 0, 0.5f));
    Image* frame = Card("ColourOverlay", root, At(0.5f, 0.5f, {0, 0}, {980, 1300}));
    auto* tabs = frame->gameObject()->AddComponent<framework::OverlayTabController>();
    // Left empty here: the title's wording is passed in when the chooser is opened.
    Text* title = UiText("Title", frame->transform(), At(0.5f, 1, {0, -70}, {860, 110}), "", 64,
                         look::PURPLE);
    tabs->textTitle = title;
    // below the title: the tab row, and the body under it (the body takes the row's room when
    // the chooser opens without tabs)
    GameObject* area = UiObject("Area", frame->transform(), Fill(20, 200, 20, 170));
    GameObject* header = UiObject("Tabs", area->transform(), At(0.5f, 1, {0, 0}, {860, 90}));
    for (int i = 0; i < 2; ++i) {
        Image* tabImage = UiImage(i == 0 ? "Stock" : "User", header->transform(),
                                  At(i == 0 ? 0.25f : 0.75f, 0.5f, {0, 0}, {400, 90}), look::BLUE);
        auto* tab = tabImage->gameObject()->AddComponent<framework::TabInfo>();
        tab->activeImage = tabImage;
        tab->text = UiLocalText("Label", tabImage->transform(), Fill(),
                                i == 0 ? "ColorStock" : "ColorUser", 44, Color::white());
        // The list keeps the order of the loop: Stock is entry 0 and User is entry 1.
        tabs->tabInfoList.emplace_back(tab);
    }
    tabs->tabHeader = header;
    // The inset of 100 clears the 90 unit tab row and leaves a gap of 10.
    GameObject* body = UiObject("Body", area->transform(), Fill(0, 0, 0, 100));
    tabs->rectTransformBody = body->GetComponent<RectTransform>();
    UiLocalButton("Ok", frame->transform(), At(0.5f, 0, {200, 50}, {380, 130}), "Yes", look::GREEN,
                  ui::On(tabs, [](framework::OverlayTabController& t) { t.OnClickOk(); }));
    UiLocalButton("Cancel", frame->transform(), At(0.5f, 0, {-200, 50}, {380, 130}), "No",
                  look::RED,
                  ui::On(tabs, [](framework::OverlayTabController& t) { t.OnClickBack(); }));
    // Shares the card's object with the tab controller, and builds its content from the two
    // templates set below.
    auto* chooser = frame->gameObject()->AddComponent<framework::OverlayChooseColour>();
    chooser->transformViewport = body->transform();
    chooser->overlayTabController = tabs;
    chooser->colorItemTemplate = SwatchTemplate();
    chooser->stockTabContentTemplate = StockContentTemplate();
    // Start skips the opening if this reference is empty.
    controller->chooser = chooser;
    controller->background = dim->gameObject();
    BindSceneImports();
}

SceneRegistration registration("DevColours", &BuildDevColours);

}  // namespace
}  // namespace content
