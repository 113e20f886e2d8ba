#pragma once
// An on/off switch: a tap flips it (within a group, a tap on the one that is on does nothing
// unless the group allows switching off); its graphic shows only while it is on.
#include "platform/ui/ActionList.h"
#include "platform/ui/Selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Ref<Graphic> graphic;  // the check mark
    ActionList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_; }
    void group(ToggleGroup* value);

    void OnPointerClick(PointerEventData& data) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace platform
