// The about screen ("About"): the information blocks in a scrolling list, and the overlay that
// shows a block's details (the licence texts).
#include "content/scenes/screens/ScreenParts.h"
#include "content/ui/CommonUiParts.h"
#include "content/ui/Look.h"
#include "framework/app/Scenes.h"
#include "framework/screens/InterfaceAbout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace content {
using namespace platform;
using namespace content::screens;

namespace {

// A scroll view filling `a`, whose content stacks its children; the content is returned.
RectTransform* ScrollList(const std::string& name, Transform* parent, const Anchors& a,
                          ScrollRect** scrollOut, RectTransform** viewportOut) {
    // The view is the fixed window that clips and takes the drags; the content inside it is the
    // part that moves. Callers put their items into the returned content, not into the view.
    GameObject* view = UiObject(name, parent, a);
    view->AddComponent<Image>()->color = Color(1, 1, 1, 0.001f);  // takes the drags
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UiObject("Content", view->transform(), Anchors{});
    auto* rt = content->GetComponent<RectTransform>();
    // Tied to the window's top edge over its full width, with the pivot on the top too, so when
    // the content gets taller it grows downwards and the first item stays in place.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    // The layout sets each child's height and stacks them; the fitter below then makes the content
    // as tall as the stack. Without the pair the content would keep its height of 0 and there
    // would be nothing to scroll.
    layout->childControlHeight = true;
    layout->spacing = 28;
    layout->padding = {30, 30, 20, 40};
    content->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rt;
    scroll->viewport = view->GetComponent<RectTransform>();
    // Both outputs are optional: the block list asks only for the viewport, the details text only
    // for the scroll view.
    if (scrollOut)
        *scrollOut = scroll;
    if (viewportOut)
        *viewportOut = view->GetComponent<RectTransform>();
    return rt;
}

// The recipe for one block: a text that is its own button. The text is also handed to the block's
// controller, and a click goes to that controller.
Template AboutBlockTemplate() {
    return {"AboutBlock", [](GameObject& go) {
                go.AddComponent<RectTransform>();
                auto* text = go.AddComponent<Text>();
                text->fontSize = 40;
                text->color = look::CREAM;
                text->alignment = TextAnchor::UpperLeft;
                text->lineSpacing = 1.1f;
                auto* controller = go.AddComponent<framework::AboutBlockController>();
                controller->text = text;
                go.AddComponent<Button>()->onClick.AddListener(
                    ui::On(controller, [](framework::AboutBlockController& c) { c.OnClick(); }));
            }};
}

void BuildAboutScene() {
    Canvas* canvas = ScreenCanvas();
    Transform* root = canvas->transform();
    auto* controller =
        GameObject::Create("InterfaceAbout")->AddComponent<framework::InterfaceAbout>();
    controller->mainCanvas = canvas;
    // The manager lives on the controller's object. It is made before the UI, as the parts below
    // are wired into it one by one: content, template, details text, scroll view, close button and
    // overlay.
    auto* blocks = controller->gameObject()->AddComponent<framework::AboutBlockManager>();
    controller->aboutBlockManager = blocks;
    ScreenTitle(root, "AboutTitle");
    BackButton(root, ui::On(controller, [](framework::InterfaceAbout& a) { a.OnClickBack(); }));

    // dark, so that the links' colour reads well
    Image* card = UiImage("Card", root, Fill(40, 60, 40, 220), look::PANEL_SOLID);
    RectTransform* viewport = nullptr;
    blocks->content =
        ScrollList("Blocks", card->transform(), Fill(0, 10, 0, 10), nullptr, &viewport)
            ->transform();
    controller->viewport = viewport;
    blocks->aboutBlockTemplate = AboutBlockTemplate();

    // the details overlay: the text in its own scroll view, and a close button
    Image* overlay = UiImage("DetailsOverlay", root, Fill(), Color(0, 0, 0, 0.6f));
    Image* details = Card("Details", overlay->transform(), Fill(50, 80, 50, 120));
    ScrollRect* scroll = nullptr;
    // The 200 units left free at the bottom of the card are for the Close button, so long text
    // scrolls above it instead of running under it.
    RectTransform* content =
        ScrollList("Text", details->transform(), Fill(0, 200, 0, 20), &scroll, nullptr);
    // Default anchors are enough here, since the content's layout group places the text and sets
    // its height.
    auto* text = UiObject("Details", content->transform(), Anchors{})->AddComponent<Text>();
    text->fontSize = 30;
    text->color = INK;
    text->alignment = TextAnchor::UpperLeft;
    blocks->textDetails = text;
    blocks->scrollRectDetails = scroll;
    blocks->buttonCloseDetails = UiLocalButton(
        "Close", details->transform(), At(0.5f, 0, {0, 40}, {500, 130}), "Close", look::BLUE,
        ui::On(blocks, [](framework::AboutBlockManager& b) { b.CloseDetailsOverlay(); }));
    blocks->detailsOverlay = overlay->gameObject();
    // The overlay starts hidden. It is switched off only once built, and the manager holds its
    // object, so it can be reached while inactive.
    overlay->gameObject()->SetActive(false);
}

// Ties the scene's name to its builder during static initialisation; nothing else here refers to
// the builder.
SceneRegistration registration(framework::Scenes::ABOUT, &BuildAboutScene);

}  // namespace
}  // namespace content
