#pragma once
// Turns the frame's touches into pointer events for the UI: down, up, enter, exit, click and
// drag (begin, drag, end), plus wheel scrolls. A click is a down and an up on the same element
// while the pointer stayed within pixelDragThreshold of where it went down. Elements that are
// inactive, or under a canvas group at alpha 0 or not blocking raycasts, never get events.
#include <map>

#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class UiSystem;

class EventSystem {
  public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    // The engine's event system (part of the UI service).
    static EventSystem& current();

    int pixelDragThreshold = 10;

    // Whether the pointer (a touch's finger id; -1: any touch down, else the mouse's last
    // position) is over a UI element that catches pointer events.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One frame of events, from the current touches (the UI service calls it before Update).
    void Process();

  private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> enter, press, click, drag;
    };

    void Press(Pointer& p);
    void Move(Pointer& p);
    void Release(Pointer& p);
    void UpdateHover(Pointer& p, GameObject* hit);
    void Sync(Pointer& p);

    UiSystem& ui_;
    std::map<int, Pointer> pointers_;
};

}  // namespace platform
