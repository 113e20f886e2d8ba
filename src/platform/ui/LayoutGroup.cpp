/*
 * Supplies what concrete layout groups share: choosing the children to arrange, asking each for
 * its preferred size, and positioning it. A size query tries an enabled LayoutElement first, then
 * a component that measures itself, then the current rectangle. Nested groups are measured through
 * the same interface.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

std::vector<RectTransform*> LayoutGroup::LayoutChildren(const RectTransform& self) {
    std::vector<RectTransform*> out;
    Transform* t = self.transform();
    for (int i = 0, n = t->childCount(); i < n; ++i) {
        GameObject* go = t->GetChild(i)->gameObject();
        if (!go->activeSelf())
            continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt)
            continue;
        if (auto* le = go->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout)
            continue;
        out.push_back(rt);
    }
    return out;
}

namespace {
// ILayoutSource is not a Component, hence the dynamic_cast. The first live, enabled match in
// component order wins.
ILayoutSource* SourceOf(RectTransform& rt) {
    for (auto& c : rt.gameObject()->components()) {
        if (!c->IsAlive() || !c->enabled())
            continue;
        if (auto* s = dynamic_cast<ILayoutSource*>(c.get()))
            return s;
    }
    return nullptr;
}
}  // namespace

float LayoutGroup::PreferredWidth(RectTransform& rt) {
    // Zero counts as a set size; only negative values fall through.
    if (auto* le = rt.GetComponent<LayoutElement>();
        le && le->enabled() && le->preferredWidth >= 0) {
        return le->preferredWidth;
    }
    if (ILayoutSource* s = SourceOf(rt))
        return s->LayoutPreferredWidth();
    return rt.rect().width;
}

float LayoutGroup::PreferredHeight(RectTransform& rt, float width) {
    if (auto* le = rt.GetComponent<LayoutElement>();
        le && le->enabled() && le->preferredHeight >= 0) {
        return le->preferredHeight;
    }
    if (ILayoutSource* s = SourceOf(rt))
        return s->LayoutPreferredHeight(width);
    return rt.rect().height;
}

void LayoutGroup::Place(RectTransform& child, float x, float yFromTop, float width, float height) {
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = {width, height};
    // The position is that of the pivot, and y is negated because it grows upwards. A 100 x 40
    // child with a centred pivot at x 10, 20 below the top, gets (60, -40).
    child.anchoredPosition = {x + child.pivot.x * width,
                              -(yFromTop + (1 - child.pivot.y) * height)};
}

}  // namespace platform
