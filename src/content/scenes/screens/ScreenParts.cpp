/*
 * Builds the base of a screen and the parts laid on it. A scene builder calls ScreenCanvas first,
 * because the other helpers attach what they make to a parent transform passed in. Each helper
 * returns the component it made, so that the caller can adjust it or wire it to a controller.
 */
#include "content/scenes/screens/ScreenParts.h"
#include "content/ui/Fonts.h"

#include "content/ui/Look.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::screens {
using namespace platform;

Canvas* ScreenCanvas() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->AddComponent<Camera>()->backgroundColor(look::APP);
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    // the screen's colour behind everything, so that the texts are laid on a known colour
    UiImage("Backdrop", canvasObject->transform(), Fill(), look::APP)->raycastTarget = false;
    return canvas;
}

Text* ScreenTitle(Transform* parent, const std::string& idText) {
    return Display(UiLocalText("Title", parent, At(0.5f, 1, {0, -60}, {680, 150}), idText, 84,
                               Color::white()));
}

Button* BackButton(Transform* parent, std::function<void()> onClick) {
    Button* back = UiButton("Back", parent, At(0, 1, {40, -65}, {140, 140}), "", look::BLUE,
                            std::move(onClick));
    // The arrow is a literal character, not a text id, so it does not change with the language.
    UiText("Arrow", back->transform(), Fill(), "\u2190", 90, Color::white());
    return back;
}

Image* Card(const std::string& name, Transform* parent, const Anchors& a) {
    return UiImage(name, parent, a, look::CREAM);
}

// The given size is the upper limit: best fit may shrink the text to two thirds of it, rounded
// down by integer division. A size of 50 can go down to 33.
Text* WrappedText(const std::string& name, Transform* parent, const Anchors& a,
                  const std::string& idText, int size, Color color, TextAnchor align) {
    Text* text = UiLocalText(name, parent, a, idText, size, color, align);
    text->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = size * 2 / 3;
    text->resizeTextMaxSize = size;
    text->lineSpacing = 1.1f;
    return text;
}

Button* LinkButton(const std::string& name, Transform* parent, const Anchors& a,
                   const std::string& idText, int size, std::function<void()> onClick) {
    // The plate is fully transparent but still gives the button a surface, so the whole box takes
    // the tap and not just the letters.
    Image* plate = UiImage(name, parent, a, Color(1, 1, 1, 0));
    auto* button = plate->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    WrappedText("Label", plate->transform(), Fill(), idText, size, LINK);
    return button;
}

}  // namespace content::screens
