/*
 * Table-driven checks of Utf8: upper-casing across several alphabets, the validity test, and
 * decoding and encoding by way of char32_t code points. Malformed bytes make IsValid answer false,
 * while Decode still answers, with U+FFFD in place of the bad byte.
 */
#include "framework/text/Utf8.h"

#include <gtest/gtest.h>

using framework::Utf8;

namespace {

TEST(Utf8, UpperCaseOfTheGamesAlphabets) {
    struct Row {
        const char* text;
        const char* upper;
    };
    // ß stays ß instead of growing into SS, and signs or scripts without letter case pass through
    // unchanged.
    const Row rows[] = {
        {"Tienda", "TIENDA"},
        {"çàéïñ ÿ", "ÇÀÉÏÑ Ÿ"},
        {"łódź żółć ĺľň", "ŁÓDŹ ŻÓŁĆ ĹĽŇ"},
        {"șțăî", "ȘȚĂÎ"},
        {"магазин ёж їі ґ", "МАГАЗИН ЁЖ ЇІ Ґ"},
        {"άλφα ωμέγας", "ΆΛΦΑ ΩΜΈΓΑΣ"},
        {"straße ÷", "STRAßE ÷"},
        {"ショップ 商店 ร้านค้า", "ショップ 商店 ร้านค้า"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Utf8::ToUpper(row.text), row.upper) << row.text;
}

TEST(Utf8, RejectsMalformedSequences) {
    struct Row {
        const char* name;
        std::string bytes;
        bool valid;
    };
    const Row rows[] = {
        {"ascii", "abc", true},
        {"two, three and four bytes", "é€😀", true},
        {"lone continuation", "\x80", false},
        {"cut short", "\xE2\x82", false},
        {"overlong slash", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"Latin-1 byte", "caf\xE9", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Utf8::IsValid(row.bytes), row.valid) << row.name;
    // The literal is split because a hex escape swallows the hex digits after it: \xFFb would be
    // read as one escape.
    EXPECT_EQ(Utf8::Decode("a\xFF"
                           "b"),
              (std::vector<char32_t>{U'a', 0xFFFD, U'b'}));
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("é€😀")), "é€😀");
}

}  // namespace
