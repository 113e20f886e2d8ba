#pragma once
// One face of one font file: shaping (HarfBuzz) and glyph bitmaps (FreeType). Sizes here are in
// ems (1 = the font size) so that a shaped text serves every size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct ShapedGlyph {
    uint32_t glyph = 0;  // 0: the font has no glyph for the character
    int cluster = 0;     // index of the first character it draws
    float advance = 0;   // ems
    float offsetX = 0, offsetY = 0;
};

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;        // from the pen position to the bitmap's top-left, pixels (y up)
    std::vector<uint8_t> pixels;  // coverage, rows top first
};

class FontFace {
  public:
    // nullptr (with the reason in `error`) when the file cannot be read as a font.
    static std::shared_ptr<FontFace> Load(const std::string& path, int faceIndex,
                                          std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int id() const { return id_; }  // unique in the process, for glyph caches
    const std::string& path() const { return path_; }
    int faceIndex() const { return faceIndex_; }
    std::string familyName() const;

    bool HasGlyph(char32_t c) const;
    // vertical metrics in ems: ascender > 0, descender < 0
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineGap() const { return lineGap_; }

    // Shapes text[start, start + length) (the whole text gives context) in one direction and
    // script (an OpenType script tag from ScriptOf); glyphs come in visual order.
    void Shape(const std::u32string& text, int start, int length, bool rightToLeft, uint32_t script,
               std::vector<ShapedGlyph>& out) const;
    bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) const;

    // Unicode properties used to split a text into runs.
    static uint32_t ScriptOf(char32_t c);
    static bool IsNeutralScript(uint32_t script);    // common, inherited, unknown
    static bool IsInheritedScript(uint32_t script);  // combining marks take the previous script
    static bool IsRightToLeft(uint32_t script);
    static bool IsMark(char32_t c);

  private:
    FontFace() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int id_ = 0;
    std::string path_;
    int faceIndex_ = 0;
    float ascender_ = 0.8f, descender_ = -0.2f, lineGap_ = 0;
};

}  // namespace platform
