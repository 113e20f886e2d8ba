#pragma once
// A rigid body: its object moves under gravity, collisions and the forces given to it, in the
// engine's dynamics world (see Dynamics). Its shape is the object's SphereCollider or
// BoxCollider, read when the body is enabled. A kinematic body is moved by its transform and
// pushes the others (walls, a machine's moving parts).
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class ForceMode {
    Force,           // newtons over the next step
    Impulse,         // an instant change of momentum (mass × velocity)
    VelocityChange,  // an instant change of velocity whatever the mass
};

class Rigidbody : public Component {
  public:
    // read when the body joins the world (set them before the object is enabled)
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.05f;  // share of the velocity lost per second
    float angularDrag = 0.05f;
    float bounciness = 0.3f;
    float friction = 0.5f;
    // Swept between steps, so that a small fast body never passes through a thin wall. A body
    // held in by walls thicker than it moves in a step goes without: the sweeps are most of the
    // cost of a step.
    bool continuousCollision = true;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    Vector3 velocity() const;
    void velocity(Vector3 value);
    Vector3 angularVelocity() const;
    // In the world: enabled on an active object with a collider to give it a shape.
    bool IsSimulated() const { return body_ >= 0; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Dynamics;
    int body_ = -1;  // the body's slot in the dynamics world, -1 while outside it
};

}  // namespace platform
