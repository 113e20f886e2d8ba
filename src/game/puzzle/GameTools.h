#pragma once
// The cube's geometry: cell size and count, and conversions between cells and the cube's space.
#include <memory>

#include "platform/math/Vector3.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

namespace game {

class GameTools {
  public:
    static constexpr int CUBE_COUNT = 10;
    static constexpr float CUBE_SIZE = 1.0f;
    static constexpr float RAY_LENGTH = 11.0f;

    enum class Axis { X = 0, Y = 1, Z = 2 };

    // The centre of cell (x, y, z) in the cube's own space.
    static platform::Vector3 IndexToWorld(int x, int y, int z);
    // The cell index of one coordinate: truncated toward zero, minus one when negative.
    static int WorldToIndex(float value);
    // Gives the renderer exactly one material.
    static void SetMaterial(platform::MeshRenderer* meshRenderer,
                            std::shared_ptr<platform::Material> material);
};

}  // namespace game
