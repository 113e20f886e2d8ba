#pragma once
// Draws the particle system of its object: each frame after the updates it rebuilds a mesh of
// camera-facing quads and hands it to a mesh renderer on the same object, with an unlit
// transparent material (vertex colours carry each particle's colour and alpha).
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"

namespace platform {

class MeshRenderer;
class ParticleSystem;
class Transform;

class ParticleSystemRenderer : public Component {
  public:
    // The quads face this transform; none: the main camera.
    Transform* viewer() const { return viewer_.Get(); }
    void viewer(Transform* value) { viewer_ = value; }
    // The material the quads are drawn with (by default unlit, transparent, white, with a soft
    // disc as its texture, so particles are round; a texture of its own gives them a shape).
    const std::shared_ptr<Material>& material() const { return material_; }
    void material(std::shared_ptr<Material> value);
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    // Rebuilds the mesh now (LateUpdate calls it).
    void Rebuild();

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    Ref<Transform> viewer_;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    MeshRenderer* renderer_ = nullptr;
};

}  // namespace platform
