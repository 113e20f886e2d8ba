/*
 * Checks that texts of integers, vectors and quaternions are read strictly or replaced by the
 * caller's default, and that the written form can be read back. Parsing is all or nothing: one bad
 * field discards the whole value. Both directions must keep the decimal point whatever the global
 * C++ locale is, which the last test shows by swapping that locale for a moment.
 */
#include "framework/tools/Conversions.h"

#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <string>

namespace {

using framework::Conversions;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// White space around the number and a single sign are accepted; leftover characters, an empty text
// or a value outside int give the default. 2147483648 is one past INT_MAX, so the answer is the
// default 6 and not a clamped number.
TEST(ConversionsTest, StringToIntReadsDecimalIntegersOrTheDefault) {
    struct Case {
        const char* text;
        int defaultValue;
        int expected;
    };
    const Case cases[] = {
        {"12", 5, 12},
        {"x", 5, 5},
        {" -7\n", 0, -7},
        {"\t+3 ", 0, 3},
        {"0", 9, 0},
        {"", 4, 4},
        {"   ", 4, 4},
        {"-", 4, 4},
        {"+", 4, 4},
        {"+-1", 4, 4},
        {"12a", 4, 4},
        {"1 2", 4, 4},
        {"1.0", 4, 4},
        {"0x10", 4, 4},
        {"2147483647", 0, INT_MAX},
        {"-2147483648", 0, INT_MIN},
        {"2147483648", 6, 6},
        {"-2147483649", 6, 6},
        {"99999999999999999999", 6, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Conversions::StringToInt(c.text, c.defaultValue), c.expected)
            << "'" << c.text << "'";
    }
}

// Fields are separated by exactly one space, so a doubled or trailing space adds an empty field
// and the text fails. 1e39 is beyond the largest float, about 3.4e38, and is refused like nan and
// inf.
TEST(ConversionsTest, VectorsNeedExactlyTheirNumberOfFloatFields) {
    const Vector3 d3{7, 8, 9};
    EXPECT_EQ(Conversions::StringToVector3("12.5 0 -3", d3), Vector3(12.5f, 0, -3));
    EXPECT_EQ(Conversions::StringToVector3("1e2 -.5 +2", d3), Vector3(100, -0.5f, 2));
    EXPECT_EQ(Conversions::StringToVector3("1 2", d3), d3);
    EXPECT_EQ(Conversions::StringToVector3("1  2 3", d3), d3);  // two spaces: an empty part
    EXPECT_EQ(Conversions::StringToVector3("1 2 3 ", d3), d3);
    EXPECT_EQ(Conversions::StringToVector3("1 2 3 4", d3), d3);
    EXPECT_EQ(Conversions::StringToVector3("1,5 2 3", d3), d3);  // never a decimal comma
    EXPECT_EQ(Conversions::StringToVector3("1 nan 3", d3), d3);
    EXPECT_EQ(Conversions::StringToVector3("1 inf 3", d3), d3);
    EXPECT_EQ(Conversions::StringToVector3("1 1e39 3", d3), d3);
    EXPECT_EQ(Conversions::StringToVector3("", d3), d3);

    // With a Vector2 default the text must hold two fields and z becomes 0; three fields fail just
    // as one does.
    const Vector2 d2{4, 5};
    EXPECT_EQ(Conversions::StringToVector3("1.5 -2", d2), Vector3(1.5f, -2, 0));
    EXPECT_EQ(Conversions::StringToVector3("1.5 -2 0", d2), Vector3(4, 5, 0));
    EXPECT_EQ(Conversions::StringToVector3("1.5", d2), Vector3(4, 5, 0));

    const Quaternion dq{0, 0, 0, 1};
    Quaternion q = Conversions::StringToQuaternion("0.5 -0.5 0.25 0.75", dq);
    EXPECT_FLOAT_EQ(q.x, 0.5f);
    EXPECT_FLOAT_EQ(q.y, -0.5f);
    EXPECT_FLOAT_EQ(q.z, 0.25f);
    EXPECT_FLOAT_EQ(q.w, 0.75f);
    // The default comes back whole: x is 1, not the 0.5 that could be read.
    Quaternion bad = Conversions::StringToQuaternion("0.5 -0.5 0.25", Quaternion(1, 2, 3, 4));
    EXPECT_EQ(bad.x, 1);
    EXPECT_EQ(bad.w, 4);
}

TEST(ConversionsTest, WritesTheStoredTextForms) {
    EXPECT_EQ(Conversions::IntToString(-42), "-42");
    EXPECT_EQ(Conversions::IntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(Conversions::QuaternionToString(Quaternion::identity()), "0 0 0 1");
    // Negative zero is written without its sign.
    EXPECT_EQ(Conversions::QuaternionToString(Quaternion(-0.0f, 0, -0.0f, 1)), "0 0 0 1");
    EXPECT_EQ(Conversions::Vector3ToString(Vector3(12.5f, 0, -3)), "12.5 0 -3");
    EXPECT_EQ(Conversions::Vector2ToString(Vector2(0.1f, 1234567.0f)), "0.1 1234567");
    // At most seven significant digits.
    EXPECT_EQ(Conversions::FloatToString(3.14159265f), "3.141593");
    EXPECT_EQ(Conversions::FloatToString(12345678.0f), "1.234568e+07");
}

TEST(ConversionsTest, TextFormsRoundTripWithinSevenDigits) {
    const Vector3 positions[] = {
        {12.5f, 0, -3}, {-0.001f, 1e-6f, 3.5e6f}, {1.0f / 3, 2.0f / 3, -1}};
    // Seven significant digits are off by at most 5e-7 of the value, so 1e-6 of each component is
    // enough room. For a component of 0 the tolerance is 0 as well, so it must come back exactly.
    for (const Vector3& p : positions) {
        Vector3 back = Conversions::StringToVector3(Conversions::Vector3ToString(p), Vector3{});
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(back[i], p[i], std::abs(p[i]) * 1e-6f);
    }
    Quaternion q = Quaternion::Euler(10, 200, -30);
    Quaternion back = Conversions::StringToQuaternion(Conversions::QuaternionToString(q), {});
    EXPECT_NEAR(back.x, q.x, 1e-6f);
    EXPECT_NEAR(back.y, q.y, 1e-6f);
    EXPECT_NEAR(back.z, q.z, 1e-6f);
    EXPECT_NEAR(back.w, q.w, 1e-6f);
}

// A device language with a decimal comma must not change what is written or read.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits: a stream using this locale would
    // write 1234.25 as 1.234,25.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ConversionsTest, NumberFormatIgnoresTheProgramLocale) {
    std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::string written = Conversions::Vector3ToString(Vector3(12.5f, 1234.25f, -3));
    Vector3 read = Conversions::StringToVector3("12.5 1234.25 -3", Vector3{});
    // The old locale returns before the checks, so a failing check cannot leave the commas in
    // force for later tests.
    std::locale::global(previous);
    EXPECT_EQ(written, "12.5 1234.25 -3");
    EXPECT_EQ(read, Vector3(12.5f, 1234.25f, -3));
}

}  // namespace
