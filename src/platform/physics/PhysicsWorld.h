#pragma once
// The engine's set of colliders that queries can find (those active and enabled), kept in a
// bounding volume hierarchy. Colliders join and leave through their OnEnable and OnDisable;
// movement is noticed through the transform stamps before each query, so a still scene pays
// nothing and a moved collider is found at its new place.
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Ray.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/Bvh.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class Transform;

class PhysicsWorld : public EngineService {
  public:
    // queries (the ray's direction must be unit length; Physics checks its arguments)
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    // Every hit along the ray, nearest first (ties in creation order).
    void RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                    std::vector<RaycastHit>& hits);
    // Appends every collider touching the sphere, in creation order.
    void OverlapSphere(Vector3 center, float radius, int layerMask, std::vector<Collider*>& out);

    // The registered colliders (order of registration, changed by removals).
    const std::vector<Collider*>& colliders() const { return colliders_; }
    static bool InLayerMask(const Collider* collider, int layerMask);

    // from Collider
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void ShapeChanged() { scanAll_ = true; }

  private:
    void Sync();
    // Takes a collider's box again when it was refreshed (by the world or by its own query).
    bool Update(size_t slot);
    bool UpdateIfMoved(size_t slot);

    std::vector<Collider*> colliders_;
    std::vector<Aabb> boxes_;  // world bounds, same slots as colliders_
    // What the last look at each slot saw: its transform's stamp (compared first, with no call
    // into the collider) and the collider's refresh count when its box was taken.
    struct Seen {
        const Transform* transform;
        uint64_t stamp;
        uint64_t refreshes;
    };
    std::vector<Seen> seen_;
    static constexpr uint64_t NOT_SEEN = ~0ull;  // a collider whose box is still to be taken
    std::vector<Collider*> watched_;  // colliders whose shape has a source besides the transform
    Bvh tree_;
    bool rebuild_ = true;
    bool scanAll_ = true;
    bool added_ = false;
    uint64_t seenGlobalStamp_ = 0;
    size_t movedSinceBuild_ = 0;
};

}  // namespace platform
