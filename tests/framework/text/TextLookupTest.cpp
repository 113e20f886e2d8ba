/*
 * Looks up texts by id and language and compares them with the exact shipped words, from plain
 * entries to texts composed of several pieces. The tests change fields of the shared host, such as
 * version, store name or consent, and then look a text up again; the result must follow the values
 * of that moment. A text a language lacks is read in English, and an unknown id reads empty.
 * Setting the host to null takes the game's texts away and leaves the framework's own.
 */
#include <gtest/gtest.h>

#include "TextTestHost.h"
#include "framework/text/FrameworkSettings.h"
#include "framework/text/TextTable.h"
#include "framework/text/Utf8.h"
#include "framework/tools/MireloTools.h"

using framework::ConsentChoice;
using framework::MireloLanguage;
using framework::TextProvider;

namespace {

using TextLookup = texttest::TextTest;

// The fallback to English works text by text, not language by language: German has its own word
// for Share but reads the English AgreementReject.
TEST_F(TextLookup, LanguagesWithoutOwnTextReadEnglish) {
    EXPECT_EQ(Text("Share", MireloLanguage::German), "Teilen");
    EXPECT_EQ(Text("Share", MireloLanguage::Latvian), "Share");
    EXPECT_EQ(Text("Share", MireloLanguage::Unknown), "Share");
    // A number cast to the enum must end up in English just as Unknown does, without reading
    // outside the table.
    EXPECT_EQ(Text("Share", static_cast<MireloLanguage>(40)), "Share");
    // no Korean legal texts
    EXPECT_EQ(Text("AboutWarranty", MireloLanguage::Korean),
              Text("AboutWarranty", MireloLanguage::English));
    EXPECT_EQ(Text("ConsentPanelAcceptNonPersonalized", MireloLanguage::Polish),
              "Nie, wolę reklamy mniej dopasowane");
    EXPECT_EQ(Text("AgreementReject", MireloLanguage::Spanish), "Rechazar");
    EXPECT_EQ(Text("AgreementReject", MireloLanguage::German), "Reject");
}

// These ids belong to the game, not the framework, yet they are asked for through the same lookup;
// the provider gets them from the application.
TEST_F(TextLookup, GameTextsComeThroughTheApplication) {
    EXPECT_EQ(Text("WorldNamePolar", MireloLanguage::Catalan), "Polar");
    EXPECT_EQ(Text("WorldNamePolar", MireloLanguage::Polish), "Biegun");
    EXPECT_EQ(Text("WorldNameMedieval", MireloLanguage::Spanish), "Medieval");
    EXPECT_EQ(Text("AppName", MireloLanguage::Russian), "Rubblex");
    EXPECT_EQ(Text("VendingMachineTitle", MireloLanguage::Spanish), "TIENDA");
    EXPECT_EQ(Text("VendingMachineTitle", MireloLanguage::Polish), "SKLEP");
    EXPECT_EQ(Text("VendingMachineTitle", MireloLanguage::Russian), "МАГАЗИН");
    EXPECT_EQ(Text("VendingMachineTitle", MireloLanguage::German), "SHOP");
    EXPECT_EQ(Text("EndClosing", MireloLanguage::English),
              "The treasures of all six worlds shine again.\nThank you for playing!");
    // An id the game knows can still read empty: thanks to a translator have no content in
    // English.
    EXPECT_EQ(Text("AboutThanks", MireloLanguage::English), "");
}

TEST_F(TextLookup, UnknownIdsAreEmpty) {
    EXPECT_EQ(Text("NoSuchText", MireloLanguage::English), "");
    EXPECT_EQ(Text("", MireloLanguage::Spanish), "");
    // Share is a framework text, so asking the game's provider directly finds nothing. The two
    // tables do not look into each other.
    EXPECT_EQ(framework::AppTextProvider::GetAppSpecificText("Share"), "");
    // without an application there are no game texts at all
    TextProvider::Host(nullptr);
    EXPECT_EQ(TextProvider::GetText("WorldNamePolar"), "");
    // With no application to name a language, the framework's text comes in English.
    EXPECT_EQ(TextProvider::GetText("Share"), "Share");
}

TEST_F(TextLookup, ComposedTextsUseTheCurrentValues) {
    host.version = "1.4.2";
    host.year = 2031;
    // Read from the settings instead of written out here, so that the expectations follow the
    // shipped settings file.
    std::string company =
        framework::FrameworkSettings::Get(framework::FrameworkSettings::COMPANY_NAME);
    std::string email =
        framework::FrameworkSettings::Get(framework::FrameworkSettings::CONTACT_EMAIL);
    // Both must be filled, or the test would prove little: with an empty address, a lookup of
    // AppEmail that found nothing would still match.
    ASSERT_FALSE(company.empty());
    ASSERT_FALSE(email.empty());

    EXPECT_EQ(Text("AboutCopyright", MireloLanguage::English), "Rubblex 1.4.2\n© 2031 " + company);
    EXPECT_EQ(Text("AboutHelpUs", MireloLanguage::English),
              "Found a bug? Please help us fix it at\n" + email);
    // The address is a setting, not a translation, so it is the same in Thai as elsewhere.
    EXPECT_EQ(Text("AppEmail", MireloLanguage::Thai), email);
    // The expected value is put together from two other lookups, so it stays right when the
    // provider or its address changes; what is fixed here is the colon and the colour tags.
    EXPECT_EQ(Text("AboutPrivacyAds", MireloLanguage::English),
              Text("AdProviderName", MireloLanguage::English) + ": <color=aqua>" +
                  Text("AboutPrivacyAdsActualUrl", MireloLanguage::English) + "</color>");
    EXPECT_EQ(Text("AppFeedbackSubject", MireloLanguage::English), "About Rubblex");
    // The app's name is put into the translated sentence, so word order is left to each language.
    EXPECT_EQ(Text("AppFeedbackSubject", MireloLanguage::Spanish), "Sobre Rubblex");
    EXPECT_EQ(Text("ConsentPanelDiscoverPartners", MireloLanguage::English),
              "Learn how Rubblex and our partners collect and use data.");
    EXPECT_EQ(Text("ConsentPanelPartnersDataUsage", MireloLanguage::English),
              "How Rubblex uses your data.");
    EXPECT_EQ(Text("CopyLogToClipboard", MireloLanguage::English),
              "Touch <color=aqua>here</color> to copy debug information to the clipboard. If you "
              "want, you can send us this information to help if you have a problem with the app");
    EXPECT_EQ(Text("FeedbackRateDesc", MireloLanguage::English),
              "Would you like to rate the app in Google Play? It helps us improve the app and "
              "reach more people.");
    EXPECT_EQ(Text("StoreName", MireloLanguage::Korean), "Google Play");
    EXPECT_EQ(Text("SoundUserAdd", MireloLanguage::English), "Add new sound (mp3, wav, ogg)");
    EXPECT_EQ(Text("SoundUserAdd", MireloLanguage::Hindi), "नई ध्वनि जोड़ें (mp3, wav, ogg)");
    EXPECT_EQ(Text("SoundUserAdd", MireloLanguage::Latvian), "Add new sound (mp3, wav, ogg)");
}

TEST_F(TextLookup, StoreNameIsTheHostsAtLookup) {
    host.storeName = "Test Store";
    // The name is filled in at lookup, not when the texts are loaded, so a host changed afterwards
    // is still obeyed.
    EXPECT_NE(Text("FeedbackRateDesc", MireloLanguage::French).find("sur Test Store ?"),
              std::string::npos);
    EXPECT_EQ(Text("StoreName", MireloLanguage::German), "Test Store");
    // without an application, the default store
    TextProvider::Host(nullptr);
    EXPECT_EQ(TextProvider::GetText("StoreName"), "Google Play");
}

TEST_F(TextLookup, GdprConsentInformation) {
    const std::string change =
        "Touch <color=aqua>here</color> to change Ads consent. The changes will take place next "
        "time you start the app";
    // One state of the consent and the text it must give; dated says whether the host knows when
    // the choice was made.
    struct Row {
        const char* name;
        ConsentChoice consent;
        bool dated;
        bool allowChange;
        std::string expected;
    };
    // The text is a sentence for the choice, then the date and a line break if there is a date,
    // then the offer to change if that is allowed. Without a date the sentence ends in ": " and no
    // break follows. With a date the break stays even when no offer comes after it. For an unknown
    // choice the date is ignored, as the second row shows by setting one.
    const Row rows[] = {
        {"unknown, changeable", ConsentChoice::Unknown, false, true,
         "You have not agreed to Ads." + change},
        {"unknown, fixed", ConsentChoice::Unknown, true, false, "You have not agreed to Ads."},
        {"personalised, dated", ConsentChoice::Personalized, true, true,
         "You have agreed to Personalized Ads: 2026/03/07 09:05\n" + change},
        {"personalised, no date", ConsentChoice::Personalized, false, false,
         "You have agreed to Personalized Ads: "},
        {"non-personalised, dated, fixed", ConsentChoice::Nonpersonalized, true, false,
         "You have agreed to Non personalized Ads: 2026/03/07 09:05\n"},
    };
    for (const Row& row : rows) {
        // The host is kept from row to row, so all three fields are set anew each time.
        host.consent = row.consent;
        host.allowChangeConsent = row.allowChange;
        // Single digits are padded: 2026, 3, 7, 9, 5 is shown as 2026/03/07 09:05. The value is
        // wrapped in std::optional because a plain date and std::nullopt have no common type for
        // the conditional.
        host.consentDate =
            row.dated ? std::optional(framework::LocalDateTime{2026, 3, 7, 9, 5}) : std::nullopt;
        EXPECT_EQ(Text("AboutInfoGdprConsent", MireloLanguage::English), row.expected) << row.name;
    }
    host.consent = ConsentChoice::Nonpersonalized;
    host.allowChangeConsent = true;
    host.consentDate = framework::LocalDateTime{2025, 12, 31, 23, 59};
    // The sentence and the offer both come in Spanish, while the date keeps the same year-first
    // form.
    EXPECT_EQ(Text("AboutInfoGdprConsent", MireloLanguage::Spanish),
              "Has aceptado los anuncios no personalizados: 2025/12/31 23:59\nToca "
              "<color=aqua>aquí</color> para cambiar tu consentimiento sobre los anuncios. Los "
              "cambios se aplicarán la próxima vez que inicies la aplicación");
    // German has no legal texts of its own
    EXPECT_EQ(Text("AboutInfoGdprConsent", MireloLanguage::German).rfind("You have agreed", 0), 0u);
}

TEST_F(TextLookup, ConsentPanelTextsFollowTheDevice) {
    const std::string canChange =
        "You can change your choice anytime for Rubblex in the app settings.";
    const std::string partners =
        "Our partners will collect data and use a unique identifier on your device to show you "
        "ads.";
    const std::string unique =
        "We’ll partner with Google and use a unique identifier on your device to respect your data "
        "usage choice. ";

    // Two spaces part the sentences here. The second of them belongs to the part about partners,
    // which is why that text starts with a space once the first sentence is gone.
    host.osAllowsChangeConsent = true;
    EXPECT_EQ(Text("ConsentPanelCanChangeChoice", MireloLanguage::English),
              canChange + "  " + partners);
    EXPECT_EQ(Text("ConsentPanelNonPersonalizedUniqueIdentifier", MireloLanguage::English),
              unique + canChange);
    host.osAllowsChangeConsent = false;
    EXPECT_EQ(Text("ConsentPanelCanChangeChoice", MireloLanguage::English), " " + partners);
    // The blank at the end of the sentence stays even with nothing after it, so the comparison
    // includes it.
    EXPECT_EQ(Text("ConsentPanelNonPersonalizedUniqueIdentifier", MireloLanguage::English), unique);

    EXPECT_EQ(Text("ConsentPanelCanTailorAds", MireloLanguage::English),
              "Can we use your data to tailor ads for you?");
    EXPECT_EQ(Text("ConsentPanelAcceptPersonalized", MireloLanguage::English),
              "Yes, I want to see relevant ads");
    // With tracking on, the question points to a following screen, so the button no longer answers
    // yes but moves on.
    host.tracking = true;
    EXPECT_EQ(Text("ConsentPanelCanTailorAds", MireloLanguage::English),
              "Allow tracking on the next screen for advertisements that match your interests");
    EXPECT_EQ(Text("ConsentPanelAcceptPersonalized", MireloLanguage::English), "Continue");
    // German has consent panel texts of its own, although it lacks the legal ones.
    EXPECT_EQ(Text("ConsentPanelAcceptPersonalized", MireloLanguage::German), "Weiter");

    // every language composes from its own pieces
    host.osAllowsChangeConsent = true;
    EXPECT_EQ(Text("ConsentPanelCanChangeChoice", MireloLanguage::French),
              "Vous pouvez modifier votre choix à tout moment dans les paramètres de Rubblex.  Nos "
              "partenaires collecteront des données et utiliseront un identifiant unique de votre "
              "appareil pour vous montrer des publicités.");
}

TEST_F(TextLookup, JapaneseFeedbackTextsAreBrokenIntoLines) {
    for (const char* id : {"FeedbackContactDesc", "FeedbackRateDesc"}) {
        // A copy of the raw table entry, so the store name can be put in without touching the
        // table.
        std::string piece = *TextProvider::Table().Find(id, MireloLanguage::Japanese);
        // The entry itself must be free of line breaks, or the breaks found below could not be put
        // down to the formatting.
        ASSERT_EQ(piece.find('\n'), std::string::npos) << id;
        if (size_t at = piece.find("{StoreName}"); at != std::string::npos) {
            // 11 is the length of "{StoreName}" with both braces. The name goes in before the
            // lines are broken, since its length moves the places where they break.
            piece.replace(at, 11, host.storeName);
        }
        std::string shown = Text(id, MireloLanguage::Japanese);
        EXPECT_EQ(shown, framework::MireloTools::FormatChineseOrJapaneseText(piece, 15)) << id;
        // 15 characters a line, plus a closing punctuation mark that may join it
        size_t firstBreak = shown.find('\n');
        // Without a break, substr below would take in the whole text as its first line.
        ASSERT_NE(firstBreak, std::string::npos) << id;
        // Counted in decoded characters, not bytes: a kana or kanji takes three bytes in UTF-8, so
        // 15 of them fill 45 bytes.
        size_t firstLine = framework::Utf8::Decode(shown.substr(0, firstBreak)).size();
        EXPECT_TRUE(firstLine == 15 || firstLine == 16) << id << ": " << firstLine;
        // other ideographic languages are left as they are
        EXPECT_EQ(Text(id, MireloLanguage::SimplifiedChinese).find('\n'), std::string::npos) << id;
    }
}

}  // namespace
