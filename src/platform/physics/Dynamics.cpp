/*
 * Runs rigid bodies at a fixed rate, with a backend doing the simulation and this class keeping
 * transforms and backend in agreement. A frame hook feeds game time to Advance, which calls Step
 * as often as the saved time allows. Step passes transforms that code has moved to the backend,
 * steps it, then writes the resulting poses back. Bodies and their transform stamps share slot
 * numbers with the backend, and each body holds its own slot. The backend exists only while there
 * are bodies: Add creates it and Remove drops it with the last one.
 */
#include "platform/physics/Dynamics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/backends/DynamicsBackend.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
float MaxAbs(Vector3 v) {
    return std::max(std::fabs(v.x), std::max(std::fabs(v.y), std::fabs(v.z)));
}
Vector3 AbsScaled(Vector3 a, Vector3 s) {
    return {std::fabs(a.x * s.x), std::fabs(a.y * s.y), std::fabs(a.z * s.z)};
}
}  // namespace

Dynamics::Dynamics() {
    hook_ = Engine::Current().AddFrameHook(FramePhase::BeforeUpdate,
                                           [this] { Advance(Time::deltaTime()); });
}

// Bodies may outlive the world, so each is marked as outside it; a later Remove on one then
// returns at once.
Dynamics::~Dynamics() {
    for (Rigidbody* body : bodies_)
        if (body)
            body->body_ = -1;
    if (Engine* e = Engine::CurrentOrNull())
        e->RemoveFrameHook(hook_);
}

void Dynamics::fixedDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f)
        fixedDeltaTime_ = seconds;
}

// Kept here as well, because a backend created later starts from this value.
void Dynamics::gravity(Vector3 value) {
    gravity_ = value;
    if (backend_)
        backend_->Gravity(value);
}

int Dynamics::bodyCount() const {
    return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(),
                                          [](const Rigidbody* b) { return b != nullptr; }));
}

void Dynamics::Advance(float seconds) {
    // Without bodies there is no backend for Step to use, and idle time must not pile up for the
    // first body.
    if (bodyCount() == 0)
        return;
    if (std::isfinite(seconds) && seconds > 0.0f)
        account_ += seconds;
    int steps = 0;
    // A hair of tolerance so 1/60 s frames take one 1/60 s step each despite rounding.
    const double step = fixedDeltaTime_;
    while (account_ + 1e-7 >= step && steps < maxStepsPerFrame) {
        account_ -= step;
        Step();
        ++steps;
    }
    // With 1/60 s steps and a limit of 8, a 0.5 s frame holds 30 steps: 8 are taken and the other
    // 22 dropped. A remainder of one step or less is kept for the next frame.
    if (steps == maxStepsPerFrame && account_ > step)
        account_ = 0.0;
    // The tolerance can let a step take slightly more than was saved, leaving a tiny negative
    // balance.
    if (account_ < 0.0)
        account_ = 0.0;
}

void Dynamics::Step() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* body = bodies_[i];
        if (!body)
            continue;
        Transform* t = body->transform();
        if (t->worldStamp() == written_[i])
            continue;  // not moved by code since the world last placed it
        if (body->isKinematic)
            backend_->MoveKinematic(static_cast<int>(i), t->position(), t->rotation());
        else
            backend_->Teleport(static_cast<int>(i), t->position(), t->rotation());
        written_[i] = t->worldStamp();
    }
    backend_->Step(fixedDeltaTime_);
    ++steps_;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* body = bodies_[i];
        // Kinematic bodies are led by their transform, so nothing is read back for them.
        if (!body || body->isKinematic)
            continue;
        Vector3 position;
        Quaternion rotation;
        backend_->Pose(static_cast<int>(i), position, rotation);
        Transform* t = body->transform();
        t->position(position);
        t->rotation(rotation);
        // Read after both writes, since they may change the stamp; an older value would make the
        // next step take the world's own placement for a move by code.
        written_[i] = t->worldStamp();
    }
}

