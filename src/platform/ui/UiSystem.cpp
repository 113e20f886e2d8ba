/*
 * Turns the canvas trees into a flat list of elements, which both drawing and hit testing read.
 * UpdateLayout sorts the root canvases and walks each tree from parent to child, passing down
 * clip, alpha and raycast blocking. It runs before pointer events are processed and again at the
 * start of every build. BuildInto then lets the visible elements write their geometry in list
 * order, while Raycast reads the list backwards, so what is drawn last is hit first.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderPipeline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"

namespace platform {

UiSystem::UiSystem() : events_(*this) {
    Engine& engine = Engine::Current();
    hook_ = engine.AddFrameHook(FramePhase::BeforeUpdate, [this] {
        // Layout comes first so that the events are tested against current rectangles.
        UpdateLayout();
        events_.Process();
    });
    overlay_ =
        engine.Service<RenderPipeline>().AddOverlay([this](DrawList2D& out) { BuildInto(out); });
}

UiSystem::~UiSystem() {
    // The engine may already be gone at this point, and then there is nothing to unhook from.
    if (Engine* e = Engine::CurrentOrNull()) {
        e->RemoveFrameHook(hook_);
        e->Service<RenderPipeline>().RemoveOverlay(overlay_);
    }
}

const DrawList2D& UiSystem::BuildDrawList() {
    return Engine::Current().Service<UiSystem>().Build();
}

void UiSystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void UiSystem::UpdateLayout() {
    elements_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas() && c->rectTransform())
            roots.push_back(c);
    }
    // Canvases with equal sortOrder keep their registration order, so their stacking does not vary
    // between passes.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : roots)
        Walk(c->rectTransform(), c->rootRect(), c->rootPlacement(), {});
}

// The state is taken by value, so what a group or mask changes here reaches this object and its
// descendants but not its siblings.
void UiSystem::Walk(RectTransform* rt, const Rect& rectIn, const UiPlacement& placement,
                    WalkState state) {
    GameObject* go = rt->gameObject();
    Rect rect = rectIn;
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Blocking can only be turned off on
        // the way down, so an inner group cannot restore it.
        state.alpha *= group->alpha;
        state.blocks = state.blocks && group->blocksRaycasts;
    }
    Graphic* graphic = go->GetComponent<Graphic>();
    if (graphic && graphic->enabled()) {
        Element& e = elements_.emplace_back();
        e.graphic = graphic;
        e.life = graphic->Life();
        e.state.rect = rect;
        e.state.placement = placement;
        e.state.screenRect = placement.ToScreen(rect);
        // Recorded before this object's own mask is applied, so a mask clips its descendants but
        // not the graphic beside it. Masks further up do clip that graphic.
        e.state.clip = state.clip;
        e.state.alpha = state.alpha;
        e.visible = state.alpha > 0.0f;
        e.raycastable = e.visible && state.blocks && graphic->raycastTarget;
    }
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
        Rect s = placement.ToScreen(rect);
        if (state.clip.width > 0)
            s = Rect::Intersect(s,
                                {state.clip.x, state.clip.y, state.clip.width, state.clip.height});
        // A zero-wide clip would read as "no clip": an empty mask keeps a hair so nothing shows.
        state.clip = {s.x, s.y, std::max(s.width, 1e-4f), std::max(s.height, 1e-4f)};
    }
    WalkChildren(rt, rect, placement, state);
}

void UiSystem::WalkChildren(RectTransform* rt, const Rect& rect, const UiPlacement& placement,
                            const WalkState& state) {
    GameObject* go = rt->gameObject();
    // Must run before the loop below reads the children's rectangles, otherwise they would show
    // the previous arrangement.
    if (auto* layout = go->GetComponent<LayoutGroup>(); layout && layout->enabled()) {
        layout->ArrangeChildren(*rt, rect);
    }
    Transform* t = go->transform();
    for (int i = 0, n = t->childCount(); i < n; ++i) {
        Transform* child = t->GetChild(i);
        GameObject* cgo = child->gameObject();
        if (!cgo->activeSelf())
            continue;
        auto* crt = cgo->GetComponent<RectTransform>();
        if (!crt)
            continue;
        // Fitting comes after the parent's arrangement and before LocalRectIn, so the walk into
        // the child uses the fitted size.
        if (auto* fitter = cgo->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
            fitter->Fit(*crt, rect);
        }
        Walk(crt, crt->LocalRectIn(rect), crt->ChildPlacement(placement, rect), state);
    }
}

const DrawList2D& UiSystem::Build() {
    list_.Clear();
    BuildInto(list_);
    return list_;
}

void UiSystem::BuildInto(DrawList2D& out) {
    // Repeated here so that changes made since the BeforeUpdate pass show in this build.
    UpdateLayout();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const size_t first = out.batches.size();
    // A glyph atlas that grew during the build moved the texture coordinates of the glyphs
    // placed before; build once more (the second pass finds every glyph cached).
    for (int attempt = 0; attempt < 2; ++attempt) {
        int generation = atlas.layoutGeneration();
        // Drops what a first attempt appended but keeps the batches the caller already had. The
        // builder is made afterwards because it takes its starting point from the list's size.
        out.Truncate(first);
        UiMeshBuilder builder(out);
        for (Element& e : elements_) {
            if (!e.visible || !e.alive())
                continue;
            e.graphic->Populate(builder, e.state);
        }
        if (atlas.layoutGeneration() == generation)
            break;
    }
    atlas.Upload();
}

// Answers from the most recent layout pass without running a new one. A point must lie inside both
// the clip, where one is set, and the element's screen rectangle.
GameObject* UiSystem::Raycast(Vector2 p) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (!it->raycastable || !it->alive())
            continue;
        const ClipRect& c = it->state.clip;
        if (c.width > 0 && !Rect{c.x, c.y, c.width, c.height}.Contains(p))
            continue;
        if (it->state.screenRect.Contains(p))
            return it->graphic->gameObject();
    }
    return nullptr;
}

}  // namespace platform
