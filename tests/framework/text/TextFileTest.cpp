/*
 * Checks the text file format and the table built from it. TextFile::Parse turns lines of the form
 * Id = "text" into entries and collects an error for each bad line without stopping; Quote is its
 * inverse for a single text. TextTable holds such entries by language: Find looks in one language
 * only, while Lookup falls back to English.
 */
#include "framework/text/TextFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/text/TextTable.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "support/ScratchDir.h"

using framework::MireloLanguage;
using framework::TextFile;
using framework::TextTable;

namespace {

TEST(TextFile, ReadsIdsTextsAndEscapes) {
    // Covers a byte order mark, both line endings, blanks around the parts and a last line with no
    // newline. The '#' can follow \xBF directly because it is not a hex digit and so ends the
    // escape.
    const char* content =
        "\xEF\xBB\xBF# a comment\r\n"
        "\n"
        "   Plain = \"Hello\"\r\n"
        "Spaces=\"  kept  \"   \n"
        "Escapes = \"say \\\"hi\\\"\\n\\tback\\\\slash\"\n"
        "Empty = \"\"\n"
        "Piece.Part_2 = \"¿Qué tal? 日本語 ไทย\"";
    TextFile::Result r = TextFile::Parse(content, "t.txt");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_EQ(r.entries.size(), 5u);
    EXPECT_EQ(r.entries[0], std::make_pair(std::string("Plain"), std::string("Hello")));
    EXPECT_EQ(r.entries[1].second, "  kept  ");
    EXPECT_EQ(r.entries[2].second, "say \"hi\"\n\tback\\slash");
    EXPECT_EQ(r.entries[3].second, "");
    EXPECT_EQ(r.entries[4].first, "Piece.Part_2");
    EXPECT_EQ(r.entries[4].second, "¿Qué tal? 日本語 ไทย");
}

TEST(TextFile, QuoteReadsBack) {
    // Holds each character that needs an escape (quote, newline, backslash, tab) and one beyond
    // ASCII. The backslash before c would be an unknown escape if Quote left it single.
    std::string tricky = "a \"b\"\n\\c\td ©";
    TextFile::Result r = TextFile::Parse("Id = " + TextFile::Quote(tricky), "q");
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].second, tricky);
}

TEST(TextFile, BadLinesNameFileAndLineAndKeepTheRest) {
    struct Row {
        const char* line;
        const char* message;
    };
    // An id ends at the first character it may not contain, so "Bad-Id" is reported as 'Bad' with
    // no '=' after it. For a repeated id the first text is kept and the later one dropped.
    const Row rows[] = {
        {"NoEquals \"x\"", "expected '=' after the id 'NoEquals'"},
        {"NoQuotes = x", "expected a quoted text"},
        {"Open = \"never closed", "no closing quote"},
        {"Escape = \"bad \\q\"", "unknown escape '\\q'"},
        {"Trailing = \"x\" y", "unexpected characters after the closing quote"},
        {"= \"no id\"", "expected a text id"},
        {"Bad-Id = \"x\"", "expected '=' after the id 'Bad'"},
        {"Good = \"again\"", "the id 'Good' appears twice"},
        {"Latin1 = \"caf\xE9\"", "not valid UTF-8"},
    };
    for (const Row& row : rows) {
        // The header and the good line come first, which puts the tested line at 3, the number the
        // error must name. The line after it shows that parsing goes on.
        std::string content =
            "# header\nGood = \"first\"\n" + std::string(row.line) + "\nAfter = \"kept\"\n";
        TextFile::Result r = TextFile::Parse(content, "Texts/Framework/xx.txt");
        ASSERT_EQ(r.errors.size(), 1u) << row.line;
        EXPECT_EQ(r.errors[0].rfind("Texts/Framework/xx.txt:3: ", 0), 0u) << r.errors[0];
        EXPECT_NE(r.errors[0].find(row.message), std::string::npos) << r.errors[0];
        ASSERT_EQ(r.entries.size(), 2u) << row.line;
        EXPECT_EQ(r.entries[0].second, "first");
        EXPECT_EQ(r.entries[1].second, "kept");
    }
}

TEST(TextTable, FallsBackToEnglishPerId) {
    platform::Engine engine;  // this test's run
    TextTable table;
    EXPECT_TRUE(table.Add(MireloLanguage::English, "A = \"a\"\nB = \"b\"\n", "en").empty());
    EXPECT_TRUE(
        table.Add(MireloLanguage::German, "A = \"ä\"\nOnlyGerman = \"nur\"\n", "de").empty());

    EXPECT_EQ(*table.Lookup("A", MireloLanguage::German), "ä");
    // German has no "B", so the English text is used for this id alone, while "A" stays German.
    EXPECT_EQ(*table.Lookup("B", MireloLanguage::German), "b");
    EXPECT_EQ(*table.Lookup("A", MireloLanguage::Latvian), "a");
    EXPECT_EQ(*table.Lookup("A", MireloLanguage::Unknown), "a");
    EXPECT_EQ(*table.Lookup("A", static_cast<MireloLanguage>(77)), "a");
    // The fallback runs only towards English: a text that exists just in German is not found from
    // another language.
    EXPECT_EQ(table.Lookup("OnlyGerman", MireloLanguage::English), nullptr);
    EXPECT_EQ(table.Lookup("Missing", MireloLanguage::German), nullptr);
    EXPECT_EQ(table.Find("B", MireloLanguage::German), nullptr);
}

TEST(TextTable, LoadFolderReportsMissingEnglishAndBadFiles) {
    platform::Engine engine;  // this test's run
    testsupport::ScratchDir dir;
    std::filesystem::create_directories(dir.path() / "T");
    std::ofstream(dir.path() / "T" / "de.txt") << "A = \"ä\"\nBroken\n";
    platform::Resources::SetRoot(dir.path().string());

    TextTable table;
    std::vector<std::string> errors = table.LoadFolder("T");
    // The missing English file is reported first, then the bad line in de.txt.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("English texts 'T/en.txt' are missing"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("de.txt:2: "), std::string::npos) << errors[1];
    EXPECT_EQ(*table.Find("A", MireloLanguage::German), "ä");

    std::ofstream(dir.path() / "T" / "en.txt") << "A = \"a\"\n";
    TextTable again;
    // With en.txt in place only the bad German line is left to report. French has no file here,
    // which is no error; its lookup falls back to English.
    EXPECT_EQ(again.LoadFolder("T").size(), 1u);
    EXPECT_EQ(*again.Lookup("A", MireloLanguage::French), "a");
    // The root is set for the whole process, so it is put back for tests that run later and read
    // the real assets.
    platform::Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
}

}  // namespace
