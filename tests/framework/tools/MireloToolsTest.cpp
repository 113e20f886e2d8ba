/*
 * Fixes the exact results of the MireloTools helpers: shuffles, text and list handling, URLs,
 * checksums, byte order, Base64 and the lookup of registered classes. Tests that draw random
 * numbers, build game objects or open URLs run on the engine fixture, while the rest are plain
 * tests. Random cases set the seed before each shuffle, so a failure can be repeated. Many cases
 * record what bad input gives, because callers get an empty, zero or unchanged result and no
 * error.
 */
#include "framework/tools/MireloTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

namespace {

using framework::MireloTools;

// Goes through iterators, so the length of the string counts and a NUL inside would be kept.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// shuffles

using MireloToolsShuffleTest = testsupport::EngineTest;

// Shuffle moves the items along one single cycle, so none can stay where it was. With two items
// only the swap is left, whatever the seed. A size of -1 means the whole list.
TEST_F(MireloToolsShuffleTest, EveryItemLeavesItsPlace) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        platform::Random::InitState(seed);
        std::vector<int> two = {10, 20};
        MireloTools::Shuffle(two, -1);
        EXPECT_EQ(two, (std::vector<int>{20, 10}));

        std::vector<int> list = {0, 1, 2, 3, 4, 5};
        MireloTools::Shuffle(list, -1);
        // One cycle through all six positions.
        int at = 0, steps = 0;
        // Each value names the next position to visit. Coming back to 0 after exactly six steps
        // shows that one cycle covers the list, since a shorter cycle would return sooner. The
        // limit of 10 ends the walk if a duplicated value kept it from ever reaching 0.
        do {
            at = list[at];
            ++steps;
        } while (at != 0 && steps < 10);
        EXPECT_EQ(steps, 6) << "seed " << seed;
    }
}

TEST_F(MireloToolsShuffleTest, MaxSizeLimitsTheShuffledPrefix) {
    platform::Random::InitState(7);
    std::vector<int> list = {0, 1, 2, 3, 4};
    // Only positions 0 to 2 take part, so 3 and 4 keep their items, and the item at 0 must move.
    MireloTools::Shuffle(list, 3);
    EXPECT_EQ(list[3], 3);
    EXPECT_EQ(list[4], 4);
    EXPECT_NE(list[0], 0);
    std::vector<int> one = {5};
    MireloTools::Shuffle(one, -1);
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> empty;
    MireloTools::Shuffle(empty, -1);
    MireloTools::Shuffle(list, 40);  // more than the list holds: the whole list
    // Five distinct values show that no item was lost or doubled.
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 5u);
}

TEST_F(MireloToolsShuffleTest, IntervalShuffleStaysInsideItsBounds) {
    std::set<std::vector<int>> seen;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        platform::Random::InitState(seed);
        std::vector<int> list = {0, 1, 2, 3, 4, 5};
        // Both bounds belong to the interval, so positions 1, 2 and 3 are mixed. Unlike Shuffle,
        // this one may leave items in place: three items have 3! = 6 orders, and the unchanged one
        // is among those counted below.
        MireloTools::ShuffleInterval(list, 1, 3);
        EXPECT_EQ(list[0], 0);
        EXPECT_EQ(list[4], 4);
        EXPECT_EQ(list[5], 5);
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 6u);  // all orders of three items occur
    const std::vector<int> original = {0, 1, 2};
    // Intervals that change nothing: a negative start, a single item, reversed bounds, and an end
    // of 3 where the last index is 2.
    for (auto [first, last] : {std::pair{-1, 2}, {1, 1}, {2, 1}, {0, 3}}) {
        std::vector<int> list = original;
        MireloTools::ShuffleInterval(list, first, last);
        EXPECT_EQ(list, original) << first << ".." << last;
    }
}

// Gives the parent one child per letter, so that Order can read the sibling order back as a short
// string such as BCA.
class MireloToolsChildrenTest : public testsupport::EngineTest {
  protected:
    platform::GameObject* Parent(const std::string& childNames) {
        auto* parent = platform::GameObject::Create("Solutions");
        for (char name : childNames)
            platform::GameObject::Create(std::string(1, name), parent->transform());
        return parent;
    }
    static std::string Order(platform::GameObject* parent) {
        std::string out;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            out += parent->transform()->GetChild(i)->gameObject()->name();
        }
        return out;
    }
};

