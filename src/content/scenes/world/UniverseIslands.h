#pragma once
// The worlds' islands of the universe map, for the scenes that show the universe too (the
// ending).
#include <memory>

#include "content/scenes/world/VoxelShapes.h"

namespace platform {
class GameObject;
class Material;
class Transform;
}  // namespace platform

namespace content {

// World k's island with a few things of its world on it, at its place on the universe map,
// coloured through `atlas` so that one plain material (plaster) can cover it whole; the mesh is
// on its child "Model".
platform::GameObject* UniverseIsland(int k, platform::Transform* parent, ColourAtlas& atlas,
                                     const std::shared_ptr<platform::Material>& material);

// The plaster of the worlds not yet reached: white, a step under full so that the sun's side and
// the shaded corners of the islands' meshes still show on it.
std::shared_ptr<platform::Material> IslandPlaster();

}  // namespace content
