#pragma once
// A particle effect: emits particles from a sphere or a cone at its object, moves them on game
// time in world space and lets them fade by their colour over life. A burst comes at the start
// of each cycle of `duration` seconds, a stream at `rateOverTime` per second while emitting.
// Switching the object off clears it; switching it on plays it again (play on awake). When a
// system that does not loop has emitted and its last particle has died it stops, then destroys
// or switches off its object if told to.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/particles/Gradient.h"

namespace platform {

struct Particle {
    Vector3 position;  // world space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color startColor = Color::white();
    Color color = Color::white();  // this frame's, after the colour over life
};

enum class ParticleShapeType { Sphere, Cone };
enum class ParticleStopAction { None, Disable, Destroy };

class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 1.0f;  // seconds of one emission cycle
        bool looping = false;
        float startLifetime = 1.0f;  // seconds, one constant for every particle
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;  // times the world's gravity (9.81 downwards)
        int maxParticles = 1000;
        bool playOnAwake = true;
        ParticleStopAction stopAction = ParticleStopAction::None;
    };
    struct EmissionModule {
        float rateOverTime = 0.0f;  // particles per second while emitting
        int burstCount = 0;         // particles at the start of each cycle
    };
    struct ShapeModule {
        ParticleShapeType shapeType = ParticleShapeType::Sphere;
        float radius = 1.0f;
        float angle = 25.0f;  // cone: degrees between its axis (the object's forward) and its side
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    // Multiplies each particle's start colour over its life; empty keeps the start colour.
    Gradient colorOverLifetime;
    // Called once each time the system stops by itself (before the stop action).
    std::function<void(ParticleSystem&)> stopped;

    void Play();
    // Stops emitting; the particles alive live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emitting, or particles still alive.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void Emit(int count);
    // Emits `count` particles from the shape as if the object stood at `position`, turned by
    // `rotation` (unscaled): many bursts at many places can share one system. The particles
    // come from a ring of SHAPE_SAMPLES places and headings drawn from the shape once (again
    // when the shape changes), so a burst costs a turn and a move per particle.
    void EmitAt(int count, Vector3 position, Quaternion rotation);
    // The same with the object's forward axis along `forward` and its up as near the world's up
    // as it goes (the turn of Quaternion::LookRotation(forward)).
    void EmitAlong(int count, Vector3 position, Vector3 forward);
    static constexpr size_t SHAPE_SAMPLES = 256;
    // Advances the system by `deltaTime` seconds (Update calls it with the frame's game time).
    void Simulate(float deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // A place and heading drawn from the shape, in the object's space.
    void Sample(Vector3& offset, Vector3& direction) const;
    void Spawn(int count, const Matrix4x4& place, Quaternion rotation);
    // Emits from the sample ring, turned by the columns right, up and forward.
    void EmitTurned(int count, Vector3 position, Vector3 right, Vector3 up, Vector3 forward);
    struct ShapeSample {
        Vector3 offset, direction;
    };
    std::vector<ShapeSample> samples_;
    ShapeModule sampled_;  // the shape the samples were drawn from
    size_t nextSample_ = 0;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
};

}  // namespace platform
