/*
 * Finds full-screen quads at the start of UI batches and turns their blending into colour tints.
 * FoldScreenShades walks the batches from last to first, carrying the tint gathered so far. For
 * each batch LeadingShades tests the quads' corners, colours and triangles, and chains the tints
 * of those that pass.
 */
#include "platform/render/ScreenShades.h"

#include <algorithm>

namespace platform {
namespace {

// Which of the quad's four corners (0..3) the triangle leaves out, or -1 when it is not made of
// three different corners of the quad.
int LeftOut(const uint32_t* triangle, uint32_t first) {
    // Bit c marks corner c, so a repeated corner leaves fewer than three bits and ends in the
    // default case. Corners 0, 1 and 3 give 0b1011: corner 2 is left out.
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
        if (triangle[k] < first || triangle[k] >= first + 4)
            return -1;
        seen |= 1 << (triangle[k] - first);
    }
    switch (seen) {
        case 0b1110:
            return 0;
        case 0b1101:
            return 1;
        case 0b1011:
            return 2;
        case 0b0111:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

ColorTint ColorTint::Then(const ColorTint& next) const {
    ColorTint out;
    out.scale = scale * next.scale;
    // Half white, then half black: scale 0.5 * 0.5 = 0.25, add 0.5 * 0.5 + 0 = 0.25.
    for (int c = 0; c < 3; ++c)
        out.add[c] = add[c] * next.scale + next.add[c];
    return out;
}

ColorTint ColorTint::OfShade(Color32 color) {
    const float a = color.a / 255.0f;
    ColorTint t;
    t.scale = 1.0f - a;
    t.add[0] = color.r / 255.0f * a;
    t.add[1] = color.g / 255.0f * a;
    t.add[2] = color.b / 255.0f * a;
    return t;
}

size_t LeadingShades(const UiBatch& batch, int width, int height, ColorTint* tint) {
    if (tint)
        *tint = ColorTint{};
    if (batch.texture)
        return 0;
    const ClipRect& clip = batch.clip;
    // A clip width of zero or less counts as no clip.
    if (clip.width > 0 &&
        (clip.x > 0 || clip.y > 0 || clip.x + clip.width < width || clip.y + clip.height < height))
        return 0;
    ColorTint all;
    size_t q = 0;
    // Stops at the first quad that fails: a shade drawn after it would have to tint that quad too.
    for (; (q + 1) * 4 <= batch.vertices.size() && (q + 1) * 6 <= batch.indices.size(); ++q) {
        const UiVertex* v = &batch.vertices[q * 4];
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int k = 1; k < 4; ++k) {
            x0 = std::min(x0, v[k].position.x);
            x1 = std::max(x1, v[k].position.x);
            y0 = std::min(y0, v[k].position.y);
            y1 = std::max(y1, v[k].position.y);
        }
        if (x0 > 0 || y0 > 0 || x1 < width || y1 < height)
            break;
        // Four different corners of that rectangle, all of one colour.
        int corners = 0;
        bool corner = true;
        for (int k = 0; k < 4 && corner; ++k) {
            Vector2 p = v[k].position;
            bool left = p.x == x0, bottom = p.y == y0;
            corner = (left || p.x == x1) && (bottom || p.y == y1) && v[k].color == v[0].color;
            // Bit 0 of a corner's number means the right side, bit 1 the top; all four numbers
            // must occur, in any vertex order.
            corners |= 1 << ((left ? 0 : 1) + (bottom ? 0 : 2));
        }
        if (!corner || corners != 0b1111)
            break;
        // Two triangles of the quad that leave out opposite corners share a diagonal, and so
        // cover the rectangle once.
        const auto first = static_cast<uint32_t>(q * 4);
        int a = LeftOut(&batch.indices[q * 6], first),
            b = LeftOut(&batch.indices[q * 6 + 3], first);
        if (a < 0 || b < 0)
            break;
        auto cornerOf = [&](int k) {
            Vector2 p = v[k].position;
            return (p.x == x0 ? 0 : 1) + (p.y == y0 ? 0 : 2);
        };
        // Opposite corners differ in both bits, as 1 ^ 2 = 3. Leaving out 1 and 3 gives 2: those
        // triangles overlap and miss part of the screen.
        if ((cornerOf(a) ^ cornerOf(b)) != 0b11)
            break;
        all = all.Then(ColorTint::OfShade(v[0].color));
    }
    if (tint)
        *tint = all;
    return q;
}

void FoldScreenShades(const DrawList2D& list, int width, int height, ShadeFold& fold) {
    fold.any = false;
    const size_t n = list.batches.size();
    fold.foldedQuads.assign(n, 0);
    fold.tint.assign(n, ColorTint{});
    // From the last batch back: each batch takes the shades after it.
    ColorTint after;
    for (size_t i = n; i-- > 0;) {
        // Stored before this batch's own shades join in, because they lie under the rest of the
        // batch.
        fold.tint[i] = after;
        ColorTint shade;
        if (size_t quads = LeadingShades(list.batches[i], width, height, &shade)) {
            fold.foldedQuads[i] = static_cast<uint32_t>(quads);
            fold.any = true;
            // This batch's shades are drawn before the later ones, so their tint comes first in
            // the chain.
            after = shade.Then(after);
        }
    }
    fold.scene = after;
}

}  // namespace platform