// Copies the body's settings and scaled shape into the backend. A sphere collider wins over a box
// when the object has both.
void Dynamics::Add(Rigidbody* body) {
    if (!body || body->body_ >= 0)
        return;
    BodyDesc d;
    GameObject* go = body->gameObject();
    Transform* t = body->transform();
    Vector3 scale = t->lossyScale();
    if (auto* sphere = go->GetComponent<SphereCollider>()) {
        d.shape = BodyDesc::Shape::Sphere;
        // Radius 0.5 under scale (1, -3, 2) gives 1.5.
        d.radius = std::fabs(sphere->radius()) * MaxAbs(scale);
        d.center = {sphere->center().x * scale.x, sphere->center().y * scale.y,
                    sphere->center().z * scale.z};
    } else if (auto* box = go->GetComponent<BoxCollider>()) {
        d.shape = BodyDesc::Shape::Box;
        // Size (2, 1, 1) under scale (1, 2, 1) gives half extents (1, 1, 0.5).
        d.halfExtents = AbsScaled(box->size(), scale) * 0.5f;
        d.center = {box->center().x * scale.x, box->center().y * scale.y,
                    box->center().z * scale.z};
    } else {
        return;  // nothing to give it a shape: the body stays out of the world
    }
    d.position = t->position();
    d.rotation = t->rotation();
    d.mass = body->mass;
    d.kinematic = body->isKinematic;
    d.useGravity = body->useGravity;
    d.linearDamping = std::clamp(body->drag, 0.0f, 1.0f);
    d.angularDamping = std::clamp(body->angularDrag, 0.0f, 1.0f);
    d.restitution = std::clamp(body->bounciness, 0.0f, 1.0f);
    d.friction = std::max(0.0f, body->friction);
    d.continuous = body->continuousCollision;
    if (!backend_) {
        backend_ = std::make_unique<DynamicsBackend>(gravity_);
        account_ = 0.0;
        steps_ = 0;
    }
    // The lowest free slot is reused before the lists grow.
    auto free = std::find(bodies_.begin(), bodies_.end(), nullptr);
    int slot = static_cast<int>(free - bodies_.begin());
    if (free == bodies_.end()) {
        bodies_.push_back(body);
        written_.push_back(t->worldStamp());
    } else {
        *free = body;
        written_[slot] = t->worldStamp();
    }
    backend_->Add(slot, d);
    body->body_ = slot;
}

void Dynamics::Remove(Rigidbody* body) {
    if (!body || body->body_ < 0 || body->body_ >= static_cast<int>(bodies_.size()))
        return;
    backend_->Remove(body->body_);
    // The slot is emptied, not erased, so the other bodies keep their numbers.
    bodies_[body->body_] = nullptr;
    body->body_ = -1;
    if (bodyCount() == 0) {
        // The next body starts a fresh world: same seed, same motion.
        bodies_.clear();
        written_.clear();
        backend_.reset();
    }
}

void Dynamics::AddForce(const Rigidbody* body, Vector3 force, int mode) {
    if (!body || body->body_ < 0 || !backend_ || body->isKinematic)
        return;
    switch (static_cast<ForceMode>(mode)) {
        case ForceMode::Force:
            backend_->ApplyCentralForce(body->body_, force);
            break;
        case ForceMode::Impulse:
            backend_->ApplyCentralImpulse(body->body_, force);
            break;
        case ForceMode::VelocityChange: {
            // The impulse is the velocity change times the mass: at inverse mass 0.5, a change of
            // 3 needs an impulse of 6. Zero inverse mass is skipped, as it would divide by zero.
            float inverseMass = backend_->InverseMass(body->body_);
            if (inverseMass > 0.0f)
                backend_->ApplyCentralImpulse(body->body_, force * (1.0f / inverseMass));
            break;
        }
    }
}

// A body outside the world reads as zero velocity.
Vector3 Dynamics::Velocity(const Rigidbody* body) const {
    return body && body->body_ >= 0 && backend_ ? backend_->Velocity(body->body_) : Vector3{};
}

void Dynamics::Velocity(const Rigidbody* body, Vector3 value) {
    if (body && body->body_ >= 0 && backend_ && !body->isKinematic)
        backend_->Velocity(body->body_, value);
}

Vector3 Dynamics::AngularVelocity(const Rigidbody* body) const {
    return body && body->body_ >= 0 && backend_ ? backend_->AngularVelocity(body->body_)
                                                : Vector3{};
}

}  // namespace platform
