/*
 * Shows house ads in a strip across the top of the screen, behind the same asynchronous interface
 * as a network SDK. A view's LoadAd picks the next ad and passes RunLoad two functions: one reads
 * and decodes the picture off the main thread, the other fills the strip and raises the event.
 * Finished loads wait in Shared until Poll runs them on the main thread. UI objects and the SDK's
 * own fields are therefore touched only on the main thread, while everything in Shared is guarded
 * by its mutex.
 */
#include "framework/ads/HouseAdSdk.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <thread>

#include "framework/text/TextProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/image/Texture2D.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace framework {
using namespace platform;

// The hand-over between the workers and the main thread.
struct HouseAdSdk::Shared {
    std::mutex mutex;
    std::condition_variable idle;
    // Loads whose completion has not yet been queued; WaitForLoads waits for zero, and Poll joins
    // the threads only then.
    int running = 0;
    std::deque<std::function<void()>> ready;     // completions for the main thread
    std::deque<std::function<void()>> nextPoll;  // without threads: ready from the next Poll on
    std::vector<std::thread> workers;
};

namespace {
// A loaded ad: the picture decoded on the worker, or why it failed.
struct LoadResult {
    std::shared_ptr<Texture2D> icon;
    std::string error;
};
}  // namespace

// One banner: its UI is built hidden at construction, filled by a successful load and removed by
// Destroy.
class HouseBannerView : public BannerView {
  public:
    HouseBannerView(HouseAdSdk& sdk, std::string adUnitId)
        : sdk(sdk), adUnitId(std::move(adUnitId)) {
        Build();
    }
    ~HouseBannerView() override { Destroy(); }

    void LoadAd(const AdRequest& request) override {
        // Recorded before anything can fail, so a request that finds no ads is still listed.
        sdk.requests.push_back(request);
        Log::Info(std::string("house ad: request for '") + adUnitId +
                  "' (personalised: " + (request.IsPersonalized() ? "yes" : "no") + ")");
        if (sdk.ads.empty()) {
            // This failure is raised inside LoadAd itself, not from Poll, so the event handlers
            // must be set before the call.
            Fail("no house ads to show");
            return;
        }
        // The counter belongs to the SDK, so successive loads rotate through the list even across
        // views: three ads go 0, 1, 2, 0. The copy lets the worker read the ad without touching
        // the SDK's list.
        HouseAd ad = sdk.ads[sdk.nextAd++ % sdk.ads.size()];
        bool fail = sdk.failLoads > 0;
        if (fail)
            --sdk.failLoads;
        // Shared by both functions: the worker writes it, and the completion reads it only after
        // passing through the queue.
        auto result = std::make_shared<LoadResult>();
        std::weak_ptr<bool> alive = token;
        sdk.RunLoad(
            [result, ad, fail] {
                if (fail) {
                    result->error = "the ad could not be loaded";
                    return;
                }
                std::ifstream file(ad.iconFile, std::ios::binary);
                std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
                std::string error;
                // A missing file yields no bytes and so ends in the same error as a picture that
                // cannot be decoded.
                result->icon = bytes.empty() ? nullptr : Texture2D::DecodePng(bytes, &error);
                if (!result->icon)
                    result->error = "cannot read the ad's picture '" + ad.iconFile + "'";
            },
            [this, alive, result, ad] {
                // Must come before any use of `this`, which may already be destroyed.
                if (alive.expired())
                    return;  // the view went away while loading
                if (result->icon) {
                    Fill(ad, result->icon);
                    if (OnAdLoaded)
                        OnAdLoaded();
                } else {
                    Fail(result->error);
                }
            });
    }

    void Show() override {
        if (GameObject* go = root.Get())
            go->SetActive(true);
    }
    void Hide() override {
        if (GameObject* go = root.Get())
            go->SetActive(false);
    }
    void Destroy() override {
        // Expires the weak pointer held by a load under way, so its completion returns without
        // raising an event. A second call, such as the destructor's after an explicit Destroy,
        // finds nothing left to remove.
        token.reset();
        if (GameObject* go = root.Get())
            platform::Destroy(go);
        root = nullptr;
    }

