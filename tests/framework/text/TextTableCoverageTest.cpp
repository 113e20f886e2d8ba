// Checks over the whole shipped table: every id has its English text, and every language has
// its own, non-empty text wherever the game promises one.
#include <gtest/gtest.h>

#include <set>

#include "TextTestHost.h"
#include "framework/text/FrameworkSettings.h"
#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextTable.h"

using framework::MireloLanguage;
using framework::MireloLanguageTools;
using framework::TextProvider;
using framework::TextTable;
using L = MireloLanguage;

namespace {

using TextTableCoverage = texttest::TextTest;

// Ids as callers ask for them, which need not be keys of the table: AboutInfoGdprConsent stands
// here, while its pieces, such as AboutInfoGdprConsent.Unknown, are checked by the legal texts
// test. The list is kept by hand, so a new id asked for by code has to be added to be covered.
const std::vector<std::string> FRAMEWORK_IDS = {"AboutAds",
                                                "AboutConflict",
                                                "AboutContentAdsSdk",
                                                "AboutContentOpenSans",
                                                "AboutContentLaksaman",
                                                "AboutContentNoto",
                                                "AboutCopyright",
                                                "AboutHelpUs",
                                                "AboutInfoGdprConsent",
                                                "AboutPrivacy",
                                                "AboutPrivacyAds",
                                                "AboutPrivacyAdsActualUrl",
                                                "AboutThisAppUses",
                                                "AboutTitle",
                                                "AboutViewDetails",
                                                "AboutWarranty",
                                                "AdProviderName",
                                                "AgreementAccept",
                                                "AgreementAcceptNonPersonalized",
                                                "AgreementAcceptPersonalized",
                                                "AgreementReject",
                                                "AppDescRubblex",
                                                "AppEmail",
                                                "AppFeedbackSubject",
                                                "AppNameRubblex",
                                                "ColorStock",
                                                "ColorUser",
                                                "ConsentPanelAcceptNonPersonalized",
                                                "ConsentPanelAcceptPersonalized",
                                                "ConsentPanelCanChangeChoice",
                                                "ConsentPanelCanTailorAds",
                                                "ConsentPanelDiscoverPartners",
                                                "ConsentPanelNonPersonalizedAccept",
                                                "ConsentPanelNonPersonalizedBack",
                                                "ConsentPanelNonPersonalizedDataUsage",
                                                "ConsentPanelNonPersonalizedUniqueIdentifier",
                                                "ConsentPanelPartnersBack",
                                                "ConsentPanelPartnersCanChange",
                                                "ConsentPanelPartnersCheckAdproviderList",
                                                "ConsentPanelPartnersDataUsage",
                                                "ConsentPanelWeCare",
                                                "CopyLogToClipboard",
                                                "ErrorBadFormat",
                                                "FeedbackContact",
                                                "FeedbackContactDesc",
                                                "FeedbackRate",
                                                "FeedbackRateDesc",
                                                "IosToastTitle",
                                                "LogCopiedToClipboard",
                                                "No",
                                                "SettingsLanguage",
                                                "SettingsTitle",
                                                "Share",
                                                "SoundStock",
                                                "SoundUser",
                                                "SoundUserAdd",
                                                "StoreName",
                                                "Yes"};

// The labels each language with a text file must translate itself. They are looked up directly in
// the framework's table, so an id added here must be a key there, not just a text composed at
// lookup.
const std::vector<std::string> LABEL_IDS = {"Yes",
                                            "No",
                                            "Share",
                                            "SettingsTitle",
                                            "SettingsLanguage",
                                            "AboutTitle",
                                            "AboutHelpUs",
                                            "FeedbackContact",
                                            "FeedbackContactDesc",
                                            "FeedbackRate",
                                            "FeedbackRateDesc",
                                            "AppFeedbackSubject",
                                            "ErrorBadFormat",
                                            "ColorUser",
                                            "SoundUser",
                                            "SoundUserAdd",
                                            "AboutThisAppUses"};

// Languages that must hold the consent panel in full. English is not listed because the English
// texts have a test of their own.
const std::vector<L> CONSENT_LANGUAGES = {
    L::SimplifiedChinese, L::Dutch,   L::French,  L::German, L::Italian, L::Japanese, L::Korean,
    L::Portuguese,        L::Russian, L::Spanish, L::Polish, L::Catalan};
// A subset of the consent languages. German, for one, translates the consent panel but reads these
// texts in English.
const std::vector<L> LEGAL_LANGUAGES = {L::Japanese, L::Russian, L::Spanish, L::Polish, L::Catalan};
// The languages the game is offered in besides English, which is the reference the others are
// measured against.
const std::vector<L> GAME_LANGUAGES = {L::Catalan, L::Polish, L::Russian, L::Spanish};

// Ids from the game's own table. AboutThanks is left out on purpose: it reads empty in English,
// and the test for English texts would fail on it.
const std::vector<std::string> GAME_IDS = {"AppName",
                                           "SettingsSound",
                                           "ShopMenuTitle",
                                           "VendingMachineTitle",
                                           "UniverseMenuTitle",
                                           "SculptorMenuTitle",
                                           "EndTitle",
                                           "EndClosing",
                                           "WorldNameMedieval",
                                           "WorldNameWestern",
                                           "WorldNameJungle",
                                           "WorldNameCity",
                                           "WorldNamePirate",
                                           "WorldNamePolar",
                                           "ScreenshotBand1",
                                           "ScreenshotBand2",
                                           "ScreenshotBand3",
                                           "ScreenshotBand4",
                                           "ScreenshotBand5",
                                           "ScreenshotBand6",
                                           "ScreenshotBand7",
                                           "ScreenshotBand8",
                                           "AboutContentPressStart2PFont",
                                           "AboutContentTween",
                                           "AboutContentVirtualCamera",
                                           "AboutContentGestures",
                                           "MenuResume",
                                           "MenuCancel",
                                           "MenuExit",
                                           "MenuSettings",
                                           "MenuTitle",
                                           "LevelNext",
                                           "LevelComplete",
                                           "LevelWhichTreasure",
                                           "RewardKey",
                                           "Play",
                                           "StartSubtitle",
                                           "ShopTip",
                                           "WorldMenuKeys",
                                           "WorldMenuProgress",
                                           "SculptorNext",
                                           "BallMachinePlay",
                                           "TutorialOk",
                                           "TutorialMoveTitle",
                                           "TutorialMoveText",
                                           "TutorialBreakTitle",
                                           "TutorialBreakText",
                                           "TutorialSelectSolutionTitle",
                                           "TutorialSelectSolutionText",
                                           "TutorialSculptorTitle",
                                           "TutorialSculptorText",
                                           "FeedbackDesc"};

// Languages with an empty file code are passed over: they have no file that could be checked, and
// their players read English. The order is that of AllLanguages.
std::vector<L> TextLanguages() {
    std::vector<L> out;
    for (L l : MireloLanguageTools::AllLanguages()) {
        if (!TextTable::FileCode(l).empty())
            out.push_back(l);
    }
    return out;
}

// Asks the table directly, where a missing entry gives null. The lookup used by the screens would
// answer in English and so hide the gap. An entry that is present but empty counts as missing too.
bool HasOwn(const TextTable& table, const std::string& id, L language) {
    const std::string* text = table.Find(id, language);
    return text && !text->empty();
}

// Every "{...}" without a brace inside, as they stand in the text.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset, so that a placeholder used twice in English must also be used twice in the
    // translation.
    std::multiset<std::string> out;
    size_t open = text.find('{');
    while (open != std::string::npos) {
        // Looks for either brace, to tell a closed placeholder from a new opening. In "a {b
        // {StoreName}" the first brace is at 2 and the next hit is the opening one at 5, so the
        // scan restarts from 5 and finds "{StoreName}".
        size_t next = text.find_first_of("{}", open + 1);
        // An opening brace with no brace after it ends the scan and is not counted.
        if (next == std::string::npos)
            break;
        if (text[next] == '}') {
            std::string p = text.substr(open, next + 1 - open);
            // The words inside a link are translated, so they are cut off before comparing:
            // "{Link:here}" and "{Link:aquí}" both become "{Link:}".
            out.insert(p.rfind("{Link:", 0) == 0 ? "{Link:}" : p);
            // After a closed placeholder the search goes on behind its closing brace; if no
            // further opening is found, next is npos and the loop ends.
            next = text.find('{', next + 1);
        }
        // If the hit was another opening brace, next still points at it and it becomes the new
        // start.
        open = next;
    }
    return out;
}

