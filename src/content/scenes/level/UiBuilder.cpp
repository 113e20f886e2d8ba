/*
 * Makes the UI objects that the screens are built from, each placed in its parent by an Anchors
 * value. The helpers stack: UiObject creates the object with its rectangle, UiImage and UiText add
 * one component to it, and UiButton puts a click handler and a label on an image.
 */
#include "content/scenes/level/UiBuilder.h"

#include "platform/core/GameObject.h"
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

// Anchors to all four edges, so the size is what the parent's loses and the position shifts the
// middle. Fill(40, 60, 40, 220) gives size (-80, -280) and position (0, -80).
Anchors Fill(float left, float bottom, float right, float top) {
    Anchors a;
    a.min = {0, 0};
    a.max = {1, 1};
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
    // A label takes no pointer hits, so it can't block the button under it.
    t->raycastTarget = false;
    return t;
}

Button* UiButton(const std::string& name, Transform* parent, const Anchors& a,
                 const std::string& label, Color plate, std::function<void()> onClick) {
    Image* image = UiImage(name, parent, a, plate);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    // The font follows the plate's height: 130 gives 54. A stretched rectangle has a negative
    // size, so a labelled button needs a fixed height.
    if (!label.empty())
        UiText("Label", image->transform(), Fill(10, 10, 10, 10), label,
               static_cast<int>(a.size.y * 0.42f), Color::white());
    return button;
}

}  // namespace content