  private:
    void Fail(const std::string& message) {
        Log::Warning("house ad: " + message);
        if (OnAdFailedToLoad)
            OnAdFailedToLoad(message);
    }

    void Build() {
        GameObject* go = GameObject::Create("HouseBanner");
        go->AddComponent<RectTransform>();
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortOrder = 100;  // over every scene's UI, under nothing
        // The strip's height is computed in screen pixels, so the canvas must not scale it again.
        canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        // Keeps the banner alive when the application changes scenes.
        DontDestroyOnLoad(go);
        float h = static_cast<float>(HouseAdSdk::BannerHeightPixels());
        GameObject* strip = CreateUiObject("Strip", go->transform());
        auto* rt = strip->GetComponent<RectTransform>();
        // Stretched over the full width and hung from the top edge; a width delta of 0 means
        // exactly as wide as the canvas.
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, h};
        auto* back = strip->AddComponent<Image>();
        back->color = Color(0.97f, 0.97f, 0.94f);
        auto* button = strip->AddComponent<Button>();
        button->onClick.AddListener([this] {
            // The url stays empty until an ad has been filled in, and a tap does nothing until
            // then.
            if (!url.empty())
                Device::OpenURL(url);
        });
        icon = Child<Image>(strip, "Icon", {0, 0.5f}, {0, 0.5f}, {h * 0.1f, 0},
                            {h * 0.8f, h * 0.8f}, {0, 0.5f});
        // The text starts one strip height from the left and is 1.6 heights narrower than the
        // strip, so it ends 0.6 heights from the right, exactly where the tag begins. At h = 75
        // that leaves 75 pixels for the icon and 45 for the tag.
        name = Child<Text>(strip, "Name", {0, 0.5f}, {1, 1}, {h * 1.0f, 0}, {-h * 1.6f, 0}, {0, 0});
        name->fontSize = static_cast<int>(h * 0.32f);
        name->color = Color(0.1f, 0.1f, 0.15f);
        name->alignment = TextAnchor::MiddleLeft;
        description = Child<Text>(strip, "Description", {0, 0}, {1, 0.5f}, {h * 1.0f, 0},
                                  {-h * 1.6f, 0}, {0, 0});
        description->fontSize = static_cast<int>(h * 0.22f);
        description->color = Color(0.25f, 0.25f, 0.3f);
        description->alignment = TextAnchor::UpperLeft;
        description->resizeTextForBestFit = true;
        description->resizeTextMinSize = 8;
        description->resizeTextMaxSize = static_cast<int>(h * 0.22f);
        Text* tag = Child<Text>(strip, "Tag", {1, 0.5f}, {1, 0.5f}, {-h * 0.1f, 0},
                                {h * 0.5f, h * 0.35f}, {1, 0.5f});
        tag->text = "AD";
        tag->fontSize = static_cast<int>(h * 0.22f);
        tag->color = Color(0.25f, 0.25f, 0.3f);
        // The strip's button has to receive the taps, so the graphics lying over it must not catch
        // them.
        for (Graphic* g : std::initializer_list<Graphic*>{icon, name, description, tag})
            g->raycastTarget = false;
        go->SetActive(false);
        root = go;
    }

    template <class T>
    T* Child(GameObject* parent, const char* childName, Vector2 min, Vector2 max, Vector2 position,
             Vector2 size, Vector2 pivot) {
        GameObject* go = CreateUiObject(childName, parent->transform());
        auto* rt = go->GetComponent<RectTransform>();
        rt->anchorMin = min;
        rt->anchorMax = max;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return go->AddComponent<T>();
    }

    void Fill(const HouseAd& ad, std::shared_ptr<Texture2D> picture) {
        url = ad.url;
        if (Image* i = icon.Get())
            i->sprite = Sprite{std::move(picture)};
        Localise(name.Get(), ad.nameTextId);
        Localise(description.Get(), ad.descriptionTextId);
    }

    // The text of an id that follows a change of language, as every scene's texts do.
    static void Localise(Text* text, const std::string& idText) {
        if (!text)
            return;
        // A view that loads again reuses the provider from the first fill instead of adding a
        // second one.
        auto* provider = text->gameObject()->GetComponent<TextProvider>();
        if (!provider)
            provider = text->gameObject()->AddComponent<TextProvider>();
        provider->idText = idText;
        provider->textComponent = text;
        provider->UpdateText();
    }

    HouseAdSdk& sdk;
    std::string adUnitId;
    std::string url;
    // Only its existence matters, not its value: it lives as long as completions may touch this
    // view.
    std::shared_ptr<bool> token = std::make_shared<bool>(true);
    Ref<GameObject> root;
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> description;
};

