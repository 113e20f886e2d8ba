/*
 * Checks and normalises query arguments before handing them to the PhysicsWorld service of the
 * current engine. Ray casts and line casts pass through Prepare, sphere queries through
 * OverlapSphereNonAlloc, and the shorter overloads build a ray or a throwaway hit and call the
 * fuller ones. Bad input, or having no engine, counts as finding nothing.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

PhysicsWorld* World() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Service<PhysicsWorld>() : nullptr;
}

// A usable query ray: finite origin, unit direction, a distance of 0 or more.
bool Prepare(const Ray& in, float maxDistance, Ray& out) {
    // Written as a negated comparison so that NaN is refused too; infinity passes and means no
    // limit.
    if (!(maxDistance >= 0.0f))
        return false;
    const Vector3& o = in.origin;
    if (!std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(o.z))
        return false;
    Vector3 d = in.direction;
    float sq = d.sqrMagnitude();
    // Also refuses a direction so long that its squared length overflows to infinity.
    if (!(sq > 0.0f) || !std::isfinite(sq))
        return false;
    // A direction that is already close to unit length is kept as it is. Otherwise (0, 0, 2) has
    // sq = 4 and is divided by 2, giving (0, 0, 1).
    if (std::fabs(sq - 1.0f) > 1e-5f)
        d = d / std::sqrt(sq);
    out.origin = o;
    out.direction = d;
    return true;
}

}  // namespace

// maxDistance is in world units whatever the length of the given direction, because the ray is
// normalised first. On false, hit keeps its old contents.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld* world = World();
    Ray r;
    if (!world || !Prepare(ray, maxDistance, r))
        return false;
    return world->Raycast(r, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    Ray r;
    r.origin = origin;
    r.direction = direction;
    return Raycast(r, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    PhysicsWorld* world = World();
    Ray r;
    if (world && Prepare(ray, maxDistance, r))
        world->RaycastAll(r, maxDistance, layerMask, hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
    std::vector<Collider*> out;
    OverlapSphereNonAlloc(position, radius, out, layerMask);
    return out;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results,
                                   int layerMask) {
    // Cleared before the checks, so a refused query leaves an empty list and not the previous
    // results.
    results.clear();
    PhysicsWorld* world = World();
    if (!world || !(radius >= 0.0f) || !std::isfinite(radius))
        return 0;
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        return 0;
    world->OverlapSphere(position, radius, layerMask, results);
    return static_cast<int>(results.size());
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask) {
    std::vector<Collider*> out;
    return OverlapSphereNonAlloc(position, radius, out, layerMask) > 0;
}

// From (0, 0, 0) to (0, 0, 4) this casts along (0, 0, 1) with a limit of 4. A segment of no length
// finds nothing.
bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask) {
    Vector3 d = end - start;
    float length = d.magnitude();
    if (!(length > 0.0f))
        return false;
    Ray r;
    r.origin = start;
    r.direction = d / length;
    return Raycast(r, hit, length, layerMask);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask);
}

}  // namespace platform
