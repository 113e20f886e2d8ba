#pragma once
// What the text lookup needs to know about the running application: the current language, the
// game's own texts and the values that composed texts show. The application object installs
// itself with TextProvider::Host; without one, the answers below are used (English, no game
// texts, no consent).
#include <optional>
#include <string>
#include <vector>

#include "framework/text/MireloLanguage.h"

namespace framework {

// The stored advertising consent, in the order and numbering of the consent module's status.
enum class ConsentChoice : int { Personalized = 0, Nonpersonalized = 1, Unknown = 2 };

// A moment in the device's local time, to the minute.
struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

class TextHost {
  public:
    virtual ~TextHost() = default;

    // The current language. The base keeps it in memory; the application stores it.
    virtual MireloLanguage Language() const { return language_; }
    virtual void Language(MireloLanguage value) { language_ = value; }
    // The languages the game offers, in the order it lists them.
    virtual std::vector<MireloLanguage> GetAvailableLanguageCodes() const {
        return {MireloLanguage::English};
    }
    // The game's text of an id ("" when the game does not know it).
    virtual std::string GetAppText(const std::string& /*idText*/) const { return ""; }
    virtual std::string Version() const { return ""; }
    // The display name of the app store that {StoreName} and the rating texts show.
    virtual std::string StoreName() const { return "Google Play"; }
    // The calendar year shown in the copyright line; the base answer reads the local clock.
    virtual int CurrentYear() const;

    // consent
    virtual ConsentChoice ConsentStatus() const { return ConsentChoice::Unknown; }
    virtual std::optional<LocalDateTime> ConsentDate() const { return std::nullopt; }
    virtual bool AllowChangeConsent() const { return false; }
    // Base answers: the platform's (MireloTools); changing is allowed unless the device shows
    // the tracking-permission prompt.
    virtual bool OsAllowsChangeConsent() const;
    virtual bool IsIosWithAppTrackingTransparencySupport() const;

    // about screen
    virtual bool IsDebugLogEnabled() const { return false; }
    virtual bool ShouldShowAdsInfoInLegalTerms() const { return false; }

  private:
    MireloLanguage language_ = MireloLanguage::English;
};

}  // namespace framework
