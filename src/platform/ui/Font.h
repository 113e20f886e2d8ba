#pragma once
// A font as texts use it: an ordered chain of faces, where every character is drawn by the first
// face that has it (Latin and Cyrillic from one file, Japanese from another, Thai from a third).
// Font::Default() is the system chain that covers the game's languages.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/FontFace.h"

namespace platform {

// One paragraph (a line of text without line breaks), shaped in ems.
struct ShapedRun {
    int face = 0;  // index in the font's chain
    bool rightToLeft = false;
    bool number = false;              // digits inside right-to-left text: shaped left to right
    int start = 0, end = 0;           // characters [start, end)
    std::vector<ShapedGlyph> glyphs;  // visual order
};

struct ShapedParagraph {
    std::u32string text;
    std::vector<ShapedRun> runs;     // logical order
    std::vector<float> advance;      // per character: advance of the glyphs it starts
    std::vector<bool> clusterStart;  // a glyph cluster starts at this character
    bool rightToLeft = false;        // paragraph direction, from its first strong character
};

class Font {
  public:
    // One face of a font file (index > 0 picks a face of a collection); nullptr and a log line
    // when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0);
    // The faces of the given fonts in order: the first font first, then its fallbacks.
    static std::shared_ptr<Font> Chain(const std::vector<std::shared_ptr<Font>>& fonts);
    // The installed system fonts covering Latin, Cyrillic, Greek, Chinese, Japanese, Korean,
    // Thai, Devanagari, Bengali, Arabic and Hebrew (built once, shared).
    static std::shared_ptr<Font> Default();
    // The same in the bold weight (regular where a script has no bold face).
    static std::shared_ptr<Font> DefaultBold();

    explicit Font(std::vector<std::shared_ptr<FontFace>> faces) : faces_(std::move(faces)) {}
    const std::vector<std::shared_ptr<FontFace>>& faces() const { return faces_; }
    bool empty() const { return faces_.empty(); }

    // line metrics of the first face, in ems
    float ascender() const;
    float descender() const;
    float lineHeight() const;

    // Index of the first face that has the character, or -1.
    int FaceFor(char32_t c) const;
    ShapedParagraph Shape(std::u32string paragraph) const;

  private:
    std::vector<std::shared_ptr<FontFace>> faces_;
};

}  // namespace platform
