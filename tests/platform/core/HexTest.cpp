/*
 * Checks the reading of hex digits and the writing of bytes against values worked out in the
 * tests, then joins the two by reading back the digits just written.
 */
#include <gtest/gtest.h>

#include "platform/core/Hex.h"

using platform::AppendHexByte;
using platform::HexCase;
using platform::HexDigit;

// Every character there is: the 22 digits read as their value, all else (the neighbours of the
// digit ranges among them) as -1.
TEST(Hex, DigitsReadBothCasesAndNothingElse) {
    // The counter is an int because a signed char never reaches 128, so the loop would not end.
    for (int i = -128; i < 128; ++i) {
        char c = static_cast<char>(i);
        int expected = -1;
        if (c >= '0' && c <= '9')
            expected = c - '0';
        else if (c >= 'a' && c <= 'f')
            expected = 10 + c - 'a';
        else if (c >= 'A' && c <= 'F')
            expected = 10 + c - 'A';
        EXPECT_EQ(HexDigit(c), expected) << "character " << i;
    }
}

TEST(Hex, BytesWriteTwoDigitsInTheCaseAsked) {
    struct Row {
        uint8_t byte;
        const char* upper;
        const char* lower;
    };
    for (Row row : {Row{0x00, "00", "00"}, Row{0x0f, "0F", "0f"}, Row{0xa5, "A5", "a5"},
                    Row{0xff, "FF", "ff"}}) {
        // The leading # shows that digits are appended and text already there is kept.
        std::string upper = "#", lower;
        AppendHexByte(upper, row.byte);
        AppendHexByte(lower, row.byte, HexCase::Lower);
        EXPECT_EQ(upper, std::string("#") + row.upper);
        EXPECT_EQ(lower, row.lower);
        // For 0xa5 this is 10 * 16 + 5 = 165.
        EXPECT_EQ(HexDigit(lower[0]) * 16 + HexDigit(lower[1]), row.byte);
    }
}
