/*
 * Answers a text id in three steps: a composer that builds the text at lookup time, then the
 * loaded table with its English fallback, then the host's own texts. Composers combine table
 * pieces with host answers and settings, and some call back into GetText for ids other than their
 * own. Loaded texts, licences, errors and the installed host share one state object held by the
 * current engine; the texts are loaded on first use. The blocks of the about screen are put
 * together from these same lookups, so their translated texts follow the language current at the
 * call.
 */
#include "framework/text/TextProvider.h"

#include <cstdio>
#include <functional>
#include <map>

#include "framework/text/FrameworkSettings.h"
#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextTable.h"
#include "framework/tools/MireloTools.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace framework {
namespace {

constexpr const char* FRAMEWORK_TEXTS = "Texts/Framework";
constexpr const char* LICENSES = "Texts/Licenses";
constexpr int JAPANESE_CHARS_PER_LINE = 15;

// The run's texts and the host that answers the app's questions.
struct TextState : platform::EngineService {
    // Answers while no host is installed; a language set on it lasts only as long as this state.
    TextHost defaultHost;
    TextHost* host = nullptr;
    bool loaded = false;
    TextTable table;
    std::map<std::string, std::string> licenses;
    std::vector<std::string> errors;
};

// The state belongs to the engine that is current, so it is fetched on every call instead of being
// kept in a static.
TextState& S() {
    return platform::Engine::Current().Service<TextState>();
}

// LoadTexts sets the flag even when files are missing, so a failed load is not repeated at every
// lookup.
void EnsureLoaded() {
    if (!S().loaded)
        TextProvider::LoadTexts();
}

// The language's piece of a composed text, English when it has none.
std::string Piece(const std::string& id, MireloLanguage language) {
    // Reads the table directly because many pieces share their id with a composer: going through
    // GetText would call that composer again without end. The table is already loaded here, since
    // composers run from GetText, which loads it first.
    const std::string* text = S().table.Lookup(id, language);
    return text ? *text : "";
}

// Fills the placeholders of a translated template: {AppName}, {StoreName} and {Link:word}.
std::string Expand(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        size_t close = open == std::string::npos ? open : text.find('}', open);
        // Without a complete pair of braces ahead, the rest is copied as it stands, a lone '{'
        // included.
        if (close == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, open - i);
        // In "Rate {AppName}!" open is 5 and close is 13: "Rate " has been copied, the name is
        // "AppName", and the scan goes on at 14 with "!".
        std::string name = text.substr(open + 1, close - open - 1);
        if (name == "AppName") {
            out += TextProvider::Host().GetAppText("AppName");
        } else if (name == "StoreName") {
            out += TextProvider::Host().StoreName();
        } else if (name.rfind("Link:", 0) == 0) {
            out += TextProvider::FormatLink(name.substr(5));
        } else {
            // An unknown placeholder keeps its braces and shows up in the text as written.
            out.append(text, open, close - open + 1);
        }
        // The scan continues in the template, not in the inserted value, so braces inside an app
        // or store name are not expanded.
        i = close + 1;
    }
    return out;
}

std::string FormatDate(const LocalDateTime& d) {
    char buffer[32];
    // Zero padding keeps ordinary dates at 16 characters, such as 2024/03/07 09:05. For
    // out-of-range numbers snprintf cuts the text to fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute);
    return buffer;
}

using Composer = std::function<std::string(MireloLanguage)>;

