#pragma once
// The framework's application object: one instance for the whole run, kept across scene loads.
// It runs the framework's one-time start-up (stored values, version check, app-start count,
// language, sound, then the game's own start-up), answers the framework's per-game questions
// through virtual hooks, loads scenes with fades and registers each scene's controller, drives
// the banner every frame, keeps the in-memory debug log, and is the text lookup's host.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/AppFeatures.h"
#include "framework/app/Scenes.h"
#include "framework/text/AboutBlock.h"
#include "framework/text/MireloLanguage.h"
#include "framework/text/TextHost.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/ui/Sprite.h"

namespace framework {

class InterfaceScene;
class StartCoverController;

// One row of the other-apps screen: a heading, or an app of the maker's catalogue by its id.
struct AppListEntry {
    std::string heading;
    int appId = -1;
    bool IsHeading() const { return appId < 0; }
};

class MireloApp : public platform::Component, public TextHost {
  public:
    static constexpr const char* ROUTE_MISC_VERSION = "misc/version";
    static constexpr const char* ROUTE_MISC_NUMAPPSTARTS = "misc/numappstarts";
    static constexpr const char* ROUTE_MISC_NUMEXTERNALADDEDSOUNDS = "misc/numexternaladdedsounds";
    static constexpr const char* ROUTE_MISC_SHOWASKFEEDBACK = "misc/showaskfeedback";
    static constexpr const char* ROUTE_SETTINGS_SOUND = "settings/sound";
    static constexpr const char* ROUTE_SETTINGS_LANGUAGE = "settings/language";
    static constexpr const char* YES = "yes";
    static constexpr const char* NO = "no";
    static constexpr const char* CAPTURE_FOLDER = "Capture";
    static constexpr const char* SCREENSHOTS_FOLDER = "screenshots";
    static constexpr const char* SEPARATOR = "/";
    static constexpr const char* START_SCENE_NAME = "Start";
    static constexpr const char* GDPR_SCENE_NAME = "Agreement";
    static constexpr const char* FEEDBACK_SCENE_NAME = "Feedback";
    static constexpr const char* APPS_SCENE_NAME = "Apps";
    static constexpr const char* ABOUT_SCENE_NAME = "About";
    static constexpr int MIN_BANNER_SCREEN_HEIGHT = 480;

    // The surviving instance, or nullptr.
    static MireloApp* Instance();
    bool IsInitialized() const { return initialized; }
    // The version of the running program (set once by the program; tests set their own).
    static void RunningVersion(const std::string& version);
    static const std::string& RunningVersion();

    // debug log
    static void AddLineToLog(const std::string& line);
    static const std::vector<std::string>& GetLog();
    const std::vector<std::string>& DebugLogLines() const { return GetLog(); }
    std::string GetLogContents() const;

    // editor fields
    // the cover of the start scene on screen (each start scene sets it)
    platform::Ref<StartCoverController> startCover;
    platform::Template fadeInTemplate;
    platform::Template fadeOutTemplate;
    platform::Sprite imageFeedback;
    platform::Sprite imageAgreementIcon;
    platform::Sprite imageVideoBackground;

    // stored framework values
    MireloLanguage Language() const override { return language; }
    void Language(MireloLanguage value) override;
    std::string Version() const override { return version; }
    void Version(const std::string& value);
    int NumAppStarts() const { return numAppStarts; }
    void NumAppStarts(int value);
    int NumExternalAddedSounds() const { return numExternalAddedSounds; }
    void NumExternalAddedSounds(int value);
    bool ShowAskFeedback() const { return showAskFeedback; }
    void ShowAskFeedback(bool value);
    bool SoundEnabled() const { return soundEnabled; }
    void SoundEnabled(bool value);
    const std::string& SceneToReturnFromApps() const { return sceneToReturnFromApps; }
    void SceneToReturnFromApps(const std::string& value) { sceneToReturnFromApps = value; }
    InterfaceScene* CurrentInterfaceScene() const { return currentInterfaceScene.Get(); }

    // languages
    static const std::vector<std::pair<std::string, MireloLanguage>>& GetAvailableLanguages();
    static bool IsLanguageSupported(MireloLanguage language);
    std::vector<MireloLanguage> GetAvailableLanguageCodes() const override;
    MireloLanguage GetCurrentLanguageFromSettings();
    MireloLanguage GetLanguageFromSettings() { return GetCurrentLanguageFromSettings(); }

    // scene flow
    static void LoadAppScene(const std::string& sceneName);
    static void FinalLoadScene(const std::string& sceneName);
    // Loads a scene over the registered one, which is kept under it as it is (Settings opened
    // over a level); ReturnToKeptScene brings it back with the same fades as any change.
    static void LoadAppSceneOver(const std::string& sceneName);
    // Back to the scene kept under the screens on top: false, and nothing happens, when none is.
    static bool ReturnToKeptScene();
    static bool HasKeptScene();
    // Forgets the kept scene; its objects go at the end of the frame.
    static void DropKeptScene();
    // The screens that may stand over a kept scene (Settings and the screens it opens and
    // comes back from); loading any other scene drops the kept one.
    static bool StandsOverKeptScene(const std::string& sceneName);
    // The scene the registered controller's scene was loaded from ("" for the first scene).
    const std::string& PreviousSceneName() const { return previousSceneName; }
    bool IsFading() const { return fadingOut || fadingIn; }
    bool ShouldFade() const;
    const SceneTransition* CurrentSceneTransition() const { return currentSceneTransition.get(); }
    const std::vector<SceneTransition>& FadeSceneTransitions() const { return fadeTransitions; }
    // Every scene controller calls it at the end of its own start-up.
    virtual void OnSceneStarted(InterfaceScene* sceneInterface);
    void LoadFeedbackScene();
    // The start scene at its start: the first time in a run the cover is armed with the
    // callback (run once the cover's check passes); later times the cover is hidden.
    void ManageStartCover(std::function<void(StartCoverController*)> callback);
    void InitializeStartCover(std::function<void(StartCoverController*)> callback);
    void HideStartCover();
    void LoadKnowOurAppsScene(const std::string& sceneToReturn);

