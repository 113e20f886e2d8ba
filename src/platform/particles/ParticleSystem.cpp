/*
 * Emits particles and moves them through their lives, one step per frame. Play only arms the burst
 * and resets the clock; the next Simulate emits it, adds the steady stream, then ages, moves and
 * removes particles. Emission takes two routes: Emit places particles with the object's transform
 * and fresh random samples, while EmitAt and EmitAlong use a given place and facing with a reused
 * set of samples. Both respect maxParticles. When emission has ended and no particle is left,
 * Simulate reports the stop and applies the stop action.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
constexpr Vector3 GRAVITY = {0.0f, -9.81f, 0.0f};
}  // namespace

void ParticleSystem::OnEnable() {
    if (main.playOnAwake)
        Play();
}

// Drops the particles at once, without the stopped callback or the stop action.
void ParticleSystem::OnDisable() {
    playing_ = emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    playing_ = emitting_ = true;
    burstDue_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

// Without clear, living particles play out and Simulate finishes the system later. If none are
// left, playing_ falls here, so Simulate returns early and neither the callback nor the stop
// action runs.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    burstDue_ = false;
    if (clear)
        particles_.clear();
    if (particles_.empty())
        playing_ = false;
}

void ParticleSystem::Sample(Vector3& offset, Vector3& dir) const {
    if (shape.shapeType == ParticleShapeType::Cone) {
        Vector2 d = Random::insideUnitCircle();
        // One disc point sets both offset and tilt, so particles nearer the rim lean further out:
        // at angle 45 and radius 2, d = (1, 0) starts at (2, 0, 0) and flies 45 degrees off the
        // axis. The clamp keeps the tangent clear of its blow-up at 90.
        float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        offset = Vector3(d.x * shape.radius, d.y * shape.radius, 0.0f);
        dir = Vector3(d.x * spread, d.y * spread, 1.0f).normalized();
    } else {
        dir = Random::onUnitSphere();
        offset = dir * (shape.radius * Random::value());
    }
}

void ParticleSystem::Spawn(int count, const Matrix4x4& place, Quaternion rotation) {
    // The inner max covers a maxParticles lowered beneath the present count: the room is then 0,
    // not negative.
    int n = std::min(count, std::max(0, main.maxParticles - particleCount()));
    for (int i = 0; i < n; ++i) {
        Vector3 dir, offset;
        Sample(offset, dir);
        Particle p;
        p.position = place.MultiplyPoint3x4(offset);
        p.velocity = (rotation * dir) * main.startSpeed;
        // The floor keeps the age / lifetime division in Simulate away from zero.
        p.lifetime = std::max(main.startLifetime, 1e-4f);
        p.size = main.startSize;
        p.startColor = p.color = main.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Emit(int count) {
    Transform* t = transform();
    Spawn(count, t->localToWorldMatrix(), t->rotation());
    // Wakes Simulate for a system that was not playing; emitting_ is untouched, so a manual
    // emission starts no stream.
    if (count > 0 && !playing_)
        playing_ = true;
}

void ParticleSystem::EmitAt(int count, Vector3 position, Quaternion rotation) {
    EmitTurned(count, position, rotation * Vector3::right(), rotation * Vector3::up(),
               rotation * Vector3::forward());
}

void ParticleSystem::EmitAlong(int count, Vector3 position, Vector3 forward) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f)
        f = Vector3::forward();
    // Cross(right, up) = forward in this left-handed space.
    Vector3 right = Vector3::Cross(Vector3::up(), f);
    if (right.sqrMagnitude() < 1e-12f)
        right = Vector3::right();  // straight up or down keeps the world's right
    right = right.normalized();
    EmitTurned(count, position, right, Vector3::Cross(f, right), f);
}

void ParticleSystem::EmitTurned(int count, Vector3 position, Vector3 right, Vector3 up,
                                Vector3 forward) {
    int n = std::min(count, std::max(0, main.maxParticles - particleCount()));
    if (n <= 0)
        return;
    // Samples are redrawn only when the shape's type, radius or angle changes. nextSample_ carries
    // on between calls, so successive bursts continue through the set instead of each starting at
    // its head.
    if (samples_.empty() || sampled_.shapeType != shape.shapeType ||
        sampled_.radius != shape.radius || sampled_.angle != shape.angle) {
        samples_.resize(SHAPE_SAMPLES);
        for (ShapeSample& sample : samples_)
            Sample(sample.offset, sample.direction);
        sampled_ = shape;
        nextSample_ = 0;
    }
    auto turn = [&](Vector3 v) { return right * v.x + up * v.y + forward * v.z; };
    const float lifetime = std::max(main.startLifetime, 1e-4f), size = main.startSize;
    const float speed = main.startSpeed;
    const Color color = main.startColor;
    // Each particle is written whole, once (filling copies of a prototype first and then
    // overwriting parts of them cost several times as much).
    for (int i = 0; i < n; ++i) {
        const ShapeSample& sample = samples_[nextSample_];
        nextSample_ = (nextSample_ + 1) % SHAPE_SAMPLES;
        // The braces fill Particle by position, with age 0 third, so this line depends on the
        // order of its fields.
        particles_.push_back({position + turn(sample.offset), turn(sample.direction) * speed, 0.0f,
                              lifetime, size, color, color});
    }
    playing_ = true;
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_)
        return;
    if (emitting_) {
        if (burstDue_) {
            burstDue_ = false;
            Emit(emission.burstCount);
        }
        // Only the part of the frame inside the duration streams: with duration 1, time_ 0.9 and
        // dt 0.25, that is 0.1 s.
        float stream = std::min(dt, std::max(0.0f, main.duration - time_));
        rateCarry_ += emission.rateOverTime * stream;
        int whole = static_cast<int>(rateCarry_);
        // The fraction is kept so slow rates still emit: 10 per second at 0.016 s adds 0.16 a
        // frame, giving one particle on the seventh frame and carrying 0.12.
        rateCarry_ -= static_cast<float>(whole);
        Emit(whole);
        time_ += dt;
        if (time_ >= main.duration - 1e-5f) {
            // A zero duration cannot loop, as fmod by zero gives NaN.
            if (main.looping && main.duration > 0.0f) {
                time_ = std::fmod(time_, main.duration);
                burstDue_ = true;
            } else {
                emitting_ = false;
            }
        }
    }
    Vector3 fall = GRAVITY * (main.gravityModifier * dt);
    bool fade = !colorOverLifetime.empty();
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.velocity += fall;
        p.position += p.velocity * dt;
        // Starting from startColor each time stops the fade from compounding. The age may pass the
        // lifetime here, where the gradient holds its last key.
        if (fade)
            p.color = p.startColor * colorOverLifetime.Evaluate(p.age / p.lifetime);
    }
    // Summed frame times land a hair short of a whole lifetime.
    std::erase_if(particles_, [](const Particle& p) { return p.age + 1e-5f >= p.lifetime; });
    if (emitting_ || !particles_.empty())
        return;
    playing_ = false;
    if (stopped)
        stopped(*this);
    // The callback may have destroyed this system, in which case the stop action is skipped.
    if (!IsAlive())
        return;
    switch (main.stopAction) {
        case ParticleStopAction::Destroy:
            Destroy(gameObject());
            break;
        case ParticleStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleStopAction::None:
            break;
    }
}

}  // namespace platform
