// Every character of every text in the table must have a glyph in the UI's default font chain
// (the fonts the game installs), so no language shows empty boxes.
#include <gtest/gtest.h>

#include <cstdio>

#include "TextTestHost.h"
#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextTable.h"
#include "framework/text/Utf8.h"
#include "platform/ui/Font.h"

using framework::MireloLanguage;
using framework::MireloLanguageTools;
using framework::TextTable;

namespace {

using GlyphCoverage = texttest::TextTest;

// Pads to at least four digits, so U'é' gives "U+00E9". Even eight digits with the prefix and the
// terminator need just 11 of the 16 bytes.
std::string Hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

TEST_F(GlyphCoverage, EveryTextDrawsWithTheDefaultFonts) {
    std::shared_ptr<platform::Font> font = platform::Font::Default();
    // Without any font every character would fail, which says nothing about the texts, so the test
    // is skipped.
    if (!font || font->empty())
        GTEST_SKIP() << "no system fonts installed";

    int checked = 0;
    auto check = [&](const std::string& text, const std::string& where) {
        for (char32_t c : framework::Utf8::Decode(text)) {
            // Line breaks and tabs control the layout and need no glyph.
            if (c == U'\n' || c == U'\t')
                continue;
            ++checked;
            // A negative result means that no face in the chain has the character.
            EXPECT_GE(font->FaceFor(c), 0) << Hex(c) << " in " << where;
        }
    };
    for (const TextTable* table :
         {&framework::TextProvider::Table(), &framework::AppTextProvider::Table()}) {
        for (const std::string& id : table->Ids()) {
            for (MireloLanguage language : MireloLanguageTools::AllLanguages()) {
                // Find gives null where a language lacks its own text, while Lookup would fall
                // back to English and have the same English text checked again for that language.
                if (const std::string* text = table->Find(id, language)) {
                    check(*text,
                          id + " (" + MireloLanguageTools::LanguageToString(language, "en") + ")");
                }
            }
        }
    }
    for (MireloLanguage language : MireloLanguageTools::AllLanguages()) {
        check(framework::TextProvider::GetLanguageName(language), "the language list");
    }
    check(framework::TextProvider::GetOpenFontLicenseText(), "the font licence");
    // Guards against a hollow pass: if the tables failed to load, the loops would check almost
    // nothing and report no error.
    EXPECT_GT(checked, 10000);
}

}  // namespace
