#pragma once
// Base of the components that put something on screen: a material (shared, or this renderer's
// own copy once it asks to change it) and the visibility switch. Visible = enabled and its
// object active in the hierarchy.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer : public Component {
  public:
    // The material this renderer shares with others; never null (a white lit one by default).
    const std::shared_ptr<Material>& sharedMaterial() const;
    void sharedMaterial(std::shared_ptr<Material> value);
    // This renderer's own material: the first call copies the shared one, so changes stay here.
    Material* material();
    void material(std::shared_ptr<Material> value) { sharedMaterial(std::move(value)); }

    bool isVisible() const { return isActiveAndEnabled(); }

  private:
    mutable std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace platform
