#pragma once
// The common UI that every game scene carries, built as one object template: the items bar, the
// menu button and shop tip, every scene kind's panels (level, world, universe, sculptor, shop,
// ball machine), the start panel, the two gift boxes, the speech bubble, the reward displays and
// the tutorial layer. Its root carries the UiController; the scene wires its own references.
#include "platform/core/Template.h"

namespace game {
class UiController;
}

namespace content {

platform::Template CommonUiTemplate();

// The overlays of the scene fades: full-screen black that fades in (out of the old scene) or
// away (into the new one), reporting their end.
platform::Template FadeOutTemplate();
platform::Template FadeInTemplate();
inline constexpr float FADE_SECONDS = 0.25f;
// The most a fade moves on in one frame: frames of 20 per second and more are not slowed.
inline constexpr float FADE_MAXIMUM_STEP_SECONDS = 0.05f;

}  // namespace content
