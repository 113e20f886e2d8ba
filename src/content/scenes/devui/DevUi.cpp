// Developer scene "DevUi": the cube grid of "DevCubes" under a UI panel with texts in Latin,
// Cyrillic and Japanese, a button that counts its taps and a toggle, so the UI toolkit, its
// fonts and its events can be looked at over a 3D scene.
#include <string>

#include "content/scenes/dev/DevScenes.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"

namespace content {
namespace {

using namespace platform;

// Sets all five layout values at once. With equal anchors `size` is the object's own size; with
// spread anchors it is added to the span between them, so -80 on a full-width panel leaves 40
// units free on each side. The object must already have a RectTransform, as the result of
// GetComponent is used unchecked.
RectTransform* Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                     Vector2 size, Vector2 position) {
    auto* rt = go->GetComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return rt;
}

// Stretches the text over its parent, which centres a caption on its button. Under the panel the
// layout group takes over the placing. The text ignores raycasts, so a tap on it reaches the
// button or toggle behind.
Text* Label(const std::string& name, Transform* parent, const std::string& s, int size,
            TextAnchor align) {
    GameObject* go = CreateUiObject(name, parent);
    go->GetComponent<RectTransform>()->Stretch();
    auto* t = go->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

void BuildDevUi() {
    BuildDevCubes();

    GameObject* canvasObject = CreateUiObject("Canvas");
    canvasObject->AddComponent<Canvas>();

    GameObject* panel = CreateUiObject("Panel", canvasObject->transform());
    // Hangs from the top edge by its top middle, 60 units down. The height of 0 is only a start:
    // the size fitter below sets it from the content.
    Place(panel, {0, 1}, {1, 1}, {0.5f, 1}, {-80, 0}, {0, -60});
    panel->AddComponent<Image>()->color = {0.08f, 0.10f, 0.16f, 0.82f};
    auto* layout = panel->AddComponent<VerticalLayoutGroup>();
    layout->padding = {40, 40, 30, 30};
    layout->spacing = 24;
    layout->childControlHeight = true;  // each text as tall as its wrapped lines
    panel->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;

    const char* lines[] = {"Rubblex — <color=aqua>Hammer</color> time!",
                           "Привет, мир! Молоток и монеты",
                           "こんにちは、世界。ハンマーで石を割ろう"};
    for (const char* line : lines)
        Label("Text", panel->transform(), line, 56, TextAnchor::MiddleLeft);

    GameObject* controls = CreateUiObject("Controls", panel->transform());
    // The children here are placed by anchors and so report no height to the layout group. The
    // fixed 180 leaves 15 units above and below the 150-unit button.
    controls->AddComponent<LayoutElement>()->preferredHeight = 180;

    GameObject* buttonObject = CreateUiObject("Button", controls->transform());
    Place(buttonObject, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {440, 150}, {0, 0});
    buttonObject->AddComponent<Image>()->color = {0.95f, 0.62f, 0.12f, 1};
    auto* button = buttonObject->AddComponent<Button>();
    Text* caption =
        Label("Caption", buttonObject->transform(), "Tap me: 0", 56, TextAnchor::MiddleCenter);
    caption->color = {0.1f, 0.08f, 0.05f, 1};
    Ref<Text> captionRef = caption;
    // The count must outlive this function, so the listener shares ownership of it; a captured
    // reference to a local would dangle. The increment comes before the text is made, so the first
    // tap shows 1.
    auto taps = std::make_shared<int>(0);
    button->onClick.AddListener([captionRef, taps] {
        // The caption can be destroyed before the button's listener goes, so the reference is
        // tested at each tap.
        if (captionRef)
            captionRef->text = "Tap me: " + std::to_string(++*taps);
    });

    GameObject* toggleObject = CreateUiObject("Toggle", controls->transform());
    // Anchor and pivot are both at the right middle, so the row keeps to the right edge of the
    // controls whatever their width.
    Place(toggleObject, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {440, 150}, {0, 0});
    Image* box = nullptr;
    {
        GameObject* boxObject = CreateUiObject("Box", toggleObject->transform());
        Place(boxObject, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {110, 110}, {0, 0});
        box = boxObject->AddComponent<Image>();
        box->color = {0.85f, 0.88f, 0.95f, 1};
    }
    // Parented to the box, not to the row, so it stays centred there: 70 units within 110 leave a
    // rim of 20.
    GameObject* checkObject = CreateUiObject("Checkmark", box->transform());
    Place(checkObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 70}, {0, 0});
    auto* check = checkObject->AddComponent<Image>();
    check->color = {0.15f, 0.65f, 0.25f, 1};
    check->raycastTarget = false;
    Label("Label", toggleObject->transform(), "      Звук / 音", 52, TextAnchor::MiddleCenter)
        ->color = Color::white();
    auto* toggle = toggleObject->AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    // Sets the starting state without raising the change event. It comes after `graphic` is
    // assigned, so the toggle already knows its checkmark.
    toggle->SetIsOnWithoutNotify(true);
    // the whole toggle row catches taps, not only the box
    toggleObject->AddComponent<Image>()->color = Color::clear();
}

// The constructor of the object below runs during static initialisation and registers the builder
// under the scene's name; nothing is built until the scene is asked for.
struct Registration {
    Registration() { SceneManager::RegisterScene("DevUi", &BuildDevUi); }
} registration;

}  // namespace
}  // namespace content
