/*
 * Holds plain pointers to its member toggles in registration order and works closely with Toggle.
 * A toggle stores its own new state first and then calls NotifyToggleOn, which switches the others
 * off from here. Start applies the rule once to the toggles registered by then, and OnDestroy
 * clears their back pointers so that they don't keep a pointer to this group.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Walks a copy, since a callback may register or unregister toggles and so invalidate
    // iterators into toggles_.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t == toggle || !t->IsAlive() || !t->isOn_)
            continue;
        // Written directly because Set would query the group again.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback)
            t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->IsAlive() && t->isOn_)
            out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->IsAlive() && t->isOn_)
            return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // While this is false, Set(false) on the last toggle that is on finds no other on and turns it
    // back on.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t->IsAlive())
            t->Set(false, sendCallback);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || toggles_.empty())
        return;
    Toggle* first = GetFirstActiveToggle();
    if (!first) {
        toggles_.front()->isOn(true);
    } else {
        NotifyToggleOn(first);
    }
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) {
        if (t->IsAlive())
            t->group_ = nullptr;
    }
    toggles_.clear();
}

}  // namespace platform
