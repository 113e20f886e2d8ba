/*
 * Checks the text form that carries fields as key:value lines, and the binary reads that go with
 * it. KeyValueToString and CreatePair write the lines. ReadNextFieldFromData takes the next line,
 * splits it, compares the key and converts the value, or else stores the caller's default and
 * returns false. Successive reads share one position, which moves past a line even when its key
 * does not match, so fields have to be read in the order they were written.
 */
#include "framework/app/MireloDataImporterExporter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchDir.h"

namespace {

using Data = framework::MireloDataImporterExporter;
using platform::Color;

TEST(MireloDataImporterExporterTest, WritesOnePairPerField) {
    // CreatePair ends the line itself; KeyValueToString leaves that to the caller.
    EXPECT_EQ(Data::CreatePair("level", "3"), "level:3\n");
    EXPECT_EQ(Data::KeyValueToString("name", std::string("a:b")), "name:a:b");
    // A literal converts to bool more readily than to std::string, so without a form that takes
    // character pointers this would come out as "name:true".
    EXPECT_EQ(Data::KeyValueToString("name", ""), "name:");
    EXPECT_EQ(Data::KeyValueToString("name", static_cast<const char*>(nullptr)), "name:");
    EXPECT_EQ(Data::KeyValueToString("coins", -12), "coins:-12");
    EXPECT_EQ(Data::KeyValueToString("sound", true), "sound:true");
    EXPECT_EQ(Data::KeyValueToString("sound", false), "sound:false");
    // Channels go out as red, green, blue, alpha and are rounded: 0.5 * 255 = 127.5 becomes 128,
    // which is 80 in hex.
    EXPECT_EQ(Data::KeyValueToString("tint", Color(1, 0.5f, 0, 1)), "tint:FF8000FF");
    EXPECT_EQ(Data::KeyValueToString("tint", Color(0, 0, 1, 0)), "tint:0000FF00");
    EXPECT_EQ(Data::HexStringFromBytes({0x0A, 0xFF}), "0aff");
    EXPECT_EQ(Data::HexStringFromBytes({}), "");

    testsupport::ScratchDir dir;
    {
        // The inner block closes the stream, so the bytes are on disk before they are read back.
        std::ofstream out(dir.File("pic.bin"), std::ios::binary);
        out << "foo";
    }
    // The file's bytes are written as base64; three bytes fill one group of four characters, so
    // there is no padding.
    EXPECT_EQ(Data::KeyValueToStringFile("picture", dir.File("pic.bin")), "picture:Zm9v");
    EXPECT_EQ(Data::KeyValueToStringFile("picture", dir.File("missing.bin")), "picture:");
}

TEST(MireloDataImporterExporterTest, LinesSplitAtTheFirstColonAndAreTrimmed) {
    std::string key, value;
    EXPECT_TRUE(Data::ReadPairFromString("url:a:b", key, value));
    EXPECT_EQ(key, "url");
    EXPECT_EQ(value, "a:b");
    // A lone colon is a valid pair with two empty parts; only the return value tells it from a
    // line without a colon.
    EXPECT_TRUE(Data::ReadPairFromString(":", key, value));
    EXPECT_EQ(key, "");
    EXPECT_EQ(value, "");
    // Old contents show that a failed split clears both outputs.
    key = value = "stale";
    EXPECT_FALSE(Data::ReadPairFromString("no colon", key, value));
    EXPECT_EQ(key, "");
    EXPECT_EQ(value, "");

    // Trimming works on the whole line, not on the parts: the first line becomes "x:5", while the
    // second loses its "\r" but keeps the space before the colon.
    const std::string data = "  x:5  \nx :5\r\nlast";
    size_t from = 0;
    int n = 0;
    EXPECT_TRUE(Data::ReadNextFieldFromData(data, "x", from, n, -1));
    EXPECT_EQ(n, 5);
    EXPECT_FALSE(Data::ReadNextFieldFromData(data, "x", from, n, -1));  // the key is "x "
    EXPECT_EQ(n, -1);
    EXPECT_EQ(Data::ReadNextLineFromData(data, from), "last");
    // The last line has no newline, yet the position moves as if it had one: the data is 18
    // characters long and the position ends at 19, where it stays.
    EXPECT_EQ(from, data.size() + 1);
    EXPECT_EQ(Data::ReadNextLineFromData(data, from), "");
    EXPECT_EQ(from, data.size() + 1);
}

TEST(MireloDataImporterExporterTest, MissingOrReorderedKeysGiveDefaultsAndReadingGoesOn) {
    size_t from = 0;
    int a = 0, b = 0, c = 0;
    const std::string data = "a:1\nb:x\n";
    EXPECT_TRUE(Data::ReadNextFieldFromData(data, "a", from, a, 7));
    // "x" is not a number, so b falls back although its key matches; c falls back because the data
    // has run out.
    EXPECT_FALSE(Data::ReadNextFieldFromData(data, "b", from, b, 7));
    EXPECT_FALSE(Data::ReadNextFieldFromData(data, "c", from, c, 7));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(c, 7);

    // A writer that swapped two fields: both get their defaults, the field after them still reads.
    const std::string swapped = Data::CreatePair("name", "Ana") +
                                Data::CreatePair("sound", "true") + Data::CreatePair("level", "4") +
                                Data::CreatePair("coins", "30");
    from = 0;
    std::string name;
    int level = 0, coins = 0;
    // Starts as the opposite of the default passed below, so the check shows that the default was
    // really stored.
    bool sound = true;
    EXPECT_TRUE(Data::ReadNextFieldFromData(swapped, "name", from, name, std::string("?")));
    // The second line holds "sound", so "level" fails and uses it up; the third holds "level", so
    // "sound" fails too; the fourth is "coins" for both sides again.
    EXPECT_FALSE(Data::ReadNextFieldFromData(swapped, "level", from, level, 1));
    EXPECT_FALSE(Data::ReadNextFieldFromData(swapped, "sound", from, sound, false));
    EXPECT_TRUE(Data::ReadNextFieldFromData(swapped, "coins", from, coins, 0));
    EXPECT_EQ(name, "Ana");
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(sound);
    EXPECT_EQ(coins, 30);
    // Past the end every field gets its default.
    EXPECT_FALSE(Data::ReadNextFieldFromData(swapped, "name", from, name, std::string("?")));
    EXPECT_EQ(name, "?");
}

TEST(MireloDataImporterExporterTest, TypedValuesConvertOrFallBack) {
    // One raw value and what each typed read makes of it. Where a read fails, boolValue and
    // intValue hold the default that the loop passes.
    struct Case {
        const char* value;
        bool boolOk, boolValue;
        bool intOk;
        int intValue;
        bool colourOk;
    };
    // Booleans match only in exact lower case. Integers may start with a space but must fit the
    // type, which -99999999999 does not. Colours need eight hex digits in either case, and text
    // after those is ignored.
    const Case cases[] = {
        {"true", true, true, false, 0, false},      {"false", true, false, false, 0, false},
        {"True", false, false, false, 0, false},    {"1", false, false, true, 1, false},
        {" -20", false, false, true, -20, false},   {"-99999999999", false, false, false, 0, false},
        {"FF8000FF", false, false, false, 0, true}, {"ff8000ffEXTRA", false, false, false, 0, true},
        {"FF8000", false, false, false, 0, false},  {"GG8000FF", false, false, false, 0, false},
        {"", false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        const std::string data = Data::CreatePair("k", c.value);
        size_t from = 0;
        bool b = false;
        EXPECT_EQ(Data::ReadNextFieldFromData(data, "k", from, b, false), c.boolOk) << c.value;
        EXPECT_EQ(b, c.boolValue) << c.value;
        from = 0;
        int n = 0;
        EXPECT_EQ(Data::ReadNextFieldFromData(data, "k", from, n, 0), c.intOk) << c.value;
        EXPECT_EQ(n, c.intValue) << c.value;
        from = 0;
        Color colour;
        // Differs from the one colour the rows can give, so a fallback cannot pass for a parsed
        // value.
        const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_EQ(Data::ReadNextFieldFromData(data, "k", from, colour, fallback), c.colourOk)
            << c.value;
        if (c.colourOk) {
            // Hex 80 is 128, so green reads back as 128/255, about 0.502, and not as 0.5.
            EXPECT_EQ(colour, Color(1, 128 / 255.0f, 0, 1)) << c.value;
        } else {
            EXPECT_EQ(colour, fallback) << c.value;
        }
        from = 0;
        std::string text;
        // A text read takes the value as it stands, so the empty value counts as found and " -20"
        // keeps its space.
        EXPECT_TRUE(Data::ReadNextFieldFromData(data, "k", from, text, std::string("?")));
        EXPECT_EQ(text, c.value);
    }
}

TEST(MireloDataImporterExporterTest, ExportReadsBackFieldByField) {
    const Color tint(0.2f, 0.4f, 0.6f, 0.8f);
    std::string data;
    data += Data::CreatePair(Data::APP_KEY_ID, "rubblex");
    data += Data::KeyValueToString("tint", tint) + Data::DATA_LINE_SEPARATOR;
    data += Data::KeyValueToString("keys", 3) + Data::DATA_LINE_SEPARATOR;
    data += Data::KeyValueToString("music", false) + Data::DATA_LINE_SEPARATOR;

    size_t from = 0;
    std::string app;
    Color readTint;
    int keys = 0;
    // Both this start value and the default are true, so false can only come from the data.
    bool music = true;
    EXPECT_TRUE(Data::ReadNextFieldFromData(data, Data::APP_KEY_ID, from, app, std::string()));
    EXPECT_TRUE(Data::ReadNextFieldFromData(data, "tint", from, readTint, Color::clear()));
    EXPECT_TRUE(Data::ReadNextFieldFromData(data, "keys", from, keys, 0));
    EXPECT_TRUE(Data::ReadNextFieldFromData(data, "music", from, music, true));
    EXPECT_EQ(app, "rubblex");
    // Eight bits per channel lose at most half a step of 1/255.
    EXPECT_NEAR(readTint.r, tint.r, 0.5f / 255);
    EXPECT_NEAR(readTint.g, tint.g, 0.5f / 255);
    EXPECT_NEAR(readTint.b, tint.b, 0.5f / 255);
    EXPECT_NEAR(readTint.a, tint.a, 0.5f / 255);
    EXPECT_EQ(keys, 3);
    EXPECT_FALSE(music);
}

TEST(MireloDataImporterExporterTest, BinaryReadsAreBigEndianAndZeroPastTheEnd) {
    // The length is given because the data starts with zero bytes, where a plain literal would
    // end.
    std::istringstream stream(std::string("\x00\x00\x01\x02\xFF\xFF\xFF\xFEhi!\x7F", 12));
    // 1 * 256 + 2 = 258; the next four bytes, FFFFFFFE, are -2 as a signed number.
    EXPECT_EQ(Data::ReadIntBigEndianFromBinary(stream), 258);
    EXPECT_EQ(Data::ReadIntBigEndianFromBinary(stream), -2);
    EXPECT_EQ(Data::ReadStringFromBinary(stream, 3), "hi!");
    // One byte is left of the three asked for; the rest is filled with zeros, so the result keeps
    // the requested size.
    EXPECT_EQ(Data::ReadBytesFromBinary(stream, 3), (std::vector<uint8_t>{0x7F, 0, 0}));
    EXPECT_EQ(Data::ReadIntBigEndianFromBinary(stream), 0);

    std::istringstream empty;
    // A count of zero, below zero or above the limit gives an empty result instead of zero
    // padding.
    EXPECT_TRUE(Data::ReadBytesFromBinary(empty, 0).empty());
    EXPECT_TRUE(Data::ReadBytesFromBinary(empty, -4).empty());
    EXPECT_TRUE(Data::ReadBytesFromBinary(empty, Data::MAX_BINARY_READ + 1).empty());
}

}  // namespace
