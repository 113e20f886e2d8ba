#pragma once
// The level scene's own assets, built in code: the stone voxel, its burst, the puzzle's end
// explosion and the solution button.
#include "platform/core/Template.h"

namespace content {

// One stone voxel: a unit cube standing on its cell's floor, warm grey stone, tag "Voxel", a box
// collider, the burst as its hit effect.
platform::Template StoneVoxelTemplate();
// Stone chips flying off a broken voxel.
platform::Template StoneBurstTemplate();
// The burst of colour when a puzzle ends (an object that is switched on).
platform::Template SolutionExplosionTemplate();
// One solution picture on a white plate, pressed to pick it.
platform::Template SolutionButtonTemplate();

}  // namespace content
