#pragma once
// The ad manager: one long-lived instance that starts the advertising SDK once the player has
// consented, builds every request with the consent and audience rules, and runs the banner
// through a small state machine that copes with the SDK's asynchronous loading. The application
// decides every frame whether a banner is wanted and whether it may show now.
//
// Beyond the SDK's own behaviour: a banner that fails to load is destroyed and the state goes
// back to NoBanner, and no new banner is requested for BANNER_RETRY_SECONDS of real time.
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/AdSdk.h"
#include "framework/app/AppServices.h"
#include "platform/core/Component.h"

namespace framework {

class AdManager : public platform::Component {
  public:
    enum class BannerState : int {
        NoBanner = 0,
        Requested = 1,
        Hidden = 2,
        Shown = 3,
        PrematureDeath = 4
    };
    static constexpr float BANNER_RETRY_SECONDS = 30.0f;

    static AdManager* Instance();
    // The SDK this manager drives; set before the manager's first frame.
    std::unique_ptr<AdSdk> sdk;
    bool debug = false;
    std::string adUnitIdBannerAndroid, adUnitIdBannerIos;

    // static entry points: nothing without an instance
    static void ManageBannerState(bool shouldHaveBanner, bool shouldHaveBannerNow);
    static void UpdateAdManagerStatus();
    static void UpdateAdsState();
    static void DestroyBanner();
    static void DisableAds();
    static void InitializeBanner(AdSize bannerSize, AdPosition bannerPosition,
                                 const std::string& adUnitIdBannerAndroid,
                                 const std::string& adUnitIdBannerIos);

    void InternalManageBannerState(bool shouldHaveBanner, bool shouldHaveBannerNow);
    void InternalUpdateAdManagerStatus();
    void InternalUpdateAdsState();
    void OnAdsInitialized();
    // nullptr when no request may be sent (unknown consent while personalised ads are allowed).
    std::unique_ptr<AdRequest> CreateAdRequest() const;
    static std::vector<std::string> GetTestDeviceIds();
    void RequestBanner();
    void ShowBanner(bool show);
    void InternalDestroyBanner();
    void DestroyBannerView();
    void HandleBannerLoaded();
    void HandleBannerFailedToLoad(const std::string& message);

    BannerState CurrentBannerState() const { return currentBannerState; }
    bool EnableAds() const { return enableAds; }
    bool IsInitialized() const { return initialized; }
    bool ExistsBanner() const { return currentBannerState != BannerState::NoBanner; }
    bool IsBannerCreated() const { return bannerView != nullptr; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // what the application drives through its services
    struct Service : AppAdService {
        AdManager* manager = nullptr;
        void UpdateAdManagerStatus() override { manager->InternalUpdateAdManagerStatus(); }
        void UpdateAdsState() override { manager->InternalUpdateAdsState(); }
        void ManageBannerState(bool shouldHaveBanner, bool showBannerNow) override {
            manager->InternalManageBannerState(shouldHaveBanner, showBannerNow);
        }
    };
    void SetState(BannerState state);
    void DebugLog(const std::string& line) const;

    bool enableAds = true;
    bool initialized = false;
    bool initializing = false;
    BannerState currentBannerState = BannerState::NoBanner;
    std::unique_ptr<BannerView> bannerView;
    AdSize bannerSize = AdSize::SmartBanner;
    AdPosition bannerPosition = AdPosition::Top;
    double retryAfter = -1.0;  // real time before which no banner is requested
    Service service;
};

const char* BannerStateName(AdManager::BannerState state);

}  // namespace framework
