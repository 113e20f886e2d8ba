#pragma once
// The pieces the framework's screens share: the screen's canvas over the game's colour, a title,
// a back button, cards, wrapped texts and link-like buttons.
#include <functional>
#include <string>

#include "content/ui/UiBuilder.h"

namespace platform {
class Button;
class Canvas;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace content::screens {

// A camera over the game's colour and a canvas; the canvas is returned.
platform::Canvas* ScreenCanvas();
platform::Text* ScreenTitle(platform::Transform* parent, const std::string& idText);
platform::Button* BackButton(platform::Transform* parent, std::function<void()> onClick);
platform::Image* Card(const std::string& name, platform::Transform* parent, const Anchors& a);
// A text of an id that wraps in its box and shrinks to fit it.
platform::Text* WrappedText(const std::string& name, platform::Transform* parent, const Anchors& a,
                            const std::string& idText, int size, platform::Color color,
                            platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A text of an id that acts as a link.
platform::Button* LinkButton(const std::string& name, platform::Transform* parent, const Anchors& a,
                             const std::string& idText, int size, std::function<void()> onClick);

inline const platform::Color INK{0.12f, 0.14f, 0.22f};
inline const platform::Color LINK{0.08f, 0.42f, 0.72f};

}  // namespace content::screens
