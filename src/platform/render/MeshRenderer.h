#pragma once
// Draws a mesh with the renderer's material at its object's placement. Renderers that share a
// mesh and a texture are drawn together in one instanced batch, whatever their colours.
#include <cstddef>
#include <memory>

#include "platform/mesh/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

class VoxelGridRenderer;

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void mesh(std::shared_ptr<Mesh> value) { mesh_ = std::move(value); }

    // The box around the mesh in world space, its axes the world's.
    Bounds bounds() const;
    // The sphere around the mesh in world space (for culling what the camera cannot see).
    void WorldBoundingSphere(Vector3& centre, float& radius) const;
    // The box around the mesh in its own space (kept until the mesh or its version changes).
    const Bounds& localBounds() const;

    // The voxel grid that draws this renderer, or null when it draws itself.
    VoxelGridRenderer* grid() const { return grid_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class RenderPipeline;
    friend class VoxelGridRenderer;
    std::shared_ptr<Mesh> mesh_;
    size_t slot_ = 0;  // place in the pipeline's list while enabled
    bool listed_ = false;
    VoxelGridRenderer* grid_ = nullptr;
    size_t gridCell_ = 0;
    // The mesh's own box and bounding sphere, kept until the mesh or its version changes. The
    // mesh lives as long as this renderer holds it, so its address stays its own.
    mutable const Mesh* boundsOf_ = nullptr;
    mutable uint64_t boundsVersion_ = 0;
    mutable Bounds localBounds_;
    mutable float boundsRadius_ = 0.0f;
};

}  // namespace platform
