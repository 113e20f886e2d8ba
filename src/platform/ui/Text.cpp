/*
 * Takes a label from string to textured quads in three stages: parse and shape, lay out, then emit
 * glyphs. Shaped caches the first stage by text, font and rich-text flag; Generate caches the
 * second by size and settings, and calls Shaped first because reshaping invalidates the layout.
 * Fields are public and changed without notice, so both caches compare their inputs on each call.
 * Populate draws from the cached layout and the parsed palette.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/ui/GlyphAtlas.h"

namespace platform {

// An explicit font takes effect at once, even after the default has been resolved and stored.
const std::shared_ptr<Font>& Text::resolvedFont() {
    if (font)
        return font;
    if (!resolved_)
        resolved_ = Font::Default();
    return resolved_;
}

// Generate compares this snapshot with the last one to notice changes, so a field that affects
// layout has to be copied here.
TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = static_cast<float>(fontSize);
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    return s;
}

const ShapedText& Text::Shaped() {
    const Font* f = resolvedFont().get();
    // Font size is not compared because shaped advances are in ems and are scaled during layout,
    // so resizing reuses the shaping.
    if (shapedValid_ && shapedText_ == text && shapedFont_ == f && shapedRich_ == supportRichText)
        return shaped_;
    shapedText_ = text;
    shapedFont_ = f;
    shapedRich_ = supportRichText;
    shapedValid_ = true;
    layoutValid_ = false;
    styled_ = RichText::Parse(text, supportRichText);
    shaped_ = {};
    const std::u32string& all = styled_.text;
    size_t start = 0;
    while (true) {
        size_t nl = all.find(U'\n', start);
        size_t end = nl == std::u32string::npos ? all.size() : nl;
        std::u32string para = all.substr(start, end - start);
        // Drops the CR of a CRLF ending. It is the last character, so earlier offsets in the
        // paragraph do not shift.
        if (!para.empty() && para.back() == U'\r')
            para.pop_back();
        shaped_.paragraphs.push_back(f ? f->Shape(std::move(para)) : ShapedParagraph{});
        // The offset counts the newlines too, so offset plus cluster indexes styled_.color
        // directly. In "ab\ncd" the second paragraph starts at 3 and its 'd' is character 4.
        shaped_.paragraphOffset.push_back(static_cast<int>(start));
        if (nl == std::u32string::npos)
            break;
        start = nl + 1;
    }
    // The loop yields one empty paragraph even for empty text; removing it makes the label zero
    // lines high.
    if (text.empty()) {
        shaped_.paragraphs.clear();
        shaped_.paragraphOffset.clear();
    }
    return shaped_;
}

// The returned reference is to the cache, so a later call with another size or changed settings
// overwrites it.
const TextLayoutResult& Text::Generate(Vector2 size) {
    const ShapedText& shaped = Shaped();
    TextSettings s = Settings();
    if (layoutValid_ && layoutSize_ == size && layoutSettings_ == s)
        return layout_;
    layoutValid_ = true;
    layoutSize_ = size;
    layoutSettings_ = s;
    const auto& f = resolvedFont();
    layout_ = f ? TextLayout::Layout(*f, shaped, styled_.color, size, s) : TextLayoutResult{};
    return layout_;
}

float Text::preferredWidth() {
    return TextLayout::PreferredWidth(Shaped(), static_cast<float>(fontSize));
}

float Text::GetPreferredHeight(float width) {
    const auto& f = resolvedFont();
    return f ? TextLayout::PreferredHeight(*f, Shaped(), width, Settings()) : 0.0f;
}

float Text::preferredHeight() {
    RectTransform* rt = rectTransform();
    return GetPreferredHeight(rt ? rt->rect().width : 0.0f);
}

void Text::Populate(UiMeshBuilder& out, const UiElementState& state) {
    const auto& f = resolvedFont();
    if (!f || f->empty() || text.empty())
        return;
    const TextLayoutResult& layout = Generate(state.rect.size());
    if (layout.glyphs.empty())
        return;
    Color base = color * tint();
    Color32 baseColor = DrawColor(state);
    // Tagged colours are multiplied by the same alpha further down, so an invisible base hides
    // them as well.
    if (baseColor.a == 0)
        return;
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // Glyphs are requested at their on-screen size: a font size of 14 at scale 1.5 gives 21
    // pixels. The minimum of 1 covers very small scales.
    int pixelSize =
        std::max(1, static_cast<int>(std::lround(layout.fontSize * state.placement.scale.y)));
    // Layout pens are measured from the box's top-left corner, with y negative going down.
    Vector2 topLeft = state.placement.ToScreen({state.rect.xMin(), state.rect.yMax()});
    out.Begin(atlas.texture(), true, state.clip);
    for (const LaidGlyph& g : layout.glyphs) {
        if (g.face < 0 || g.face >= static_cast<int>(f->faces().size()))
            continue;
        const GlyphAtlas::Entry* e = atlas.Get(*f->faces()[g.face], g.glyph, pixelSize);
        if (!e)
            continue;
        Color32 c = baseColor;
        if (g.color >= 0 && g.color < static_cast<int>(styled_.palette.size())) {
            Color tag = styled_.palette[g.color] * tint();
            // A tag replaces the label's colour but keeps its transparency, so fading the label
            // fades tagged words too.
            tag.a *= base.a * state.alpha;
            c = Color32(tag);
        }
        // pen on whole pixels keeps the glyphs crisp
        float px = std::round(topLeft.x + g.pen.x * state.placement.scale.x);
        float py = std::round(topLeft.y + g.pen.y * state.placement.scale.y);
        // The quad starts at its bottom edge, top - height from the baseline; a glyph with top 10
        // and height 12 reaches 2 below it at scale 1.
        Rect quad{px + e->left * e->scale, py + (e->top - e->height) * e->scale,
                  e->width * e->scale, e->height * e->scale};
        out.AddQuad(quad, atlas.UvOf(*e), c);
    }
}

}  // namespace platform
