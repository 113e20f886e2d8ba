// Costs of animators: a frame of many animated objects (map decorations, gift boxes, panels).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace {

// Times engine frames while many objects play the same looping clip. The clip and its controller
// are built once and shared by all animators, while the "Move" parameter is set on each one. The
// argument is the number of animators.
void BM_AnimatorFrame(benchmark::State& state) {
    Engine engine;
    auto wiggle = std::make_shared<AnimationClip>("Wiggle");
    wiggle->loop = true;
    // First and last keys are equal on both tracks, so the half-second loop wraps without a jump.
    wiggle->LocalEulerAngles("", {{0.0f, {0, 0, -10}}, {0.25f, {0, 0, 10}}, {0.5f, {0, 0, -10}}})
        .LocalScale("", {{0.0f, {1, 1, 1}}, {0.25f, {1.1f, 1.1f, 1.1f}}, {0.5f, {1, 1, 1}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Move")
        .AddState("Idle", nullptr)
        .AddState("Wiggle", wiggle)
        .AddTransition("Idle", "Wiggle", {AnimatorCondition::If("Move")})
        .AddTransition("Wiggle", "Idle", {AnimatorCondition::IfNot("Move")});
    for (int i = 0; i < state.range(0); ++i) {
        auto* animator = GameObject::Create("gift")->AddComponent<Animator>();
        animator->controller(controller);
        // Never set back, so the condition for returning to "Idle" is not met during the run.
        animator->SetBool("Move", true);
    }
    // Takes the first frame after creation out of the measurement.
    engine.Step();
    for (auto _ : state)
        engine.Step();
    // Counts one item per animator and frame, which makes the rates for 10 and 1000 animators
    // comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