const std::map<std::string, Composer>& Composers() {
    // Built once and kept for the rest of the process, so an entry must ask for the host and its
    // answers when it runs, not store them while the map is built.
    static const std::map<std::string, Composer> composers = [] {
        // The pointer's type selects the Host overload without parameters. Composers call it at
        // each lookup and so see a host installed after the map was built.
        TextHost& (*host)() = &TextProvider::Host;
        std::map<std::string, Composer> c;
        auto templated = [](const char* id) {
            // Only the pointer is captured, so the id must live as long as the map; the string
            // literals passed below do.
            return [id](MireloLanguage l) { return Expand(Piece(id, l)); };
        };
        c["AboutContentAdsSdk"] = [](MireloLanguage) {
            return "· " + FrameworkSettings::Get(FrameworkSettings::AD_SDK_NAME);
        };
        c["AboutCopyright"] = [host](MireloLanguage) {
            return host().GetAppText("AppName") + " " + host().Version() + "\n© " +
                   std::to_string(host().CurrentYear()) + " " +
                   FrameworkSettings::Get(FrameworkSettings::COMPANY_NAME);
        };
        c["AboutHelpUs"] = [](MireloLanguage l) {
            return Piece("AboutHelpUs", l) + TextProvider::GetText("AppEmail");
        };
        c["AboutInfoGdprConsent"] = [host](MireloLanguage l) {
            std::string text;
            ConsentChoice status = host().ConsentStatus();
            if (status == ConsentChoice::Unknown) {
                text = Piece("AboutInfoGdprConsent.Unknown", l);
            } else {
                text = Piece(status == ConsentChoice::Personalized
                                 ? "AboutInfoGdprConsent.Personalized"
                                 : "AboutInfoGdprConsent.NonPersonalized",
                             l);
                // A date appears only with a known choice, and only if the host has one. Its line
                // break puts the sentence about changing the choice on a new line.
                if (auto date = host().ConsentDate())
                    text += FormatDate(*date) + "\n";
            }
            if (host().AllowChangeConsent())
                text += Expand(Piece("AboutInfoGdprConsent.Change", l));
            return text;
        };
        c["AboutPrivacyAds"] = [](MireloLanguage) {
            return TextProvider::GetText("AdProviderName") + ": " +
                   TextProvider::FormatLink(TextProvider::GetText("AboutPrivacyAdsActualUrl"));
        };
        c["AboutPrivacyAdsActualUrl"] = [](MireloLanguage) {
            return FrameworkSettings::Get(FrameworkSettings::AD_PROVIDER_LIST_URL);
        };
        c["AdProviderName"] = [](MireloLanguage) {
            return FrameworkSettings::Get(FrameworkSettings::AD_PROVIDER_NAME);
        };
        c["AppEmail"] = [](MireloLanguage) {
            return FrameworkSettings::Get(FrameworkSettings::CONTACT_EMAIL);
        };
        c["AppFeedbackSubject"] = templated("AppFeedbackSubject");
        c["ConsentPanelDiscoverPartners"] = templated("ConsentPanelDiscoverPartners");
        c["ConsentPanelPartnersCanChange"] = templated("ConsentPanelPartnersCanChange");
        c["ConsentPanelPartnersDataUsage"] = templated("ConsentPanelPartnersDataUsage");
        c["ConsentPanelNonPersonalizedDataUsage"] =
            templated("ConsentPanelNonPersonalizedDataUsage");
        c["ConsentPanelCanChangeChoice"] = [host](MireloLanguage l) {
            std::string text;
            if (host().OsAllowsChangeConsent()) {
                // GetText rather than Piece: this id has a composer of its own, which fills the
                // placeholders of its template.
                text = TextProvider::GetText("ConsentPanelPartnersCanChange") + " ";
            }
            return text + " " + Piece("ConsentPanelCanChangeChoice.Partners", l);
        };
        c["ConsentPanelNonPersonalizedUniqueIdentifier"] = [host](MireloLanguage l) {
            std::string text = Piece("ConsentPanelNonPersonalizedUniqueIdentifier", l);
            if (host().OsAllowsChangeConsent()) {
                text += TextProvider::GetText("ConsentPanelPartnersCanChange");
            }
            return text;
        };
        c["ConsentPanelCanTailorAds"] = [host](MireloLanguage l) {
            // Callers ask for one id on all devices; the wording for the tracking prompt is a
            // separate table entry, chosen here.
            return Piece(host().IsIosWithAppTrackingTransparencySupport()
                             ? "ConsentPanelCanTailorAds.Tracking"
                             : "ConsentPanelCanTailorAds",
                         l);
        };
        c["ConsentPanelAcceptPersonalized"] = [host](MireloLanguage l) {
            return Piece(host().IsIosWithAppTrackingTransparencySupport()
                             ? "ConsentPanelAcceptPersonalized.Tracking"
                             : "ConsentPanelAcceptPersonalized",
                         l);
        };
        c["CopyLogToClipboard"] = templated("CopyLogToClipboard");
        c["FeedbackContactDesc"] = [](MireloLanguage l) {
            std::string text = Piece("FeedbackContactDesc", l);
            if (l == MireloLanguage::Japanese) {
                text = MireloTools::FormatChineseOrJapaneseText(text, JAPANESE_CHARS_PER_LINE);
            }
            return text;
        };
        c["FeedbackRateDesc"] = [](MireloLanguage l) {
            // Placeholders are filled before the Japanese text is formatted, so the inserted names
            // are part of what gets broken into lines.
            std::string text = Expand(Piece("FeedbackRateDesc", l));
            if (l == MireloLanguage::Japanese) {
                text = MireloTools::FormatChineseOrJapaneseText(text, JAPANESE_CHARS_PER_LINE);
            }
            return text;
        };
        c["SoundUserAdd"] = [](MireloLanguage l) {
            return Piece("SoundUserAdd", l) + " (mp3, wav, ogg)";
        };
        c["StoreName"] = [](MireloLanguage) { return TextProvider::Host().StoreName(); };
        return c;
    }();
    return composers;
}

}  // namespace

// the running application

void TextProvider::Host(TextHost* host) {
    // Changing the host does not reload the table or the licences. The language and the game's
    // texts come from the new host at the next lookup.
    S().host = host;
}

TextHost& TextProvider::Host() {
    return S().host ? *S().host : S().defaultHost;
}

MireloLanguage TextProvider::CurrentLanguage() {
    return Host().Language();
}

// the table