// Two children end up in their old order for each seed, whereas Shuffle on a list of two swaps
// them.
TEST_F(MireloToolsChildrenTest, ShuffleOfTwoChildrenKeepsTheirOrder) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random::InitState(seed);
        auto* parent = Parent("AB");
        MireloTools::ShuffleChildren(parent->transform());
        EXPECT_EQ(Order(parent), "AB");
    }
}

TEST_F(MireloToolsChildrenTest, ShuffleOfThreeChildrenFollowsTheFirstDraw) {
    // The first draw of the index shuffle picks between the two outcomes: 0 gives B C A.
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // The seed is set twice: once to peek at the first draw, and again so that ShuffleChildren
        // meets the same draw. Nothing between the second call and the shuffle may take a random
        // number, or the prediction no longer holds.
        platform::Random::InitState(seed);
        int firstDraw = platform::Random::Range(0, 2);
        platform::Random::InitState(seed);
        auto* parent = Parent("ABC");
        MireloTools::ShuffleChildren(parent->transform());
        EXPECT_EQ(Order(parent), firstDraw == 0 ? "BCA" : "ABC") << "seed " << seed;
        seen.insert(Order(parent));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"ABC", "BCA"}));
}

TEST_F(MireloToolsChildrenTest, DeleteAllChildrenRemovesThemAtTheEndOfTheFrame) {
    auto* parent = Parent("ABCD");
    platform::GameObject::Create("grandchild", parent->transform()->GetChild(1));
    // The Ref turns false once its object is destroyed. It still holds right after
    // DeleteAllChildren and is empty one frame later, so code in the same frame can still meet the
    // old children.
    platform::Ref<platform::GameObject> child = parent->transform()->GetChild(0)->gameObject();
    MireloTools::DeleteAllChildren(parent->transform());
    EXPECT_TRUE(child);
    Frames(1);
    EXPECT_FALSE(child);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // Both helpers accept a null parent and do nothing.
    MireloTools::DeleteAllChildren(nullptr);
    MireloTools::ShuffleChildren(nullptr);
}

// text

TEST(MireloToolsTextTest, ChineseAndJapaneseLinesBreakAfterClosingPunctuation) {
    // Fifteen characters but 45 bytes in UTF-8. The limit counts characters.
    const std::string fifteen = "一二三四五六七八九十一二三四五";
    struct Case {
        std::string text;
        int charsPerLine;
        std::string expected;
    };
    // A line is broken once it is full, even at the end of the text, but closing marks that follow
    // are drawn onto it first. With a limit of 2, the text 一二。」三四五 fills up at 二, takes 。 and 」
    // along, breaks, fills again at 四, breaks, and leaves 五 without a break. A limit of 0 returns
    // the text unchanged.
    const Case cases[] = {
        {fifteen + "六", 15, fifteen + "\n六"},
        {fifteen + "。", 15, fifteen + "。\n"},
        {fifteen, 15, fifteen + "\n"},
        {"一二。三四", 2, "一二。\n三四\n"},
        {"一二。」三四五", 2, "一二。」\n三四\n五"},
        {"一二三四", 2, "一二\n三四\n"},
        {"一、二、", 1, "一、\n二、\n"},
        {"ab", 5, "ab"},
        {"", 3, ""},
        {"一二三", 0, "一二三"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MireloTools::FormatChineseOrJapaneseText(c.text, c.charsPerLine), c.expected)
            << c.text << " / " << c.charsPerLine;
    }
    // Broken UTF-8 is copied through, one byte a character.
    EXPECT_EQ(MireloTools::FormatChineseOrJapaneseText("\xE4\xB8", 1), "\xE4\n\xB8\n");
}

