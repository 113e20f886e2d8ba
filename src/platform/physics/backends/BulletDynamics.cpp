// The dynamics world on Bullet: one discrete world with a sweep-and-prune broadphase and the
// sequential impulse solver; bodies keep their own shapes.
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/backends/DynamicsBackend.h"

namespace platform {
namespace {
btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 Us(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Both sides take x, y, z, w in that order, with w last.
btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Us(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
}  // namespace

struct DynamicsBackend::Impl {
    static constexpr float WORLD_EXTENT = 10000.0f;
    static constexpr unsigned MAX_BODIES = 4096;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // A sphere against a box by the closest point of the box, instead of the general convex
    // test (GJK) the default configuration gives the pair: balls among walls meet many boxes.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
    // Sweep and prune: a few dozen bodies that move a little each step (the ball machine's balls
    // among its walls) keep their sorted bounds with a few swaps, where an AABB tree is walked
    // anew. Its box is only where bounds are kept exactly; a body beyond it still collides.
    // Its room for bodies is made up front (Bullet's default, a million and a half, would take
    // hundreds of megabytes); rays are the engine's own, so it keeps no tree for them.
    bt32BitAxisSweep3 broadphase{btVector3(-WORLD_EXTENT, -WORLD_EXTENT, -WORLD_EXTENT),
                                 btVector3(WORLD_EXTENT, WORLD_EXTENT, WORLD_EXTENT), MAX_BODIES,
                                 nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    struct Body {
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionShape> child;  // the offset shape inside a compound
        std::unique_ptr<btRigidBody> body;
    };
    // Indexed by slot. Removed bodies leave an empty entry so other slots keep their numbers;
    // growing the vector moves only the owning pointers, so the addresses Bullet holds stay valid.
    std::vector<Body> bodies;

    // Null for a slot out of range as well as for an empty one, which makes the calls below do
    // nothing or return zero.
    btRigidBody* Get(int slot) const {
        return slot >= 0 && slot < static_cast<int>(bodies.size()) ? bodies[slot].body.get()
                                                                   : nullptr;
    }
};

DynamicsBackend::DynamicsBackend(Vector3 gravity) : impl_(std::make_unique<Impl>()) {
    impl_->boxSphere.m_swapped = true;
    impl_->dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                  &impl_->sphereBox);
    impl_->dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                  &impl_->boxSphere);
    impl_->world.setGravity(Bt(gravity));
    // Bounds are refreshed for bodies that move; still walls keep theirs.
    impl_->world.setForceUpdateAllAabbs(false);
    // The solver takes every contact in one batch rather than island by island: the balls in a
    // shaken globe touch each other in one island anyway, and the islands' sorting is saved.
    impl_->world.getSimulationIslandManager()->setSplitIslands(false);
}

DynamicsBackend::~DynamicsBackend() {
    for (int i = static_cast<int>(impl_->bodies.size()) - 1; i >= 0; --i)
        Remove(i);
}

// Bullet also hands the new value to bodies that are awake, except those flagged to ignore world
// gravity.
void DynamicsBackend::Gravity(Vector3 gravity) {
    impl_->world.setGravity(Bt(gravity));
}

void DynamicsBackend::Add(int slot, const BodyDesc& d) {
    if (slot < 0)
        return;
    if (impl_->world.getNumCollisionObjects() >= static_cast<int>(Impl::MAX_BODIES) - 1) {
        // The broadphase is full: the body stays where it is, out of the world.
        Log::Warning("physics: more than " + std::to_string(Impl::MAX_BODIES - 1) +
                     " bodies; a new one stays still");
        return;
    }
    if (slot >= static_cast<int>(impl_->bodies.size()))
        impl_->bodies.resize(slot + 1);
    Impl::Body& b = impl_->bodies[slot];
    std::unique_ptr<btCollisionShape> shape;
    if (d.shape == BodyDesc::Shape::Sphere)
        shape = std::make_unique<btSphereShape>(d.radius);
    else
        shape = std::make_unique<btBoxShape>(Bt(d.halfExtents));
    if (d.center.sqrMagnitude() > 0.0f) {
        auto compound = std::make_unique<btCompoundShape>();
        btTransform local;
        local.setIdentity();
        local.setOrigin(Bt(d.center));
        compound->addChildShape(local, shape.get());
        b.child = std::move(shape);
        shape = std::move(compound);
    }
    float mass = d.kinematic ? 0.0f : (d.mass > 0.0f ? d.mass : 1.0f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f)
        shape->calculateLocalInertia(mass, inertia);
    btTransform start;
    start.setIdentity();
    start.setOrigin(Bt(d.position));
    start.setRotation(Bt(d.rotation));
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = start;
    info.m_linearDamping = d.linearDamping;
    info.m_angularDamping = d.angularDamping;
    info.m_restitution = d.restitution;
    info.m_friction = d.friction;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody* body = b.body.get();
    if (d.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Still until its transform moves (MoveKinematic wakes it): the others still hit it.
        body->setActivationState(ISLAND_SLEEPING);
    } else if (d.continuous) {
        // Small fast bodies are swept, so they never pass through a wall between two steps.
        float size = d.shape == BodyDesc::Shape::Sphere
                         ? d.radius
                         : std::min(d.halfExtents.x, std::min(d.halfExtents.y, d.halfExtents.z));
        body->setCcdMotionThreshold(size * 0.5f);
        body->setCcdSweptSphereRadius(size * 0.8f);
    }
    if (d.shape == BodyDesc::Shape::Sphere && d.center.sqrMagnitude() == 0.0f) {
        // A ball's inertia is the same about every axis: it has no gyroscopic torque to solve.
        body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    }
    b.shape = std::move(shape);
    impl_->world.addRigidBody(body);
    if (!d.useGravity && !d.kinematic) {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
}

void DynamicsBackend::Remove(int slot) {
    btRigidBody* body = impl_->Get(slot);
    if (!body)
        return;
    // The body leaves the world before it is freed, and is freed before the shapes it points to;
    // the compound goes before its child for the same reason.
    impl_->world.removeRigidBody(body);
    Impl::Body& b = impl_->bodies[slot];
    b.body.reset();
    b.shape.reset();
    b.child.reset();
}

// Bullet clears applied forces at the end of the call, so a force lasts for one step and must be
// given again to keep pushing.
void DynamicsBackend::Step(float seconds) {
    // One step of exactly `seconds`: the caller keeps the fixed rate.
    impl_->world.stepSimulation(seconds, 0, seconds);
}

// For an empty slot both outputs are left untouched.
void DynamicsBackend::Pose(int slot, Vector3& position, Quaternion& rotation) const {
    if (btRigidBody* body = impl_->Get(slot)) {
        const btTransform& t = body->getWorldTransform();
        position = Us(t.getOrigin());
        rotation = Us(t.getRotation());
    }
}

// Only the world transform is set. The interpolation transform stays at the old pose, and the
// difference over the step gives the velocity that pushes other bodies.
void DynamicsBackend::MoveKinematic(int slot, Vector3 position, Quaternion rotation) {
    if (btRigidBody* body = impl_->Get(slot)) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(Bt(position));
        t.setRotation(Bt(rotation));
        // The step takes the body's velocity from where it was to here.
        body->activate(true);
        body->setWorldTransform(t);
    }
}

void DynamicsBackend::Teleport(int slot, Vector3 position, Quaternion rotation) {
    if (btRigidBody* body = impl_->Get(slot)) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(Bt(position));
        t.setRotation(Bt(rotation));
        body->setWorldTransform(t);
        // Moving both transforms together leaves no gap between old and new pose to be read as
        // motion. The velocities are not touched.
        body->setInterpolationWorldTransform(t);
        body->activate(true);
    }
}

void DynamicsBackend::ApplyCentralImpulse(int slot, Vector3 impulse) {
    if (btRigidBody* body = impl_->Get(slot)) {
        // A sleeping body is not moved by the step, so it is woken before the impulse is applied.
        body->activate(true);
        body->applyCentralImpulse(Bt(impulse));
    }
}

void DynamicsBackend::ApplyCentralForce(int slot, Vector3 force) {
    if (btRigidBody* body = impl_->Get(slot)) {
        body->activate(true);
        body->applyCentralForce(Bt(force));
    }
}

Vector3 DynamicsBackend::Velocity(int slot) const {
    btRigidBody* body = impl_->Get(slot);
    return body ? Us(body->getLinearVelocity()) : Vector3{};
}

void DynamicsBackend::Velocity(int slot, Vector3 value) {
    if (btRigidBody* body = impl_->Get(slot)) {
        body->activate(true);
        body->setLinearVelocity(Bt(value));
    }
}

Vector3 DynamicsBackend::AngularVelocity(int slot) const {
    btRigidBody* body = impl_->Get(slot);
    return body ? Us(body->getAngularVelocity()) : Vector3{};
}

// A mass of 2 gives 0.5. Kinematic bodies give 0, as does an empty slot, so 0 does not prove that
// a body exists.
float DynamicsBackend::InverseMass(int slot) const {
    btRigidBody* body = impl_->Get(slot);
    return body ? body->getInvMass() : 0.0f;
}

}  // namespace platform