    // links and ads
    std::string GetAppShareLink() const;
    std::string GetAppRateLink() const;
    std::string GetPrivacyPolicyUrl() const;
    bool SupportsAds() const { return true; }
    bool ShouldShowAdsInfoInLegalTerms() const override { return SupportsAds(); }
    // No banner while the simulator makes store pictures (they show the app alone).
    bool ShouldHaveBanner() const;
    ConsentChoice ConsentStatus() const override;
    std::optional<LocalDateTime> ConsentDate() const override;
    bool AllowChangeConsent() const override;

    // Runs the one-time start-up now if it has not run yet (it runs on the object's first frame
    // otherwise); for callers that hand state to the application before that frame.
    void EnsureInitialized();

    // hooks the game answers
    virtual void GetShareInfo(bool result, std::string& shareText, std::string& appName) const = 0;
    virtual std::vector<AboutBlock> GetAppAboutBlocks() const = 0;
    virtual std::string GetSceneToReturnFromAbout() const = 0;
    std::string GetAppText(const std::string& id) const override = 0;
    virtual void GetFeedbackInfo(std::string& idTextMainDescription) const = 0;
    virtual std::string GetAppUrlPart() const = 0;
    virtual int GetCurrentPrivacyPolicyVersion() const = 0;
    virtual bool AllowExternalGallery() const { return false; }
    virtual void OnBeforeLoadScene(const std::string& /*sceneName*/) {}
    virtual bool ShouldMakeVideoSimulations() const { return false; }
    virtual bool HasBackgroundMusic() const { return false; }
    virtual bool HasAmbientSounds() const { return false; }
    virtual void OnFeedbackClickBack();
    virtual void OnUpdateDetected(const std::string& /*oldVersion*/,
                                  const std::string& /*newVersion*/) {}
    virtual void FirstTimeSpecificInitialization() {}
    virtual void ResolutionChanged();
    virtual bool ShouldShowFeedbackHeart() const { return showAskFeedback && numAppStarts > 4; }
    virtual bool TargetIncludesChildren() const { return true; }
    virtual bool AppUsesBanner() const { return false; }
    virtual bool AllowPersonalizedAds() const { return false; }
    virtual bool ShouldShowBannerNow() const { return false; }
    virtual std::vector<AppListEntry> GetAppList() const { return {}; }
    virtual std::string GetIosAppId() const { return ""; }
    virtual std::string GetAndroidPackageName() const { return ""; }
    virtual void InitializeAds() {}
    virtual std::string GetAppColor() const = 0;
    virtual std::vector<SceneTransition> GetFadeSceneTransitions() const { return {}; }
    virtual bool ShouldFadeInAllSceneTransitions() const { return false; }
    bool IsDebugLogEnabled() const override { return false; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // how a change leaves the scene on screen
    enum class LoadKind { Replace, KeepUnder, ReturnToKept };
    static void LoadAppScene(const std::string& sceneName, LoadKind kind);
    static void FinalLoad(const std::string& sceneName, LoadKind kind);
    void FirstTimeInitialization();
    void StartFadeOut(const std::string& sceneName, LoadKind kind);
    void OnFinishFadeOut(const std::string& sceneName, LoadKind kind,
                         platform::GameObject* overlay);
    void StartFadeIn();
    void OnFinishFadeIn(platform::GameObject* overlay);
    platform::GameObject* CreateFadeOverlay(const platform::Template& fade);

    bool showAskFeedback = true;
    MireloLanguage language = MireloLanguage::English;
    std::string version;
    int numAppStarts = 0;
    int numExternalAddedSounds = 0;
    bool soundEnabled = true;
    float lastScreenWidth = 0.0f;
    bool initialized = false;
    std::string sceneToReturnFromApps;
    bool firstTimeStartCover = true;
    platform::Ref<InterfaceScene> currentInterfaceScene;
    std::unique_ptr<AppFeatures> features;

    std::unique_ptr<SceneTransition> currentSceneTransition;
    std::vector<SceneTransition> fadeTransitions;
    std::string previousSceneName;
    bool fadingIn = false;
    bool fadingOut = false;
    platform::Ref<platform::GameObject> fadeInOverlay;
    // A change asked for while the scene still fades in fades out once the fade-in has ended,
    // so each scene is seen whole before it goes.
    struct WaitingFadeOut {
        std::string sceneName;
        LoadKind kind;
    };
    std::optional<WaitingFadeOut> waitingFadeOut;
    // the controller of the scene kept under the screens on top, and whether it is coming back
    platform::Ref<InterfaceScene> keptInterfaceScene;
    bool returningToKept = false;
};

}  // namespace framework
