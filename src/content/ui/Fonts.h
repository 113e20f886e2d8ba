#pragma once
// The game's faces: the pixel display face for titles and numbers (Press Start 2P, bundled in
// assets/Fonts under its licence; what it lacks comes from the bold system chain), and the bold
// system chain for button labels.
#include <memory>

namespace platform {
class Font;
class Text;
}  // namespace platform

namespace content {

// The display face chain, loaded once per run and resource root.
std::shared_ptr<platform::Font> DisplayFont();
// Sets a title or a number in the display face, shrinking it to fit its rectangle (the pixel
// face is wide).
platform::Text* Display(platform::Text* text);
// Sets a text in the bold weight.
platform::Text* Bold(platform::Text* text);

}  // namespace content
