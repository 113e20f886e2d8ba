#pragma once
// The landscape of a world map, made of voxels around the map's paths: ground and hills as a
// height field, water, trees, houses and the world's landmarks, built in chunks along x so the
// camera draws only what it sees.
#include <vector>

#include "game/map/WorldMapFile.h"
#include "platform/core/Transform.h"

namespace content {

// The look of one world: ground, path, hills and water colours, and what grows and stands on it.
enum class WorldTheme { Medieval, Western, Jungle, City, Pirate, Polar };

WorldTheme ThemeOfWorld(int worldIndex);
// Builds the landscape's chunks as children of `parent`; the map's gates and levels stand on
// flat ground at y = 0 and the paths between them are kept clear.
void BuildLandscape(WorldTheme theme, const game::WorldMapData& map, platform::Transform* parent);

}  // namespace content
