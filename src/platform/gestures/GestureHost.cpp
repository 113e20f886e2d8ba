/*
 * Registers a BeforeUpdate frame hook while enabled and through it passes the current touches to
 * the recognisers, whose ownership it shares. Disabling removes the hook and resets the
 * recognisers.
 */
#include "platform/gestures/GestureHost.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace platform {

GestureHost& GestureHost::Main() {
    for (GestureHost* host : GameObject::FindObjectsOfType<GestureHost>()) {
        if (host->gameObject()->scene() == &Engine::Current().activeScene())
            return *host;
    }
    return *GameObject::Create("GestureHost")->AddComponent<GestureHost>();
}

void GestureHost::AddGesture(std::shared_ptr<PanGestureRecognizer> gesture) {
    if (!gesture)
        return;
    // A recogniser listed twice would be fed twice a frame, and the second pass would wipe its
    // movement.
    if (std::find(gestures_.begin(), gestures_.end(), gesture) != gestures_.end())
        return;
    gestures_.push_back(std::move(gesture));
}

void GestureHost::RemoveGesture(const std::shared_ptr<PanGestureRecognizer>& gesture) {
    std::erase(gestures_, gesture);
}

void GestureHost::OnEnable() {
    hook_ = Engine::Current().AddFrameHook(FramePhase::BeforeUpdate, [this] { Process(); });
}

void GestureHost::OnDisable() {
    // The hook captures this, so it must be gone before the host is.
    Engine::Current().RemoveFrameHook(hook_);
    hook_ = 0;
    for (auto& g : gestures_)
        g->Reset();
}

void GestureHost::Process() {
    const std::vector<Touch>& touches = Input::touches();
    // Copy: a callback may add or remove recognisers.
    auto list = gestures_;
    for (auto& g : list)
        g->ProcessTouches(touches);
}

}  // namespace platform
