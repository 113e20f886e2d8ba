/*
 * Answers device questions with fixed values or calls to the platform layer, and keeps no state.
 * The language answer is a chain: the process locale is reduced to a three-letter code, which is
 * then mapped to a language.
 */
#include "framework/device/MireloToolsPlugin.h"

#include <cctype>

#include "framework/text/MireloLanguageTools.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/screen/Screen.h"

namespace framework {
namespace {
// Two-letter codes and their three-letter forms, for the languages the plug-in tells apart.
struct CodePair {
    const char* two;
    const char* three;
};
// A row here only makes a two-letter locale recognisable; GetExtendedSystemLanguage also needs a
// branch in ExtendedLanguageFromCode to report it.
constexpr CodePair CODES[] = {{"hi", "hin"}, {"hr", "hrv"}, {"bn", "ben"}, {"en", "eng"},
                              {"es", "spa"}, {"ca", "cat"}, {"pl", "pol"}, {"ru", "rus"}};
}  // namespace

bool MireloToolsPlugin::IsHmsAvailable() {
    return false;
}
bool MireloToolsPlugin::DisableDeathOnFileUriExposure() {
    return false;
}
bool MireloToolsPlugin::IsAutoRotateEnabledInDevice() {
    return false;
}
bool MireloToolsPlugin::IsOrientationCurrently(bool portrait) {
    int w = platform::Screen::width(), h = platform::Screen::height();
    // A square screen counts as portrait, so exactly one of the two orientations holds for a given
    // size.
    return portrait ? h >= w : w > h;
}
void MireloToolsPlugin::Vibrate(int64_t milliseconds) {
    platform::Log::Info("Vibrate: this device cannot vibrate (" + std::to_string(milliseconds) +
                        " ms)");
}

std::string MireloToolsPlugin::DeviceLanguageCode(const std::string& locale) {
    std::string iso;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        iso += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Three letters pass through without a look at the table: "deu_DE" gives "deu", while "de_DE"
    // finds no row and gives "".
    if (iso.size() == 3)
        return iso;
    for (const CodePair& pair : CODES)
        if (iso == pair.two)
            return pair.three;
    return "";
}

MireloLanguage MireloToolsPlugin::ExtendedLanguageFromCode(const std::string& code) {
    if (code == "hin")
        return MireloLanguage::Hindi;
    if (code == "hrv")
        return MireloLanguage::Croatian;
    return MireloLanguage::Unknown;
}

MireloLanguage MireloToolsPlugin::GetExtendedSystemLanguage() {
    return ExtendedLanguageFromCode(DeviceLanguageCode(MireloLanguageTools::ProcessLocale()));
}

void MireloToolsPlugin::CopyToClipboard(const std::string& text) {
    platform::Device::ClipboardText(text);
}

}  // namespace framework