bool TextProvider::LoadTexts() {
    TextState& s = S();
    s.loaded = true;
    // A reload starts empty, so entries since removed from the files do not linger. Pointers
    // obtained earlier from the table's Find or Lookup are invalid from here on.
    s.table.Clear();
    s.licenses.clear();
    // LoadFolder has already logged the errors it returns; only the licence errors added below are
    // logged here.
    s.errors = s.table.LoadFolder(FRAMEWORK_TEXTS);
    for (const char* name : {"Apache-2.0", "Apache-2.0-Notice", "OFL-1.1", "MIT", "GPL-2.0",
                             "GPL-2.0-Font-Exception"}) {
        std::string path = std::string(LICENSES) + "/" + name;
        auto text = platform::Resources::LoadText(path);
        if (text) {
            s.licenses[name] = *text;
        } else {
            s.errors.push_back("the licence text '" + path + "' is missing under '" +
                               platform::Resources::Root() + "'");
            platform::Log::Error(s.errors.back());
        }
    }
    return s.errors.empty();
}

const std::vector<std::string>& TextProvider::LoadErrors() {
    // Does not trigger a load, so an empty list can also mean that nothing has been loaded yet.
    return S().errors;
}

const TextTable& TextProvider::Table() {
    EnsureLoaded();
    return S().table;
}

const std::vector<std::string>& TextProvider::ComposedIds() {
    // The ids come out sorted, as the map holds them.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const auto& [id, composer] : Composers())
            out.push_back(id);
        return out;
    }();
    return ids;
}

// lookups

std::string TextProvider::GetText(const std::string& idText) {
    EnsureLoaded();
    MireloLanguage language = CurrentLanguage();
    const auto& composers = Composers();
    // A composed id ends here even if its pieces are missing: the result may be empty, but the
    // host's texts are not asked for that id.
    if (auto it = composers.find(idText); it != composers.end())
        return it->second(language);
    // The text is returned as a copy, so it stays usable after a reload.
    if (const std::string* text = S().table.Lookup(idText, language))
        return *text;
    return Host().GetAppText(idText);
}

std::string TextProvider::FormatLink(const std::string& text) {
    return "<color=aqua>" + text + "</color>";
}

std::string TextProvider::GetLanguageName(MireloLanguage language) {
    return MireloLanguageTools::OwnName(language);
}

std::vector<AboutBlock> TextProvider::GetAboutBlocks(
    const std::string& /*appName*/, const std::string& thanks,
    const std::vector<AboutBlock>& extraBlocksContent) {
    std::vector<AboutBlock> blocks;
    blocks.emplace_back(GetText("AboutCopyright"));
    if (!thanks.empty())
        blocks.emplace_back(thanks);
    blocks.emplace_back(GetText("AboutHelpUs"));
    if (Host().IsDebugLogEnabled()) {
        // The second argument holds a licence text for some blocks and a marker such as COPY_LOG
        // or DETAILS_GDPR for others.
        blocks.emplace_back(GetText("CopyLogToClipboard"), AboutBlock::COPY_LOG);
    }
    blocks.emplace_back(GetText("AboutThisAppUses"));
    blocks.emplace_back(
        GetText("AboutContentAdsSdk"),
        GetApache20LicenseText(FrameworkSettings::Get(FrameworkSettings::AD_SDK_COPYRIGHT)));
    blocks.emplace_back(GetText("AboutContentOpenSans"),
                        GetApache20LicenseText(APACHE_PLACEHOLDER_COPYRIGHT));
    // the faces the texts are drawn in: Open Sans above, Thai in Laksaman, other scripts in Noto
    blocks.emplace_back(GetText("AboutContentLaksaman"), GetGplFontExceptionLicenseText());
    blocks.emplace_back(GetText("AboutContentNoto"), GetOpenFontLicenseText());
    // The game's blocks follow the framework's licence blocks and come before the warranty and
    // privacy texts.
    blocks.insert(blocks.end(), extraBlocksContent.begin(), extraBlocksContent.end());
    blocks.emplace_back(GetText("AboutWarranty"));
    blocks.emplace_back(GetText("AboutAds"));
    blocks.emplace_back(GetText("AboutPrivacy"));
    // The second argument is left empty because the address belongs in the third.
    blocks.emplace_back(GetText("AboutPrivacyAds"), "", GetText("AboutPrivacyAdsActualUrl"));
    if (Host().ShouldShowAdsInfoInLegalTerms()) {
        blocks.emplace_back(GetText("AboutInfoGdprConsent"), AboutBlock::DETAILS_GDPR);
    }
    blocks.emplace_back(GetText("AboutConflict"));
    return blocks;
}

std::string TextProvider::GetLicenseText(const std::string& name) {
    EnsureLoaded();
    auto it = S().licenses.find(name);
    return it == S().licenses.end() ? "" : it->second;
}

std::string TextProvider::GetApache20LicenseText(const std::string& copyright) {
    return GetLicenseText("Apache-2.0") + "\n" + copyright + "\n\n" +
           GetLicenseText("Apache-2.0-Notice");
}

std::string TextProvider::GetGplFontExceptionLicenseText() {
    // The exception comes first, ahead of the long licence it modifies.
    return GetLicenseText("GPL-2.0-Font-Exception") + "\n\n" + GetLicenseText("GPL-2.0");
}

std::string TextProvider::GetOpenFontLicenseText() {
    return GetLicenseText("OFL-1.1");
}

}  // namespace framework
