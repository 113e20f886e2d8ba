#pragma once
// The engine's dynamics world: the rigid bodies of the loaded scenes, stepped at a fixed rate
// before the frame's updates, so a run gives the same motion whatever its frame rate. Each frame
// adds its game time to an account and takes as many fixed steps as the account holds (at most
// `maxStepsPerFrame`; time beyond that is dropped, so a stalled frame never snowballs). Bodies
// join in the order they are enabled; the world starts afresh when its last body leaves, so a
// scene built again from the same seed moves the same way again. A body whose transform is moved
// by code (not by the world) is put where the transform says before the next step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Vector3.h"

namespace platform {

class DynamicsBackend;
class Rigidbody;

class Dynamics : public EngineService {
  public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 1.0f / 60.0f;

    Dynamics();
    ~Dynamics() override;

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void fixedDeltaTime(float seconds);  // a value that is not positive and finite is ignored
    int maxStepsPerFrame = 8;
    Vector3 gravity() const { return gravity_; }
    void gravity(Vector3 value);

    // Fixed steps taken since the world started.
    long stepCount() const { return steps_; }
    int bodyCount() const;
    // Adds `seconds` to the account and takes the steps it holds (the frame hook's work).
    void Advance(float seconds);

    // from Rigidbody
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void AddForce(const Rigidbody* body, Vector3 force, int mode);
    Vector3 Velocity(const Rigidbody* body) const;
    void Velocity(const Rigidbody* body, Vector3 value);
    Vector3 AngularVelocity(const Rigidbody* body) const;

  private:
    void Step();

    std::unique_ptr<DynamicsBackend> backend_;
    std::vector<Rigidbody*> bodies_;  // by slot; nullptr for a free slot
    std::vector<uint64_t> written_;   // by slot: the transform's stamp after the world placed it
    float fixedDeltaTime_ = DEFAULT_FIXED_DELTA_TIME;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    double account_ = 0.0;
    long steps_ = 0;
    int hook_ = -1;
};

}  // namespace platform
