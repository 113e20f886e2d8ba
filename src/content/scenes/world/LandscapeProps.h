#pragma once
// The things that stand on the map landscapes, as voxels of one unit placed with their foot at
// (x, y, z): y is the ground's top. `h` varies size and colour.
#include <cstdint>

#include "content/scenes/world/VoxelShapes.h"

namespace content {

// growing things
void Oak(VoxelSet& v, int x, int y, int z, uint32_t h);
void Pine(VoxelSet& v, int x, int y, int z, uint32_t h);
void JungleTree(VoxelSet& v, int x, int y, int z, uint32_t h);
void Palm(VoxelSet& v, int x, int y, int z, uint32_t h);
void Cactus(VoxelSet& v, int x, int y, int z, uint32_t h);
void Bush(VoxelSet& v, int x, int y, int z, uint32_t h, platform::Color32 colour);
void Flowers(VoxelSet& v, int x, int y, int z, uint32_t h);
void Rock(VoxelSet& v, int x, int y, int z, uint32_t h);

// built things
void House(VoxelSet& v, int x, int y, int z, uint32_t h);
void WindMill(VoxelSet& v, int x, int y, int z);
void Castle(VoxelSet& v, int x, int y, int z);
void Saloon(VoxelSet& v, int x, int y, int z, uint32_t h);
void Temple(VoxelSet& v, int x, int y, int z);
void Building(VoxelSet& v, int x, int y, int z, uint32_t h);
void LampPost(VoxelSet& v, int x, int y, int z);
void Car(VoxelSet& v, int x, int y, int z, uint32_t h);
void Ship(VoxelSet& v, int x, int y, int z);
void Fort(VoxelSet& v, int x, int y, int z);
void Igloo(VoxelSet& v, int x, int y, int z);
void Snowman(VoxelSet& v, int x, int y, int z);

}  // namespace content
