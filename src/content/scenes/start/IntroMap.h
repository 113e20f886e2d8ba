#pragma once
// The little map of the first world that the intro and the ending show: a path of level spots,
// each with its treasure on a pedestal, that the wizard's magic turns into stone markers.
#include <memory>
#include <string>
#include <vector>

#include "game/shell/IntroWorldController.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class Mesh;
class Transform;
}  // namespace platform

namespace content {

class IntroMap : public game::IntroWorldController {
  public:
    // one per level spot: the treasure, and the marker put there by the magic (if any)
    std::vector<platform::Ref<platform::GameObject>> treasures;
    std::vector<platform::Ref<platform::GameObject>> markers;

    void ShowAllTreasuresInIntro() override;
    void AllTreasuresToStoneInIntro(const platform::Template& levelMarkerTemplate) override;
};

// A plain coloured block (a cube unless `mesh` is given) placed and sized in its parent.
platform::GameObject* Block(const std::string& name, platform::Transform* parent,
                            platform::Vector3 position, platform::Vector3 scale,
                            platform::Color color, std::shared_ptr<platform::Mesh> mesh = nullptr);
// The level spots from the gate's end towards the camera.
std::vector<platform::Vector3> IntroPath();
// Builds the path and the spots with the first world's treasures (on the intro's landscape);
// returns the map.
IntroMap* BuildIntroMap(platform::Transform* parent);
// A grey stone block that stands for a level whose treasure is stone.
platform::Template StoneMarkerTemplate();
// Lit scene basics: a camera (returned) with a sky behind everything that runs from `zenith` at
// the top of the screen to `horizon` low down, a sun and the ambient light.
platform::GameObject* BuildIntroCameraAndLight(platform::Color zenith = {0.30f, 0.55f, 0.90f},
                                               platform::Color horizon = {0.80f, 0.90f, 0.98f});

}  // namespace content
