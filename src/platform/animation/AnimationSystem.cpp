/*
 * Keeps the list of enabled animators and steps them from a frame hook that lasts as long as the
 * service does.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace platform {

AnimationSystem::AnimationSystem() {
    hook_ = Engine::Current().AddFrameHook(FramePhase::AfterUpdate, [this] { StepAll(); });
}

AnimationSystem::~AnimationSystem() {
    // The engine may already be gone when the service is destroyed.
    if (Engine* e = Engine::CurrentOrNull())
        e->RemoveFrameHook(hook_);
}

void AnimationSystem::Add(Animator* animator) {
    // An animator listed twice would be stepped twice a frame.
    if (std::none_of(animators_.begin(), animators_.end(),
                     [animator](const Ref<Animator>& a) { return a.Get() == animator; }))
        animators_.emplace_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    std::erase_if(animators_,
                  [animator](const Ref<Animator>& a) { return a.Get() == animator || !a; });
}

void AnimationSystem::StepAll() {
    // Copy: events may activate objects (adding animators) or destroy them.
    std::vector<Ref<Animator>> list = animators_;
    for (Ref<Animator>& a : list) {
        // Tested just before each step, since the events of an earlier animator may have destroyed
        // or disabled this one.
        if (Animator* animator = a.Get(); animator && animator->isActiveAndEnabled())
            animator->Step(animator->DeltaTime());
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace platform
