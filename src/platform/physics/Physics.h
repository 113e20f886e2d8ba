#pragma once
// The physics module: what the game may use.
//   Physics          ray casts (first hit or all), sphere overlaps and line casts over the
//                    colliders that are active and enabled, filtered by layer masks
//   RaycastHit       point, normal, distance, collider (transform, object), texture coordinate
//   Collider         base of the shapes; follows its object's world placement
//   BoxCollider      box (center, size)
//   SphereCollider   sphere (center, radius)
//   MeshCollider     triangles of a Mesh, front side only, with texture coordinates
//   Rigidbody        a body that moves under gravity, collisions and forces (shape: its
//                    sphere or box collider)
//   Dynamics         the world of rigid bodies, stepped at a fixed rate
//
// Layer masks: bit n (1 << n) selects the objects on layer n (GameObject::layer, 0..31).
// Results come in a stable order: nearest first, equal distances and overlaps in the order the
// colliders were made. A ray that starts inside a box or a sphere does not hit that collider.
#include <limits>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Dynamics.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

class Physics {
  public:
    static constexpr int AllLayers = ~0;
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    // Everything but the "Ignore Raycast" layer.
    static constexpr int DefaultRaycastLayers = ~(1 << IGNORE_RAYCAST_LAYER);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // First hit along the ray within maxDistance. A zero direction or a negative distance finds
    // nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = AllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = AllLayers);
    // Every collider the ray meets (once each), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = AllLayers);
    // Every collider touching the sphere (surface or inside), in creation order.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                                int layerMask = AllLayers);
    // Same into a list the caller keeps (cleared first); returns the count.
    static int OverlapSphereNonAlloc(Vector3 position, float radius,
                                     std::vector<Collider*>& results, int layerMask = AllLayers);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = AllLayers);
    // First hit on the segment from start to end; the distance is measured from start.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = AllLayers);
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = AllLayers);
};

}  // namespace platform
