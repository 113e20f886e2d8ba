/*
 * Makes a triangle mesh answer ray, nearest-point and sphere queries. BuildTriangles turns the
 * mesh into local-space triangles and a tree over their boxes, and RefreshShape repeats that only
 * when the mesh or its version changes; a move merely replaces the two matrices. Rays are taken
 * into local space to meet the tree, while distances to a point are measured on triangles brought
 * into world space. The queries read these cached triangles and matrices, so Sync must have run
 * before them.
 */
#include "platform/physics/MeshCollider.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/physics/Geometry.h"

namespace platform {

void MeshCollider::sharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

size_t MeshCollider::triangleCount() const {
    Sync();
    return tris_.size();
}

bool MeshCollider::ShapeSourceChanged() const {
    // Both checks are needed: another mesh may carry the same version number, and the same mesh
    // may have been edited in place.
    return mesh_.get() != builtMesh_ || (mesh_ && mesh_->version() != builtVersion_);
}

void MeshCollider::BuildTriangles() {
    tris_.clear();
    tree_.Clear();
    localBounds_ = Aabb{};
    // Recorded before the early return, so that having no mesh also counts as built and is not
    // reported as a change on each query.
    builtMesh_ = mesh_.get();
    builtVersion_ = mesh_ ? mesh_->version() : 0;
    if (!mesh_)
        return;
    const auto& v = mesh_->vertices;
    const auto& t = mesh_->triangles;
    size_t bad = 0;
    std::vector<Aabb> boxes;
    // Stops before an incomplete last group: 7 indices give triangles at k = 0 and k = 3 and leave
    // one stray.
    for (size_t k = 0; k + 2 < t.size(); k += 3) {
        uint32_t i0 = t[k], i1 = t[k + 1], i2 = t[k + 2];
        if (i0 >= v.size() || i1 >= v.size() || i2 >= v.size()) {
            ++bad;
            continue;
        }
        // k / 3 is the triangle's place in the mesh, which differs from its place in tris_ once
        // one is left out. If triangle 1 is skipped, tris_[1] carries index 2, and ray hits report
        // that 2.
        Tri tri{v[i0], v[i1] - v[i0], v[i2] - v[i0], static_cast<uint32_t>(k / 3), i0, i1, i2};
        if (Vector3::Cross(tri.e1, tri.e2).sqrMagnitude() == 0.0f)
            continue;  // no area, no hit
        Aabb box;
        box.Encapsulate(v[i0]);
        box.Encapsulate(v[i1]);
        box.Encapsulate(v[i2]);
        localBounds_.Encapsulate(box);
        // Pushed in step with tris_, because the tree hands back box numbers that the queries use
        // as indices into tris_.
        boxes.push_back(box);
        tris_.push_back(tri);
    }
    if (bad > 0 || t.size() % 3 != 0) {
        Log::Warning("MeshCollider: mesh '" + mesh_->name + "' on '" + name() + "' has " +
                     std::to_string(bad) + " triangles with vertex indices out of range (and " +
                     std::to_string(t.size() % 3) + " stray indices); they are left out");
    }
    tree_.Build(boxes);
}

Aabb MeshCollider::RefreshShape(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal) {
    if (ShapeSourceChanged())
        BuildTriangles();
    localToWorld_ = localToWorld;
    worldToLocal_ = worldToLocal;
    Aabb world;
    if (localBounds_.empty())
        return world;
    // The bits of c choose the corner: 5 is max x, min y, max z. Boxing the eight moved corners
    // encloses the whole mesh, though under rotation the box can be larger than the mesh needs.
    for (int c = 0; c < 8; ++c) {
        Vector3 p{(c & 1) ? localBounds_.max.x : localBounds_.min.x,
                  (c & 2) ? localBounds_.max.y : localBounds_.min.y,
                  (c & 4) ? localBounds_.max.z : localBounds_.min.z};
        world.Encapsulate(localToWorld.MultiplyPoint3x4(p));
    }
    return world;
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    if (tris_.empty())
        return false;
    // Local space keeps the distance along the ray (see BoxCollider).
    Vector3 o = worldToLocal_.MultiplyPoint3x4(ray.origin);
    // Must not be normalized. Under a scale of 2 a unit direction becomes 0.5 long, so a surface
    // 10 away in the world is 5 away here and still gives t = 10, comparable with maxDistance.
    Vector3 d = worldToLocal_.MultiplyVector(ray.direction);
    const Tri* best = nullptr;
    float bestT = 0, bestU = 0, bestV = 0;
    tree_.Ray(o, d, maxDistance, [&](uint32_t item, float& limit) {
        const Tri& tri = tris_[item];
        float t, u, v;
        if (!Geometry::RayTriangle(o, d, tri.a, tri.e1, tri.e2, limit, t, u, v))
            return;
        // RayTriangle accepts a distance equal to the limit, so a tie can get this far. The lower
        // mesh index then wins, and the order in which the tree offers the two does not matter.
        if (best && (t > bestT || (t == bestT && tri.index > best->index)))
            return;
        best = &tri;
        bestT = t;
        bestU = u;
        bestV = v;
        // Shortens the search to the best hit so far, so farther triangles drop out.
        limit = t;
    });
    if (!best)
        return false;
    hit.distance = bestT;
    hit.triangleIndex = static_cast<int>(best->index);
    hit.barycentric = {1.0f - bestU - bestV, bestU, bestV};
    // The face normal in world space by the transposed inverse. Under a mirroring scale this
    // keeps the front on the side the mesh's normals point to (the outside of a closed model),
    // as the renderer's culling does.
    Vector3 n = Vector3::Cross(best->e1, best->e2);
    const auto& m = worldToLocal_.m;
    Vector3 w{m[0][0] * n.x + m[1][0] * n.y + m[2][0] * n.z,
              m[0][1] * n.x + m[1][1] * n.y + m[2][1] * n.z,
              m[0][2] * n.x + m[1][2] * n.y + m[2][2] * n.z};
    hit.normal = w.normalized();
    const auto& uv = mesh_->uv;
    // Texture coordinates are blended only when there is one for each vertex; otherwise the vertex
    // indices could run past the end of uv.
    if (uv.size() == mesh_->vertices.size()) {
        hit.textureCoord = uv[best->i0] * hit.barycentric.x + uv[best->i1] * hit.barycentric.y +
                           uv[best->i2] * hit.barycentric.z;
    } else {
        hit.textureCoord = Vector2::zero();
    }
    return true;
}

Vector3 MeshCollider::ClosestPointShape(Vector3 position) const {
    // With no triangles the answer is the object's own origin in world space.
    if (tris_.empty())
        return localToWorld_.MultiplyPoint3x4(Vector3::zero());
    Vector3 best;
    float bestSq = INFINITY;
    // Goes through all the triangles without the tree, so the cost grows with the mesh. The
    // corners are moved to world space first because an uneven scale changes which point is
    // nearest.
    for (const Tri& tri : tris_) {
        Vector3 a = localToWorld_.MultiplyPoint3x4(tri.a);
        Vector3 b = localToWorld_.MultiplyPoint3x4(tri.a + tri.e1);
        Vector3 c = localToWorld_.MultiplyPoint3x4(tri.a + tri.e2);
        Vector3 p = Geometry::ClosestPointOnTriangle(position, a, b, c);
        float sq = (p - position).sqrMagnitude();
        if (sq < bestSq) {
            bestSq = sq;
            best = p;
        }
    }
    return best;
}

bool MeshCollider::OverlapsSphere(Vector3 center, float radius) const {
    if (tris_.empty())
        return false;
    // The sphere's box taken into local space (a box around the transformed corners) picks the
    // candidate triangles; the exact test runs in world space, where the sphere is round.
    Aabb local;
    for (int c = 0; c < 8; ++c) {
        // The box uses the same widened radius as the exact test below, 1.500015 for a radius of
        // 1.5. With the bare radius, a triangle that only grazes the sphere could be lost before
        // that test.
        float r = TouchRadius(radius);
        Vector3 p{center.x + ((c & 1) ? r : -r), center.y + ((c & 2) ? r : -r),
                  center.z + ((c & 4) ? r : -r)};
        local.Encapsulate(worldToLocal_.MultiplyPoint3x4(p));
    }
    bool touching = false;
    float r2 = TouchRadius(radius) * TouchRadius(radius);
    tree_.Overlap(local, [&](uint32_t item) {
        // One touching triangle settles the answer, so the remaining candidates skip the costly
        // test.
        if (touching)
            return;
        const Tri& tri = tris_[item];
        Vector3 a = localToWorld_.MultiplyPoint3x4(tri.a);
        Vector3 b = localToWorld_.MultiplyPoint3x4(tri.a + tri.e1);
        Vector3 c = localToWorld_.MultiplyPoint3x4(tri.a + tri.e2);
        touching =
            (Geometry::ClosestPointOnTriangle(center, a, b, c) - center).sqrMagnitude() <= r2;
    });
    return touching;
}

}  // namespace platform
