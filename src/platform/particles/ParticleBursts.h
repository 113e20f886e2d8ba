#pragma once
// Bursts that share one particle system per effect: the first burst of an effect template builds
// one copy of it (at the scene's root, named after the template), and every burst of that effect
// emits its particles into that copy at its own place and facing. A hammer blow that breaks
// twenty voxels then makes no objects and one mesh of particles, not twenty.
//
// The effect's template must hold a ParticleSystem (and a ParticleSystemRenderer to be seen); a
// burst is its emission.burstCount particles. The shared copy never streams, loops or destroys
// itself; effects are told apart by their template's name. When the scene goes, the copy goes
// with it, and the next burst builds a new one.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class ParticleSystem;

class ParticleBursts : public EngineService {
  public:
    static ParticleBursts& Current() { return Engine::Current().Service<ParticleBursts>(); }

    // One burst of `effect` at `position`, facing along `rotation`'s forward. False (and
    // nothing shown) when the template builds no particle system.
    bool Play(const Template& effect, Vector3 position, Quaternion rotation);
    // The same facing along `forward` (as Quaternion::LookRotation(forward) would turn it).
    bool Play(const Template& effect, Vector3 position, Vector3 forward);
    // The shared system of an effect, or null before its first burst.
    ParticleSystem* SystemOf(const std::string& effectName) const;

  private:
    // The shared system of `effect`, built on first use; null when it has none.
    ParticleSystem* SystemFor(const Template& effect, int& burstCount);
    struct Effect {
        std::string name;
        Ref<ParticleSystem> system;
        int burstCount = 0;
    };
    std::vector<Effect> effects_;
};

}  // namespace platform
