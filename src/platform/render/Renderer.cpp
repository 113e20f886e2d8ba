/*
 * Resolves the material on demand: an unset pointer reads as one default shared by all renderers,
 * and asking for an own material swaps in a copy.
 */
#include "platform/render/Renderer.h"

namespace platform {
namespace {
const std::shared_ptr<Material>& DefaultMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>();
    return material;
}
}  // namespace

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    return sharedMaterial_ ? sharedMaterial_ : DefaultMaterial();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> value) {
    sharedMaterial_ = std::move(value);
    // The new material may have other users, so the next material() call copies again.
    ownsMaterial_ = false;
}

Material* Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = std::make_shared<Material>(*sharedMaterial());
        ownsMaterial_ = true;
    }
    return sharedMaterial_.get();
}

}  // namespace platform
