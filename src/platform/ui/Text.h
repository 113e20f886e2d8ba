#pragma once
// A label: UTF-8 text with colour tags, drawn with a font chain (any character missing from
// the first face comes from the next), shaped for complex and right-to-left scripts, wrapped,
// aligned and optionally shrunk to fit its rectangle.
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace platform {

class Text : public Graphic, public ILayoutSource {
  public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    std::shared_ptr<Font> font;  // null: Font::Default()
    int fontSize = 14;           // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Width of the longest line without wrapping, and height of the text wrapped at the rect's
    // width (canvas units).
    float preferredWidth();
    float preferredHeight();
    float GetPreferredHeight(float width);
    // The layout in a rectangle of this size (cached until a setting or the size changes).
    const TextLayoutResult& Generate(Vector2 size);
    // The text shaped (characters without tags, per paragraph).
    const ShapedText& Shaped();
    const std::shared_ptr<Font>& resolvedFont();

    void Populate(UiMeshBuilder& out, const UiElementState& state) override;
    float LayoutPreferredWidth() override { return preferredWidth(); }
    float LayoutPreferredHeight(float width) override { return GetPreferredHeight(width); }

  private:
    TextSettings Settings() const;

    std::shared_ptr<Font> resolved_;
    // shaping cache
    std::string shapedText_;
    const Font* shapedFont_ = nullptr;
    bool shapedRich_ = true;
    bool shapedValid_ = false;
    StyledText styled_;
    ShapedText shaped_;
    // layout cache
    bool layoutValid_ = false;
    Vector2 layoutSize_;
    TextSettings layoutSettings_;
    TextLayoutResult layout_;
};

}  // namespace platform
