/*
 * Keeps the player's advertising consent in the preferences and answers the framework's questions
 * about it. Saving a status also stamps the date, the app version and the privacy-policy version,
 * and EnsureGdprConsent later compares that policy version with the app's current one to decide
 * whether to ask again. Dates pass through EncodeDate on the way in and DecodeDate on the way out.
 * The clock and the installed consent service belong to the current engine's ConsentRun, so they
 * end with that run.
 */
#include "framework/ads/Gdpr.h"

#include <charconv>
#include <ctime>

#include "framework/app/AppServices.h"
#include "framework/app/MireloApp.h"
#include "framework/tools/MireloTools.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/WallClock.h"

namespace framework {
namespace {
using platform::Prefs;

// 100-ns intervals from 0001-01-01 to 1970-01-01
constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;
constexpr uint64_t LOCAL_KIND_BIT = 1ULL << 63;
constexpr uint64_t TICKS_MASK = (1ULL << 62) - 1;
// 9999-12-31 23:59:59.9999999, the last moment the form can hold
constexpr int64_t MAX_TICKS = 3155378975999999999LL;

class StoredConsent;

// The run's consent clock (tests set one) and its stored-consent service.
struct ConsentRun : platform::EngineService {
    std::function<int64_t()> clock;
    std::unique_ptr<StoredConsent> service;
    // Defined further down, because destroying `service` needs the complete StoredConsent type.
    ~ConsentRun() override;
};

ConsentRun& Run() {
    return platform::Engine::Current().Service<ConsentRun>();
}

std::function<int64_t()>& Clock() {
    return Run().clock;
}

// The run's wall clock, so a recorded run's replay stores the same consent date.
int64_t NowMicroseconds() {
    if (Clock())
        return Clock()();
    platform::LocalDateTime now = platform::WallClock::Now();
    // The wall clock supplies milliseconds, so the last three digits of the result are zero.
    return now.unixSeconds * 1000000 + now.milliseconds * 1000;
}

class StoredConsent : public AppConsentService {
  public:
    ConsentChoice GetStoredConsentStatus() const override {
        // The cast goes by number, so ConsentChoice must keep the same order as GdprStatus.
        return static_cast<ConsentChoice>(static_cast<int>(Gdpr::GetGdprStatus()));
    }
    std::optional<LocalDateTime> GetStoredConsentDate() const override {
        return Gdpr::GetGdprDate();
    }
    bool AllowChangeConsent() const override { return Gdpr::AllowChangeConsent(); }
};

ConsentRun::~ConsentRun() {
    // Uninstalls the service only if it is still the installed one; otherwise AppServices would
    // keep a pointer to a destroyed object, or lose a service that replaced it.
    if (service && AppServices::Consent() == service.get())
        AppServices::Install(static_cast<AppConsentService*>(nullptr));
}
}  // namespace

Gdpr::GdprStatus Gdpr::GetGdprStatus() {
    std::string value = Prefs::GetString(GDPR_KEY_CONSENT, "");
    if (value == GDPR_VALUE_PERSONALIZED)
        return GdprStatus::Personalized;
    if (value == GDPR_VALUE_NONPERSONALIZED)
        return GdprStatus::Nonpersonalized;
    // A missing key, the empty string saved for Unknown and any unrecognised text all end here.
    return GdprStatus::Unknown;
}

void Gdpr::SaveGdprStatus(GdprStatus status) {
    const char* value = status == GdprStatus::Personalized      ? GDPR_VALUE_PERSONALIZED
                        : status == GdprStatus::Nonpersonalized ? GDPR_VALUE_NONPERSONALIZED
                                                                : "";
    Prefs::SetString(GDPR_KEY_CONSENT, value);
    SaveGdprDate();
    SaveGdprVersion();
    SaveGdprPrivacyVersion();
}

void Gdpr::SaveGdprDate() {
    Prefs::SetString(GDPR_KEY_DATE, std::to_string(EncodeDate(NowMicroseconds())));
}

void Gdpr::SaveGdprVersion() {
    MireloApp* app = MireloApp::Instance();
    Prefs::SetString(GDPR_KEY_VERSION, app ? app->Version() : MireloApp::RunningVersion());
}

void Gdpr::SaveGdprPrivacyVersion() {
    // Without an app the policy version is unknown, so the stored one is left as it was.
    if (MireloApp* app = MireloApp::Instance())
        Prefs::SetInt(GDPR_KEY_PRIVACYVERSION, app->GetCurrentPrivacyPolicyVersion());
}

int Gdpr::GetGdprPrivacyVersion() {
    return Prefs::GetInt(GDPR_KEY_PRIVACYVERSION, -1);
}

int64_t Gdpr::EncodeDate(int64_t unixMicroseconds) {
    // One microsecond is ten ticks, so Unix second 1 adds 10000000 to the epoch's ticks. The
    // clamps below keep the count under bit 62, which DecodeDate requires to be clear.
    int64_t ticks = UNIX_EPOCH_TICKS + unixMicroseconds * 10;
    if (ticks < 0)
        ticks = 0;
    if (ticks > MAX_TICKS)
        ticks = MAX_TICKS;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | LOCAL_KIND_BIT);
}

