/*
 * Draws a sprite or plain colour as triangles in screen pixels. Populate works out the colour and
 * the fitted rectangle, opens a batch with the sprite's texture and clip, then adds either one
 * quad or the partial shape from AddFilled. Filled shapes are built in 0..1 coordinates that drive
 * position and texture together, so a partial fill crops the picture instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite)
        return;
    // Joining the anchors removes the parent's share of the size, so sizeDelta alone is the full
    // size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite.size();
}

Rect Image::DrawRect(const Rect& r) const {
    if (!preserveAspect || !sprite)
        return r;
    Vector2 s = sprite.size();
    if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float spriteAspect = s.x / s.y;
    // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2 against 1, so it keeps the width,
    // becomes 50 high and moves up 25 to stay centred.
    if (spriteAspect > r.width / r.height) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

void Image::Populate(UiMeshBuilder& out, const UiElementState& state) {
    Color32 c = DrawColor(state);
    if (c.a == 0)
        return;
    Rect r = DrawRect(state.screenRect);
    if (r.width <= 0 || r.height <= 0)
        return;
    out.Begin(sprite.texture, false, state.clip);
    Rect uv = sprite.uvRect();
    if (type == Type::Simple) {
        out.AddQuad(r, uv, c);
    } else {
        AddFilled(out, r, uv, c);
    }
}

void Image::AddFilled(UiMeshBuilder& out, const Rect& r, const Rect& uv, Color32 c) const {
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0)
        return;
    // (u, v) in 0..1 over the rect
    auto vertex = [&](float u, float v) {
        return out.AddVertex({r.x + u * r.width, r.y + v * r.height},
                             {uv.x + u * uv.width, uv.y + v * uv.height}, c);
    };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        float lo = 0, hi = amount;
        // Filling from the far edge: an amount of 0.25 covers 0.75 to 1.
        if (fillOrigin == 1)
            lo = 1 - amount, hi = 1;
        Rect part = fillMethod == FillMethod::Horizontal ? Rect{lo, 0, hi - lo, 1}
                                                         : Rect{0, lo, 1, hi - lo};
        uint32_t i0 = vertex(part.xMin(), part.yMin());
        uint32_t i1 = vertex(part.xMin(), part.yMax());
        uint32_t i2 = vertex(part.xMax(), part.yMax());
        uint32_t i3 = vertex(part.xMax(), part.yMin());
        out.AddTriangle(i0, i1, i2);
        out.AddTriangle(i2, i3, i0);
        return;
    }
    // Radial: a fan from the centre over the square -1..1, swept from the origin's direction.
    static constexpr std::array<Vector2, 4> STARTS = {Vector2{0, -1}, Vector2{1, 0}, Vector2{0, 1},
                                                      Vector2{-1, 0}};
    Vector2 start = STARTS[static_cast<size_t>(std::clamp(fillOrigin, 0, 3))];
    // With y up, angles grow anticlockwise, so a clockwise sweep subtracts.
    float sign = fillClockwise ? -1.0f : 1.0f;
    float startAngle = std::atan2(start.y, start.x);
    auto onEdge = [&](float sweep) {
        float a = startAngle + sign * sweep;
        Vector2 d{std::cos(a), std::sin(a)};
        // Dividing by the larger component pushes the unit direction out to the square's border.
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return Vector2{d.x / m, d.y / m};
    };
    // Angle travelled from the start in the sweep direction, wrapped to 0..2 pi so that the
    // corners can be sorted in the order the sweep meets them.
    auto sweepOf = [&](Vector2 p) {
        float s = sign * (std::atan2(p.y, p.x) - startAngle);
        s = std::fmod(s, 2 * Mathf::PI);
        return s < 0 ? s + 2 * Mathf::PI : s;
    };
    float end = amount * 2 * Mathf::PI;
    std::array<std::pair<float, Vector2>, 4> corners = {
        std::pair{sweepOf({1, 1}), Vector2{1, 1}}, std::pair{sweepOf({1, -1}), Vector2{1, -1}},
        std::pair{sweepOf({-1, -1}), Vector2{-1, -1}}, std::pair{sweepOf({-1, 1}), Vector2{-1, 1}}};
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vector2> rim{onEdge(0)};
    for (auto& [sweep, p] : corners) {
        // Corners strictly inside the sweep keep the outline square; the margins drop those that
        // coincide with either end. Clockwise from the bottom at 0.5, end is pi and the corners at
        // pi/4 and 3 pi/4 pass, giving four rim points and three triangles over the left half.
        if (sweep > 1e-6f && sweep < end - 1e-6f)
            rim.push_back(p);
    }
    rim.push_back(onEdge(end));
    auto toUnit = [](Vector2 p) { return Vector2{(p.x + 1) * 0.5f, (p.y + 1) * 0.5f}; };
    uint32_t centre = vertex(0.5f, 0.5f);
    uint32_t prev = 0;
    for (size_t i = 0; i < rim.size(); ++i) {
        Vector2 u = toUnit(rim[i]);
        uint32_t idx = vertex(u.x, u.y);
        // The first rim point has no predecessor, so it only sets prev.
        if (i > 0)
            out.AddTriangle(centre, prev, idx);
        prev = idx;
    }
}

}  // namespace platform
