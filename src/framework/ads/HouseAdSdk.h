#pragma once
// The desktop's advertising SDK: there is no ad network, so banners show the maker's other
// apps from a list given at creation. A load runs on a worker thread (it reads the ad's icon
// file), and its result is handed to the main thread, where Poll() raises the view's event. An
// ad whose icon cannot be read fails to load. Nothing leaves the machine: every request is only
// recorded, with whether it asked for personalised ads.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/ads/AdSdk.h"

namespace framework {

struct HouseAd {
    std::string nameTextId;         // shown through the text table
    std::string descriptionTextId;  // likewise
    std::string iconFile;           // a PNG file on disk
    std::string url;                // the store page a tap opens
};

class HouseAdSdk : public AdSdk {
  public:
    explicit HouseAdSdk(std::vector<HouseAd> ads);
    ~HouseAdSdk() override;

    std::string Name() const override { return "Mirelo House Ads"; }
    std::string Version() const override { return "1.0"; }
    void Initialize(std::function<void()> onInitialized) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void Poll() override;

    // what was asked, oldest first
    const std::vector<AdRequest>& Requests() const { return requests; }
    // Makes the next `count` loads fail (tests of the failure path).
    void FailNextLoads(int count) { failLoads = count; }
    // Waits until every load under way has handed over its result (tests).
    void WaitForLoads();
    // While paused, Poll keeps finished loads queued (tests that need a load to stay under way).
    void PauseDelivery(bool paused) { deliveryPaused = paused; }
    // The banner's height in screen pixels for the current screen.
    static int BannerHeightPixels();

  private:
    friend class HouseBannerView;
    struct Shared;
    // Runs `work` on a worker; its answer is handed to `done` on the main thread by Poll().
    void RunLoad(std::function<void()> work, std::function<void()> done);

    std::vector<HouseAd> ads;
    std::vector<AdRequest> requests;
    size_t nextAd = 0;
    int failLoads = 0;
    bool deliveryPaused = false;
    std::function<void()> pendingInitialized;
    std::shared_ptr<Shared> shared;
};

}  // namespace framework
