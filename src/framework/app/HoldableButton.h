#pragma once
// A button that fires again and again while it is held, at a minimum interval, and says how long
// it has been held. A finger sliding onto it starts the hold too.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Image;
class ScrollRect;
}  // namespace platform

namespace framework {

class HoldableButton : public platform::Component,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IPointerEnterHandler,
                       public platform::IPointerExitHandler {
  public:
    static constexpr float DEFAULT_SPEED = 0.1f;

    platform::Ref<platform::Image> imageButton;
    platform::Ref<platform::Image> imageIconButton;

    void InitializeHoldableButton(std::function<void(float)> onPressed, float minTimeBetweenEvents);
    float MinTimeBetweenEvents() const { return minTimeBetweenEvents; }
    void MinTimeBetweenEvents(float value) { minTimeBetweenEvents = value; }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    void StartPressing();
    void StopPressing();
    bool IsPressed() const { return pressed; }
    bool IsButtonEnabled() const { return isButtonEnabled; }

    // real seconds since the press, and since the last event
    float GetTimePressed() const;
    float GetTimeLastEvent() const;
    void EnableButton(bool enable);

  protected:
    void Update() override;
    std::function<void(float)> onPressed;

  private:
    bool pressed = false;
    double lastPressed = 0.0;
    double lastFiredEvent = 0.0;
    bool isButtonEnabled = true;
    float minTimeBetweenEvents = DEFAULT_SPEED;
};

// A hold zone at the top or bottom edge of a scroll list: while an item is dragged over it, the
// list scrolls.
class HoldableDragScrollHelper : public HoldableButton {
  public:
    bool isTop = false;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::Image> image;

    void InitializeHoldableDragScrollHelper(int numItems, float minTimeBetweenEvents);
    void UpdateItemCount(int numItems, int numColumns);
    bool IsDragging() const { return isDragging; }
    void IsDragging(bool value);
    void OnDragScroll(float time);
    float GetScrollSpeedWhileDragging() const;

  private:
    bool isDragging = false;
    int numItems = 0;
    int numColumns = 1;
};

}  // namespace framework
