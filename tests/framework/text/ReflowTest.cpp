// Hard-wrapped licence lines joined into paragraphs for the About screen to wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TextTestHost.h"
#include "framework/text/Reflow.h"
#include "framework/text/TextProvider.h"

using framework::ReflowLines;
using framework::TextProvider;

namespace {

// A single line break between lines of prose becomes one space, and spaces around it go: "licence
// are   \nthese." turns into "licence are these.". Blank lines, item marks, rules and lines that
// start with tabs keep their breaks. An item's own indentation of three spaces stays, while that
// of its continuation line is dropped.
TEST(Reflow, JoinsParagraphLinesAndKeepsWhatIsLaidOutByHand) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    for (const Case& c : std::vector<Case>{
             {"paragraph", "The goals of the\nlicence are   \nthese.",
              "The goals of the licence are these."},
             {"blank lines part paragraphs", "one\ntwo\n\nthree\nfour", "one two\n\nthree four"},
             {"an item's indented continuation", "   (a) You must give\n       Derivative Works",
              "   (a) You must give Derivative Works"},
             {"list items", "terms:\n(a) first\n(b) second\n1) third\n- fourth\n* fifth",
              "terms:\n(a) first\n(b) second\n1) third\n- fourth\n* fifth"},
             {"rules", "-----\nSIL OPEN FONT LICENSE\n-----",
              "-----\nSIL OPEN FONT LICENSE\n-----"},
             {"tab-set titles", "\t\tGNU GENERAL\n\t\t  Version 2\n\nPreamble",
              "\t\tGNU GENERAL\n\t\t  Version 2\n\nPreamble"},
             {"a word ending with a dot is no item", "see the\nLicense. It", "see the License. It"},
             {"empty", "", ""},
         }) {
        // The whole output is compared, so stray or lost spaces show up as well; the name tells
        // which case failed.
        EXPECT_EQ(ReflowLines(c.in), c.out) << c.name;
    }
}

using ReflowedLicences = texttest::TextTest;

TEST_F(ReflowedLicences, ReadAsParagraphsWithNothingLost) {
    for (const std::string& licence :
         {TextProvider::GetOpenFontLicenseText(), TextProvider::GetGplFontExceptionLicenseText(),
          TextProvider::GetApache20LicenseText(TextProvider::APACHE_PLACEHOLDER_COPYRIGHT)}) {
        ASSERT_FALSE(licence.empty());
        std::string flowed = ReflowLines(licence);
        // the same words in the same order
        auto words = [](const std::string& s) {
            // Splits at spaces, tabs and both line end characters, so two texts that differ in
            // white space alone give equal lists.
            std::vector<std::string> out;
            std::string w;
            // The added space closes the last word, which would otherwise not be pushed when the
            // text ends in a letter.
            for (char ch : s + " ") {
                if (ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r') {
                    if (!w.empty())
                        out.push_back(w);
                    w.clear();
                } else {
                    w += ch;
                }
            }
            return out;
        };
        EXPECT_EQ(words(flowed), words(licence));
        EXPECT_LT(flowed.size() - std::count(flowed.begin(), flowed.end(), '\n'), licence.size());
    }
    // This phrase is about 140 characters long and has no line break, so it is found only if its
    // words have been joined by single spaces.
    EXPECT_NE(ReflowLines(TextProvider::GetOpenFontLicenseText())
                  .find("The goals of the Open Font License (OFL) are to stimulate worldwide "
                        "development of collaborative font projects, to support the font creation"),
              std::string::npos);
}

}  // namespace
