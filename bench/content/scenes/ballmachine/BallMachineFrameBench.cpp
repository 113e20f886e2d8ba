// Frames of the ball machine, headless (no window): every ball takes an impulse each frame, so
// all of them tumble, and the dynamics world takes its fixed 1/60 s step. Also the world's step
// alone, without the rest of the frame.
#include <benchmark/benchmark.h>

#include "game/shell/InterfaceBallMachine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Dynamics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace {
using namespace platform;

// Measures the ball machine scene in two ways, a whole engine frame and the physics step alone.
// Both benchmarks build their own Machine, which loads the scene and lets it settle before timing
// starts, then shake the balls in every pass so that the bodies keep moving. The frame benchmark
// also reports how many balls were moving and how many bodies the world held.
struct Machine {
    Machine() {
        Prefs::UseMemoryStore();
        AudioSystem::UseSilentOutput(true);
        Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
        Random::InitState(1);
        SceneManager::LoadScene("Ballmachine");
        engine.RunFrames(30);  // start-up, fade-in, the balls settle
        // Stays null when the scene did not come up, so each benchmark checks it before the first
        // use; Moving() dereferences it unchecked.
        controller = GameObject::FindObjectOfType<game::InterfaceBallMachine>();
    }
    ~Machine() { Prefs::Close(); }
    int Moving() const {
        int n = 0;
        Transform* balls = controller->BallsContainer->transform();
        for (int i = 0; i < balls->childCount(); ++i)
            if (balls->GetChild(i)
                    ->gameObject()
                    ->GetComponent<Rigidbody>()
                    ->velocity()
                    .magnitude() > 0.05f)
                ++n;
        return n;
    }
    // As a member the engine is constructed before the constructor's body runs and destroyed after
    // Prefs::Close() in the destructor.
    Engine engine;
    game::InterfaceBallMachine* controller = nullptr;
};

void BM_BallMachineFrame(benchmark::State& state) {
    Machine machine;
    if (!machine.controller) {
        state.SkipWithError("no ball machine scene");
        return;
    }
    int moving = 0;
    for (auto _ : state) {
        machine.controller->ShakeMachine(true);
        machine.engine.Step();
        // Counting looks up a component on every ball, so it is kept off the clock. Each pass
        // overwrites the count, and the counter shows the last frame only.
        state.PauseTiming();
        moving = machine.Moving();
        state.ResumeTiming();
    }
    state.counters["balls_moving"] = moving;
    state.counters["bodies"] = Engine::Current().Service<Dynamics>().bodyCount();
}
BENCHMARK(BM_BallMachineFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_BallMachineDynamicsStep(benchmark::State& state) {
    Machine machine;
    if (!machine.controller) {
        state.SkipWithError("no ball machine scene");
        return;
    }
    Dynamics& world = Engine::Current().Service<Dynamics>();
    for (auto _ : state) {
        machine.controller->ShakeMachine(true);
        // Passing exactly one fixed step's time leaves out the rest of Engine::Step(); the shake
        // before it is still timed.
        world.Advance(world.fixedDeltaTime());
    }
}
BENCHMARK(BM_BallMachineDynamicsStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
}  // namespace
