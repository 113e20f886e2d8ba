/*
 * Passes a component's forces and velocities on to the Dynamics service while body_ holds a slot.
 * Outside the world, reads give zero and writes do nothing.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/physics/Dynamics.h"

namespace platform {
namespace {
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void Rigidbody::OnEnable() {
    Engine::Current().Service<Dynamics>().Add(this);
}

void Rigidbody::OnDisable() {
    // The engine may already be gone here, so it is looked up without insisting on one.
    if (body_ >= 0)
        if (Engine* e = Engine::CurrentOrNull())
            e->Service<Dynamics>().Remove(this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // One NaN or infinite component would spread through the solver's sums, so such a force is
    // dropped whole.
    if (body_ >= 0 && Finite(force))
        Engine::Current().Service<Dynamics>().AddForce(this, force, static_cast<int>(mode));
}

Vector3 Rigidbody::velocity() const {
    return body_ >= 0 ? Engine::Current().Service<Dynamics>().Velocity(this) : Vector3{};
}

void Rigidbody::velocity(Vector3 value) {
    if (body_ >= 0 && Finite(value))
        Engine::Current().Service<Dynamics>().Velocity(this, value);
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ >= 0 ? Engine::Current().Service<Dynamics>().AngularVelocity(this) : Vector3{};
}

}  // namespace platform
