/*
 * Checks Trim against a table of texts, where each failure is reported under the name of its row.
 */
#include <gtest/gtest.h>

#include "framework/tools/Blanks.h"

using framework::Trim;

TEST(Blanks, TrimDropsTheCLocaleWhiteSpaceAtBothEndsOnly) {
    struct Row {
        const char* name;
        std::string_view text;
        std::string_view trimmed;
    };
    // The NUL row passes explicit lengths, because a string_view made from the bare literal would
    // end at the NUL.
    for (Row row :
         {Row{"empty", "", ""}, Row{"only blanks", " \t\n\r\v\f", ""},
          Row{"nothing to trim", "a b", "a b"}, Row{"inner blanks stay", " \ta \v b\r\n", "a \v b"},
          Row{"form feed and vertical tab", "\f\vkey:value\v\f", "key:value"},
          Row{"a NUL is no blank", std::string_view(" \0 ", 3), std::string_view("\0", 1)},
          Row{"non-breaking space is no blank", "\xc2\xa0x", "\xc2\xa0x"}}) {
        EXPECT_EQ(Trim(row.text), row.trimmed) << row.name;
    }
}
