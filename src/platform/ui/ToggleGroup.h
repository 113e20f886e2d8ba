#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one
// of them is always on.
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off (their onValueChanged runs).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: turns the first toggle on when none is, keeps one when several are.
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::vector<Toggle*> toggles_;
};

}  // namespace platform
