/*
 * Runs the advertising SDK and one banner, gated by the user's consent. A status update starts the
 * SDK once the consent is known, and its callback marks the manager as initialized; only then can
 * a banner be requested. Callers repeat ManageBannerState with what they want, and each call moves
 * the banner at most one step through its states. The SDK's answers to a load move it on as well.
 * The static methods forward to the single instance and do nothing when there is none.
 */
#include "framework/ads/AdManager.h"

#include "framework/ads/Gdpr.h"
#include "framework/app/MireloApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"
#include "platform/time/Time.h"

namespace framework {
namespace {

// Devices that get test ads: the emulator marker, then the maker's test phones.
const std::vector<std::string>& TestDevices() {
    // Built on first use and kept, so callers can hold the reference.
    static const std::vector<std::string> ids{"SIMULATOR",
                                              "3F2A9C41D07B4E58A1C6E9F02B7D4A13",
                                              "8C51E07A2F9D46B3A0E4C7125D9F6B28",
                                              "A17D3E92C0B54F6881E2D4A7C93B05F1",
                                              "5E08B4C7A2D1493F86E0B7C2A5D91F34",
                                              "D24F7A0C9E3B4518B7A6C0E2F1D85932",
                                              "0B9E6C3A7F124D58A2C4E6B8D0F13579",
                                              "7A2C4E6B8D0F13579B1D3F5A7C9E2B46",
                                              "C3E5A7B9D1F2468A0C2E4B6D8F1A3C57",
                                              "1F3A5C7E9B2D46808ACE13579BDF2468",
                                              "E6B8D0F2A4C61357924685ACE0BDF13F",
                                              "9D1F3B5A7C9E2468AC0E2B4D6F8A1C35",
                                              "4A6C8E0B2D4F1357ACE9BDF024681357",
                                              "B5D7F9A1C3E52468BDF13579ACE02468",
                                              "2C4E6A8B0D2F4681357ACE9BDF024682",
                                              "F7A9C1E3B5D7024613579BDF2468ACE0",
                                              "6E8A0C2E4B6D13579AC2E4B6D8F0A1C3",
                                              "3F2A9C41D07B4E58A1C6E9F02B7D4A13",
                                              "8B0D2F4A6C8E1357902468ACE13579BD",
                                              "D9F1B3D5A7C92468E0B2D4F6A8C13579",
                                              "0A2C4E6B8D0F2468ACE13579BDF02461"};
    return ids;
}
}  // namespace

const char* BannerStateName(AdManager::BannerState state) {
    switch (state) {
        case AdManager::BannerState::NoBanner:
            return "NoBanner";
        case AdManager::BannerState::Requested:
            return "Requested";
        case AdManager::BannerState::Hidden:
            return "Hidden";
        case AdManager::BannerState::Shown:
            return "Shown";
        case AdManager::BannerState::PrematureDeath:
            return "PrematureDeath";
    }
    // Reached only for a value outside the enum, as each state returns above.
    return "?";
}

AdManager* AdManager::Instance() {
    return platform::Single<AdManager>::Get();
}

void AdManager::Awake() {
    // Only the first manager claims the place. A later one, say from a scene loaded again,
    // destroys itself before it touches the installed service.
    if (!platform::Single<AdManager>::Claim(this)) {
        platform::Destroy(gameObject());
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
    // The service needs its way back to the manager before others can reach it through
    // AppServices.
    service.manager = this;
    AppServices::Install(&service);
}

void AdManager::OnDestroy() {
    // A duplicate that never held the claim stops here, so its end doesn't take down the real
    // manager's banner or service.
    if (!platform::Single<AdManager>::Release(this))
        return;
    if (bannerView)
        bannerView->Destroy();
    bannerView.reset();
    // Uninstalls only its own service; one installed by someone else in the meantime stays. The
    // cast gives the null the type of service to clear.
    if (AppServices::Ads() == &service)
        AppServices::Install(static_cast<AppAdService*>(nullptr));
}

void AdManager::Update() {
    if (sdk)
        sdk->Poll();
}

// static entry points

void AdManager::ManageBannerState(bool shouldHaveBanner, bool shouldHaveBannerNow) {
    if (AdManager* m = Instance())
        m->InternalManageBannerState(shouldHaveBanner, shouldHaveBannerNow);
}
void AdManager::UpdateAdManagerStatus() {
    if (AdManager* m = Instance())
        m->InternalUpdateAdManagerStatus();
}
void AdManager::UpdateAdsState() {
    if (AdManager* m = Instance())
        m->InternalUpdateAdsState();
}
void AdManager::DestroyBanner() {
    if (AdManager* m = Instance())
        m->InternalDestroyBanner();
}
void AdManager::DisableAds() {
    // Only lowers the flag: a banner on screen stays, and the next InternalUpdateAdsState raises
    // the flag again.
    if (AdManager* m = Instance())
        m->enableAds = false;
}
void AdManager::InitializeBanner(AdSize size, AdPosition position, const std::string& android,
                                 const std::string& ios) {
    if (AdManager* m = Instance()) {
        // Used when the next banner view is created; a view that already exists keeps its size and
        // position.
        m->bannerSize = size;
        m->bannerPosition = position;
        m->adUnitIdBannerAndroid = android;
        m->adUnitIdBannerIos = ios;
    }
}

// status

void AdManager::InternalUpdateAdManagerStatus() {
    // Without a known consent nothing may run. If the SDK was in use, the banner goes and
    // `initialized` falls, so a later known status goes through the start again. A start still
    // under way is left to OnAdsInitialized.
    if (Gdpr::GetGdprStatus() == Gdpr::GdprStatus::Unknown) {
        if (initialized) {
            enableAds = false;
            InternalDestroyBanner();
            initialized = false;
        }
        return;
    }
    // Both flags are checked, so repeated status updates can't start the SDK twice while the first
    // start is waiting for its answer.
    if (!initialized && !initializing) {
        SetState(BannerState::NoBanner);
        if (!sdk) {
            // Neither flag has been set yet, so a later update tries again.
            platform::Log::Warning("AdManager: no advertising SDK");
            return;
        }
        // A view of an earlier start of the SDK is forgotten.
        if (bannerView)
            bannerView->Destroy();
        bannerView.reset();
        DebugLog("Starting " + sdk->Name() + " " + sdk->Version());
        // Set before the call: if the SDK answers at once, the callback clears the flag, and
        // setting it afterwards would leave it stuck at true.
        initializing = true;
        // The callback may come after the manager is gone, so it holds a Ref and looks the manager
        // up again.
        platform::Ref<AdManager> self = this;
        sdk->Initialize([self] {
            if (AdManager* m = self.Get())
                m->OnAdsInitialized();
        });
    }
}

void AdManager::OnAdsInitialized() {
    // Cleared before the consent check, so that a start dropped for lack of consent can be
    // repeated later.
    initializing = false;
    // The consent may have been withdrawn while the SDK was starting.
    if (Gdpr::GetGdprStatus() == Gdpr::GdprStatus::Unknown)
        return;
    // Set before the app is told, so banner requests made from InitializeAds already pass the
    // check in RequestBanner.
    initialized = true;
    if (MireloApp* app = MireloApp::Instance())
        app->InitializeAds();
    DebugLog("Calling InternalUpdateAdsState");
    InternalUpdateAdsState();
}

void AdManager::InternalUpdateAdsState() {
    enableAds = true;
    DebugLog("Checking Interstitial");
    DebugLog("Checking RewardedAds");
}

// requests

std::vector<std::string> AdManager::GetTestDeviceIds() {
    return TestDevices();
}

// Builds a request as strict as the app's settings and the consent demand. Returns null when
// personalized ads would be allowed but the consent is unknown.
std::unique_ptr<AdRequest> AdManager::CreateAdRequest() const {
    auto request = std::make_unique<AdRequest>();
    request->testDevices = GetTestDeviceIds();
    MireloApp* app = MireloApp::Instance();
    // With no app to ask, the strict answers apply: nothing personalized, and children assumed in
    // the audience.
    bool allowPersonalized = app && app->AllowPersonalizedAds();
    bool children = !app || app->TargetIncludesChildren();
    // The app's settings outrank the user's consent: with children in the audience, even a
    // Personalized status still gets npa = 1.
    if (!allowPersonalized || children) {
        request->extras["npa"] = "1";
    } else {
        switch (Gdpr::GetGdprStatus()) {
            case Gdpr::GdprStatus::Personalized:
                break;
            case Gdpr::GdprStatus::Nonpersonalized:
                request->extras["npa"] = "1";
                break;
            case Gdpr::GdprStatus::Unknown:
                return nullptr;
        }
    }
    // Applies on top of the npa choice: a child audience also limits the content rating and tags
    // the request.
    if (children) {
        request->extras["max_ad_content_rating"] = "G";
        request->tagForChildDirectedTreatment = true;
    }
    return request;
}

// the banner

void AdManager::InternalManageBannerState(bool shouldHaveBanner, bool shouldHaveBannerNow) {
    // One step per call: with no banner, (true, true) only requests one. Once it has loaded and is
    // Hidden, another call with (true, true) shows it, and (true, false) hides it again but keeps
    // the view.
    if (shouldHaveBanner && currentBannerState == BannerState::NoBanner)
        RequestBanner();
    else if (shouldHaveBanner)
        ShowBanner(shouldHaveBannerNow);
    else if (currentBannerState != BannerState::NoBanner)
        InternalDestroyBanner();
}

void AdManager::RequestBanner() {
    // Requests before the SDK is ready are dropped, not queued; the caller's next
    // ManageBannerState tries again.
    if (!initialized || currentBannerState != BannerState::NoBanner || !sdk)
        return;
    // A negative retryAfter means no wait is set. Unscaled time keeps the wait running while the
    // game's time is slowed or stopped.
    if (retryAfter >= 0.0 && platform::Time::unscaledTime() < retryAfter)
        return;
    if (bannerView) {
        DebugLog("RequestBanner: already has banner");
        return;
    }
    // Set before the view exists and loads, because HandleBannerLoaded accepts an answer only in
    // Requested or PrematureDeath.
    SetState(BannerState::Requested);
    DebugLog("RequestBanner: " + adUnitIdBannerAndroid + ",SmartBanner," +
             (bannerPosition == AdPosition::Top ? "Top" : "Bottom"));
    bannerView = sdk->CreateBannerView(adUnitIdBannerAndroid, bannerSize, bannerPosition);
    platform::Ref<AdManager> self = this;
    // Both handlers are attached before LoadAd, so an answer given at once isn't lost.
    bannerView->OnAdLoaded = [self] {
        if (AdManager* m = self.Get())
            m->HandleBannerLoaded();
    };
    bannerView->OnAdFailedToLoad = [self](const std::string& message) {
        if (AdManager* m = self.Get())
            m->HandleBannerFailedToLoad(message);
    };
    // Hidden before loading, so a loaded ad doesn't appear until ShowBanner asks for it.
    bannerView->Hide();
    if (auto request = CreateAdRequest())
        bannerView->LoadAd(*request);
}

void AdManager::HandleBannerLoaded() {
    DebugLog("HandleBannerLoaded callback");
    // The banner was given up while it was loading; now that the answer is here, the view can go.
    // Otherwise the loaded banner waits in Hidden.
    if (currentBannerState == BannerState::PrematureDeath)
        DestroyBannerView();
    else if (currentBannerState == BannerState::Requested)
        SetState(BannerState::Hidden);
    else
        DebugLog("HandleBannerLoaded: bad status");
}

void AdManager::HandleBannerFailedToLoad(const std::string& message) {
    DebugLog("HandleBannerFailedToLoad: " + message);
    // A failure reported when no load is awaited, for example while a banner is Shown, leaves the
    // banner alone.
    if (currentBannerState != BannerState::Requested &&
        currentBannerState != BannerState::PrematureDeath)
        return;
    // Brings the state back to NoBanner, which lets a later ManageBannerState request again. After
    // a failure at 100 s, requests are turned away until 100 + BANNER_RETRY_SECONDS.
    DestroyBannerView();
    retryAfter = platform::Time::unscaledTime() + BANNER_RETRY_SECONDS;
}

void AdManager::ShowBanner(bool show) {
    // Shows only a loaded, hidden banner. In Requested or PrematureDeath the call does nothing,
    // and asking twice for the same visibility has no effect.
    if (show && currentBannerState == BannerState::Hidden) {
        if (bannerView) {
            SetState(BannerState::Shown);
            bannerView->Show();
        } else {
            DebugLog("ShowBanner:(true): banner is not created");
        }
    } else if (!show && currentBannerState == BannerState::Shown) {
        if (bannerView) {
            SetState(BannerState::Hidden);
            bannerView->Hide();
        } else {
            DebugLog("ShowBanner:(false): banner is not created");
        }
    }
}

void AdManager::InternalDestroyBanner() {
    if (!bannerView)
        return;
    // A load is still under way, so the view is only hidden and marked; the load's success or
    // failure handler destroys it later. A second call in PrematureDeath matches neither branch
    // and changes nothing.
    if (currentBannerState == BannerState::Requested) {
        bannerView->Hide();
        SetState(BannerState::PrematureDeath);
    } else if (currentBannerState == BannerState::Hidden ||
               currentBannerState == BannerState::Shown) {
        DestroyBannerView();
    }
}

// Ends the view and returns to NoBanner in one go, so a state without a banner and an empty
// bannerView stay together.
void AdManager::DestroyBannerView() {
    if (!bannerView) {
        DebugLog("Trying to destroy non-existent banner");
        return;
    }
    bannerView->Destroy();
    bannerView.reset();
    SetState(BannerState::NoBanner);
    DebugLog("Banner destroyed");
}

void AdManager::SetState(BannerState state) {
    // Setting the same state again is silent, so the log lists real changes only.
    if (state == currentBannerState)
        return;
    currentBannerState = state;
    DebugLog(std::string("New Banner State: ") + BannerStateName(state));
}

void AdManager::DebugLog(const std::string& line) const {
    if (debug)
        platform::Log::Info("AdManager: " + line);
}

}  // namespace framework