// One bad field empties the whole result: a word, an empty field, a separator at the end, or a
// number too large for int. Blanks around a number are accepted. An empty result therefore does
// not tell a malformed text from an empty one.
TEST(MireloToolsTextTest, IntegerListsExplodeWholeOrNotAtAll) {
    EXPECT_EQ(MireloTools::ImplodeIntegerList(",", {3, -1, 20}), "3,-1,20");
    EXPECT_EQ(MireloTools::ImplodeIntegerList(" | ", {7}), "7");
    EXPECT_EQ(MireloTools::ImplodeIntegerList(",", {}), "");
    EXPECT_EQ(MireloTools::ExplodeIntegerList(',', "3,-1,20"), (std::vector<int>{3, -1, 20}));
    EXPECT_EQ(MireloTools::ExplodeIntegerList(';', " 4; 5 "), (std::vector<int>{4, 5}));
    EXPECT_TRUE(MireloTools::ExplodeIntegerList(',', "").empty());
    EXPECT_TRUE(MireloTools::ExplodeIntegerList(',', "1,x,3").empty());
    EXPECT_TRUE(MireloTools::ExplodeIntegerList(',', "1,,3").empty());
    EXPECT_TRUE(MireloTools::ExplodeIntegerList(',', "1,2,").empty());
    EXPECT_TRUE(MireloTools::ExplodeIntegerList(',', "1,99999999999").empty());
}

TEST(MireloToolsTextTest, PrefixesSuffixesAndFileNames) {
    EXPECT_EQ(MireloTools::RemovePrefix("Level 3", "Level "), "3");
    EXPECT_EQ(MireloTools::RemovePrefix("Step 3", "Level "), "Step 3");
    EXPECT_EQ(MireloTools::RemovePrefix("abc", ""), "abc");
    EXPECT_EQ(MireloTools::RemoveSuffix("sound.ogg", ".ogg"), "sound");
    EXPECT_EQ(MireloTools::RemoveSuffix("ogg", "sound.ogg"), "ogg");
    EXPECT_EQ(MireloTools::RemovePrefixAndSuffix("[x]", "[", "]"), "x");
    // The prefix goes first: taking ab from ab leaves nothing for the suffix. The other order
    // would leave a.
    EXPECT_EQ(MireloTools::RemovePrefixAndSuffix("ab", "ab", "b"), "");
    EXPECT_EQ(MireloTools::GetFileNameFromPath("/data/sounds/bell.ogg"), "bell.ogg");
    EXPECT_EQ(MireloTools::GetFileNameFromPath("bell.ogg"), "bell.ogg");
    EXPECT_EQ(MireloTools::GetFileNameFromPath("/data/"), "");
}

