#pragma once
// Conversions between languages and their codes: the stored code, the iOS property-list code,
// the language's own name, and the mapping from the device's language (the process locale on
// desktop builds).
#include <string>
#include <vector>

#include "framework/text/DeviceLanguage.h"
#include "framework/text/MireloLanguage.h"

namespace framework {

class TextProvider;

class MireloLanguageTools {
  public:
    // codes
    // The stored code; `defaultValue` for English, Latvian, Unknown and values outside 0…30.
    static std::string LanguageToString(MireloLanguage language, const std::string& defaultValue);
    // Exact, case-sensitive match of a code; "zh" also means SimplifiedChinese. "en" and
    // every unknown code give `defaultLanguage`.
    static MireloLanguage StringToLanguage(const std::string& language,
                                           MireloLanguage defaultLanguage);
    static std::string GetPListLanguageCode(MireloLanguage language);
    // The language's name written in that language ("English" for English, Latvian, Unknown
    // and values outside the enumeration).
    static std::string OwnName(MireloLanguage language);
    static bool IsValid(MireloLanguage language);
    // Every value of the enumeration, in order.
    static std::vector<MireloLanguage> AllLanguages();

    // device language
    static MireloLanguage Convert(DeviceLanguage deviceLanguage);
    // A POSIX locale name ("pt_BR.UTF-8", "zh_TW", "sr_RS@latin") or a language tag
    // ("zh-Hant-HK"); "C", "POSIX" and anything unknown give Unknown.
    static DeviceLanguage DeviceLanguageFromLocale(const std::string& locale);
    // The locale that decides the process's messages: the first non-empty of LC_ALL,
    // LC_MESSAGES and LANG ("" when none is set).
    static std::string ProcessLocale();
    static DeviceLanguage SystemDeviceLanguage();

    // current language
    // Calls UpdateText on each element, in order (skipping missing ones). Defined in the text UI
    // library with the component.
    static void ReloadSceneTexts(const std::vector<TextProvider*>& sceneTexts);
    static bool IsIdeogram(MireloLanguage language);
    static bool IsCurrentlyIdeogram();
};

}  // namespace framework
