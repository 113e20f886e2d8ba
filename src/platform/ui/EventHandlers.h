#pragma once
// What the event system tells UI components about a pointer (a touch, or the mouse as touch 0),
// and the small interfaces a component implements to hear it. An event goes to the top-most
// raycast target under the pointer, or to its nearest ancestor that implements the handler.
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"

namespace platform {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;                    // screen pixels, bottom-left origin
    Vector2 delta;                       // movement since the previous frame
    Vector2 pressPosition;               // where the press began
    Vector2 scrollDelta;                 // wheel steps (y) for scroll events
    GameObject* pointerEnter = nullptr;  // the object under the pointer
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerDrag = nullptr;   // the object that takes drags
    bool dragging = false;               // moved past the drag threshold
    bool eligibleForClick = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Sent at the press to the object that would take a drag (a scroll list stops gliding).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace platform