// Loads the framework's texts, the game's texts and the settings as they are shipped, and wants
// all three to succeed.
TEST_F(TextTableCoverage, ShippedFilesLoadWithoutErrors) {
    EXPECT_TRUE(TextProvider::LoadTexts());
    // A failure is added for each message, so one run lists all the faulty lines instead of just
    // saying that loading failed.
    for (const std::string& e : TextProvider::LoadErrors())
        ADD_FAILURE() << e;
    EXPECT_TRUE(framework::AppTextProvider::LoadTexts());
    EXPECT_TRUE(framework::FrameworkSettings::Load());
}

TEST_F(TextTableCoverage, EveryIdHasItsEnglishText) {
    // Addresses, because a list of the tables themselves would copy them.
    for (const TextTable* table : {&TextProvider::Table(), &framework::AppTextProvider::Table()}) {
        for (const std::string& id : table->Ids()) {
            // Presence is enough at this point, since an id may have nothing to say in English, as
            // with AboutThanks. Whether a text is filled is asked below, for the listed ids.
            EXPECT_NE(table->Find(id, L::English), nullptr) << id;
        }
    }
    for (const std::string& id : FRAMEWORK_IDS) {
        // Left out because it is meant to read empty in English, which is checked after the loop;
        // Russian, Spanish, Polish and Catalan must have it.
        if (id == "AboutConflict")
            continue;
        // Goes through the full lookup, so composed texts are covered as well as plain table
        // entries.
        EXPECT_NE(Text(id, L::English), "") << id;
    }
    EXPECT_EQ(Text("AboutConflict", L::English), "");
    for (const std::string& id : GAME_IDS)
        EXPECT_NE(Text(id, L::English), "") << id;
}

