/*
 * Maps languages to codes and names through two constant tables. LANGUAGES is indexed by the
 * language's number through Info, which answers null for a value outside the enumeration so that
 * callers can fall back. The device's language takes a longer path: ProcessLocale finds the locale
 * name, DeviceLanguageFromLocale splits it and looks up its first subtag, and Convert turns the
 * result into a language of the framework. No state is kept here; the current language comes from
 * TextProvider.
 */
#include "framework/text/MireloLanguageTools.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "framework/text/TextProvider.h"

namespace framework {
namespace {

struct LanguageInfo {
    MireloLanguage language;
    const char* code;  // "" where the language has no code of its own
    const char* ownName;
    // Empty for Bulgarian, Latvian, Serbian and Unknown.
    const char* plistCode;
};

// Rows must stand in the order of the enumeration, because Info uses the value as the index:
// Norwegian is 19, so its row must be LANGUAGES[19]. The array size refuses a surplus row, but a
// forgotten one still compiles and leaves a last row with null strings.
constexpr std::array<LanguageInfo, MIRELO_LANGUAGE_COUNT> LANGUAGES{{
    {MireloLanguage::Bengali, "bn", "বাংলা", "bn"},
    {MireloLanguage::Bulgarian, "bg", "Български", ""},
    {MireloLanguage::Catalan, "ca", "Català", "ca"},
    {MireloLanguage::SimplifiedChinese, "zhHans", "中文（简体）", "zh-Hans"},
    {MireloLanguage::TraditionalChinese, "zhHant", "中文（正體）", "zh-Hant"},
    {MireloLanguage::Croatian, "hr", "Hrvatski", "hr"},
    {MireloLanguage::Czech, "cs", "Čeština", "cs"},
    {MireloLanguage::Dutch, "nl", "Nederlands", "nl"},
    {MireloLanguage::English, "", "English", "en"},
    {MireloLanguage::French, "fr", "Français", "fr"},
    {MireloLanguage::German, "de", "Deutsch", "de"},
    {MireloLanguage::Greek, "el", "Ελληνική", "el"},
    {MireloLanguage::Hindi, "hi", "हिन्दी", "hi"},
    {MireloLanguage::Hungarian, "hu", "Magyar", "hu"},
    {MireloLanguage::Indonesian, "id", "Bahasa Indonesia", "id"},
    {MireloLanguage::Italian, "it", "Italiano", "it"},
    {MireloLanguage::Japanese, "ja", "日本語", "ja"},
    {MireloLanguage::Korean, "ko", "한국어", "ko"},
    {MireloLanguage::Latvian, "", "English", ""},
    {MireloLanguage::Norwegian, "no", "Norsk", "nb"},
    {MireloLanguage::Polish, "pl", "Polski", "pl"},
    {MireloLanguage::Portuguese, "pt", "Português", "pt"},
    {MireloLanguage::Romanian, "ro", "Română", "ro"},
    {MireloLanguage::Russian, "ru", "Русский", "ru"},
    {MireloLanguage::Serbian, "sr", "Srpski", ""},
    {MireloLanguage::Slovak, "sk", "Slovenčina", "sk"},
    {MireloLanguage::Spanish, "es", "Español", "es"},
    {MireloLanguage::Thai, "th", "ไทย", "th"},
    {MireloLanguage::Turkish, "tr", "Türkçe", "tr"},
    {MireloLanguage::Ukrainian, "uk", "Українська", "uk"},
    {MireloLanguage::Unknown, "", "English", ""},
}};

const LanguageInfo* Info(MireloLanguage language) {
    int i = static_cast<int>(language);
    // An enum class with an int base can hold any int, for example one cast from stored data, so
    // the range is checked before indexing.
    if (i < 0 || i >= MIRELO_LANGUAGE_COUNT)
        return nullptr;
    return &LANGUAGES[static_cast<size_t>(i)];
}

struct LocaleLanguage {
    const char* iso;  // ISO 639-1 (and the older or three-letter aliases glibc still accepts)
    DeviceLanguage language;
};

// Croatian, Hindi and Bengali are deliberately absent: devices do not report them as a
// language of their own (the device plug-in's extended query answers for the first two).
constexpr LocaleLanguage LOCALE_LANGUAGES[] = {
    {"af", DeviceLanguage::Afrikaans},     {"ar", DeviceLanguage::Arabic},
    {"eu", DeviceLanguage::Basque},        {"be", DeviceLanguage::Belarusian},
    {"bg", DeviceLanguage::Bulgarian},     {"ca", DeviceLanguage::Catalan},
    {"cs", DeviceLanguage::Czech},         {"da", DeviceLanguage::Danish},
    {"nl", DeviceLanguage::Dutch},         {"en", DeviceLanguage::English},
    {"et", DeviceLanguage::Estonian},      {"fo", DeviceLanguage::Faroese},
    {"fi", DeviceLanguage::Finnish},       {"fr", DeviceLanguage::French},
    {"de", DeviceLanguage::German},        {"el", DeviceLanguage::Greek},
    {"he", DeviceLanguage::Hebrew},        {"iw", DeviceLanguage::Hebrew},
    {"hu", DeviceLanguage::Hungarian},     {"is", DeviceLanguage::Icelandic},
    {"id", DeviceLanguage::Indonesian},    {"in", DeviceLanguage::Indonesian},
    {"it", DeviceLanguage::Italian},       {"ja", DeviceLanguage::Japanese},
    {"ko", DeviceLanguage::Korean},        {"lv", DeviceLanguage::Latvian},
    {"lt", DeviceLanguage::Lithuanian},    {"no", DeviceLanguage::Norwegian},
    {"nb", DeviceLanguage::Norwegian},     {"nn", DeviceLanguage::Norwegian},
    {"pl", DeviceLanguage::Polish},        {"pt", DeviceLanguage::Portuguese},
    {"ro", DeviceLanguage::Romanian},      {"ru", DeviceLanguage::Russian},
    {"sr", DeviceLanguage::SerboCroatian}, {"sh", DeviceLanguage::SerboCroatian},
    {"bs", DeviceLanguage::SerboCroatian}, {"sk", DeviceLanguage::Slovak},
    {"sl", DeviceLanguage::Slovenian},     {"es", DeviceLanguage::Spanish},
    {"sv", DeviceLanguage::Swedish},       {"th", DeviceLanguage::Thai},
    {"tr", DeviceLanguage::Turkish},       {"uk", DeviceLanguage::Ukrainian},
    {"vi", DeviceLanguage::Vietnamese},    {"zh", DeviceLanguage::Chinese},
};

// The cast to unsigned char matters: std::tolower is undefined for negative values other than EOF,
// which bytes above 127 become where char is signed.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Splits "ll_CC.codeset@modifier" or "ll-Script-CC" into lower-case subtags.
std::vector<std::string> Subtags(const std::string& locale) {
    // Drops the codeset and the modifier: "sr_RS@latin" becomes "sr_RS" and then {"sr", "rs"}.
    // Without either mark, find_first_of gives npos and substr keeps the whole name.
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    for (char c : base) {
        if (c == '_' || c == '-') {
            parts.push_back(Lower(part));
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when empty, so the result has at least one element ("" gives
    // {""}). DeviceLanguageFromLocale relies on this when it calls front().
    parts.push_back(Lower(part));
    return parts;
}

// Starts after the language subtag and lets the first deciding subtag win. A script written before
// the region therefore overrides it: "zh-Hans-HK" stops at "hans" and is simplified, although "hk"
// alone means traditional. With no deciding subtag the result is plain Chinese, which Convert
// treats as simplified.
DeviceLanguage ChineseVariant(const std::vector<std::string>& subtags) {
    for (size_t i = 1; i < subtags.size(); ++i) {
        const std::string& t = subtags[i];
        if (t == "hant" || t == "tw" || t == "hk" || t == "mo")
            return DeviceLanguage::ChineseTraditional;
        if (t == "hans" || t == "cn" || t == "sg")
            return DeviceLanguage::ChineseSimplified;
    }
    return DeviceLanguage::Chinese;
}

}  // namespace

bool MireloLanguageTools::IsValid(MireloLanguage language) {
    return Info(language) != nullptr;
}

std::vector<MireloLanguage> MireloLanguageTools::AllLanguages() {
    std::vector<MireloLanguage> all;
    for (const LanguageInfo& info : LANGUAGES)
        all.push_back(info.language);
    return all;
}

std::string MireloLanguageTools::LanguageToString(MireloLanguage language,
                                                  const std::string& defaultValue) {
    const LanguageInfo* info = Info(language);
    // An empty code marks a language without a stored one, so the caller's default stands in for
    // it just as for a value out of range.
    if (!info || info->code[0] == '\0')
        return defaultValue;
    return info->code;
}

MireloLanguage MireloLanguageTools::StringToLanguage(const std::string& language,
                                                     MireloLanguage defaultLanguage) {
    // The table has only "zhHans" and "zhHant", so the bare code needs its own case.
    if (language == "zh")
        return MireloLanguage::SimplifiedChinese;
    // Must come before the search: English, Latvian and Unknown have "" as their code, so an empty
    // string would match the English row and the caller's default would be ignored.
    if (language.empty())
        return defaultLanguage;
    for (const LanguageInfo& info : LANGUAGES) {
        if (language == info.code)
            return info.language;
    }
    return defaultLanguage;
}

// May differ from the stored code: Norwegian is stored as "no" but gives "nb", and
// SimplifiedChinese "zhHans" gives "zh-Hans". A value outside the enumeration gives "".
std::string MireloLanguageTools::GetPListLanguageCode(MireloLanguage language) {
    const LanguageInfo* info = Info(language);
    return info ? info->plistCode : "";
}

std::string MireloLanguageTools::OwnName(MireloLanguage language) {
    const LanguageInfo* info = Info(language);
    return info ? info->ownName : "English";
}

// Several device languages can end in one language, so the mapping cannot be reversed. Those
// without a counterpart, such as Danish or Arabic, give Unknown, and it is left to the caller to
// choose a language then.
MireloLanguage MireloLanguageTools::Convert(DeviceLanguage deviceLanguage) {
    switch (deviceLanguage) {
        case DeviceLanguage::Bulgarian:
            return MireloLanguage::Bulgarian;
        case DeviceLanguage::Catalan:
            return MireloLanguage::Catalan;
        // Chinese without a known script or region shares the simplified case, in line with
        // StringToLanguage("zh").
        case DeviceLanguage::Chinese:
        case DeviceLanguage::ChineseSimplified:
            return MireloLanguage::SimplifiedChinese;
        case DeviceLanguage::ChineseTraditional:
            return MireloLanguage::TraditionalChinese;
        case DeviceLanguage::Czech:
            return MireloLanguage::Czech;
        case DeviceLanguage::Dutch:
            return MireloLanguage::Dutch;
        case DeviceLanguage::English:
            return MireloLanguage::English;
        case DeviceLanguage::French:
            return MireloLanguage::French;
        case DeviceLanguage::German:
            return MireloLanguage::German;
        case DeviceLanguage::Greek:
            return MireloLanguage::Greek;
        case DeviceLanguage::Hungarian:
            return MireloLanguage::Hungarian;
        case DeviceLanguage::Indonesian:
            return MireloLanguage::Indonesian;
        case DeviceLanguage::Italian:
            return MireloLanguage::Italian;
        case DeviceLanguage::Japanese:
            return MireloLanguage::Japanese;
        case DeviceLanguage::Korean:
            return MireloLanguage::Korean;
        case DeviceLanguage::Latvian:
            return MireloLanguage::Latvian;
        case DeviceLanguage::Norwegian:
            return MireloLanguage::Norwegian;
        case DeviceLanguage::Polish:
            return MireloLanguage::Polish;
        case DeviceLanguage::Portuguese:
            return MireloLanguage::Portuguese;
        case DeviceLanguage::Romanian:
            return MireloLanguage::Romanian;
        case DeviceLanguage::Russian:
            return MireloLanguage::Russian;
        // The locale codes "sr", "sh" and "bs" all arrive here as SerboCroatian and so become
        // Serbian.
        case DeviceLanguage::SerboCroatian:
            return MireloLanguage::Serbian;
        case DeviceLanguage::Slovak:
            return MireloLanguage::Slovak;
        case DeviceLanguage::Spanish:
            return MireloLanguage::Spanish;
        case DeviceLanguage::Thai:
            return MireloLanguage::Thai;
        case DeviceLanguage::Turkish:
            return MireloLanguage::Turkish;
        case DeviceLanguage::Ukrainian:
            return MireloLanguage::Ukrainian;
        default:
            return MireloLanguage::Unknown;
    }
}

DeviceLanguage MireloLanguageTools::DeviceLanguageFromLocale(const std::string& locale) {
    std::vector<std::string> subtags = Subtags(locale);
    const std::string& iso = subtags.front();
    // Subtags has already lowered the case and cut the codeset, so "C.UTF-8" is caught here as
    // "c".
    if (iso.empty() || iso == "c" || iso == "posix")
        return DeviceLanguage::Unknown;
    // Has to precede the table search, whose own "zh" entry would give plain Chinese and lose the
    // script or region: "zh_TW" would then come out as simplified.
    if (iso == "zh")
        return ChineseVariant(subtags);
    for (const LocaleLanguage& entry : LOCALE_LANGUAGES) {
        if (iso == entry.iso)
            return entry.language;
    }
    return DeviceLanguage::Unknown;
}

std::string MireloLanguageTools::ProcessLocale() {
    // The order is the POSIX precedence: LC_ALL overrides the category's own variable, and LANG is
    // the last resort.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset. With LC_ALL="" and LANG="pt_BR.UTF-8"
        // the result is "pt_BR.UTF-8", which DeviceLanguageFromLocale reads as Portuguese.
        if (value && value[0] != '\0')
            return value;
    }
    return "";
}

// With no locale variable set, the empty name leads to Unknown.
DeviceLanguage MireloLanguageTools::SystemDeviceLanguage() {
    return DeviceLanguageFromLocale(ProcessLocale());
}

// Korean is not included, so code that branches on this treats it like the alphabetic languages.
bool MireloLanguageTools::IsIdeogram(MireloLanguage language) {
    return language == MireloLanguage::SimplifiedChinese ||
           language == MireloLanguage::TraditionalChinese || language == MireloLanguage::Japanese;
}

bool MireloLanguageTools::IsCurrentlyIdeogram() {
    return IsIdeogram(TextProvider::CurrentLanguage());
}

}  // namespace framework
