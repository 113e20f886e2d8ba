/*
 * Keeps one record per finger from its first touch to its release and turns each frame's touches
 * into calls on UI components. A new or Began touch goes to Press and a continuing one to Move;
 * Release follows when it ends or disappears. These steps raycast through the UI service and climb
 * the parents to find an object with the wanted handler, then call the live, enabled handlers on
 * it. The record holds its objects as Refs between frames, and Sync copies them into the event
 * data that handlers read.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

GameObject* ParentOf(GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

template <class Handler>
bool HasHandler(GameObject* go) {
    for (auto& c : go->components()) {
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
            return true;
    }
    return false;
}

// The object itself or its nearest ancestor with an enabled component implementing Handler.
template <class Handler>
GameObject* FindHandler(GameObject* go) {
    for (; go; go = ParentOf(go)) {
        if (HasHandler<Handler>(go))
            return go;
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* go, Call call) {
    if (!go || !go->IsAlive())
        return;
    // Handlers are gathered before the first call, so one that adds a component does not disturb
    // the loop over the component list.
    std::vector<Handler*> targets;
    for (auto& c : go->components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled())
            continue;
        if (auto* h = dynamic_cast<Handler*>(c.get()))
            targets.push_back(h);
    }
    for (Handler* h : targets)
        call(*h);
}

// Lists the object first and its outermost ancestor last; a null object gives an empty list.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (; go; go = ParentOf(go))
        out.push_back(go);
    return out;
}

}  // namespace

EventSystem& EventSystem::current() {
    return Engine::Current().Service<UiSystem>().eventSystem();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto& touches = Input::touches();
    // A finger id that is not among the current touches gives false, without falling back to the
    // mouse.
    if (pointerId >= 0) {
        for (const Touch& t : touches) {
            if (t.fingerId == pointerId)
                return ui_.Raycast(t.position) != nullptr;
        }
        return false;
    }
    if (!touches.empty()) {
        return std::any_of(touches.begin(), touches.end(),
                           [this](const Touch& t) { return ui_.Raycast(t.position) != nullptr; });
    }
    Vector3 m = Input::mousePosition();
    return ui_.Raycast({m.x, m.y}) != nullptr;
}

// Refreshes the raw pointers in the event data. Call it after changing the Refs and before
// sending, or handlers see the previous objects.
void EventSystem::Sync(Pointer& p) {
    p.data.pointerEnter = p.enter.Get();
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
}

void EventSystem::Process() {
    // Works on a copy, so the list stays the same for the whole pass whatever the handlers do.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        auto [it, fresh] = pointers_.try_emplace(t.fingerId);
        Pointer& p = it->second;
        p.data.pointerId = t.fingerId;
        // The delta needs the old position, so it is taken before the position is overwritten.
        p.data.delta = t.position - p.data.position;
        p.data.position = t.position;
        // A finger without a record counts as pressed whatever its phase, so one first seen as
        // Ended still gets a press and a release in this frame. Its stored position is not a real
        // previous one, hence the zero delta.
        if (fresh || t.phase == TouchPhase::Began) {
            p.data.delta = {};
            Press(p);
        } else {
            Move(p);
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Release(p);
            pointers_.erase(t.fingerId);
        }
    }
    // touches that vanished without an end
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool alive = std::any_of(touches.begin(), touches.end(),
                                 [&](const Touch& t) { return t.fingerId == it->first; });
        if (alive) {
            ++it;
        } else {
            // A lost touch must not click, but Release still sends the up and any end of drag, so
            // controls are not left pressed or dragging.
            it->second.data.eligibleForClick = false;
            Release(it->second);
            it = pointers_.erase(it);
        }
    }

    Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.y != 0.0f) {
        Vector3 m = Input::mousePosition();
        GameObject* target = FindHandler<IScrollHandler>(ui_.Raycast({m.x, m.y}));
        if (target) {
            PointerEventData data;
            data.position = {m.x, m.y};
            data.scrollDelta = wheel;
            Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
        }
    }
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    d.pressPosition = d.position;
    d.dragging = false;
    d.eligibleForClick = true;
    GameObject* hit = ui_.Raycast(d.position);
    UpdateHover(p, hit);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // An object that handles only clicks still becomes the pressed object and is the one offered
    // the up event, while the down event goes only to a real down handler.
    p.press = down ? down : click;
    p.click = click;
    p.drag = FindHandler<IDragHandler>(hit);
    Sync(p);
    Send<IInitializePotentialDragHandler>(p.drag.Get(),
                                          [&](auto& h) { h.OnInitializePotentialDrag(d); });
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Move(Pointer& p) {
    PointerEventData& d = p.data;
    UpdateHover(p, ui_.Raycast(d.position));
    float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
    // Compares squared lengths. With a threshold of 10, a move of (6, 8) gives 100 and is not yet
    // a drag, while (8, 8) gives 128 and starts one. Starting a drag rules out a click for the
    // rest of the press, even if the pointer returns.
    if (!d.dragging && (d.position - d.pressPosition).sqrMagnitude() > threshold * threshold) {
        d.dragging = true;
        d.eligibleForClick = false;
        Sync(p);
        Send<IBeginDragHandler>(p.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // Also runs in the frame that began the drag, so OnBeginDrag is followed at once by the first
    // OnDrag.
    if (d.dragging && d.delta.sqrMagnitude() > 0) {
        Sync(p);
        Send<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::Release(Pointer& p) {
    PointerEventData& d = p.data;
    // The click target is found before the up handlers run, so a handler that moves or hides
    // elements does not change which object was hit.
    GameObject* hit = ui_.Raycast(d.position);
    GameObject* clickNow = FindHandler<IPointerClickHandler>(hit);
    Sync(p);
    Send<IPointerUpHandler>(p.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The check on p.click matters because two null pointers would compare equal when neither the
    // press nor the release found a click handler.
    if (d.eligibleForClick && p.click && p.click.Get() == clickNow) {
        Send<IPointerClickHandler>(clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
        Send<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.eligibleForClick = false;
    p.press = nullptr;
    p.click = nullptr;
    p.drag = nullptr;
    UpdateHover(p, nullptr);  // a lifted finger hovers nothing
}

void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    if (p.enter.Get() == hit)
        return;
    // Only the difference between the two ancestor chains gets events. Moving between two buttons
    // of one panel exits the first and enters the second, and the panel hears nothing.
    std::vector<GameObject*> before = Chain(p.enter.Get());
    std::vector<GameObject*> after = Chain(hit);
    // Set before sending, so the exit handlers already see the new object in pointerEnter.
    p.enter = hit;
    Sync(p);
    for (GameObject* go : before) {
        if (std::find(after.begin(), after.end(), go) == after.end()) {
            Send<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
        }
    }
    for (GameObject* go : after) {
        if (std::find(before.begin(), before.end(), go) == before.end()) {
            Send<IPointerEnterHandler>(go,
                                       [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
        }
    }
}

}  // namespace platform
