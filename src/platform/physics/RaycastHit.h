#pragma once
// What a ray cast found: where, which way the surface faces, how far, and which collider
// (with its transform and object). Mesh hits also tell the triangle and texture coordinate.
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point;                  // world space
    Vector3 normal;                 // unit, world space, facing the ray
    float distance = 0.0f;          // from the ray's origin
    Ref<Collider> collider;         // null: nothing hit (or destroyed since)
    Vector2 textureCoord;           // mesh colliders: the mesh's uv at the hit; otherwise (0, 0)
    int triangleIndex = -1;         // mesh colliders: the triangle (index triple) hit
    Vector3 barycentricCoordinate;  // mesh colliders: weights of the triangle's three corners

    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace platform
