/*
 * Solves the ray and nearest-point tests for basic shapes from their plain coordinates, with no
 * state kept between calls. Each ray test returns false on a miss and writes its output arguments
 * only once the hit is certain. MeshCollider runs the triangle tests on its mesh data.
 */
#include "platform/physics/Geometry.h"

#include <cmath>

namespace platform {

bool Geometry::RayBox(Vector3 origin, Vector3 direction, Vector3 lo, Vector3 hi, float maxDistance,
                      float& distance, int& axis, float& side) {
    // The box is the overlap of three slabs, so the ray enters it at the latest entry and leaves
    // at the earliest exit. From (-3, 0, 0) along +x towards a box of -1 to 1, the x slab gives
    // enter 2 and exit 4, and y and z are parallel and inside, so the hit is at 2 on axis 0, side
    // -1.
    float enter = -INFINITY, exit = INFINITY;
    int enterAxis = 0;
    float enterSide = -1.0f;
    for (int i = 0; i < 3; ++i) {
        float o = origin[i], d = direction[i];
        if (std::fabs(d) < 1e-30f) {
            // Parallel to this pair of faces: inside the slab (faces included) or a miss.
            if (o < lo[i] || o > hi[i])
                return false;
            continue;
        }
        float inv = 1.0f / d;
        float t1 = (lo[i] - o) * inv, t2 = (hi[i] - o) * inv;
        float s = -1.0f;  // entering through the low face
        if (t1 > t2) {
            float tmp = t1;
            t1 = t2;
            t2 = tmp;
            s = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSide = s;
        }
        if (t2 < exit)
            exit = t2;
        if (enter > exit)
            return false;
    }
    // enter < 0: the origin is inside (or the box lies behind).
    if (!(enter >= 0.0f) || enter > maxDistance)
        return false;
    distance = enter;
    axis = enterAxis;
    side = enterSide;
    return true;
}

bool Geometry::RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius,
                         float maxDistance, float& distance) {
    // Solves t * t + 2 * b * t + c = 0 and takes the smaller root. From 5 units away, straight at
    // a sphere of radius 2, c is 21, b is -5 and disc is 4, so t is 5 - 2 = 3.
    Vector3 m = origin - center;
    float c = Vector3::Dot(m, m) - radius * radius;
    if (c < 0.0f)
        return false;  // starts inside
    float b = Vector3::Dot(m, direction);
    if (b > 0.0f)
        return false;  // outside and pointing away
    float disc = b * b - c;
    if (disc < 0.0f)
        return false;
    float t = -b - std::sqrt(disc);
    // A start on or very near the surface can round to just below zero, which still counts as a
    // hit at the origin.
    if (t < 0.0f)
        t = 0.0f;
    if (t > maxDistance)
        return false;
    distance = t;
    return true;
}

bool Geometry::RayTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 e1, Vector3 e2,
                           float maxDistance, float& distance, float& u, float& v) {
    // Moller-Trumbore. det = -Dot(direction, Cross(e1, e2)): positive when the ray meets the
    // front.
    Vector3 p = Vector3::Cross(direction, e2);
    float det = Vector3::Dot(e1, p);
    // Turns down back faces, rays in the triangle's plane and NaN, and keeps the division below
    // away from zero.
    if (!(det > 1e-20f))
        return false;
    Vector3 s = origin - a;
    float inv = 1.0f / det;
    float bu = Vector3::Dot(s, p) * inv;
    // Slack on the weights, not a distance: it keeps rounding from opening a gap between two
    // triangles that share an edge.
    constexpr float EDGE = 1e-6f;
    if (bu < -EDGE || bu > 1.0f + EDGE)
        return false;
    Vector3 q = Vector3::Cross(s, e1);
    float bv = Vector3::Dot(direction, q) * inv;
    if (bv < -EDGE || bu + bv > 1.0f + EDGE)
        return false;
    float t = Vector3::Dot(e2, q) * inv;
    if (!(t >= 0.0f) || t > maxDistance)
        return false;
    distance = t;
    u = bu;
    v = bv;
    return true;
}

Vector3 Geometry::ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // By the Voronoi regions of the corners, edges and face.
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f)
        return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3)
        return b;
    // vc, vb and va are the unscaled weights of c, b and a. One that is not positive puts the
    // point on or beyond the opposite edge, and the sign tests beside it confirm that the nearest
    // point lies between that edge's ends.
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f)
        return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6)
        return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f)
        return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Inside the face the weights are scaled to sum to 1. For corners (0,0,0), (1,0,0), (0,1,0)
    // and p = (0.25, 0.25, 1), va is 0.5 and vb and vc are 0.25, which gives (0.25, 0.25, 0).
    float denom = va + vb + vc;
    if (denom == 0.0f)
        return a;  // degenerate triangle
    float inv = 1.0f / denom;
    return a + ab * (vb * inv) + ac * (vc * inv);
}

}  // namespace platform
