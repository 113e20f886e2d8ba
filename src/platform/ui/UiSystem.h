#pragma once
// The engine's UI service: it keeps the enabled canvases, runs the layout pass (rect
// transforms, layout groups, size fitters, masks, canvas groups), dispatches pointer events
// before Update, and builds the frame's DrawList2D for the renderer.
//
// The service adds itself to the render pipeline as an overlay, so every rendered frame carries
// the UI over the 3D scene; BuildDrawList() gives the same list to anyone else who asks.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Canvas;

class UiSystem : public EngineService {
  public:
    UiSystem();
    ~UiSystem() override;

    // The current engine's UI, built into its draw list (valid until the next build).
    static const DrawList2D& BuildDrawList();

    const DrawList2D& Build();
    // Appends this frame's UI batches to `out` (the render pipeline's overlay).
    void BuildInto(DrawList2D& out);
    // Lays out every enabled canvas and lists their graphics in drawing order.
    void UpdateLayout();

    struct Element {
        Graphic* graphic = nullptr;
        std::shared_ptr<LifeToken> life;  // the graphic may go away between the pass and a query
        bool alive() const { return life && life->alive; }
        UiElementState state;
        bool raycastable = false;  // not under a hidden or non-blocking canvas group
        bool visible = true;       // group alpha above 0
    };
    const std::vector<Element>& elements() const { return elements_; }

    // The object of the top-most raycast target under a screen point, or nullptr.
    GameObject* Raycast(Vector2 screenPosition) const;

    EventSystem& eventSystem() { return events_; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

  private:
    struct WalkState {
        ClipRect clip;
        float alpha = 1.0f;
        bool blocks = true;
    };
    void Walk(RectTransform* rt, const Rect& rect, const UiPlacement& placement, WalkState state);
    void WalkChildren(RectTransform* rt, const Rect& rect, const UiPlacement& placement,
                      const WalkState& state);

    std::vector<Canvas*> canvases_;
    std::vector<Element> elements_;
    DrawList2D list_;
    EventSystem events_;
    int hook_ = 0;
    int overlay_ = 0;
};

}  // namespace platform
