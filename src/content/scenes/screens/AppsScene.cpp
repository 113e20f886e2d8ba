// The other-apps screen ("Apps"): the maker's catalogue in a scrolling list of headings and app
// rows (icon, name, one-line description).
#include "content/scenes/screens/ScreenParts.h"
#include "content/ui/CommonUiParts.h"
#include "content/ui/Look.h"
#include "framework/app/Scenes.h"
#include "framework/screens/InterfaceApps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace content {
using namespace platform;
using namespace content::screens;

namespace {

// Pairs a template name with a function that dresses an empty object as an app row. The parts go
// into the row's SlotAppController as they are made; name and description start as empty texts and
// the icon has no picture yet, so the template itself holds no data of an app.
Template SlotAppTemplate() {
    return {"SlotApp", [](GameObject& go) {
                go.AddComponent<RectTransform>()->sizeDelta = {900, 200};
                // Repeats the 200 of sizeDelta because the list's VerticalLayoutGroup controls
                // child heights and asks the LayoutElement for them; change both together.
                go.AddComponent<LayoutElement>()->preferredHeight = 200;
                Image* back = go.AddComponent<Image>();
                back->color = Color(1, 1, 1, 0.7f);
                auto* slot = go.AddComponent<framework::SlotAppController>();
                slot->button = go.AddComponent<Button>();
                Image* icon = UiImage("Icon", go.transform(), At(0, 0.5f, {20, 0}, {170, 170}),
                                      Color::white());
                icon->preserveAspect = true;
                // Taps are left to the row's own Image, which sits on the same object as the
                // Button.
                icon->raycastTarget = false;
                slot->imageIcon = icon;
                slot->textName = UiText("Name", go.transform(), At(0, 1, {220, -20}, {640, 70}), "",
                                        50, INK, TextAnchor::MiddleLeft);
                Text* description =
                    UiText("Description", go.transform(), At(0, 0, {220, 20}, {640, 90}), "", 34,
                           Color(0.3f, 0.3f, 0.38f), TextAnchor::UpperLeft);
                // A long description shrinks from 34 down to 22 to stay in its box.
                description->resizeTextForBestFit = true;
                description->resizeTextMinSize = 22;
                description->resizeTextMaxSize = 34;
                slot->textDescription = description;
            }};
}

// The heading row works like the app row but has no Button, and its text ignores raycasts, so a
// heading does not react to taps.
Template SlotTextTemplate() {
    return {"SlotText", [](GameObject& go) {
                go.AddComponent<RectTransform>()->sizeDelta = {900, 110};
                go.AddComponent<LayoutElement>()->preferredHeight = 110;
                auto* text = go.AddComponent<Text>();
                text->fontSize = 54;
                text->color = look::PURPLE;
                text->alignment = TextAnchor::LowerLeft;
                text->raycastTarget = false;
                go.AddComponent<framework::SlotTextController>()->text = text;
            }};
}

// Builds the fixed frame and hands InterfaceApps what it needs for the rows: the content
// transform, the viewport, two templates and the icons. No row is created here.
void BuildAppsScene() {
    Canvas* canvas = ScreenCanvas();
    Transform* root = canvas->transform();
    auto* controller =
        GameObject::Create("InterfaceApps")->AddComponent<framework::InterfaceApps>();
    controller->mainCanvas = canvas;
    ScreenTitle(root, "AppsTitle");
    BackButton(root, ui::On(controller, [](framework::InterfaceApps& a) { a.ClickBack(); }));
    Image* card = Card("Card", root, Fill(40, 60, 40, 220));
    GameObject* view = UiObject("Viewport", card->transform(), Fill(0, 10, 0, 10));
    // Nearly invisible, yet it gives the viewport a graphic that drags can land on between the
    // rows.
    view->AddComponent<Image>()->color = Color(1, 1, 1, 0.001f);
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UiObject("Content", view->transform(), Anchors{});
    auto* rt = content->GetComponent<RectTransform>();
    // Anchored along the viewport's top edge, the content takes the viewport's width, and the top
    // pivot keeps its upper edge in place when its height changes. So sizeDelta means no extra
    // width and a height of 1500.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 1500};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->childControlHeight = true;
    layout->spacing = 20;
    layout->padding = {30, 30, 10, 30};
    scroll->content = rt;
    controller->content = content->transform();
    controller->rectTransformViewport = view->GetComponent<RectTransform>();
    controller->slotAppTemplate = SlotAppTemplate();
    controller->slotTextTemplate = SlotTextTemplate();
    // Pictures are pushed in id order, so an app's id is also its index in icons.
    for (int id = 0; id < framework::AppInfo::NUM_APPS; ++id)
        controller->icons.push_back(ui::Picture(framework::AppInfo::IconPath(id)));
}

SceneRegistration registration(framework::Scenes::APPS, &BuildAppsScene);

}  // namespace
}  // namespace content
