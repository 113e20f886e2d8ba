/*
 * Pins down how colours turn into hexadecimal texts and back, how they compare, and how a black or
 * white contrast colour is chosen for a background. The conversions are pure and use plain tests.
 * The contrast colour is kept in a cache that belongs to the engine run, so those tests use the
 * engine fixture, and one of them ends the run and starts another by hand.
 */
#include "framework/tools/MireloColorTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using framework::MireloColorTools;
using platform::Color;
using platform::Color32;

// Compares channel by channel with a small float tolerance. The checks do not stop at the first
// failure, so one call reports each wrong channel under the same label.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

TEST(MireloColorToolsTest, ColourTextsRoundTheWayTheStoreExpects) {
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.999 * 255 = 254.745 gives
    // FE. Alpha is left out of the six digits.
    EXPECT_EQ(MireloColorTools::ColorToString(Color(1, 0.5f, 0, 0.2f)), "FF7F00");
    EXPECT_EQ(MireloColorTools::ColorToString(Color(0.999f, 0.004f, 1, 1)), "FE01FF");
    // Out-of-range channels still give two digits each.
    EXPECT_EQ(MireloColorTools::ColorToString(Color(1.5f, -0.5f, 0, 1)), "FF0000");
    EXPECT_EQ(MireloColorTools::Color32ToString(Color32(1, 2, 171, 255)), "0102ABFF");

    // Six digits carry no alpha, so it reads as 1. A text that is too short gives zero in all four
    // channels, alpha included.
    ExpectColor(MireloColorTools::StringToColor("ff7f00"), Color(1, 127 / 255.0f, 0, 1), "ff7f00");
    ExpectColor(MireloColorTools::StringToColor("FF7F00xyz"), Color(1, 127 / 255.0f, 0, 1),
                "extra characters ignored");
    ExpectColor(MireloColorTools::StringToColor("abc"), Color(0, 0, 0, 0), "too short");
    EXPECT_EQ(MireloColorTools::StringToColor32("0102abFF"), Color32(1, 2, 171, 255));
    EXPECT_EQ(MireloColorTools::StringToColor32("0102abF"), Color32(0, 0, 0, 0));
}

TEST(MireloColorToolsTest, PairsThatAreNotHexadecimalReadAsZero) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"ZZ8040FF", {0, 0x80, 0x40, 0xFF}},
        {"FFG0FF80", {0xFF, 0, 0xFF, 0x80}},
        {"F-1000FF", {0, 0x10, 0, 0xFF}},
        {"12 45678", {0x12, 0, 0x56, 0x78}},
        {"\xFF\xFE\x80\x81\xC3\xA9\x00\x01", {0, 0, 0, 0}},
    };
    // A bad pair zeroes only its own channel: F-1000FF splits into F-, 10, 00 and FF and reads as
    // 0, 16, 0, 255. The Try form refuses the whole text instead. The length of 8 is given because
    // the last row holds a NUL, which would otherwise end the string after six bytes.
    for (const Case& c : cases) {
        EXPECT_EQ(MireloColorTools::StringToColor32(std::string(c.text, 8)), c.expected) << c.text;
        EXPECT_FALSE(MireloColorTools::TryStringToColor32(std::string(c.text, 8))) << c.text;
    }
    ExpectColor(MireloColorTools::StringToColor("zz0080"), Color(0, 0, 128 / 255.0f, 1), "zz");
    EXPECT_EQ(MireloColorTools::TryStringToColor32("0102abFF"), Color32(1, 2, 171, 255));
}

