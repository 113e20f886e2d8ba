#pragma once
// The rigid-body solver behind Dynamics (Bullet). Only the physics module makes it.
#ifndef RUBBLEX_INSIDE_platform_physics
#error "platform/physics/backends is the physics module's own; use platform/physics/Physics.h"
#endif
#include <memory>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

struct BodyDesc {
    enum class Shape { Sphere, Box } shape = Shape::Sphere;
    float radius = 0.5f;  // sphere, in world units
    Vector3 halfExtents;  // box, in world units
    Vector3 center;       // the shape's centre from the body's origin, in the body's axes
    Vector3 position;
    Quaternion rotation;
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    float restitution = 0.0f;
    float friction = 0.5f;
    bool continuous = true;  // swept between steps when it moves fast
};

class DynamicsBackend {
  public:
    explicit DynamicsBackend(Vector3 gravity);
    ~DynamicsBackend();
    DynamicsBackend(const DynamicsBackend&) = delete;
    DynamicsBackend& operator=(const DynamicsBackend&) = delete;

    void Gravity(Vector3 gravity);
    // Bodies live in slots; Add fills the given slot (a free one, or one past the end).
    void Add(int slot, const BodyDesc& desc);
    void Remove(int slot);
    void Step(float seconds);

    void Pose(int slot, Vector3& position, Quaternion& rotation) const;
    // Kinematic bodies: where their transform put them before the step.
    void MoveKinematic(int slot, Vector3 position, Quaternion rotation);
    // Dynamic bodies: put somewhere else by code, keeping their velocity.
    void Teleport(int slot, Vector3 position, Quaternion rotation);
    void ApplyCentralImpulse(int slot, Vector3 impulse);
    void ApplyCentralForce(int slot, Vector3 force);
    Vector3 Velocity(int slot) const;
    void Velocity(int slot, Vector3 value);
    Vector3 AngularVelocity(int slot) const;
    float InverseMass(int slot) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
