#pragma once
// The voxel scenes' builders: a level scene for each world, and the stage they share with the
// sculptor's scene (the orbit camera, the light, the cube's frame, the puzzle and the common UI).
#include "content/scenes/level/WorldLooks.h"
#include "platform/core/Template.h"

namespace platform {
class Canvas;
}

namespace game {
class UiController;
class VoxelDestructionController;
}  // namespace game

namespace content {

struct VoxelStage {
    game::VoxelDestructionController* puzzle = nullptr;
    game::UiController* ui = nullptr;
    platform::Canvas* canvas = nullptr;
};

// The stage around `voxelTemplate`'s cube, lit and coloured by `look`.
VoxelStage BuildVoxelStage(const SceneLook& look, const platform::Template& voxelTemplate);
void BuildLevelScene(int worldIndex);

}  // namespace content
