/*
 * Checks the list of blocks shown on the about page: which ones appear, in what order, and what
 * text, details or link each carries. The fixture's host supplies the language and the switches
 * for optional blocks, and the tests compare the result of TextProvider with texts looked up by
 * key. Further tests build single blocks to check the markers, and search the licence texts for
 * their main parts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TextTestHost.h"
#include "framework/text/FrameworkSettings.h"
#include "platform/core/Log.h"

using framework::AboutBlock;
using framework::MireloLanguage;
using framework::TextProvider;

namespace {

using AboutBlocks = texttest::TextTest;

std::vector<std::string> Texts(const std::vector<AboutBlock>& blocks) {
    std::vector<std::string> out;
    for (const AboutBlock& b : blocks)
        out.push_back(b.Text());
    return out;
}

TEST_F(AboutBlocks, FullListInOrder) {
    host.debugLog = true;
    host.adsInfo = true;
    host.language = MireloLanguage::Russian;
    std::vector<AboutBlock> extra{AboutBlock("· Extra one", "licence one"),
                                  AboutBlock("· Extra two")};
    // The first argument appears nowhere in the expected list; the second becomes the block at
    // index 1.
    std::vector<AboutBlock> blocks = TextProvider::GetAboutBlocks("ignored", "Спасибо!", extra);

    // A block with details to show gets this suffix on its text. "Extra two" has no details and
    // the copy-log and consent blocks hold only markers, so they stand below without it.
    const std::string details =
        " - <color=aqua>" + TextProvider::GetText("AboutViewDetails") + "</color>";
    std::vector<std::string> expected{
        TextProvider::GetText("AboutCopyright"),
        "Спасибо!",
        TextProvider::GetText("AboutHelpUs"),
        TextProvider::GetText("CopyLogToClipboard"),
        "В этом приложении используются:",
        TextProvider::GetText("AboutContentAdsSdk") + details,
        "· Шрифт Open Sans" + details,
        "· Шрифт Laksaman" + details,
        "· Шрифты Noto" + details,
        "· Extra one" + details,
        "· Extra two",
        TextProvider::GetText("AboutWarranty"),
        TextProvider::GetText("AboutAds"),
        TextProvider::GetText("AboutPrivacy"),
        TextProvider::GetText("AboutPrivacyAds"),
        TextProvider::GetText("AboutInfoGdprConsent"),
        TextProvider::GetText("AboutConflict"),
    };
    EXPECT_EQ(Texts(blocks), expected);
    // Guards the fixed indexes below, which reach up to 15.
    ASSERT_EQ(blocks.size(), 17u);
    EXPECT_EQ(blocks[3].DetailsText(), AboutBlock::COPY_LOG);
    EXPECT_EQ(blocks[15].DetailsText(), AboutBlock::DETAILS_GDPR);
    // This block leads to a web address and has no details, so its text carries no suffix.
    EXPECT_EQ(blocks[14].Url(), TextProvider::GetText("AboutPrivacyAdsActualUrl"));
    EXPECT_EQ(blocks[14].DetailsText(), "");
    EXPECT_EQ(blocks[6].DetailsText(),
              TextProvider::GetApache20LicenseText("Copyright [yyyy] [name of copyright owner]"));
    EXPECT_EQ(blocks[5].DetailsText(),
              TextProvider::GetApache20LicenseText(framework::FrameworkSettings::Get(
                  framework::FrameworkSettings::AD_SDK_COPYRIGHT)));
    // Laksaman's details must hold both the GPL text and the exception for documents that use the
    // font.
    EXPECT_NE(blocks[7].DetailsText().find("As a special exception, if you create a document which "
                                           "uses this font"),
              std::string::npos);
    EXPECT_NE(blocks[7].DetailsText().find("GNU GENERAL PUBLIC LICENSE"), std::string::npos);
    EXPECT_EQ(blocks[8].DetailsText(), TextProvider::GetOpenFontLicenseText());
    EXPECT_NE(blocks.back().Text(), "");  // Russian has its own conflict clause
}

TEST_F(AboutBlocks, OptionalBlocksLeaveOut) {
    host.debugLog = false;
    host.adsInfo = false;
    // The empty second argument adds no block, so the help text moves up from index 2 to index 1.
    std::vector<AboutBlock> blocks = TextProvider::GetAboutBlocks("Rubblex", "", {});
    std::vector<std::string> texts = Texts(blocks);
    ASSERT_EQ(blocks.size(), 12u);
    EXPECT_EQ(texts[1], TextProvider::GetText("AboutHelpUs"));
    EXPECT_EQ(texts[2], "This app uses:");
    for (const AboutBlock& b : blocks) {
        EXPECT_NE(b.DetailsText(), AboutBlock::COPY_LOG);
        EXPECT_NE(b.DetailsText(), AboutBlock::DETAILS_GDPR);
    }
    // The clause's block is still in the list with an empty text, unlike the empty thanks, which
    // is left out.
    EXPECT_EQ(texts.back(), "");  // no conflict clause in English
}

TEST_F(AboutBlocks, MarkersGetNoLinkAndDetailsWithUrlIsReported) {
    std::vector<std::string> lines;
    // The sink writes into the local `lines`, so it is removed before that vector goes out of
    // scope.
    int sink = platform::Log::AddSink(
        [&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    AboutBlock log("Copy", AboutBlock::COPY_LOG);
    AboutBlock gdpr("Consent", AboutBlock::DETAILS_GDPR);
    // Details together with a URL are reported in the log, but the block keeps both.
    AboutBlock both("Both", "details", "https://example.org");
    platform::Log::RemoveSink(sink);

    EXPECT_EQ(log.Text(), "Copy");
    EXPECT_EQ(gdpr.Text(), "Consent");
    EXPECT_EQ(both.Text(), "Both - <color=aqua>(view details)</color>");
    EXPECT_EQ(both.DetailsText(), "details");
    EXPECT_EQ(both.Url(), "https://example.org");
    // Exactly one line: the two marker blocks report nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "AboutBlock. Error for Both");
}

// A file that cannot be opened gives an empty string, which the caller takes as a sign to skip its
// comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Leading blanks of each line dropped: the notice indents the copyright line.
std::string Unindented(const std::string& text) {
    std::stringstream in(text), out;
    for (std::string line; std::getline(in, line);) {
        // For an empty or all-blank line the search returns npos; min() turns that into the line's
        // length, so substr gives "" where npos would throw. Each line gets a newline, so a
        // missing one at the end of the text makes no difference.
        out << line.substr(std::min(line.find_first_not_of(' '), line.size())) << "\n";
    }
    return out.str();
}

TEST_F(AboutBlocks, LicenceTextsAreComplete) {
    std::string apache = TextProvider::GetApache20LicenseText("Copyright 2026 Someone");
    size_t terms = apache.find("END OF TERMS AND CONDITIONS");
    // The newlines on both sides make this match only a whole line without indentation.
    size_t copyright = apache.find("\nCopyright 2026 Someone\n");
    size_t notice = apache.find("Licensed under the Apache License, Version 2.0");
    // If the heading is missing, find returns npos, which is far above 100, so this check covers
    // both presence and position.
    EXPECT_LT(apache.find("Apache License\n                           Version 2.0, January 2004"),
              100u);
    ASSERT_NE(terms, std::string::npos);
    ASSERT_NE(copyright, std::string::npos);
    ASSERT_NE(notice, std::string::npos);
    EXPECT_LT(terms, copyright);
    EXPECT_LT(copyright, notice);
    EXPECT_NE(apache.find("limitations under the License.", notice), std::string::npos);

    // With the template's own placeholder the text is the licence file as published.
    std::string published = ReadFile("/usr/share/common-licenses/Apache-2.0");
    // The comparison runs only on systems that have this licence file.
    if (!published.empty()) {
        EXPECT_EQ(Unindented(TextProvider::GetApache20LicenseText(
                      TextProvider::APACHE_PLACEHOLDER_COPYRIGHT)),
                  Unindented(published));
    }

    std::string ofl = TextProvider::GetOpenFontLicenseText();
    EXPECT_NE(ofl.find("SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007"), std::string::npos);
    for (const char* section :
         {"PREAMBLE", "DEFINITIONS", "PERMISSION & CONDITIONS", "TERMINATION", "DISCLAIMER"}) {
        EXPECT_NE(ofl.find(section), std::string::npos) << section;
    }
    EXPECT_NE(ofl.find("OTHER DEALINGS IN THE FONT SOFTWARE."), std::string::npos);

    for (const AboutBlock& b : framework::AppTextProvider::GetExtraAboutBlocks()) {
        // rfind with position 0 can match only at the start, so this tests for the bullet prefix.
        EXPECT_EQ(b.Text().rfind("· ", 0), 0u) << b.Text();
        // The minimum length makes sure that the details hold a longer text and not just a
        // licence's name.
        EXPECT_GT(b.DetailsText().size(), 900u) << b.Text();
    }
}

}  // namespace
