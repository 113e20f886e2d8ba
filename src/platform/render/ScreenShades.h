#pragma once
// A plain shade over the whole screen (the dimmed background behind a pop-up) costs the software
// rasteriser a blended pass over every pixel. What it does to everything under it is the same
// affine map of every colour, rgb * scale + add, so the backend folds it into the drawing of
// what came before (the clear colour, the scene, the earlier UI batches) instead of blending it
// on top. Blending commutes with the map (the weights of source and destination add up to one),
// so the picture is the same up to rounding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/DrawList2D.h"

namespace platform {

// rgb -> rgb * scale + add (alpha is left alone: it only ever weighs what is drawn).
struct ColorTint {
    float scale = 1.0f;
    float add[3] = {0, 0, 0};

    bool identity() const { return scale == 1.0f && !adds(); }
    bool adds() const { return add[0] != 0 || add[1] != 0 || add[2] != 0; }
    ColorTint ScaleOnly() const { return {scale, {0, 0, 0}}; }
    Color Apply(Color c) const {
        return {c.r * scale + add[0], c.g * scale + add[1], c.b * scale + add[2], c.a};
    }
    // This tint, then `next`.
    ColorTint Then(const ColorTint& next) const;
    // What blending a colour of alpha `color.a` over the whole screen does.
    static ColorTint OfShade(Color32 color);
};

struct ShadeFold {
    // Per UI batch: how many of its first quads are full-screen shades (folded, not drawn), and
    // the tint that the rest of it takes from the shades after it.
    std::vector<uint32_t> foldedQuads;
    std::vector<ColorTint> tint;
    ColorTint scene;  // the tint of the clear colour and the scene: every shade's
    bool any = false;
};

// The shades of `list` on a screen of `width` x `height` pixels, into `out` (its storage is
// reused). Shades are the first quads of a batch without a texture and without a clip narrower
// than the screen: quads of one colour each (two triangles sharing a diagonal) that cover the
// whole screen. What the batch draws after them (a pop-up's own panel) is drawn as usual.
void FoldScreenShades(const DrawList2D& list, int width, int height, ShadeFold& out);

// How many of `batch`'s first quads are such shades, and their tint (in drawing order).
size_t LeadingShades(const UiBatch& batch, int width, int height, ColorTint* tint);

// Whole pixels [x0, x1) x [y0, y1), from the bottom-left.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int64_t area() const {
        return x1 > x0 && y1 > y0 ? static_cast<int64_t>(x1 - x0) * (y1 - y0) : 0;
    }
};

// The largest rectangle of whole pixels that one opaque plain quad of the UI covers (a pop-up's
// panel; not the folded shades, within the batch's clip). Whatever is drawn there before the UI
// is drawn over: the backend leaves the scene out of it.
PixelRect LargestOpaqueCover(const DrawList2D& list, const ShadeFold& fold, int width, int height);

}  // namespace platform
