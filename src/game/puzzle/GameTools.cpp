/*
 * Converts between cube cells and positions, and sets a renderer's material when there is a
 * renderer.
 */
#include "game/puzzle/GameTools.h"

#include "platform/render/MeshRenderer.h"

namespace game {

platform::Vector3 GameTools::IndexToWorld(int x, int y, int z) {
    return {x + 0.5f * CUBE_SIZE, y + 0.5f * CUBE_SIZE, z + 0.5f * CUBE_SIZE};
}

int GameTools::WorldToIndex(float value) {
    int truncated = static_cast<int>(value);  // toward zero
    // Truncation alone would put both 0.5 and -0.5 in cell 0; taking one off sends -0.5 to -1,
    // outside the cube.
    return value < 0.0f ? truncated - 1 : truncated;
}

void GameTools::SetMaterial(platform::MeshRenderer* meshRenderer,
                            std::shared_ptr<platform::Material> material) {
    if (meshRenderer)
        meshRenderer->sharedMaterial(std::move(material));
}

}  // namespace game
