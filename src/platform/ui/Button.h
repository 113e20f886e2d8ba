#pragma once
// A control that runs its onClick actions when the player taps it.
#include "platform/ui/ActionList.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
  public:
    ActionList<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace platform
