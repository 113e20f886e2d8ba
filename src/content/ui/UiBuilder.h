#pragma once
// Small helpers for building UI in scene code: panels, pictures, texts and buttons placed by
// anchors in the canvas's reference units (1080 x 1920).
#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace platform

namespace content {

struct Anchors {
    platform::Vector2 min{0.5f, 0.5f};
    platform::Vector2 max{0.5f, 0.5f};
    platform::Vector2 pivot{0.5f, 0.5f};
    platform::Vector2 position;  // anchored position
    platform::Vector2 size{100, 100};
};

platform::GameObject* UiObject(const std::string& name, platform::Transform* parent,
                               const Anchors& a);
platform::Image* UiImage(const std::string& name, platform::Transform* parent, const Anchors& a,
                         platform::Color color);
platform::Text* UiText(const std::string& name, platform::Transform* parent, const Anchors& a,
                       const std::string& text, int size, platform::Color color,
                       platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A rounded-looking button: a coloured plate with a label.
platform::Button* UiButton(const std::string& name, platform::Transform* parent, const Anchors& a,
                           const std::string& label, platform::Color plate,
                           std::function<void()> onClick);
// Anchors filling the parent with margins.
Anchors Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
// A text that shows the text of `idText` in the current language (and follows a change of it).
platform::Text* UiLocalText(const std::string& name, platform::Transform* parent, const Anchors& a,
                            const std::string& idText, int size, platform::Color color,
                            platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A button whose label is the text of `idText`.
platform::Button* UiLocalButton(const std::string& name, platform::Transform* parent,
                                const Anchors& a, const std::string& idText, platform::Color plate,
                                std::function<void()> onClick);
// The label colour that reads best on a plate: white, or a dark brown on light plates.
platform::Color LabelOn(platform::Color plate);
// A text of `idText` on a plate of its own: text over the 3D scene reads whatever is behind it.
platform::Text* UiPlateText(const std::string& name, platform::Transform* parent, const Anchors& a,
                            const std::string& idText, int size, platform::Color color);
// Anchors centred on the parent's point (ax, ay) with an offset and a size.
Anchors At(float ax, float ay, platform::Vector2 position, platform::Vector2 size);

}  // namespace content
