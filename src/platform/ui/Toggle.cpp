#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

// The check mark may have been wired after the toggle was made.
void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnDestroy() {
    group(nullptr);
}

void Toggle::group(ToggleGroup* value) {
    if (group_ == value)
        return;
    if (group_ && group_->IsAlive())
        group_->UnregisterToggle(this);
    group_ = value;
    if (group_) {
        group_->RegisterToggle(this);
        if (isOn_)
            group_->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    bool before = isOn_;
    isOn_ = value;
    if (group_ && group_->IsAlive()) {
        // The last toggle that is on stays on unless the group may be empty.
        if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
            isOn_ = true;
            group_->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowGraphic();
    if (before != isOn_ && sendCallback)
        onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic && graphic->IsAlive())
        graphic->enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    isOn(!isOn_);
}

}  // namespace platform