TEST(MireloToolsTextTest, SubArrayAndIn) {
    std::vector<int> data = {1, 2, 3, 4, 5};
    // The last argument is a count, not an end index. It is cut to what is left, so 10 items from
    // index 3 give two. A start below 0 or at the end gives an empty list.
    EXPECT_EQ(MireloTools::SubArray(data, 1, 3), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(MireloTools::SubArray(data, 3, 10), (std::vector<int>{4, 5}));
    EXPECT_TRUE(MireloTools::SubArray(data, 5, 1).empty());
    EXPECT_TRUE(MireloTools::SubArray(data, -1, 2).empty());
    EXPECT_TRUE(MireloTools::In(3, data));
    EXPECT_FALSE(MireloTools::In(9, data));
    const std::vector<std::string> scenes = {"Start", "World", "Level"};
    EXPECT_TRUE(MireloTools::In("World", scenes));
    EXPECT_FALSE(MireloTools::In("world", scenes));
}

TEST(MireloToolsTextTest, SignedAngleIsNegativeForClockwiseTurns) {
    EXPECT_FLOAT_EQ(MireloTools::SignedAngle({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(MireloTools::SignedAngle({1, 0}, {0, -1}), -90.0f);
    EXPECT_FLOAT_EQ(MireloTools::SignedAngle({1, 0}, {-1, 0}), 180.0f);
    // The first vector points at 45 degrees and the second at -90, so the turn is -135. Lengths do
    // not matter, but a zero vector gives 0.
    EXPECT_NEAR(MireloTools::SignedAngle({2, 2}, {0, -3}), -135.0f, 1e-4f);
    EXPECT_FLOAT_EQ(MireloTools::SignedAngle({0, 0}, {1, 0}), 0.0f);
}

// URLs

using MireloToolsUrlTest = testsupport::EngineTest;

// Works on UTF-8 bytes, so í becomes %C3%AD. A plus sign must be escaped as %2B, since many
// readers of a query take a bare one for a space.
TEST_F(MireloToolsUrlTest, EscapeWritesSpacesAsPercentTwenty) {
    EXPECT_EQ(MireloTools::EscapeURL("Hello world"), "Hello%20world");
    EXPECT_EQ(MireloTools::EscapeURL("a+b=c&d?"), "a%2Bb%3Dc%26d%3F");
    EXPECT_EQ(MireloTools::EscapeURL("Az09-_.*~/"), "Az09-_.*%7E%2F");
    EXPECT_EQ(MireloTools::EscapeURL("línea\n"), "l%C3%ADnea%0A");
    EXPECT_EQ(MireloTools::EscapeURL(""), "");
}

TEST_F(MireloToolsUrlTest, MailAndRatingGoThroughTheUrlOpener) {
    // Empties the record of opened URLs, because the test checks its exact size and order.
    platform::Device::ClearOpenedURLs();
    MireloTools::RequestSendEmail("help@example.org", "Rubblex feedback", "Line 1\nA&B");
    MireloTools::SetAppRateLinkProvider(nullptr);
    MireloTools::RequestRate();  // no link yet: nothing opens
    // An empty link counts like a missing provider, so of the three rating requests only the last
    // one opens something.
    MireloTools::SetAppRateLinkProvider([] { return std::string(""); });
    MireloTools::RequestRate();
    MireloTools::SetAppRateLinkProvider(
        [] { return std::string("market://details?id=org.example.rubblex"); });
    MireloTools::RequestRate();
    MireloTools::SetAppRateLinkProvider(nullptr);
    const auto& opened = platform::Device::OpenedURLs();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0],
              "mailto:help@example.org?subject=Rubblex%20feedback&body=Line%201%0AA%26B");
    EXPECT_EQ(opened[1], "market://details?id=org.example.rubblex");
}

TEST_F(MireloToolsUrlTest, TheRatingLinkBelongsToTheRunThatSetIt) {
    MireloTools::SetAppRateLinkProvider([] { return std::string("market://first-run"); });
    // Ending the run drops the provider, so a link set in one run cannot be opened in the next.
    engine.reset();
    engine = std::make_unique<platform::Engine>();
    MireloTools::RequestRate();  // the new run's app has not set its link yet
    EXPECT_TRUE(platform::Device::OpenedURLs().empty());
    MireloTools::SetAppRateLinkProvider([] { return std::string("market://second-run"); });
    MireloTools::RequestRate();
    EXPECT_EQ(platform::Device::OpenedURLs(), std::vector<std::string>{"market://second-run"});
}

// bytes

TEST(MireloToolsBytesTest, Crc32MatchesTheZlibChecksum) {
    // The array form holds the checksum 0xCBF43926 with its highest byte first, while Crc32Value
    // returns the plain number.
    EXPECT_EQ(MireloTools::Crc32(Bytes("123456789")),
              (std::array<uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}));
    EXPECT_EQ(MireloTools::Crc32({}), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(MireloTools::Crc32Value(reinterpret_cast<const uint8_t*>("a"), 1), 0xE8B7BE43u);
}

TEST(MireloToolsBytesTest, BigEndianOrder) {
    // Reverses the four bytes, so applying it twice gives the value back.
    EXPECT_EQ(MireloTools::ToBigEndian(0x01020304), 0x04030201);
    EXPECT_EQ(MireloTools::ToBigEndian(MireloTools::ToBigEndian(-123456)), -123456);
    std::vector<uint8_t> bytes = {0x00, 0x00, 0x01, 0x02};
    // 1 * 256 + 2 = 258. The caller's vector is reversed on the way, so a second read of the same
    // vector would give another number.
    EXPECT_EQ(MireloTools::ToIntFromBigEndian(bytes), 258);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x02, 0x01, 0x00, 0x00}));  // reversed in place
    std::vector<uint8_t> negative = {0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(MireloTools::ToIntFromBigEndian(negative), -2);
    std::vector<uint8_t> tooShort = {1, 2, 3};
    // Fewer than four bytes give 0, which looks the same as a stored zero.
    EXPECT_EQ(MireloTools::ToIntFromBigEndian(tooShort), 0);
}