std::optional<int64_t> Gdpr::DecodeDate(int64_t stored) {
    uint64_t bits = static_cast<uint64_t>(stored);
    // Only the local kind is ever written; bit 62 is never set.
    if (!(bits & LOCAL_KIND_BIT) || (bits & (1ULL << 62)))
        return std::nullopt;
    int64_t ticks = static_cast<int64_t>(bits & TICKS_MASK);
    if (ticks > MAX_TICKS)
        return std::nullopt;
    return (ticks - UNIX_EPOCH_TICKS) / 10;
}

std::optional<LocalDateTime> Gdpr::GetGdprDate() {
    std::string text = Prefs::GetString(GDPR_KEY_DATE, "");
    if (text.empty())
        return std::nullopt;
    int64_t stored = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text must be one number in range: "12x" gives no date.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    std::optional<int64_t> micros = DecodeDate(stored);
    if (!micros)
        return std::nullopt;
    int64_t seconds = *micros / 1000000;
    // Division rounds towards zero, so moments before 1970 need a step down: -1500000 gives -1,
    // then -2, while -2000000 stays at -2.
    if (*micros < 0 && *micros % 1000000 != 0)
        --seconds;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return std::nullopt;
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min};
}

bool Gdpr::EnsureGdprConsent() {
    MireloApp* app = MireloApp::Instance();
    bool asks = app && app->ShouldShowAdsInfoInLegalTerms();
    // A missing policy version reads as -1 and so counts as older than version 0 or later. `asks`
    // is false without an app, which keeps the null pointer from being used here.
    if (asks && (GetGdprPrivacyVersion() < app->GetCurrentPrivacyPolicyVersion() ||
                 GetGdprStatus() == GdprStatus::Unknown)) {
        MireloApp::LoadAppScene(MireloApp::GDPR_SCENE_NAME);
        return true;
    }
    return false;
}

void Gdpr::ResetConsent() {
    for (const char* key :
         {GDPR_KEY_CONSENT, GDPR_KEY_DATE, GDPR_KEY_VERSION, GDPR_KEY_PRIVACYVERSION})
        Prefs::DeleteKey(key);
    MireloApp::LoadAppScene(MireloApp::GDPR_SCENE_NAME);
}

bool Gdpr::OsAllowsChangeConsent() {
    return !MireloTools::IsIosWithAppTrackingTransparencySupport();
}

bool Gdpr::AllowChangeConsent() {
    MireloApp* app = MireloApp::Instance();
    return GetGdprStatus() != GdprStatus::Unknown && app && app->ShouldShowAdsInfoInLegalTerms() &&
           OsAllowsChangeConsent();
}

void Gdpr::SetClock(std::function<int64_t()> clock) {
    Clock() = std::move(clock);
}

void Gdpr::InstallService() {
    ConsentRun& run = Run();
    // Later calls reuse the same object and only install it again; the run keeps ownership.
    if (!run.service)
        run.service = std::make_unique<StoredConsent>();
    AppServices::Install(run.service.get());
}

}  // namespace framework
