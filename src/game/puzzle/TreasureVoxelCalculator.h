#pragma once
// Places a treasure model into a cube, and (as a content step) derives a treasure matrix from a
// model standing in the cube by casting axis-aligned rays from all six sides and reading the
// palette colour under each hit.
#include <memory>

#include "game/puzzle/GameTools.h"
#include "game/puzzle/Palette.h"
#include "game/puzzle/TreasureMatrix.h"
#include "platform/core/Template.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {

class TreasureVoxelCalculator {
  public:
    // A copy of the model under `container` (keeping the template's local placement), scaled by
    // `zoomFactor`, tagged "Treasure", with a mesh collider on its mesh.
    platform::GameObject* CreateTreasure(const platform::Template& treasureTemplate,
                                         platform::Transform* container, float zoomFactor);
    // The model must stand at (5, 0, 5) in world space, unturned, scale 1; nothing else with a
    // collider may lie in the cube. Throws (std::runtime_error or MatrixRangeError) when a hit has
    // no readable texture or the model reaches outside the cube.
    std::unique_ptr<TreasureMatrix> CalculateTreasureMatrix(const Palette& palette);
    void RayAll(TreasureMatrix& treasureMatrix, const Palette& palette, GameTools::Axis axis, int x,
                int y, int z, bool forward);
    static platform::Ray GetRay(GameTools::Axis axis, int x, int y, int z, bool forward);
    void GetHitInformation(const platform::RaycastHit& raycastHit, const Palette& palette,
                           int& colorIndex, platform::Vector3& coords);
    // Drawing aids of an editor view; this engine has none, so they draw nothing.
    void DebugRay(const platform::Ray&, GameTools::Axis, bool) {}
    void DebugDrawCube(platform::Vector3, float, platform::Color, float) {}
};

}  // namespace game
