/*
 * Turns preset values into anchor and pivot coordinates by using the enum value as an index into
 * two constant tables. The tables must therefore keep the order of their enums: a preset inserted
 * in one place only would shift all those after it. SetAnchor and SetPivot apply the looked-up
 * values to a rectangle and do nothing for a null one.
 */
#include "framework/tools/RectTransformExtensions.h"

#include <iterator>

#include "platform/ui/RectTransform.h"

namespace framework {

using platform::Vector2;

namespace {

// Coordinates are fractions of the parent, from (0,0) at the bottom left to (1,1) at the top
// right. Equal min and max pin the rectangle to a point, as (1,1) and (1,1) do for TopRight; where
// they differ, it stretches along that axis.
struct AnchorPair {
    Vector2 min, max;
};

// In the order of AnchorPresets.
constexpr AnchorPair ANCHORS[] = {
    {{0, 1}, {0, 1}},              // TopLeft
    {{0.5f, 1}, {0.5f, 1}},        // TopCenter
    {{1, 1}, {1, 1}},              // TopRight
    {{0, 0.5f}, {0, 0.5f}},        // MiddleLeft
    {{0.5f, 0.5f}, {0.5f, 0.5f}},  // MiddleCenter
    {{1, 0.5f}, {1, 0.5f}},        // MiddleRight
    {{0, 0}, {0, 0}},              // BottomLeft
    {{0.5f, 0}, {0.5f, 0}},        // BottomCenter
    {{1, 0}, {1, 0}},              // BottomRight
    {{0, 0}, {1, 0}},              // BottomStretch
    {{0, 0}, {0, 1}},              // VertStretchLeft
    {{1, 0}, {1, 1}},              // VertStretchRight
    {{0.5f, 0}, {0.5f, 1}},        // VertStretchCenter
    {{0, 1}, {1, 1}},              // HorStretchTop
    {{0, 0.5f}, {1, 0.5f}},        // HorStretchMiddle
    {{0, 0}, {1, 0}},              // HorStretchBottom
    {{0, 0}, {1, 1}},              // StretchAll
};

// In the order of PivotPresets.
constexpr Vector2 PIVOTS[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                              {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};

}  // namespace

void RectTransformExtensions::AnchorsOf(AnchorPresets allign, Vector2& anchorMin,
                                        Vector2& anchorMax) {
    int i = static_cast<int>(allign);
    // An unknown value leaves the anchors as they are.
    if (i < 0 || i >= static_cast<int>(std::size(ANCHORS)))
        return;
    anchorMin = ANCHORS[i].min;
    anchorMax = ANCHORS[i].max;
}

Vector2 RectTransformExtensions::PivotOf(PivotPresets preset) {
    int i = static_cast<int>(preset);
    // An unknown value gives the centre, so SetPivot does change the pivot in that case, unlike
    // the anchors in AnchorsOf.
    if (i < 0 || i >= static_cast<int>(std::size(PIVOTS)))
        return {0.5f, 0.5f};
    return PIVOTS[i];
}

void RectTransformExtensions::SetAnchor(platform::RectTransform* rect, AnchorPresets allign,
                                        int offsetX, int offsetY) {
    if (!rect)
        return;
    rect->anchoredPosition = Vector2(static_cast<float>(offsetX), static_cast<float>(offsetY));
    // The current anchors are passed in as starting values, so an unknown preset writes them back
    // unchanged; the new anchored position applies even then.
    Vector2 min = rect->anchorMin, max = rect->anchorMax;
    AnchorsOf(allign, min, max);
    rect->anchorMin = min;
    rect->anchorMax = max;
}

void RectTransformExtensions::SetPivot(platform::RectTransform* rect, PivotPresets preset) {
    if (!rect)
        return;
    rect->pivot = PivotOf(preset);
}

}  // namespace framework