TEST(MireloToolsBytesTest, Base64OfTextAndItsFailures) {
    struct Case {
        const char* text;
        const char* base64;
    };
    const Case cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"ñ€", "w7Higqw="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MireloTools::ToBase64(c.text), c.base64);
        EXPECT_EQ(MireloTools::FromBase64(c.base64), c.text);
    }
    EXPECT_EQ(MireloTools::FromBase64("Zm9v\r\nYmFy"), "foobar");
    // In order: a length that is no multiple of four, a foreign character, too much padding, data
    // after padding, padding alone, and padding inside a group. Line breaks, as in the check
    // above, are skipped.
    for (const char* bad : {"Zm9", "Zm9v!", "Z===", "Zg=a", "====", "Zm=v"}) {
        EXPECT_EQ(MireloTools::FromBase64(bad), "") << bad;
    }
}

TEST(MireloToolsBytesTest, FilesThroughBase64) {
    testsupport::ScratchDir dir;
    // The length is given because the bytes contain a NUL. Ten bytes are three groups of three and
    // one left over, hence the == at the end of the Base64 text.
    std::string bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    {
        // The inner block closes the stream, so the bytes are on disk before the file is read
        // back. Binary mode keeps \r\n as it is.
        std::ofstream out(dir.File("in.bin"), std::ios::binary);
        out << bytes;
    }
    std::string base64 = MireloTools::FileToBase64(dir.File("in.bin"));
    EXPECT_EQ(base64, "iVBORw0KGgoA/w==");
    ASSERT_TRUE(MireloTools::SaveFileFromBase64String(base64, dir.File("out.bin")));
    std::ifstream in(dir.File("out.bin"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);

    EXPECT_EQ(MireloTools::FileToBase64(""), "");
    EXPECT_EQ(MireloTools::FileToBase64(dir.File("missing.bin")), "");
    // Text that does not decode, a folder that does not exist and an empty path are all answered
    // with false.
    EXPECT_FALSE(MireloTools::SaveFileFromBase64String("not base64!", dir.File("bad.bin")));
    EXPECT_FALSE(MireloTools::SaveFileFromBase64String("Zm9v", dir.File("no/such/dir/x.bin")));
    EXPECT_FALSE(MireloTools::SaveFileFromBase64String("Zm9v", ""));
}

// the game's own framework classes

struct Features {
    // Objects are created and released through the base type, which needs a virtual destructor.
    virtual ~Features() = default;
    virtual std::string Name() const { return "base"; }
};
struct GameFeatures : Features {
    std::string Name() const override { return "game"; }
};
// Has no registered derived class, so the lookup finds nothing and creation gives null.
struct Unused {
    virtual ~Unused() = default;
};

RUBBLEX_REGISTER_DERIVED_TYPE(Features, GameFeatures);

TEST(MireloToolsTypesTest, FindsTheOneRegisteredDerivedClass) {
    const auto& types = MireloTools::FindAllDerivedTypes<Features>();
    // Stops the test here if the count is wrong, since the next line reads the first entry.
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].name, "GameFeatures");
    auto created = MireloTools::CreateSpecificAppFeatures<Features>();
    ASSERT_TRUE(created);
    // The virtual call answers game and not base, which shows that the derived class was built.
    EXPECT_EQ(created->Name(), "game");
    EXPECT_FALSE(MireloTools::GetDerivedAppClass<Unused>());
    EXPECT_EQ(MireloTools::CreateSpecificAppFeatures<Unused>(), nullptr);
}

TEST(MireloToolsTypesTest, PlatformAnswersOfThisBuild) {
    EXPECT_FALSE(MireloTools::IsIosWithAppTrackingTransparencySupport());
    // -1 is the answer where there is no Android SDK level to report.
    EXPECT_EQ(MireloTools::GetAndroidSdkLevel(), -1);
}

}  // namespace
