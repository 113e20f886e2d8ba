#pragma once
// A mesh collider: the triangles of a mesh, hit from their front side only (clockwise winding
// seen from the front, as Mesh::RecalculateNormals has it). A hit reports the triangle and the
// mesh's texture coordinate at the hit point, which is how a treasure model's colours are read.
// The triangles are sorted into a tree when the mesh is set or its version changes.
#include <memory>
#include <vector>

#include "platform/mesh/Mesh.h"
#include "platform/physics/Bvh.h"
#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void sharedMesh(std::shared_ptr<Mesh> mesh);
    // Usable triangles of the mesh (those with vertex indices in range and some area).
    size_t triangleCount() const;

  protected:
    Aabb RefreshShape(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal) override;
    bool RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    Vector3 ClosestPointShape(Vector3 position) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
    bool HasShapeSource() const override { return true; }
    bool ShapeSourceChanged() const override;

  private:
    struct Tri {
        Vector3 a, e1, e2;    // local space: corners a, a + e1, a + e2
        uint32_t index;       // triangle number in the mesh
        uint32_t i0, i1, i2;  // vertex indices, for texture coordinates
    };
    void BuildTriangles();

    std::shared_ptr<Mesh> mesh_;
    const Mesh* builtMesh_ = nullptr;
    uint64_t builtVersion_ = 0;
    std::vector<Tri> tris_;
    Bvh tree_;
    Aabb localBounds_;

    Matrix4x4 localToWorld_;
    Matrix4x4 worldToLocal_;
};

}  // namespace platform
