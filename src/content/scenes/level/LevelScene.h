#pragma once
// The level scene's builder, shared by the level scenes of every world.
namespace content {

void BuildLevelScene(int worldIndex);

}  // namespace content
