#pragma once
// A picture or a plain coloured panel. Simple images show the sprite stretched over the rect
// (or fitted, keeping its proportions); filled images show only a part of it, growing from one
// edge or sweeping round the centre, for progress bars and countdown rings.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Sprite sprite;  // empty: a plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rect transform to the sprite's pixel size.
    void SetNativeSize();

    void Populate(UiMeshBuilder& out, const UiElementState& state) override;

  private:
    Rect DrawRect(const Rect& screenRect) const;
    void AddFilled(UiMeshBuilder& out, const Rect& r, const Rect& uv, Color32 c) const;
};

}  // namespace platform
