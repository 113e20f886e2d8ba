#pragma once
// The device plug-in's questions, answered by the desktop: the phone-only ones (Huawei services,
// strict-mode file URIs, auto-rotate, vibration) answer false or log, the orientation comes from
// the screen, the extended language from the process locale, the clipboard is the desktop's.
// Nothing here throws; a failure answers false, Unknown or a log line.
#include <cstdint>
#include <string>

#include "framework/text/MireloLanguage.h"

namespace framework {

class MireloToolsPlugin {
  public:
    static bool IsHmsAvailable();
    static bool DisableDeathOnFileUriExposure();
    static bool IsAutoRotateEnabledInDevice();
    static bool IsOrientationCurrently(bool portrait);
    static bool IsCurrentlyPortrait() { return IsOrientationCurrently(true); }
    static bool IsCurrentlyLandscape() { return IsOrientationCurrently(false); }
    static void Vibrate(int64_t milliseconds);
    // Hindi and Croatian, which the engine's device language does not know; Unknown otherwise.
    static MireloLanguage GetExtendedSystemLanguage();
    // The same mapping from a three-letter language code ("hin", "hrv").
    static MireloLanguage ExtendedLanguageFromCode(const std::string& iso639_2);
    // The three-letter code of a locale ("hi_IN.UTF-8" gives "hin"); "" when unknown.
    static std::string DeviceLanguageCode(const std::string& locale);
    static void CopyToClipboard(const std::string& text);
};

}  // namespace framework
