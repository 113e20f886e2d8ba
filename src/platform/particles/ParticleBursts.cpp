/*
 * Routes bursts to one lasting particle system per effect name. Both Play overloads go through
 * SystemFor, which finds or builds the shared copy and reports the burst size, and then emit at
 * the given place.
 */
#include "platform/particles/ParticleBursts.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {
namespace {
// The shared copy holds many bursts at once; each burst alone had the template's room.
constexpr int BURSTS_ALIVE = 64;
}  // namespace

bool ParticleBursts::Play(const Template& effect, Vector3 position, Quaternion rotation) {
    int burstCount = 0;
    ParticleSystem* system = SystemFor(effect, burstCount);
    if (system)
        system->EmitAt(burstCount, position, rotation);
    return system != nullptr;
}

bool ParticleBursts::Play(const Template& effect, Vector3 position, Vector3 forward) {
    int burstCount = 0;
    ParticleSystem* system = SystemFor(effect, burstCount);
    if (system)
        system->EmitAlong(burstCount, position, forward);
    return system != nullptr;
}

ParticleSystem* ParticleBursts::SystemFor(const Template& effect, int& burstCount) {
    if (!effect)
        return nullptr;
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [&](const Effect& e) { return e.name == effect.name; });
    if (it == effects_.end()) {
        effects_.push_back({effect.name, nullptr, 0});
        // push_back may move the elements, so the iterator is taken afresh.
        it = effects_.end() - 1;
    }
    // Covers a new entry as well as one whose system has gone; the entry is then reused.
    if (!it->system) {
        GameObject* copy = Instantiate(effect);
        auto* system = copy ? copy->GetComponentInChildren<ParticleSystem>(true) : nullptr;
        if (!system) {
            // The useless copy is removed, but the entry stays without a system, so the next burst
            // tries again and logs again.
            if (copy)
                DestroyImmediate(copy);
            Log::Error("particle bursts: the effect '" + effect.name + "' has no particle system");
            return nullptr;
        }
        copy->name(effect.name + " (shared)");
        copy->SetActive(true);
        // Bursts only, and the copy stays for the next ones.
        it->burstCount = system->emission.burstCount;
        system->Stop(true);
        system->emission.rateOverTime = 0.0f;
        system->main.looping = false;
        system->main.stopAction = ParticleStopAction::None;
        // A template limit of 100 becomes 6400; a limit of 0 counts as 1 and becomes 64.
        system->main.maxParticles = std::max(system->main.maxParticles, 1) * BURSTS_ALIVE;
        it->system = system;
    }
    burstCount = it->burstCount;
    return it->system.Get();
}

// Looks up without building, so it also returns null after a failed build or once the system has
// gone.
ParticleSystem* ParticleBursts::SystemOf(const std::string& effectName) const {
    for (const Effect& e : effects_) {
        if (e.name == effectName)
            return e.system.Get();
    }
    return nullptr;
}

}  // namespace platform
