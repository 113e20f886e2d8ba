#pragma once
// The advertising SDK as the ad manager sees it: start-up with a completion, banner views that
// load a request asynchronously and report the result, and requests with extras, test devices
// and the child-directed tag. Completions arrive on the main thread, from Poll().
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework {

enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

struct AdRequest {
    std::vector<std::string> testDevices;
    std::map<std::string, std::string> extras;
    bool tagForChildDirectedTreatment = false;
    // Personalised unless it carries "npa" = "1".
    bool IsPersonalized() const {
        auto it = extras.find("npa");
        return it == extras.end() || it->second != "1";
    }
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    // Starts loading; exactly one of the two events follows, on the main thread.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Removes the view from the screen; no event is raised after it.
    virtual void Destroy() = 0;
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
};

class AdSdk {
  public:
    virtual ~AdSdk() = default;
    virtual std::string Name() const = 0;
    virtual std::string Version() const = 0;
    // Starts the SDK; `onInitialized` runs on the main thread once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    // Delivers the completions that are ready (called every frame on the main thread).
    virtual void Poll() = 0;
};

}  // namespace framework
