#pragma once
// The exact shape tests behind the colliders: rays against boxes, spheres and triangles, and
// closest points. Directions need not be unit length; distances are then in units of the
// direction's length, which keeps them equal across an affine change of space.
#include "platform/math/Vector3.h"

namespace platform {

struct Geometry {
    // Ray against the box [lo, hi]. A ray that starts inside the box does not hit it. On a hit,
    // `axis` (0..2) and `side` (-1 or +1) name the face entered.
    static bool RayBox(Vector3 origin, Vector3 direction, Vector3 lo, Vector3 hi, float maxDistance,
                       float& distance, int& axis, float& side);
    // Ray (unit direction) against a sphere. A ray that starts inside does not hit it.
    static bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius,
                          float maxDistance, float& distance);
    // Ray against the triangle a, a + e1, a + e2, seen from the front only: the front is the side
    // Cross(e1, e2) points to (clockwise winding seen from there in this left-handed space).
    // Edges count as inside, so a ray through the shared edge of two triangles finds one of
    // them. (u, v) are the weights of e1 and e2 at the hit.
    static bool RayTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 e1, Vector3 e2,
                            float maxDistance, float& distance, float& u, float& v);
    static Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);
};

}  // namespace platform