TEST_F(TextTableCoverage, InterfaceLabelsInEveryLanguageButLatvian) {
    const TextTable& table = TextProvider::Table();
    std::vector<L> languages = TextLanguages();
    // Pins the number of languages, because the loop below would pass without a word if some fell
    // out of the list. 29 languages with 17 labels make 493 checks. Adding a language file means
    // raising this number and supplying all the labels.
    EXPECT_EQ(languages.size(), 29u);
    for (L language : languages) {
        for (const std::string& id : LABEL_IDS) {
            // The language is named in English in the message, so a gap can be found without
            // knowing the code of its file.
            EXPECT_TRUE(HasOwn(table, id, language))
                << id << " in " << MireloLanguageTools::LanguageToString(language, "en");
        }
    }
}

TEST_F(TextTableCoverage, ConsentAndLegalTextsWhereTheyArePromised) {
    const TextTable& table = TextProvider::Table();
    std::vector<std::string> consentIds;
    for (const std::string& id : table.Ids()) {
        // Picked from the table by prefix, not from a list, so a new consent text has to be
        // translated into all the consent languages as soon as it is added.
        if (id.rfind("ConsentPanel", 0) == 0)
            consentIds.push_back(id);
    }
    // Guards the loop below: with a renamed prefix or an empty table there would be nothing to
    // check, and the test would pass.
    EXPECT_GE(consentIds.size(), 16u);
    for (L language : CONSENT_LANGUAGES) {
        for (const std::string& id : consentIds) {
            EXPECT_TRUE(HasOwn(table, id, language))
                << id << " in " << MireloLanguageTools::LanguageToString(language, "en");
        }
    }
    // Keys of the table, with the consent information in its pieces: one sentence for each of the
    // three states, and the offer to change that may follow it. All four are needed, since which
    // of them is shown depends on the player's choice and the host.
    const std::vector<std::string> legalIds = {"AgreementAccept",
                                               "AgreementAcceptPersonalized",
                                               "AgreementAcceptNonPersonalized",
                                               "AgreementReject",
                                               "AboutAds",
                                               "AboutWarranty",
                                               "AboutPrivacy",
                                               "AboutInfoGdprConsent.Personalized",
                                               "AboutInfoGdprConsent.NonPersonalized",
                                               "AboutInfoGdprConsent.Unknown",
                                               "AboutInfoGdprConsent.Change"};
    for (L language : LEGAL_LANGUAGES) {
        for (const std::string& id : legalIds) {
            EXPECT_TRUE(HasOwn(table, id, language))
                << id << " in " << MireloLanguageTools::LanguageToString(language, "en");
        }
    }
    // Japanese is a legal language as well but is not asked for this text.
    for (L language : {L::Russian, L::Spanish, L::Polish, L::Catalan}) {
        EXPECT_TRUE(HasOwn(table, "AboutConflict", language));
    }
}

