#pragma once
// The intro's stage: a Medieval landscape of the map's kind around the little map (rolling
// hills of grass, oaks and pines off the path, a castle on the far hills), the world's gate, and
// the wizard as one voxel figure with the wand that flies into his hand.
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace content {

// Polylines on the ground (the map's path, the wizard's walk), kept level within a few units.
using Paths = std::vector<std::vector<platform::Vector3>>;
void BuildIntroLandscape(platform::Transform* parent, const Paths& paths);
// The Medieval gate, in the map's colours, standing at `at`.
platform::GameObject* BuildIntroGate(platform::Transform* parent, platform::Vector3 at);

struct Wizard {
    platform::GameObject* figure = nullptr;
    platform::GameObject* wand = nullptr;
    // where the wand's grip goes, from the figure's origin, when he holds it
    platform::Vector3 hand;
};
Wizard BuildWizard(platform::Transform* parent);

}  // namespace content
