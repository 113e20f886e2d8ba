/*
 * Builds UI elements in code, each a game object with a RectTransform and the component that draws
 * it. The builders stack: UiObject applies the placement, images and texts add their component to
 * it, and buttons put a label over an image. The local variants also attach a TextProvider, which
 * ties the text to an id. Anchors carry the placement throughout: At pins an element to a point,
 * Fill stretches it over its parent.
 */
#include "content/ui/UiBuilder.h"

#include "content/ui/Fonts.h"
#include "content/ui/Look.h"
#include "framework/text/TextProvider.h"
#include "platform/core/GameObject.h"
#include "platform/math/ColorContrast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
using namespace platform;

GameObject* UiObject(const std::string& name, Transform* parent, const Anchors& a) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = a.min;
    rt->anchorMax = a.max;
    rt->pivot = a.pivot;
    rt->anchoredPosition = a.position;
    rt->sizeDelta = a.size;
    return go;
}

Anchors Fill(float left, float bottom, float right, float top) {
    Anchors a;
    a.min = {0, 0};
    a.max = {1, 1};
    // The shift makes unequal margins come out right with a centred pivot: left 20 and right 10
    // give x 5 and a width 30 less than the parent's.
    a.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    a.size = {-(left + right), -(bottom + top)};
    return a;
}

Image* UiImage(const std::string& name, Transform* parent, const Anchors& a, Color color) {
    auto* image = UiObject(name, parent, a)->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* UiText(const std::string& name, Transform* parent, const Anchors& a, const std::string& text,
             int size, Color color, TextAnchor align) {
    auto* t = UiObject(name, parent, a)->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    // Texts let clicks through, so a label does not catch those meant for the button under it.
    t->raycastTarget = false;
    return t;
}

Button* UiButton(const std::string& name, Transform* parent, const Anchors& a,
                 const std::string& label, Color plate, std::function<void()> onClick) {
    Image* image = UiImage(name, parent, a, plate);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    // UiLocalButton passes an empty label and adds its own, so the button does not end up with
    // two.
    if (!label.empty())
        Bold(UiText("Label", image->transform(), Fill(10, 10, 10, 10), label,
                    static_cast<int>(a.size.y * 0.42f), LabelOn(plate)));
    return button;
}

Text* UiLocalText(const std::string& name, Transform* parent, const Anchors& a,
                  const std::string& idText, int size, Color color, TextAnchor align) {
    Text* t = UiText(name, parent, a, "", size, color, align);
    auto* provider = t->gameObject()->AddComponent<framework::TextProvider>();
    provider->idText = idText;
    provider->textComponent = t;
    // Fills the text at once, so it is right before the provider does anything.
    t->text = framework::TextProvider::GetText(idText);
    return t;
}

Button* UiLocalButton(const std::string& name, Transform* parent, const Anchors& a,
                      const std::string& idText, Color plate, std::function<void()> onClick) {
    Button* button = UiButton(name, parent, a, "", plate, std::move(onClick));
    Text* label = UiLocalText("Label", button->transform(), Fill(10, 10, 10, 10), idText,
                              static_cast<int>(a.size.y * 0.38f), LabelOn(plate));
    Bold(label);
    // Translations differ in length: on a button 170 high the label starts at 64 and may shrink to
    // 20.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 20;
    label->resizeTextMaxSize = static_cast<int>(a.size.y * 0.38f);
    return button;
}

// Picks whichever label colour contrasts more with the plate; a tie goes to white.
Color LabelOn(Color plate) {
    return ContrastRatio(Color::white(), plate) >= ContrastRatio(look::DARK_LABEL, plate)
               ? Color::white()
               : look::DARK_LABEL;
}

Text* UiPlateText(const std::string& name, Transform* parent, const Anchors& a,
                  const std::string& idText, int size, Color color) {
    // The plate takes the placement and the text fills it, 20 in from each side. The caller gets
    // the text, so hiding the whole means going to its parent.
    Image* plate = UiImage(name + "Plate", parent, a, look::PANEL_SOLID);
    plate->raycastTarget = false;
    return UiLocalText(name, plate->transform(), Fill(20, 0, 20, 0), idText, size, color);
}

// Anchor and pivot are the same point, so `position` runs from a point of the parent to the same
// point of the element: At(0.5, 1, {0, -20}, ...) puts the top edge 20 below the parent's.
Anchors At(float ax, float ay, Vector2 position, Vector2 size) {
    Anchors a;
    a.min = {ax, ay};
    a.max = {ax, ay};
    a.pivot = {ax, ay};
    a.position = position;
    a.size = size;
    return a;
}

}  // namespace content
