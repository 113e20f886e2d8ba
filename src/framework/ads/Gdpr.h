#pragma once
// The advertising consent the player gave: personalised ads, non-personalised ads or none, with
// the moment of the choice, the app version and the privacy-policy version in force then. The
// choice is asked again while it is unknown or was given under an older privacy policy.
//
// The moment is stored as a signed 64-bit decimal: bits 0-61 count 100-nanosecond intervals
// since 0001-01-01 00:00 UTC, bit 63 marks a local time (so the number is negative). A stored
// value that does not read back as such a moment reads as no date.
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/text/TextHost.h"

namespace framework {

class Gdpr {
  public:
    enum class GdprStatus : int { Personalized = 0, Nonpersonalized = 1, Unknown = 2 };

    static constexpr const char* GDPR_KEY_CONSENT = "gdpr/consent";
    static constexpr const char* GDPR_KEY_DATE = "gdpr/date";
    static constexpr const char* GDPR_KEY_VERSION = "gdpr/version";
    static constexpr const char* GDPR_KEY_PRIVACYVERSION = "gdpr/privacyversion";
    static constexpr const char* GDPR_VALUE_PERSONALIZED = "personalized";
    static constexpr const char* GDPR_VALUE_NONPERSONALIZED = "nonpersonalized";

    static GdprStatus GetGdprStatus();
    // Writes the status ("" for Unknown), then the date and both versions.
    static void SaveGdprStatus(GdprStatus status);
    static void SaveGdprDate();
    static void SaveGdprVersion();
    static void SaveGdprPrivacyVersion();
    // The stored moment in the device's local time; none when missing, empty or unreadable.
    static std::optional<LocalDateTime> GetGdprDate();
    // -1 when missing.
    static int GetGdprPrivacyVersion();

    // True (and the consent scene is being loaded) when the choice must be asked.
    static bool EnsureGdprConsent();
    // Deletes the four stored keys and loads the consent scene.
    static void ResetConsent();
    static bool OsAllowsChangeConsent();
    static bool AllowChangeConsent();

    // date form
    // Unix time in microseconds to the stored form.
    static int64_t EncodeDate(int64_t unixMicroseconds);
    // The stored form back to Unix time in microseconds; none for a value that is not one.
    static std::optional<int64_t> DecodeDate(int64_t stored);
    // The clock the date is taken from (Unix microseconds); nullptr restores the system clock.
    static void SetClock(std::function<int64_t()> clock);

    // Installs the stored status as the framework's consent service (once per run is enough).
    static void InstallService();
};

}  // namespace framework
