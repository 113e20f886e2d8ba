#pragma once
// The engine's animation runner: steps every active animator once a frame, after the
// components' updates, so parameters set in Update act in the same frame.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace platform {

class Animator;

class AnimationSystem : public EngineService {
  public:
    AnimationSystem();
    ~AnimationSystem() override;
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void StepAll();

  private:
    std::vector<Ref<Animator>> animators_;
    int hook_ = 0;
};

}  // namespace platform
