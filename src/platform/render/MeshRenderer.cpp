/*
 * Keeps a mesh renderer known to whatever draws it and answers where its mesh lies in the world.
 * Enabling, disabling and destroying are reported to the voxel grid when the renderer belongs to
 * one; otherwise enabling and disabling go to the render pipeline. Both world bounds queries start
 * from one cached set of local bounds and apply the object's current matrix, so a moving object
 * needs no cache refresh.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/VoxelGridRenderer.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    if (material)
        sharedMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const {
    // With no mesh or no vertices the result is a zero-size box at the object's position.
    if (!mesh_ || mesh_->vertexCount() == 0)
        return {transform()->position(), Vector3::zero()};
    const Bounds& local = localBounds();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 centre = m.MultiplyPoint3x4(local.center);
    // Each world axis gets the local extents through the absolute rotation-and-scale part.
    Vector3 extents;
    // The absolute values keep extents positive under rotation: local extents (1, 2, 3) turned 90
    // degrees about z become (2, 1, 3).
    for (int row = 0; row < 3; ++row) {
        extents[row] = std::fabs(m.m[row][0]) * local.extents.x +
                       std::fabs(m.m[row][1]) * local.extents.y +
                       std::fabs(m.m[row][2]) * local.extents.z;
    }
    return {centre, extents};
}

const Bounds& MeshRenderer::localBounds() const {
    // The version check catches a mesh edited in place, which the pointer comparison alone would
    // miss.
    if (boundsOf_ != mesh_.get() || (mesh_ && boundsVersion_ != mesh_->version())) {
        boundsOf_ = mesh_.get();
        boundsVersion_ = mesh_ ? mesh_->version() : 0;
        localBounds_ = mesh_ ? mesh_->bounds() : Bounds{};
        boundsRadius_ = localBounds_.extents.magnitude();
    }
    return localBounds_;
}

void MeshRenderer::WorldBoundingSphere(Vector3& centre, float& radius) const {
    // Called for its side effect: it refreshes localBounds_ and boundsRadius_, which are read
    // directly below.
    localBounds();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    centre = m.MultiplyPoint3x4(localBounds_.center);
    // The largest axis scale keeps the sphere around a stretched mesh: extents (1, 2, 2) give
    // radius 3, and scales (1, 2, 1) make it 6.
    float scale = std::max(
        {m.GetColumn3(0).magnitude(), m.GetColumn3(1).magnitude(), m.GetColumn3(2).magnitude()});
    radius = boundsRadius_ * scale;
}

// A member of a voxel grid tells the grid instead of the pipeline.
void MeshRenderer::OnEnable() {
    if (grid_)
        grid_->Shown(this, true);
    else
        RenderPipeline::Current().Add(this);
}

void MeshRenderer::OnDisable() {
    // CurrentOrNull lets a renderer be disabled after the engine has gone, when there is no list
    // left to leave.
    if (grid_)
        grid_->Shown(this, false);
    else if (Engine* engine = Engine::CurrentOrNull())
        engine->Service<RenderPipeline>().Remove(this);
}

void MeshRenderer::OnDestroy() {
    if (grid_)
        grid_->Gone(this);
}

}  // namespace platform
