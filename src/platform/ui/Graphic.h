#pragma once
// Base of the UI's visible elements (images, texts): a colour, whether it catches pointer
// events, and the triangles it adds to the frame's draw list. One graphic per object.
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMeshBuilder.h"

namespace platform {

// What the layout pass knows about one graphic this frame.
struct UiElementState {
    Rect rect;              // local canvas units, relative to the pivot
    UiPlacement placement;  // local units to screen pixels
    Rect screenRect;
    ClipRect clip;       // width 0: not clipped
    float alpha = 1.0f;  // product of the canvas groups above
};

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Multiplies the colour without changing it (the press tint of buttons and toggles).
    Color tint() const { return tint_; }
    void tint(Color value) { tint_ = value; }

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    // Colour with tint and group alpha, as drawn.
    Color32 DrawColor(const UiElementState& state) const;
    virtual void Populate(UiMeshBuilder& out, const UiElementState& state) = 0;

  protected:
    void Awake() override;

  private:
    Color tint_ = Color::white();
};

}  // namespace platform