TEST(MireloColorToolsTest, ConversionsBetweenForms) {
    // Alpha is the second argument, 77, and the 0.1 of the colour is dropped.
    EXPECT_EQ(MireloColorTools::ColorToColor32(Color(1, 0.5f, 0.999f, 0.1f), 77),
              Color32(255, 127, 254, 77));
    ExpectColor(MireloColorTools::Color32ToColor(Color32(255, 0, 51, 10)), Color(1, 0, 0.2f, 1),
                "alpha dropped");
    ExpectColor(MireloColorTools::GetColor(255, 51, 0), Color(1, 0.2f, 0, 1), "GetColor");
    EXPECT_TRUE(MireloColorTools::Color32Is0000(Color32(0, 0, 0, 0)));
    EXPECT_FALSE(MireloColorTools::Color32Is0000(Color32(0, 0, 0, 1)));
    // A Color is compared without its alpha, so 0.3 still matches. A Color32 is compared with it,
    // so 254 against FF fails below.
    EXPECT_TRUE(MireloColorTools::IsSameColor(Color(1, 0.5f, 0, 0.3f), "ff7f00"));
    EXPECT_FALSE(MireloColorTools::IsSameColor(Color(1, 0.5f, 0, 1), "ff8000"));
    EXPECT_TRUE(MireloColorTools::IsSameColor(Color32(1, 2, 171, 255), "0102abff"));
    EXPECT_FALSE(MireloColorTools::IsSameColor(Color32(1, 2, 171, 254), "0102ABFF"));
}

using MireloColorToolsRunTest = testsupport::EngineTest;

TEST_F(MireloColorToolsRunTest, ContrastColourIsBlackOnLightBackgroundsAndCached) {
    struct Case {
        const char* background;
        bool black;
    };
    // The switch from white to black lies between the two greys, at a luminance above 0.216 and at
    // most 0.254. The text abc is too short, reads as zero and so gets white.
    const Case cases[] = {
        {"FFFFFF", true}, {"000000", false}, {"808080", false},  // mid grey: L is about 0.216
        {"8A8A8A", true},                                        // L is about 0.254
        {"FFFF00", true}, {"0000FF", false}, {"00FF00", true},  {"abc", false},
    };
    for (const Case& c : cases) {
        Color answer = MireloColorTools::GetContrastColor(c.background);
        ExpectColor(answer, c.black ? Color::black() : Color::white(), c.background);
    }
    // A reference, so the sizes read below follow the cache as it grows. Entries are keyed by the
    // text as written, and the newest is at the back.
    const auto& cache = MireloColorTools::ContrastCache();
    size_t before = cache.size();
    MireloColorTools::GetContrastColor("FFFFFF");
    EXPECT_EQ(cache.size(), before);
    MireloColorTools::GetContrastColor("ffffff");  // a different text is a new entry
    ASSERT_EQ(cache.size(), before + 1);
    EXPECT_EQ(cache.back().first, "ffffff");
}

TEST_F(MireloColorToolsRunTest, EachRunStartsWithAnEmptyContrastCache) {
    MireloColorTools::GetContrastColor("123456");
    EXPECT_EQ(MireloColorTools::ContrastCache().size(), 1u);
    // Ends the run, and the cached entry for 123456 goes with it.
    engine.reset();
    // without a run the answer is the same and nothing is kept
    ExpectColor(MireloColorTools::GetContrastColor("FFFFFF"), Color::black(), "no run");
    EXPECT_TRUE(MireloColorTools::ContrastCache().empty());
    engine = std::make_unique<platform::Engine>();
    EXPECT_TRUE(MireloColorTools::ContrastCache().empty());
    ExpectColor(MireloColorTools::GetContrastColor("123456"), Color::white(), "second run");
    EXPECT_EQ(MireloColorTools::ContrastCache().size(), 1u);
}

TEST(MireloColorToolsTest, ColourIndexComparesAllFourChannels) {
    std::vector<Color> list = {Color(1, 0, 0, 1), Color(0, 1, 0, 0.5f), Color(0, 1, 0, 1),
                               Color(0, 1, 0, 1)};
    EXPECT_EQ(MireloColorTools::GetColorIndex(Color(0, 1, 0, 1), list), 2);
    EXPECT_EQ(MireloColorTools::GetColorIndex(Color(0, 1, 0, 0.5f), list), 1);
    EXPECT_EQ(MireloColorTools::GetColorIndex(Color(1, 0, 0, 1.001f), list), -1);
    EXPECT_EQ(MireloColorTools::GetColorIndex(Color(0, 0, 1, 1), {}), -1);
}

}  // namespace
