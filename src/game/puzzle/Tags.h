#pragma once
// The object tags that tell stone voxels, the treasure and reward coins apart.
namespace game {

struct Tags {
    static constexpr const char* TREASURE = "Treasure";
    static constexpr const char* VOXEL = "Voxel";
    static constexpr const char* COIN = "Coin";
};

}  // namespace game
