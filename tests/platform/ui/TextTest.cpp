// Texts: the system font chain across scripts, shaping, measuring, wrapping, alignment and
// colour tags, read back from the shaped glyphs and the draw list.
#include <algorithm>
#include <cmath>
#include <map>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/SystemFonts.h"

namespace uitest {
namespace {

// Follows text from its source string to pixels: parsing into characters and colours, shaping into
// runs and glyphs, laying out lines, and emitting textured quads. Table tests cover scripts and
// colour tags, while the label tests build Text components on the canvas and inspect measurements,
// Generate results or the draw list. Shaping depends on the fonts the system chain finds, so
// expected sizes are taken from the font or from an earlier measurement instead of being fixed
// numbers.
struct ScriptCase {
    const char* name;
    const char* text;
};

class ScriptShaping : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptShaping, EveryCharacterFindsAGlyphInTheChain) {
    auto font = Font::Default();
    ASSERT_FALSE(font->empty());
    // Rich text is off, so the samples reach the shaper as plain characters, decoded from UTF-8.
    StyledText styled = RichText::Parse(GetParam().text, false);
    ShapedParagraph p = font->Shape(styled.text);
    size_t glyphs = 0;
    for (const ShapedRun& run : p.runs) {
        for (const ShapedGlyph& g : run.glyphs) {
            // Glyph 0 is the font's missing-glyph box, so it means that no face in the chain
            // covered the character. The cluster leads back to the character for the message.
            EXPECT_NE(g.glyph, 0u)
                << "character " << std::hex << static_cast<uint32_t>(p.text[g.cluster])
                << " of face " << font->faces()[run.face]->familyName();
            ++glyphs;
        }
    }
    // Without this count, a result with no runs would skip the loops and pass.
    EXPECT_GT(glyphs, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    SystemFonts, ScriptShaping,
    ::testing::Values(
        ScriptCase{"Latin", "Hammer, coins & keys: 42!"},
        ScriptCase{"Catalan", "Català: col·lecció, açò, Lleó"},
        ScriptCase{"Polish", "Zażółć gęślą jaźń, ŁÓDŹ"},
        ScriptCase{"Cyrillic", "Привет, мир! Ёжик"}, ScriptCase{"Greek", "Καλημέρα κόσμε"},
        ScriptCase{"Japanese", "こんにちは、世界。カタカナ"}, ScriptCase{"Chinese", "你好，世界"},
        ScriptCase{"Korean", "안녕하세요 세계"}, ScriptCase{"Thai", "สวัสดีครับ ภาษาไทย"},
        ScriptCase{"Devanagari", "नमस्ते दुनिया क्षत्रिय"}, ScriptCase{"Bengali", "আমার সোনার বাংলা"},
        ScriptCase{"Arabic", "مرحبا بالعالم"}, ScriptCase{"Hebrew", "שלום עולם"},
        ScriptCase{"Mixed", "Level 3 — Уровень 3 — レベル3 — ระดับ 3 — स्तर ३"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextShaping, FallbackFacesAndComplexShaping) {
    auto font = Font::Default();
    ASSERT_FALSE(font->empty());
    // Japanese comes from a later face of the chain than Latin
    EXPECT_GT(font->FaceFor(U'こ'), font->FaceFor(U'a'));
    ShapedParagraph mixed = font->Shape(U"ab こんにちは");
    ASSERT_EQ(mixed.runs.size(), 2u);
    EXPECT_NE(mixed.runs[0].face, mixed.runs[1].face);
    // The characters a, b and the space have indices 0 to 2, so the Japanese run starts at 3.
    EXPECT_EQ(mixed.runs[1].start, 3);  // the space stays with the Latin run

    // a Devanagari conjunct (ka + virama + ssa) becomes fewer glyphs than characters
    ShapedParagraph ksha = font->Shape(U"\u0915\u094D\u0937");
    ASSERT_EQ(ksha.runs.size(), 1u);
    EXPECT_LT(ksha.runs[0].glyphs.size(), 3u);

    // Hebrew runs right to left: the first glyph drawn is the last character
    ShapedParagraph shalom = font->Shape(U"שלום");
    EXPECT_TRUE(shalom.rightToLeft);
    ASSERT_EQ(shalom.runs.size(), 1u);
    EXPECT_TRUE(shalom.runs[0].rightToLeft);
    // Clusters index the text in reading order while glyphs are stored in drawing order, from the
    // left. The four letters therefore come out with clusters from 3 down to 0.
    EXPECT_EQ(shalom.runs[0].glyphs.front().cluster, 3);
    EXPECT_EQ(shalom.runs[0].glyphs.back().cluster, 0);
}

TEST(TextShaping, MissingFontFileIsALoggedNull) {
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(Font::Load("/nonexistent/Nothing.ttf"), nullptr);
    // The sink captures the local vector by reference, so it is removed before the ASSERT below,
    // which can leave the test early.
    Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/Nothing.ttf"), std::string::npos);
}

struct TagCase {
    const char* name;
    const char* input;
    bool rich;
    const char32_t* text;
    std::vector<int> colors;  // palette index per character, -1 none
};

class ColourTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(ColourTags, ParseIntoCharactersAndColours) {
    const TagCase& c = GetParam();
    StyledText s = RichText::Parse(c.input, c.rich);
    EXPECT_EQ(s.text, std::u32string(c.text));
    // Colours are numbered in order of appearance and closing a tag returns to the one around it.
    // In Nested, red is 0 and blue is 1, so a, b and c get 0, 1, 0. Tags that are kept as text
    // count as uncoloured characters: the 12 of <color=nope> plus the a make 13.
    EXPECT_EQ(s.color, c.colors);
}

INSTANTIATE_TEST_SUITE_P(
    RichText, ColourTags,
    ::testing::Values(
        TagCase{"Plain", "ab", true, U"ab", {-1, -1}},
        TagCase{"Named", "a<color=aqua>bc</color>d", true, U"abcd", {-1, 0, 0, -1}},
        TagCase{"Hex", "<color=#FF8000>x</color>", true, U"x", {0}},
        TagCase{"Nested", "<color=red>a<color=blue>b</color>c</color>", true, U"abc", {0, 1, 0}},
        TagCase{"Unclosed", "<color=red>ab", true, U"ab", {0, 0}},
        TagCase{"BoldAndItalicRemoved", "<b>a</b><i>b</i>", true, U"ab", {-1, -1}},
        TagCase{"UnknownColourKept", "<color=nope>a", true, U"<color=nope>a",
                std::vector<int>(13, -1)},
        TagCase{"StrayCloseKept", "a</color>", true, U"a</color>", std::vector<int>(9, -1)},
        TagCase{"BadHexKept", "<color=#12345>a", true, U"<color=#12345>a",
                std::vector<int>(15, -1)},
        TagCase{"RichTextOff", "<color=red>a</color>", false, U"<color=red>a</color>",
                std::vector<int>(20, -1)},
        TagCase{"Utf8AndBadBytes", "ż\xff", true, U"ż\uFFFD", {-1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourTagValues, NamesAndHexCodes) {
    EXPECT_EQ(RichText::ParseColor("aqua"), Color(0, 1, 1, 1));
    // Eight digits carry alpha last: hex 80 is 128.
    EXPECT_EQ(RichText::ParseColor("#FF000080"), Color(Color32{255, 0, 0, 128}));
    EXPECT_EQ(RichText::ParseColor("\"yellow\""), Color(1, 1, 0, 1));
    EXPECT_FALSE(RichText::ParseColor("#GG0000").has_value());
}

// Bounding box of the glyph quads of a draw list.
Rect InkBounds(const DrawList2D& list) {
    // The bounds start inverted so that the first vertex sets both corners. With no glyph vertices
    // they stay that way, which is why callers should check the width before using the result.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const UiBatch& b : list.batches) {
        // Glyph batches are the ones drawn with an alpha texture; other batches would widen the
        // box beyond the ink.
        if (!b.alphaTexture)
            continue;
        for (const UiVertex& v : b.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
    }
    return Rect::MinMax(lo, hi);
}

class TextTest : public UiTest {
  protected:
    Text* Label(const std::string& s, Vector2 size, int fontSize = 40) {
        RectTransform* rt = Element("label", nullptr, {0.5f, 0.5f}, size);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = fontSize;
        return t;
    }
};

TEST_F(TextTest, MeasuresScaleWithSizeAndWrap) {
    Text* t = Label("Hammer time", {2000, 500});
    float w40 = t->preferredWidth();
    EXPECT_GT(w40, 100);
    t->fontSize = 80;
    // Width has to be proportional to the font size, so doubling 40 to 80 doubles it, within
    // rounding.
    EXPECT_NEAR(t->preferredWidth(), 2 * w40, 0.01f);
    t->fontSize = 40;
    float oneLine = t->preferredHeight();
    // wrapped at a width that holds one word: two lines
    float twoLines = t->GetPreferredHeight(w40 * 0.6f);
    // The font's line height is per unit of font size, so it is multiplied by 40. One extra line
    // adds exactly one such step.
    float step = Font::Default()->lineHeight() * 40;
    EXPECT_NEAR(twoLines - oneLine, step, 0.01f);
    t->lineSpacing = 2;
    // Line spacing scales the advance between lines and leaves the first line alone. Two lines
    // have one advance, so a spacing of 2 adds two steps over a single line.
    EXPECT_NEAR(t->GetPreferredHeight(w40 * 0.6f) - oneLine, 2 * step, 0.01f);
    // explicit line breaks count, empty lines too
    t->lineSpacing = 1;
    t->text = "a\n\nb";
    EXPECT_NEAR(t->preferredHeight() - oneLine, 2 * step, 0.01f);
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    t->text = "Hammer time";
    // With horizontal overflow the width no longer causes wrapping, so even 10 units leave one
    // line.
    EXPECT_NEAR(t->GetPreferredHeight(10), oneLine, 0.01f);
    t->text = "";
    EXPECT_EQ(t->preferredWidth(), 0);
    // An empty text asks for no height at all, not for one blank line.
    EXPECT_EQ(t->preferredHeight(), 0);
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenJapaneseCharacters) {
    Text* t = Label("one two three four", {10, 1000});
    t->fontSize = 40;
    const auto& words = t->Generate({t->preferredWidth() * 0.3f, 1000});
    EXPECT_EQ(words.lineCount, 4);
    t->text = "こんにちは世界";
    float w = t->preferredWidth();
    // A width of 0.6 * 7 = 4.2 characters holds four, leaving three for the second line, although
    // the text has no spaces to break at.
    const auto& cjk = t->Generate({w * 0.6f, 1000});  // four of the seven characters a line
    EXPECT_EQ(cjk.lineCount, 2);
    t->text = "Supercalifragilistic";  // one word too long: broken inside
    const auto& word = t->Generate({t->preferredWidth() * 0.4f, 1000});
    // Pieces no wider than 0.4 of the word need at least three lines, since two cover just 0.8 of
    // it.
    EXPECT_GE(word.lineCount, 3);
    EXPECT_LE(word.width, t->preferredWidth() * 0.4f + 0.01f);
}

TEST_F(TextTest, TruncatesLinesBelowTheRectAndBestFitShrinks) {
    Text* t = Label("one two three four", {10, 10});
    float w = t->preferredWidth();
    float lineH = Font::Default()->lineHeight() * 40;
    // Four lines are wanted, but 2.2 line heights hold two whole ones, and a line that fits partly
    // is dropped.
    const auto& cut = t->Generate({w * 0.3f, lineH * 2.2f});
    EXPECT_EQ(cut.lineCount, 2);
    t->verticalOverflow = Text::VerticalWrapMode::Overflow;
    EXPECT_EQ(t->Generate({w * 0.3f, lineH * 2.2f}).lineCount, 4);

    t->verticalOverflow = Text::VerticalWrapMode::Truncate;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 40;
    const auto& fit = t->Generate({w, lineH});  // fits on one line at 40 exactly
    EXPECT_EQ(fit.fontSize, 40);
    // At size 40 half the width would need two lines and the height holds one. The size has to
    // drop to about 20, where the whole text is half as wide and fits on a single line.
    const auto& smaller = t->Generate({w * 0.5f, lineH});
    EXPECT_LT(smaller.fontSize, 40);
    EXPECT_GE(smaller.fontSize, 10);
    EXPECT_EQ(smaller.lineCount, 1);
    EXPECT_LE(smaller.width, w * 0.5f + 0.5f);
}

TEST_F(TextTest, AlignmentPlacesTheInkInTheRect) {
    struct Case {
        TextAnchor anchor;
        float fx, fy;  // where the ink's centre sits: 0 left/bottom, 0.5 middle, 1 right/top
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 1},          {TextAnchor::UpperCenter, 0.5f, 1},
        {TextAnchor::UpperRight, 1, 1},         {TextAnchor::MiddleLeft, 0, 0.5f},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 0},          {TextAnchor::LowerCenter, 0.5f, 0},
        {TextAnchor::LowerRight, 1, 0}};
    Text* t = Label("Menu", {800, 400}, 60);
    Rect box = t->rectTransform()->screenRect();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        t->alignment = c.anchor;
        Rect ink = InkBounds(UiSystem::BuildDrawList());
        ASSERT_GT(ink.width, 0);
        // The slack is the box minus the ink, and the anchor decides how much of it lies before
        // the ink. Ink 200 wide in the 800 box leaves 600, so a centred text starts near 300.
        float freeX = box.width - ink.width, freeY = box.height - ink.height;
        // within the side bearings and the line's ascender / descender room
        EXPECT_NEAR(ink.x - box.x, freeX * c.fx, 12.0f);
        EXPECT_NEAR(ink.y - box.y, freeY * c.fy, 30.0f);
    }
}

TEST_F(TextTest, ColourTagsColourTheirGlyphs) {
    Text* t = Label("a<color=#00FF00>b</color>", {400, 100}, 50);
    t->color = {1, 0, 0, 1};
    const DrawList2D& list = UiSystem::BuildDrawList();
    // A colour change does not split the batch, since colour is stored per vertex and both glyphs
    // use the same atlas.
    ASSERT_EQ(list.batches.size(), 1u);
    const UiBatch& b = list.batches[0];
    EXPECT_TRUE(b.alphaTexture);
    EXPECT_EQ(b.texture, GlyphAtlas::Shared().texture());
    ASSERT_EQ(b.vertices.size(), 8u);  // two glyph quads
    EXPECT_EQ(b.vertices[0].color, (Color32{255, 0, 0, 255}));
    // Vertices 4 to 7 belong to the second glyph. Its tag replaces the label's red; multiplying
    // the two colours would give black.
    EXPECT_EQ(b.vertices[4].color, (Color32{0, 255, 0, 255}));
    // the atlas holds the glyphs' coverage where their quads point
    const Texture2D& atlas = *b.texture;
    int inked = 0;
    // Vertices 0 and 2 are opposite corners of the first quad, so their texture coordinates,
    // scaled by the atlas size, enclose the pixels of that glyph.
    Vector2 uvMin = b.vertices[0].uv, uvMax = b.vertices[2].uv;
    for (int y = static_cast<int>(uvMin.y * atlas.height()); y < uvMax.y * atlas.height(); ++y) {
        for (int x = static_cast<int>(uvMin.x * atlas.width()); x < uvMax.x * atlas.width(); ++x) {
            if (atlas.GetPixel32(x, y).r > 128)
                ++inked;
        }
    }
    EXPECT_GT(inked, 10);
}

TEST_F(TextTest, RightToLeftTextDrawsFromTheRight) {
    Text* t = Label("שלום", {800, 100}, 50);
    t->alignment = TextAnchor::MiddleRight;
    const TextLayoutResult& r = t->Generate({800, 100});
    ASSERT_EQ(r.glyphs.size(), 4u);
    // pens run left to right in drawing order; the first character drawn rightmost is shin
    EXPECT_LT(r.glyphs.front().pen.x, r.glyphs.back().pen.x);
    auto font = Font::Default();
    // The letter is shaped alone to learn its glyph number, which is then compared with the
    // rightmost glyph of the word.
    ShapedParagraph p = font->Shape(U"ש");
    EXPECT_EQ(r.glyphs.back().glyph, p.runs[0].glyphs[0].glyph);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST(SystemFontSearch, MissingFontsAreLoggedPerScript) {
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel level, const std::string& l) {
        if (level == LogLevel::Error)
            errors.push_back(l);
    });
    // The lookup finds nothing for any name, so the result does not depend on the fonts installed
    // on the machine.
    auto none = SystemFonts::Build(false, [](const std::string&, bool) { return std::nullopt; });
    Log::RemoveSink(sink);
    EXPECT_TRUE(none->empty());
    auto mentions = [&](const std::string& what) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("no font for Thai (looked for Laksaman, Noto Sans Thai"));
    EXPECT_TRUE(mentions("Chinese, Japanese, Korean"));
    EXPECT_TRUE(mentions("no font installed at all"));

    // a text with no font draws nothing and measures nothing, without failing
    Text probe;
    // The empty font is set on the text itself, so that the default chain cannot supply the
    // glyphs.
    probe.font = none;
    probe.text = "Hammer";
    EXPECT_EQ(probe.preferredWidth(), 0);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Characters of a laid-out line from left to right, for texts of one glyph per character.
std::u32string VisualOrder(const TextLayoutResult& r, const ShapedText& shaped) {
    // Glyph numbers are unique just within one face, so the key pairs them with the face. Two
    // characters sharing a glyph would overwrite each other, hence the limit to simple texts;
    // paragraphs after the first are not read.
    std::map<std::pair<int, uint32_t>, char32_t> charOf;
    const ShapedParagraph& p = shaped.paragraphs[0];
    for (const ShapedRun& run : p.runs) {
        for (const ShapedGlyph& g : run.glyphs)
            charOf[{run.face, g.glyph}] = p.text[g.cluster];
    }
    std::vector<std::pair<float, char32_t>> byX;
    for (const LaidGlyph& g : r.glyphs)
        byX.push_back({g.pen.x, charOf[{g.face, g.glyph}]});
    // Sorting by pen position gives the order seen on screen, whatever order the glyphs were
    // stored in.
    std::sort(byX.begin(), byX.end());
    std::u32string out;
    for (auto& [x, c] : byX)
        out.push_back(c);
    return out;
}

TEST_F(TextTest, NumbersInsideRightToLeftTextReadLeftToRight) {
    struct Case {
        const char* name;
        const char* text;
        const char32_t* visual;  // left to right, spaces left out
    };
    // The expected strings store their characters from left to right as drawn; an editor may
    // display the Hebrew letters in another order. In the second case the number follows the
    // Hebrew in the text but is drawn to its left, with its digits still reading 3, 4.
    const Case cases[] = {
        // a right-to-left paragraph: the first word at the right, the number in reading order
        {"HebrewFirst", "אב 12 גד", U"דג12בא"},
        // a left-to-right paragraph: the Hebrew and the number after it form one stretch
        {"LatinFirst", "ab גד 34", U"ab34דג"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* t = Label(c.text, {2000, 200});
        const TextLayoutResult& r = t->Generate({2000, 200});
        std::u32string seen = VisualOrder(r, t->Shaped());
        // Spaces also produce glyphs, so they are removed to match the expected strings, which
        // leave them out.
        std::erase(seen, U' ');
        EXPECT_TRUE(seen == std::u32string(c.visual));
        t->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace uitest