HouseAdSdk::HouseAdSdk(std::vector<HouseAd> houseAds)
    : ads(std::move(houseAds)), shared(std::make_shared<Shared>()) {}

HouseAdSdk::~HouseAdSdk() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(shared->mutex);
        // Taken out under the lock but joined without it, since a worker needs the same mutex to
        // finish. Completions still queued are not run.
        workers.swap(shared->workers);
    }
    for (std::thread& t : workers)
        if (t.joinable())
            t.join();
}

void HouseAdSdk::Initialize(std::function<void()> onInitialized) {
    // Ready at once; the completion still arrives from Poll, as a network SDK's would.
    pendingInitialized = std::move(onInitialized);
}

std::unique_ptr<BannerView> HouseAdSdk::CreateBannerView(const std::string& adUnitId, AdSize,
                                                         AdPosition) {
    // Size and position are not used: every view gets the same strip at the top.
    return std::make_unique<HouseBannerView>(*this, adUnitId);
}

void HouseAdSdk::RunLoad(std::function<void()> work, std::function<void()> done) {
    std::shared_ptr<Shared> s = shared;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser page without threads: the load (a small picture from the packaged files) runs
    // now; its completion still arrives from a later Poll, as a worker's would.
    work();
    // The work has already run above, so the lock covers only the queue.
    std::lock_guard now(s->mutex);
    s->nextPoll.push_back(std::move(done));
#else
    std::lock_guard lock(s->mutex);
    // Counted before the thread starts, so the count cannot reach zero while this load is pending.
    ++s->running;
    s->workers.emplace_back([s, work = std::move(work), done = std::move(done)]() mutable {
        // Runs without the lock, so several loads can read and decode at the same time.
        work();
        std::lock_guard inner(s->mutex);
        // Queued under the same lock that lowers the count, so whoever sees zero also finds every
        // completion in `ready`.
        s->ready.push_back(std::move(done));
        --s->running;
        s->idle.notify_all();
    });
#endif
}

void HouseAdSdk::Poll() {
    if (pendingInitialized) {
        // Moved out and cleared before the call, so the callback runs once and may itself call
        // Initialize.
        auto initialized = std::move(pendingInitialized);
        pendingInitialized = nullptr;
        initialized();
    }
    std::deque<std::function<void()>> ready;
    std::vector<std::thread> finished;
    {
        std::lock_guard lock(shared->mutex);
        if (!deliveryPaused)
            ready.swap(shared->ready);
        // With no load running, each thread has at most its last few instructions left, so the
        // joins below hardly hold up the frame.
        if (shared->running == 0)
            finished.swap(shared->workers);
        // Moved after the swap, so these wait one more call: a load made before Poll 2 becomes
        // ready in Poll 2 and is delivered in Poll 3.
        for (auto& done : shared->nextPoll)
            shared->ready.push_back(std::move(done));
        shared->nextPoll.clear();
    }
    for (std::thread& t : finished)
        t.join();
    // Run without the lock, because an event handler may start another load, and RunLoad locks the
    // same mutex.
    for (auto& done : ready)
        done();
}

void HouseAdSdk::WaitForLoads() {
    std::unique_lock lock(shared->mutex);
    // Only the hand-over is awaited; the events are still raised by the next Poll that is not
    // paused.
    shared->idle.wait(lock, [this] { return shared->running == 0; });
}

int HouseAdSdk::BannerHeightPixels() {
    // A phone banner is 50 of 640 density-independent points high.
    int h = Screen::height() * 50 / 640;
    // A 960-pixel-high screen gives 75; one of 300 would give 23 and is raised to the minimum of
    // 32.
    return h < 32 ? 32 : h;
}

}  // namespace framework
