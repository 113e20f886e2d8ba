/*
 * Swaps the model's material for a short time on a hit. InitializeSculptorTreasure supplies both
 * materials and the renderer and has to run before the first flash.
 */
#include "game/puzzle/Treasure.h"

#include "game/puzzle/GameTools.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void Treasure::InitializeSculptorTreasure(std::shared_ptr<platform::Material> plaster,
                                          std::shared_ptr<platform::Material> plasterHit,
                                          platform::MeshRenderer* renderer) {
    materialPlaster = std::move(plaster);
    materialPlasterHit = std::move(plasterHit);
    meshRenderer = renderer;
}

void Treasure::OnSculptorHit() {
    if (enableFlash)
        StartRoutine(Flash());
}

platform::Routine Treasure::Flash() {
    GameTools::SetMaterial(meshRenderer.Get(), materialPlasterHit);
    // The routine is suspended here for 0.15 seconds while the game runs on, then puts the plaster
    // back.
    co_await platform::WaitForSeconds(0.15f);
    GameTools::SetMaterial(meshRenderer.Get(), materialPlaster);
}

}  // namespace game
