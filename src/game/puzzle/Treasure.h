/*
 * Holds the two materials that a hit swaps between and the renderer that shows them. OnSculptorHit
 * starts the private Flash routine only while EnableFlash is on.
 */
#pragma once
// The sculptor's treasure model: flashes in the hit colour when tapped.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

namespace game {

class Treasure : public platform::Component {
  public:
    std::shared_ptr<platform::Material> materialPlaster;
    std::shared_ptr<platform::Material> materialPlasterHit;
    // A reference, not ownership: the renderer belongs to the model, while the materials are
    // shared.
    platform::Ref<platform::MeshRenderer> meshRenderer;

    bool EnableFlash() const { return enableFlash; }
    void EnableFlash(bool value) { enableFlash = value; }

    void InitializeSculptorTreasure(std::shared_ptr<platform::Material> plaster,
                                    std::shared_ptr<platform::Material> plasterHit,
                                    platform::MeshRenderer* renderer);
    void OnSculptorHit();

  private:
    platform::Routine Flash();
    // Off by default, so hits show nothing until EnableFlash(true) is called.
    bool enableFlash = false;
};

}  // namespace game
