/*
 * Turns shaped paragraphs into positioned glyphs for a box. BreakAll splits the paragraphs into
 * lines with BreakLines, FitLines works out how many lines are shown and how tall they are, and
 * Layout then aligns the lines, puts their runs in visual order and emits the glyphs. Line widths
 * stay in ems, so trying another font size only means breaking again at box width divided by size,
 * with no new shaping. The preferred-size queries use the same helpers, so they agree with Layout
 * on line breaks and heights.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The no-break space is left out, so it gives no break and is not trimmed at a line's end.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) ||
           (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x3ffff);
}

// characters that must not start a line
bool IsClosing(char32_t c) {
    static const char32_t list[] =
        U"、。，．！？）」』】〉》ー…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ!?,.:;)]}%";
    for (const char32_t* p = list; *p; ++p) {
        if (*p == c)
            return true;
    }
    return false;
}

// characters that must not end a line
bool IsOpening(char32_t c) {
    static const char32_t list[] = U"（「『【〈《([{";
    for (const char32_t* p = list; *p; ++p) {
        if (*p == c)
            return true;
    }
    return false;
}

// Needs i >= 1. The order of the tests matters: spaces stay with the line before them, and a break
// after a space is allowed even before closing punctuation. A hyphen allows a break only after a
// non-space, so "well-known" can split while " -5" stays whole.
bool CanBreakBefore(const std::u32string& t, int i) {
    char32_t prev = t[i - 1], cur = t[i];
    if (IsSpace(cur))
        return false;
    if (IsSpace(prev))
        return true;
    if (IsClosing(cur) || IsOpening(prev))
        return false;
    if (IsCjk(prev) || IsCjk(cur))
        return true;
    return prev == U'-' && i >= 2 && !IsSpace(t[i - 2]);
}

// Reverses each stretch of runs of one direction. A number inside right-to-left text belongs to
// that text's stretch (it moves with it), but keeps its own left-to-right glyph order.
void ReverseRuns(std::vector<int>& order, const std::vector<ShapedRun>& runs, bool rtlRuns) {
    // A number extends a right-to-left stretch but cannot begin one. With runs 0 left-to-right, 1
    // right-to-left, 2 number, 3 right-to-left, the order becomes 0, 3, 2, 1.
    auto inStretch = [&](size_t k) {
        const ShapedRun& r = runs[order[k]];
        return rtlRuns ? (r.rightToLeft || r.number) : !r.rightToLeft;
    };
    for (size_t i = 0; i < order.size();) {
        if (runs[order[i]].rightToLeft != rtlRuns) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < order.size() && inStretch(j))
            ++j;
        std::reverse(order.begin() + static_cast<ptrdiff_t>(i),
                     order.begin() + static_cast<ptrdiff_t>(j));
        i = j;
    }
}

struct Lines {
    std::vector<TextLine> lines;
    float widest = 0;  // ems
};

Lines BreakAll(const ShapedText& text, float maxWidthEm, bool wrap) {
    Lines out;
    for (size_t p = 0; p < text.paragraphs.size(); ++p) {
        for (TextLine l : TextLayout::BreakLines(text.paragraphs[p], maxWidthEm, wrap)) {
            l.paragraph = static_cast<int>(p);
            out.widest = std::max(out.widest, l.width);
            out.lines.push_back(l);
        }
    }
    return out;
}

struct VerticalFit {
    int shown = 0;
    float height = 0;
};

VerticalFit FitLines(const Font& font, int lines, float size, const TextSettings& s,
                     float boxHeight) {
    // Line spacing applies only between lines. With ascent 16, descent 4 and step 24, three lines
    // need 68; a box of 50 keeps two, 44 high. The half unit absorbs rounding, and the count may
    // drop to 0.
    float asc = font.ascender() * size, desc = -font.descender() * size;
    float step = font.lineHeight() * size * s.lineSpacing;
    VerticalFit f;
    f.shown = lines;
    if (s.truncate) {
        while (f.shown > 0 && asc + desc + (f.shown - 1) * step > boxHeight + 0.5f)
            --f.shown;
    }
    f.height = f.shown > 0 ? asc + desc + (f.shown - 1) * step : 0;
    return f;
}

}  // namespace

std::vector<TextLine> TextLayout::BreakLines(const ShapedParagraph& p, float maxWidthEm,
                                             bool wrap) {
    const std::u32string& t = p.text;
    const int n = static_cast<int>(t.size());
    // Prefix sums give the width of any character range by one subtraction.
    std::vector<float> sum(n + 1, 0.0f);
    for (int i = 0; i < n; ++i)
        sum[i + 1] = sum[i] + p.advance[i];
    std::vector<TextLine> lines;
    auto push = [&](int start, int end) {
        int trim = end;
        while (trim > start && IsSpace(t[trim - 1]))
            --trim;
        lines.push_back({0, start, end, trim, sum[trim] - sum[start]});
    };
    int lineStart = 0, lastBreak = -1;
    for (int i = 0; i < n; ++i) {
        if (i > lineStart && CanBreakBefore(t, i))
            lastBreak = i;
        // Spaces never force a break; they hang past the edge and push trims them from the width.
        if (!wrap || IsSpace(t[i]))
            continue;
        // The first character of a line is accepted even when too wide, otherwise the loop would
        // never advance.
        if (sum[i + 1] - sum[lineStart] <= maxWidthEm + 1e-4f || i == lineStart)
            continue;
        int end = i;
        if (lastBreak > lineStart) {
            end = lastBreak;
        } else {
            // no break opportunity: break the word between glyph clusters
            while (end > lineStart + 1 && !p.clusterStart[end])
                --end;
        }
        push(lineStart, end);
        lineStart = end;
        lastBreak = -1;
        // Resumes at the new line's first character, measuring again what was carried over. With
        // advances of 0.5 and a limit of 2, "aa bb" overflows at index 4, breaks at 3, and the
        // scan goes on from there.
        i = end - 1;
    }
    // Also runs for an empty paragraph, giving one empty line so that blank lines keep their
    // height.
    push(lineStart, n);
    return lines;
}

float TextLayout::PreferredWidth(const ShapedText& text, float fontSize) {
    return BreakAll(text, 0, false).widest * fontSize;
}

float TextLayout::PreferredHeight(const Font& font, const ShapedText& text, float width,
                                  const TextSettings& s) {
    float size = s.fontSize;
    if (size <= 0)
        return 0;
    Lines lines = BreakAll(text, width / size, s.wrap);
    // The box height passed below is 0, so truncation has to be off or lines would be dropped.
    TextSettings open = s;
    open.truncate = false;
    return FitLines(font, static_cast<int>(lines.lines.size()), size, open, 0).height;
}

TextLayoutResult TextLayout::Layout(const Font& font, const ShapedText& text,
                                    const std::vector<int>& colors, Vector2 box,
                                    const TextSettings& s) {
    TextLayoutResult out;
    float size = s.fontSize;
    // Truncation is off here as well, so a size passes only if the whole text fits, not just the
    // lines that would be shown.
    auto fits = [&](float candidate) {
        Lines l = BreakAll(text, box.x / candidate, s.wrap);
        TextSettings open = s;
        open.truncate = false;
        VerticalFit f = FitLines(font, static_cast<int>(l.lines.size()), candidate, open, box.y);
        return f.height <= box.y + 0.5f && l.widest * candidate <= box.x + 0.5f;
    };
    if (s.bestFit) {
        // At least 1, since fits divides by the size; a maximum below the minimum is raised to it.
        int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize);
        if (fits(static_cast<float>(hi))) {
            lo = hi;
        } else {
            // largest size that fits; the minimum when none does
            int best = lo;
            // Binary search, relying on smaller sizes fitting whenever a larger one does. For 10
            // to 40, once 40 fails, it tries 24, then 32 if that fits or 16 if not.
            int a = lo, b = hi - 1;
            while (a <= b) {
                int m = (a + b) / 2;
                if (fits(static_cast<float>(m))) {
                    best = m;
                    a = m + 1;
                } else {
                    b = m - 1;
                }
            }
            lo = best;
        }
        size = static_cast<float>(lo);
    }
    out.fontSize = size;
    if (size <= 0 || text.paragraphs.empty())
        return out;

    Lines lines = BreakAll(text, box.x / size, s.wrap);
    VerticalFit fit = FitLines(font, static_cast<int>(lines.lines.size()), size, s, box.y);
    out.lineCount = fit.shown;
    out.height = fit.height;
    out.overflows = fit.shown < static_cast<int>(lines.lines.size()) || fit.height > box.y + 0.5f ||
                    lines.widest * size > box.x + 0.5f;
    float asc = font.ascender() * size;
    float step = font.lineHeight() * size * s.lineSpacing;
    // AnchorY 1 places the block at the top and 0 at the bottom: a box of 100 with text 40 high
    // gives 0 and 60. Text taller than the box makes this negative for other anchors, so it also
    // sticks out above.
    float top = (box.y - fit.height) * (1 - AnchorY(s.alignment));

    for (int li = 0; li < fit.shown; ++li) {
        const TextLine& line = lines.lines[li];
        const ShapedParagraph& para = text.paragraphs[line.paragraph];
        int offset = text.paragraphOffset[line.paragraph];
        float lineWidth = line.width * size;
        out.width = std::max(out.width, lineWidth);
        float x = (box.x - lineWidth) * AnchorX(s.alignment);
        float baseline = -(top + asc + li * step);

        std::vector<int> order;
        // Collects the runs that touch the line's visible part; one that spans a line break is
        // collected for both lines.
        for (int r = 0; r < static_cast<int>(para.runs.size()); ++r) {
            if (para.runs[r].end > line.start && para.runs[r].start < line.trimEnd)
                order.push_back(r);
        }
        // The whole line is reversed first, then left-to-right stretches are turned back. Runs 0
        // right-to-left, 1 and 2 left-to-right, 3 right-to-left go from 3, 2, 1, 0 to 3, 1, 2, 0.
        if (para.rightToLeft) {
            std::reverse(order.begin(), order.end());
            ReverseRuns(order, para.runs, false);
        } else {
            ReverseRuns(order, para.runs, true);
        }
        for (int r : order) {
            const ShapedRun& run = para.runs[r];
            for (const ShapedGlyph& g : run.glyphs) {
                if (g.cluster < line.start || g.cluster >= line.trimEnd)
                    continue;
                // Clusters count from the paragraph's start and colours from the styled text's,
                // hence the offset. An index outside the colours falls back to -1, the text's own
                // colour.
                int ci = offset + g.cluster;
                int color = ci >= 0 && ci < static_cast<int>(colors.size()) ? colors[ci] : -1;
                out.glyphs.push_back({run.face,
                                      g.glyph,
                                      {x + g.offsetX * size, baseline + g.offsetY * size},
                                      color});
                x += g.advance * size;
            }
        }
    }
    return out;
}

}  // namespace platform