TEST_F(TextTableCoverage, GameTextsInTheGamesLanguages) {
    const TextTable& table = framework::AppTextProvider::Table();
    const std::set<std::string> englishOnly = {"VendingMachineTitle"};
    for (const std::string& id : GAME_IDS) {
        if (englishOnly.count(id))
            continue;
        for (L language : GAME_LANGUAGES) {
            EXPECT_TRUE(HasOwn(table, id, language))
                << id << " in " << MireloLanguageTools::LanguageToString(language, "en");
        }
    }
    // These three are worded alike in Catalan and Spanish, so a change to one language has to be
    // made in the other too.
    for (const char* shared : {"SculptorMenuTitle", "WorldNameJungle", "WorldNamePirate"}) {
        EXPECT_EQ(Text(shared, L::Catalan), Text(shared, L::Spanish)) << shared;
    }
    // Only these languages have someone to thank, so the entry is required here by name and kept
    // out of the general lists.
    for (L language : {L::Catalan, L::Polish, L::Russian}) {
        EXPECT_TRUE(HasOwn(table, "AboutThanks", language));
    }
    EXPECT_EQ(Text("AboutThanks", L::English), "");
    // Spanish must stay empty too: neither an entry of its own nor the fallback to English may
    // bring up another translator's thanks.
    EXPECT_EQ(Text("AboutThanks", L::Spanish), "");
    // Japanese is not among the game's languages, so its players get the game's name through the
    // English text.
    EXPECT_EQ(Text("AppName", L::Japanese), "Rubblex");
}

// A player of any of the game's languages reads every text in it: each id the English files
// hold, framework and game alike, has its own entry in each game language (a translator's
// thanks only where there is one to thank).
TEST_F(TextTableCoverage, EveryTextInEveryGameLanguage) {
    for (const TextTable* table : {&TextProvider::Table(), &framework::AppTextProvider::Table()}) {
        for (const std::string& id : table->Ids()) {
            const std::string* english = table->Find(id, L::English);
            // An id without English is left to the test for English texts, so the same fault is
            // not reported four more times here.
            if (!english || id == "AboutThanks")
                continue;
            for (L language : GAME_LANGUAGES) {
                // Unlike the tests with hand-kept lists, this one takes its ids from the tables,
                // so a text added in English alone fails until the four translations are there. It
                // asks for an entry, not for content.
                EXPECT_NE(table->Find(id, language), nullptr)
                    << id << " in " << MireloLanguageTools::LanguageToString(language, "en");
            }
        }
    }
}

TEST_F(TextTableCoverage, TranslationsKeepTheirPlaceholders) {
    // The placeholders texts may use, in the form Placeholders gives them, which is why the link
    // appears without its words. A new kind of placeholder has to be added here.
    const std::set<std::string> known = {"{AppName}", "{StoreName}", "{Link:}"};
    for (const TextTable* table : {&TextProvider::Table(), &framework::AppTextProvider::Table()}) {
        for (const std::string& id : table->Ids()) {
            const std::string* english = table->Find(id, L::English);
            if (!english)
                continue;
            std::multiset<std::string> wanted = Placeholders(*english);
            // Checks the English text first: a misspelt name there would otherwise pass as long as
            // the translations repeated it.
            for (const std::string& p : wanted)
                EXPECT_TRUE(known.count(p)) << id << ": " << p;
            for (L language : TextLanguages()) {
                const std::string* text = table->Find(id, language);
                // Nothing to compare where a language has no entry, because the English text is
                // shown instead.
                if (!text)
                    continue;
                // The order may differ, as word order does between languages, but kinds and
                // numbers must match. A translation that drops "{StoreName}" or repeats it fails
                // here.
                EXPECT_EQ(Placeholders(*text), wanted)
                    << id << " in " << MireloLanguageTools::LanguageToString(language, "en");
            }
        }
    }
    // the contact address follows these pieces on a line of its own
    for (L language : TextLanguages()) {
        const std::string* help = TextProvider::Table().Find("AboutHelpUs", language);
        // Stops the test before the pointer is used. AboutHelpUs is one of the labels required in
        // all these languages, so a null here means that requirement is broken as well.
        ASSERT_NE(help, nullptr);
        // Without the break at the end the address would be joined to the last word: the English
        // piece ends in "at", and the address is added directly behind it.
        EXPECT_EQ(help->back(), '\n') << MireloLanguageTools::LanguageToString(language, "en");
    }
}

}  // namespace
