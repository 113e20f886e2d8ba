#pragma once
// One stone voxel of the cube: breaks with a crash sound and a burst facing the tapped surface.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/physics/RaycastHit.h"

namespace game {

class Voxel : public platform::Component {
  public:
    // The burst shown where the voxel breaks; the voxels of one kind share it, so building a
    // cube copies no template.
    std::shared_ptr<const platform::Template> hitEffect;
    // The voxel's cell in its cube (x * 100 + y * 10 + z), -1 outside a cube.
    int cell = -1;

    void ExplodeVoxel(const platform::RaycastHit& hit);
};

}  // namespace game
