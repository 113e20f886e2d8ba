#include "platform/render/ScreenShades.h"

#include <algorithm>
#include <cmath>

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

struct Box {
    float x0, y0, x1, y1;
};

// `v` kept to [lo, hi]; not a number goes to `lo`.
float Within(float v, float lo, float hi) {
    return v > lo ? (v < hi ? v : hi) : lo;
}

// Whether quad `q` of `batch` covers a rectangle once: four vertices on its four corners, of one
// colour, and two triangles of them sharing a diagonal. The rectangle in `box`.
bool RectangleOfOneColour(const UiBatch& batch, size_t q, Box& box) {
    if ((q + 1) * 4 > batch.vertices.size() || (q + 1) * 6 > batch.indices.size())
        return false;
    const UiVertex* v = &batch.vertices[q * 4];
    box = {v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (int k = 1; k < 4; ++k) {
        box.x0 = std::min(box.x0, v[k].position.x);
        box.x1 = std::max(box.x1, v[k].position.x);
        box.y0 = std::min(box.y0, v[k].position.y);
        box.y1 = std::max(box.y1, v[k].position.y);
    }
    auto cornerOf = [&](int k) {
        Vector2 p = v[k].position;
        return (p.x == box.x0 ? 0 : 1) + (p.y == box.y0 ? 0 : 2);
    };
    int corners = 0;
    for (int k = 0; k < 4; ++k) {
        Vector2 p = v[k].position;
        if ((p.x != box.x0 && p.x != box.x1) || (p.y != box.y0 && p.y != box.y1) ||
            v[k].color != v[0].color)
            return false;
        corners |= 1 << cornerOf(k);
    }
    if (corners != 0b1111)
        return false;
    // Two triangles of the quad that leave out opposite corners share a diagonal, and so cover
    // the rectangle once.
    const auto first = static_cast<uint32_t>(q * 4);
    int a = LeftOut(&batch.indices[q * 6], first), b = LeftOut(&batch.indices[q * 6 + 3], first);
    return a >= 0 && b >= 0 && (cornerOf(a) ^ cornerOf(b)) == 0b11;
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
    if (clip.width > 0 &&
        (clip.x > 0 || clip.y > 0 || clip.x + clip.width < width || clip.y + clip.height < height))
        return 0;
    ColorTint all;
    size_t q = 0;
    for (Box box; RectangleOfOneColour(batch, q, box); ++q) {
        if (box.x0 > 0 || box.y0 > 0 || box.x1 < width || box.y1 < height)
            break;
        all = all.Then(ColorTint::OfShade(batch.vertices[q * 4].color));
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

PixelRect LargestOpaqueCover(const DrawList2D& list, const ShadeFold& fold, int width, int height) {
    PixelRect best;
    for (size_t i = 0; i < list.batches.size(); ++i) {
        const UiBatch& b = list.batches[i];
        if (b.texture)
            continue;
        Box clip = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        if (b.clip.width > 0)
            clip = {Within(b.clip.x, clip.x0, clip.x1), Within(b.clip.y, clip.y0, clip.y1),
                    Within(b.clip.x + b.clip.width, clip.x0, clip.x1),
                    Within(b.clip.y + b.clip.height, clip.y0, clip.y1)};
        const size_t first = i < fold.foldedQuads.size() ? fold.foldedQuads[i] : 0;
        Box box;
        for (size_t q = first; RectangleOfOneColour(b, q, box); ++q) {
            if (b.vertices[q * 4].color.a != 255)
                continue;
            // The whole pixels inside: their centres are surely covered. Kept to the clip (itself
            // on the screen) before they become whole numbers.
            PixelRect r{static_cast<int>(std::ceil(Within(box.x0, clip.x0, clip.x1))),
                        static_cast<int>(std::ceil(Within(box.y0, clip.y0, clip.y1))),
                        static_cast<int>(std::floor(Within(box.x1, clip.x0, clip.x1))),
                        static_cast<int>(std::floor(Within(box.y1, clip.y0, clip.y1)))};
            if (r.area() > best.area())
                best = r;
        }
    }
    return best;
}

}  // namespace platform
