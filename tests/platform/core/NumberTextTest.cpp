// The number texts the engine and the game read and write with std::from_chars and
// std::to_chars (journals, stored values, conversions). The web build's C++ library has them
// for whole numbers only; web/compat/charconv adds the floating-point ones, and these tables
// hold both libraries to the same answers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

// One expected outcome of a read. The used count is checked on failures too: 0 when no number
// starts the text, the whole number when it is out of range. The value of a failing row is not
// looked at.
struct ReadRow {
    const char* name;
    const char* text;
    std::errc error;
    size_t used;  // characters read
    double value;
};

// Reads the row's text as T and checks the error, the end pointer and the value, in that order.
// The row name goes into each message, because the table loops would not show otherwise which row
// failed.
template <class T>
void ExpectRead(const ReadRow& row) {
    // No row expects -7, so a value that was never written can be told from one that was set, even
    // to zero.
    T value = static_cast<T>(-7);
    std::string text = row.text;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(static_cast<int>(error), static_cast<int>(row.error)) << row.name;
    EXPECT_EQ(static_cast<size_t>(end - text.data()), row.used) << row.name;
    if (row.error != std::errc()) {
        EXPECT_EQ(value, static_cast<T>(-7)) << row.name << ": a failed read keeps the value";
    } else if (std::isnan(row.value)) {
        // NaN is unequal to itself, so the plain comparison below would fail even for a right
        // answer.
        EXPECT_TRUE(std::isnan(value)) << row.name;
    } else {
        // The expected double is rounded to T first: 0.02 read as a float equals 0.02 rounded to
        // float, not the double 0.02.
        EXPECT_EQ(value, static_cast<T>(row.value)) << row.name;
    }
}

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::errc OK = std::errc();
constexpr std::errc INVALID = std::errc::invalid_argument;
constexpr std::errc RANGE = std::errc::result_out_of_range;

// A row belongs here only if float and double give the same error and length. 1e999 is beyond
// both; a number beyond float alone goes into the float test.
const ReadRow BOTH_WIDTHS[] = {
    {"plain", "1.5", OK, 3, 1.5},
    {"negative", "-0.25", OK, 5, -0.25},
    {"no plus sign", "+1", INVALID, 0, 0},
    {"no leading blank", " 1", INVALID, 0, 0},
    {"hex reads its zero only", "0x1", OK, 1, 0},
    {"exponent", "1e3", OK, 3, 1000},
    {"upper-case exponent with sign", "2E-2", OK, 4, 0.02},
    {"exponent without digits is left", "1e", OK, 1, 1},
    {"signed exponent without digits is left", "1e+", OK, 1, 1},
    {"leading point", ".5", OK, 2, 0.5},
    {"trailing point", "5.", OK, 2, 5},
    {"a point alone", ".", INVALID, 0, 0},
    {"a sign alone", "-", INVALID, 0, 0},
    {"stops at a letter", "12abc", OK, 2, 12},
    {"letters", "abc", INVALID, 0, 0},
    {"empty", "", INVALID, 0, 0},
    {"infinity short", "inf", OK, 3, INF},
    {"infinity long, negative", "-Infinity", OK, 9, -INF},
    {"not a number", "nan", OK, 3, NaN},
    {"too large", "1e999", RANGE, 5, 0},
};

}  // namespace

TEST(NumberText, DoublesReadAsTheStandardSays) {
    for (const ReadRow& row : BOTH_WIDTHS)
        ExpectRead<double>(row);
}

TEST(NumberText, FloatsReadAsTheStandardSays) {
    for (const ReadRow& row : BOTH_WIDTHS)
        ExpectRead<float>(row);
    // The largest float is about 3.4e38, so this fails for float while a double would hold it.
    ExpectRead<float>({"beyond float", "3.5e39", RANGE, 6, 0});
    ExpectRead<float>({"a tenth", "0.1", OK, 3, 0.1f});
}

// Without a precision: the shortest text that reads back to the same value, fixed or scientific,
// whichever is shorter (fixed on a tie).
TEST(NumberText, ShortestTextsReadBackExactly) {
    struct Row {
        double value;
        const char* text;
    };
    // 100000 becomes "1e+05" because five characters beat six, while 123456 stays fixed against
    // "1.23456e+05". The sum 0.1 + 0.2 is not the double nearest to 0.3, so it needs all 17
    // digits.
    for (Row row : {Row{0.1, "0.1"}, Row{1.5, "1.5"}, Row{-0.0, "-0"}, Row{0.3, "0.3"},
                    Row{1e-05, "1e-05"}, Row{100000, "1e+05"}, Row{123456, "123456"},
                    Row{1234.5678, "1234.5678"}, Row{1e21, "1e+21"}, Row{5e-324, "5e-324"},
                    Row{1.7976931348623157e308, "1.7976931348623157e+308"},
                    Row{0.1 + 0.2, "0.30000000000000004"}}) {
        char buf[64];
        auto [end, error] = std::to_chars(buf, buf + sizeof buf, row.value);
        ASSERT_EQ(error, std::errc()) << row.text;
        // to_chars writes no terminating zero, so the string is built from the returned end.
        EXPECT_EQ(std::string(buf, end), row.text);
    }
    // Floats need rows of their own: 0.1f widened to double would print as 0.10000000149011612.
    struct FloatRow {
        float value;
        const char* text;
    };
    for (FloatRow row :
         {FloatRow{0.1f, "0.1"}, FloatRow{16777216.0f, "16777216"}, FloatRow{1e10f, "1e+10"},
          FloatRow{3.14159f, "3.14159"}, FloatRow{-2.5f, "-2.5"}}) {
        char buf[64];
        auto [end, error] = std::to_chars(buf, buf + sizeof buf, row.value);
        ASSERT_EQ(error, std::errc()) << row.text;
        EXPECT_EQ(std::string(buf, end), row.text);
    }
}

TEST(NumberText, GeneralTextsWithAPrecisionAndTooSmallBuffers) {
    struct Row {
        float value;
        const char* text;
    };
    // Seven significant digits, trailing zeros dropped. 123456789 has exponent 8, not below the
    // precision of 7, so it turns scientific and rounds to 1.234568e+08; 0.000012345 does so
    // because its exponent is below -4.
    for (Row row : {Row{0.1f, "0.1"}, Row{1.0f, "1"}, Row{123456789.0f, "1.234568e+08"},
                    Row{0.000012345f, "1.2345e-05"}, Row{-7.25f, "-7.25"}}) {
        char buf[64];
        auto [end, error] =
            std::to_chars(buf, buf + sizeof buf, row.value, std::chars_format::general, 7);
        ASSERT_EQ(error, std::errc()) << row.text;
        EXPECT_EQ(std::string(buf, end), row.text);
    }
    // "1234.5" needs six characters. On this error the end is the buffer's end and the contents
    // are unspecified, so only the error and the end are checked.
    char small[3];
    auto [end, error] = std::to_chars(small, small + sizeof small, 1234.5);
    EXPECT_EQ(error, std::errc::value_too_large);
    EXPECT_EQ(end, small + sizeof small);
}
