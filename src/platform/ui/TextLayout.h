#pragma once
// Places shaped paragraphs in a rectangle: line breaking (at spaces, between CJK characters,
// and inside a word too long for a line), line spacing, the nine alignments, truncation of
// lines that do not fit, and the best-fit size search. Units are canvas units.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiTypes.h"

namespace platform {

struct TextSettings {
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // break lines at the rectangle's width
    bool truncate = true;  // drop lines below the rectangle
    float lineSpacing = 1.0f;
    bool bestFit = false;  // the largest size in [minSize, maxSize] that fits
    int minSize = 10;
    int maxSize = 40;
    bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
    int face = 0;
    uint32_t glyph = 0;
    Vector2 pen;     // baseline point, from the rectangle's top-left corner (y up, so <= 0)
    int color = -1;  // palette index of the styled text, -1: the text's colour
};

struct TextLine {
    int paragraph = 0;
    int start = 0, end = 0, trimEnd = 0;  // characters; [trimEnd, end) is trailing space
    float width = 0;                      // ems, trailing space left out
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    int lineCount = 0;       // lines shown
    float fontSize = 0;      // after best fit
    float width = 0;         // widest line shown
    float height = 0;        // from the first line's ascender to the last line's descender
    bool overflows = false;  // lines were dropped, or the text runs out of the rectangle
};

struct ShapedText {
    std::vector<ShapedParagraph> paragraphs;
    std::vector<int> paragraphOffset;  // first character of each paragraph in the styled text
};

struct TextLayout {
    static std::vector<TextLine> BreakLines(const ShapedParagraph& p, float maxWidthEm, bool wrap);
    static TextLayoutResult Layout(const Font& font, const ShapedText& text,
                                   const std::vector<int>& colors, Vector2 size,
                                   const TextSettings& settings);
    static float PreferredWidth(const ShapedText& text, float fontSize);
    static float PreferredHeight(const Font& font, const ShapedText& text, float width,
                                 const TextSettings& settings);
};

}  // namespace platform
