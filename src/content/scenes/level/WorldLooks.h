#pragma once
// What stands around the cube in each world's level scene and in the sculptor's scene: the sky,
// the ground and the pedestal, props built of blocks, and the light, in the world's colours.
#include "platform/math/Color.h"

namespace content {

struct SceneLook {
    platform::Color sky;
    platform::Color ambient;
    platform::Color light;
};

// Builds the surroundings of world `worldIndex` (0 Medieval ... 5 Polar; others get Medieval's)
// and answers the colours the camera and the light take.
SceneLook BuildLevelSurroundings(int worldIndex);
// The sculptor's calm white studio.
SceneLook BuildSculptorSurroundings();

}  // namespace content
