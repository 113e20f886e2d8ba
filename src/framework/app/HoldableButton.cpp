/*
 * Turns pointer events into a held state and fires a callback from Update while it lasts. Down and
 * enter start a hold, up and exit end it, and two time stamps in real seconds decide when the next
 * event is due. The drag-scroll helper plugs its own scrolling step into that callback and acts
 * only while a drag is flagged.
 */
#include "framework/app/HoldableButton.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace framework {
namespace {
double Now() {
    return platform::Time::realtimeAsDouble();
}
void SetAlpha(platform::Image* image, int alpha) {
    if (image)
        image->color.a = static_cast<float>(alpha) / 255.0f;
}
}  // namespace

void HoldableButton::InitializeHoldableButton(std::function<void(float)> action, float minTime) {
    onPressed = std::move(action);
    minTimeBetweenEvents = minTime;
}

void HoldableButton::OnPointerDown(platform::PointerEventData&) {
    StartPressing();
}
void HoldableButton::OnPointerEnter(platform::PointerEventData&) {
    StartPressing();
}
void HoldableButton::OnPointerUp(platform::PointerEventData&) {
    StopPressing();
}
void HoldableButton::OnPointerExit(platform::PointerEventData&) {
    StopPressing();
}

void HoldableButton::StartPressing() {
    if (!isButtonEnabled)
        return;
    pressed = true;
    lastPressed = Now();
    // Zero marks a hold that has not fired yet, so Update fires on its next run without waiting
    // for the interval.
    lastFiredEvent = 0.0;
}

void HoldableButton::StopPressing() {
    pressed = false;
}

float HoldableButton::GetTimePressed() const {
    return static_cast<float>(Now() - lastPressed);
}
float HoldableButton::GetTimeLastEvent() const {
    return static_cast<float>(Now() - lastFiredEvent);
}

// Disabling also ends a running hold; enabling does not resume it, so a new press or enter is
// needed. The alphas are out of 255: 0x2D is 45, about 0.18.
void HoldableButton::EnableButton(bool enable) {
    isButtonEnabled = enable;
    SetAlpha(imageButton.Get(), enable ? 0x2D : 0x14);
    SetAlpha(imageIconButton.Get(), enable ? 0xFF : 0x28);
    if (!enable)
        pressed = false;
}

void HoldableButton::Update() {
    if (!pressed || !isButtonEnabled)
        return;
    double now = Now();
    // No event since the press fires at once, even in the program's first fraction of a second.
    if (lastFiredEvent == 0.0 || now - lastFiredEvent > minTimeBetweenEvents) {
        if (onPressed)
            onPressed(static_cast<float>(now - lastPressed));
        lastFiredEvent = now;
    }
}

void HoldableDragScrollHelper::InitializeHoldableDragScrollHelper(int items, float minTime) {
    numItems = items;
    InitializeHoldableButton([this](float time) { OnDragScroll(time); }, minTime);
}

void HoldableDragScrollHelper::UpdateItemCount(int items, int columns) {
    numItems = items;
    numColumns = columns;
}

// The zone's image takes pointer hits only during a drag, so at other times it does not block the
// items beneath it.
void HoldableDragScrollHelper::IsDragging(bool value) {
    isDragging = value;
    if (platform::Image* zone = image.Get())
        zone->raycastTarget = value;
}

float HoldableDragScrollHelper::GetScrollSpeedWhileDragging() const {
    // Adding 1 before the whole-number division counts a half-filled row of two: 7 items in 2
    // columns give 4 rows. The lower bound on the columns prevents a division by zero.
    int rows = (numItems + 1) / std::max(numColumns, 1);
    // Longer lists take smaller steps: 10 rows give 0.1 / 8 = 0.0125 per event, while 4 rows or
    // fewer stay at 0.05.
    return 0.1f / static_cast<float>(std::max(rows - 2, 2));
}

void HoldableDragScrollHelper::OnDragScroll(float) {
    if (!isDragging)
        return;
    platform::ScrollRect* list = scrollRect.Get();
    if (!list)
        return;
    float speed = GetScrollSpeedWhileDragging();
    float position = list->verticalNormalizedPosition() + (isTop ? speed : -speed);
    // Clamped so that holding at an edge cannot push the list past its end: 0.98 plus 0.05 becomes
    // 1.
    list->verticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

}  // namespace framework
