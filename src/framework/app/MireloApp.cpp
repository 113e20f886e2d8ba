/*
 * Drives the run from one object that survives scene loads: it restores the stored settings,
 * counts starts, and takes the game from scene to scene. A load request records the transition,
 * fades out if a rule asks for it, and reaches the scene manager through FinalLoad; the new
 * scene's controller then calls OnSceneStarted, which may fade in and closes the transition. A
 * scene can also be kept under another one and returned to, in which case Update, not the scene's
 * Start, makes it register again. Most scene functions are static and also work while no
 * application object exists, then without fades.
 */
#include "framework/app/MireloApp.h"

#include "framework/app/AppServices.h"
#include "framework/app/ClickCorrector.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/MireloAnimationController.h"
#include "framework/app/StartCoverController.h"
#include "framework/device/MireloToolsPlugin.h"
#include "framework/text/FrameworkSettings.h"
#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextProvider.h"
#include "framework/tools/MireloTools.h"
#include "platform/app/Runner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"
#include "platform/prefs/Prefs.h"
#include "platform/screen/Screen.h"
#include "platform/ui/Canvas.h"

namespace framework {
namespace {
using platform::Prefs;

// What the application keeps for the run beyond its object.
struct AppRun : platform::EngineService {
    // Pairs of language code and language, in the order the game's features list them; empty until
    // FirstTimeInitialization fills it.
    std::vector<std::pair<std::string, MireloLanguage>> availableLanguages;
    // Empty means not set; RunningVersion() then falls back to the running game's own version.
    std::string runningVersion;
    std::vector<std::string> log;
};

AppRun& Run() {
    return platform::Engine::Current().Service<AppRun>();
}
std::string& RunningVersionValue() {
    return Run().runningVersion;
}
std::vector<std::string>& DebugLog() {
    return Run().log;
}
// The 501st line pushes out the oldest one, so the log keeps the latest 500.
constexpr size_t MAX_LOG_LINES = 500;

// Any stored text other than YES reads as false; the default applies when the key is absent.
bool ReadYes(const char* key, const char* defaultValue) {
    return Prefs::GetString(key, defaultValue) == MireloApp::YES;
}
}  // namespace

// Null before Awake has claimed the single slot and after OnDestroy has released it, which is why
// the static functions check the result.
MireloApp* MireloApp::Instance() {
    return platform::Single<MireloApp>::Get();
}

// To count in the update check, this must be called before FirstTimeInitialization reads the
// version.
void MireloApp::RunningVersion(const std::string& version) {
    RunningVersionValue() = version;
}
const std::string& MireloApp::RunningVersion() {
    // Unless set, the version of the program that runs.
    return RunningVersionValue().empty() ? platform::RunningGame().version : RunningVersionValue();
}

// debug log

void MireloApp::AddLineToLog(const std::string& line) {
    auto& log = DebugLog();
    log.push_back(line);
    if (log.size() > MAX_LOG_LINES)
        log.erase(log.begin());
    platform::Log::Info(line);
}

const std::vector<std::string>& MireloApp::GetLog() {
    return DebugLog();
}

std::string MireloApp::GetLogContents() const {
    std::string all;
    for (size_t i = 0; i < DebugLog().size(); ++i) {
        // The separator goes between lines only: "a" and "b" give "a\r\nb", and an empty log gives
        // an empty string.
        if (i > 0)
            all += "\r\n";
        all += DebugLog()[i];
    }
    return all;
}

// stored framework values

void MireloApp::Language(MireloLanguage value) {
    language = value;
    Prefs::SetString(ROUTE_SETTINGS_LANGUAGE, MireloLanguageTools::LanguageToString(value, "en"));
}
void MireloApp::Version(const std::string& value) {
    version = value;
    Prefs::SetString(ROUTE_MISC_VERSION, value);
}
void MireloApp::NumAppStarts(int value) {
    numAppStarts = value;
    Prefs::SetInt(ROUTE_MISC_NUMAPPSTARTS, value);
}
void MireloApp::NumExternalAddedSounds(int value) {
    numExternalAddedSounds = value;
    Prefs::SetInt(ROUTE_MISC_NUMEXTERNALADDEDSOUNDS, value);
}
void MireloApp::ShowAskFeedback(bool value) {
    showAskFeedback = value;
    Prefs::SetString(ROUTE_MISC_SHOWASKFEEDBACK, value ? YES : NO);
}
void MireloApp::SoundEnabled(bool value) {
    Prefs::SetString(ROUTE_SETTINGS_SOUND, value ? YES : NO);
    soundEnabled = value;
    // Told last, so a service that reads the setting back during the call already sees the new
    // value.
    if (AppAudioService* audio = AppServices::Audio())
        audio->OnSoundEnabledChanged(value);
}

// languages

const std::vector<std::pair<std::string, MireloLanguage>>& MireloApp::GetAvailableLanguages() {
    return Run().availableLanguages;
}

bool MireloApp::IsLanguageSupported(MireloLanguage value) {
    for (const auto& pair : Run().availableLanguages)
        if (pair.second == value)
            return true;
    return false;
}

std::vector<MireloLanguage> MireloApp::GetAvailableLanguageCodes() const {
    std::vector<MireloLanguage> languages;
    for (const auto& pair : Run().availableLanguages)
        languages.push_back(pair.second);
    return languages;
}

// A stored language wins. Otherwise the device language is tried, then the plugin's extended
// lookup, then English, and the result is stored so that later starts take the first branch. The
// list of available languages must be filled before this call, because the choice between the two
// Chinese scripts depends on it.
MireloLanguage MireloApp::GetCurrentLanguageFromSettings() {
    if (Prefs::HasKey(ROUTE_SETTINGS_LANGUAGE))
        return MireloLanguageTools::StringToLanguage(Prefs::GetString(ROUTE_SETTINGS_LANGUAGE),
                                                     MireloLanguage::English);
    MireloLanguage chosen =
        MireloLanguageTools::Convert(MireloLanguageTools::SystemDeviceLanguage());
    if (chosen == MireloLanguage::Unknown)
        chosen = MireloToolsPlugin::GetExtendedSystemLanguage();
    if (chosen == MireloLanguage::Unknown)
        chosen = MireloLanguage::English;
    // Swaps one Chinese script for the other when only the other is offered: a TraditionalChinese
    // device with a game that lists just SimplifiedChinese gets SimplifiedChinese. If neither is
    // listed, the choice stays as it was.
    if (chosen == MireloLanguage::TraditionalChinese &&
        !IsLanguageSupported(MireloLanguage::TraditionalChinese) &&
        IsLanguageSupported(MireloLanguage::SimplifiedChinese))
        chosen = MireloLanguage::SimplifiedChinese;
    else if (chosen == MireloLanguage::SimplifiedChinese &&
             !IsLanguageSupported(MireloLanguage::SimplifiedChinese) &&
             IsLanguageSupported(MireloLanguage::TraditionalChinese))
        chosen = MireloLanguage::TraditionalChinese;
    // Converting to the code and back makes this first run return the same value that the next
    // start will read from the store.
    std::string code = MireloLanguageTools::LanguageToString(chosen, "en");
    Prefs::SetString(ROUTE_SETTINGS_LANGUAGE, code);
    return MireloLanguageTools::StringToLanguage(code, MireloLanguage::English);
}

// life cycle

void MireloApp::Awake() {
    // Only the first copy claims the slot. A later one must return before it touches the text host
    // or the cover, which belong to the first.
    if (!platform::Single<MireloApp>::Claim(this)) {
        // The start scene was loaded again: this later copy removes itself.
        platform::Destroy(gameObject());
        return;
    }
    AddLineToLog("The application object was created");
    platform::DontDestroyOnLoad(gameObject());
    TextProvider::Host(this);
    // The lambda looks the object up when it is called instead of capturing this, so after the
    // object is gone it returns an empty string.
    MireloTools::SetAppRateLinkProvider([] {
        MireloApp* app = Instance();
        return app ? app->GetAppRateLink() : std::string();
    });
    if (StartCoverController* cover = startCover.Get())
        cover->Show();
}

void MireloApp::Start() {
    EnsureInitialized();
}

// May be called ahead of Start by code that needs the settings earlier; the work is done once. The
// flag is set before the work, so a nested call from inside it returns at once, and a duplicate
// copy waiting for destruction is turned away by the first check.
void MireloApp::EnsureInitialized() {
    if (platform::Single<MireloApp>::Get() != this || initialized)
        return;
    initialized = true;
    FirstTimeInitialization();
}

// The order matters throughout: version check, languages, stored values, audio, the game's own
// set-up, then simulator and ads, each step relying on what was read before it.
void MireloApp::FirstTimeInitialization() {
    std::string storedVersion = Prefs::GetString(ROUTE_MISC_VERSION, "");
    const std::string& running = RunningVersion();
    // Compared before Version(running) overwrites the stored value. Stored "1.0" with "1.1"
    // running reports an update; an empty value means no version was stored before, and reports
    // none.
    if (!storedVersion.empty() && storedVersion != running)
        OnUpdateDetected(storedVersion, running);
    Version(running);

    features = AppFeatures::Create();
    // The list is rebuilt before the language is chosen below, as that choice consults it. With no
    // features registered it stays empty.
    Run().availableLanguages.clear();
    if (features)
        for (MireloLanguage l : features->GetAvailableLanguages())
            Run().availableLanguages.emplace_back(MireloLanguageTools::LanguageToString(l, "en"),
                                                  l);
    Language(GetCurrentLanguageFromSettings());

    // Assigned to the member directly: the SoundEnabled setter would write the value back and
    // notify the audio service before InitializeAudio has run.
    soundEnabled = ReadYes(ROUTE_SETTINGS_SOUND, YES);
    numAppStarts = Prefs::GetInt(ROUTE_MISC_NUMAPPSTARTS, 0);
    showAskFeedback = ReadYes(ROUTE_MISC_SHOWASKFEEDBACK, YES);
    numExternalAddedSounds = Prefs::GetInt(ROUTE_MISC_NUMEXTERNALADDEDSOUNDS, 0);
    // The task colour of the recent-apps list exists on phones only; nothing to set here.
    lastScreenWidth = static_cast<float>(platform::Screen::width());
    // The first run reads the default 0 and stores 1, so the count includes the current start.
    NumAppStarts(numAppStarts + 1);
    if (AppAudioService* audio = AppServices::Audio()) {
        audio->InitializeAudio();
        audio->RegisterExternalGallery();
    }
    FirstTimeSpecificInitialization();
    // Read after the game's own initialization, so a subclass can prepare its transitions there.
    fadeTransitions = GetFadeSceneTransitions();
    if (ShouldMakeVideoSimulations())
        if (AppSimulatorService* simulator = AppServices::Simulator())
            simulator->AddVideoSimulations(GetAvailableLanguageCodes());
    if (AppAdService* ads = AppServices::Ads()) {
        ads->UpdateAdManagerStatus();
        ads->UpdateAdsState();
    }
}

void MireloApp::Update() {
    // A fade-in whose overlay went with its scene before it ended (a load without a fade-out)
    // must not hold every tap and menu back for the rest of the run.
    if (fadingIn && !fadeInOverlay)
        OnFinishFadeIn(nullptr);
    // The kept scene came back at the end of the last frame: its controller registers again
    // before anything of the scene runs.
    if (returningToKept && !platform::SceneManager::KeptScene()) {
        InterfaceScene* kept = keptInterfaceScene.Get();
        if (kept && kept->gameObject()->activeInHierarchy()) {
            // The base version ends in OnSceneStarted, which clears returningToKept. An override
            // that never reaches the base would be called again on every frame.
            kept->OnSceneReturned();
        } else {
            returningToKept = false;  // the kept scene had no controller left to come back
            keptInterfaceScene = nullptr;
        }
    }
    // The fade and kept-scene repairs above run regardless of this flag; the screen and banner
    // work below needs the values that initialization sets.
    if (!initialized)
        return;
    float width = static_cast<float>(platform::Screen::width());
    // Only the width is compared, so a change of height alone does not notify the scene.
    if (width != lastScreenWidth) {
        ResolutionChanged();
        lastScreenWidth = width;
    }
    if (AppAdService* ads = AppServices::Ads())
        ads->ManageBannerState(ShouldHaveBanner(), ShouldShowBannerNow());
}

void MireloApp::OnDestroy() {
    // Release succeeds only for the object that holds the slot, so a discarded duplicate does not
    // take the text host away from the live one.
    if (platform::Single<MireloApp>::Release(this)) {
        TextProvider::Host(nullptr);
    }
}

void MireloApp::ResolutionChanged() {
    if (InterfaceScene* scene = currentInterfaceScene.Get())
        scene->OnSceneResolutionChanged();
}

void MireloApp::OnFeedbackClickBack() {
    LoadAppScene(START_SCENE_NAME);
}

// scene flow

void MireloApp::LoadAppScene(const std::string& sceneName) {
    LoadAppScene(sceneName, LoadKind::Replace);
}

void MireloApp::LoadAppSceneOver(const std::string& sceneName) {
    LoadAppScene(sceneName, LoadKind::KeepUnder);
}

// Returns false, and loads nothing, when no scene is kept; the caller then has to choose a scene
// itself.
bool MireloApp::ReturnToKeptScene() {
    const platform::Scene* kept = platform::SceneManager::KeptScene();
    if (!kept)
        return false;
    LoadAppScene(kept->name(), LoadKind::ReturnToKept);
    return true;
}

bool MireloApp::HasKeptScene() {
    return platform::SceneManager::KeptScene() != nullptr;
}

void MireloApp::DropKeptScene() {
    platform::SceneManager::DropKeptScene();
    if (MireloApp* app = Instance())
        app->keptInterfaceScene = nullptr;
}

// These scenes may follow one another while a scene waits underneath: going from settings to the
// about scene keeps it, while replacing with the start scene drops it (see FinalLoad).
bool MireloApp::StandsOverKeptScene(const std::string& sceneName) {
    return sceneName == Scenes::SETTINGS || sceneName == ABOUT_SCENE_NAME ||
           sceneName == APPS_SCENE_NAME;
}

void MireloApp::LoadAppScene(const std::string& sceneName, LoadKind kind) {
    // A scene this build does not have must not fade the screen out for good.
    if (!platform::SceneManager::HasScene(sceneName)) {
        platform::Log::Error("there is no scene \"" + sceneName + "\" to load");
        return;
    }
    MireloApp* app = Instance();
    // Recorded before ShouldFade is asked, because the fade rules are matched against this
    // transition; OnSceneStarted uses it again for the fade-in and the previous scene's name.
    if (app)
        app->currentSceneTransition = std::make_unique<SceneTransition>(
            platform::SceneManager::GetActiveScene().name(), sceneName);
    platform::Log::Info(kind == LoadKind::ReturnToKept ? "scene: back to \"" + sceneName + "\""
                                                       : "scene: loading \"" + sceneName + "\"");
    // A fade needs all four: an application object, a matching rule, a current scene to cover and
    // a template. If one is missing, the load happens at once.
    if (app && app->ShouldFade() && app->currentInterfaceScene && app->fadeOutTemplate)
        app->StartFadeOut(sceneName, kind);
    else
        FinalLoad(sceneName, kind);
}

void MireloApp::FinalLoadScene(const std::string& sceneName) {
    FinalLoad(sceneName, LoadKind::Replace);
}

void MireloApp::FinalLoad(const std::string& sceneName, LoadKind kind) {
    MireloApp* app = Instance();
    // The hook runs while the old scene is still current, before the scene manager is asked for
    // anything.
    if (app)
        app->OnBeforeLoadScene(sceneName);
    switch (kind) {
        case LoadKind::Replace:
            if (HasKeptScene() && !StandsOverKeptScene(sceneName))
                DropKeptScene();
            platform::SceneManager::LoadScene(sceneName);
            break;
        case LoadKind::KeepUnder:
            // Remembered before the load, since the new scene's OnSceneStarted replaces
            // currentInterfaceScene.
            if (app)
                app->keptInterfaceScene = app->currentInterfaceScene;
            platform::SceneManager::LoadSceneOver(sceneName);
            break;
        case LoadKind::ReturnToKept:
            // Update watches this flag and, once the manager no longer reports a kept scene, has
            // the remembered controller register again.
            if (app)
                app->returningToKept = true;
            platform::SceneManager::ReturnToKeptScene();
            break;
    }
}

bool MireloApp::ShouldFade() const {
    if (ShouldFadeInAllSceneTransitions())
        return true;
    for (const SceneTransition& t : fadeTransitions)
        if (t.Matches(currentSceneTransition.get()))
            return true;
    return false;
}

platform::GameObject* MireloApp::CreateFadeOverlay(const platform::Template& fade) {
    InterfaceScene* scene = currentInterfaceScene.Get();
    // With no current scene or no canvas the overlay is created without a parent.
    platform::Canvas* canvas = scene ? scene->GetMainCanvas() : nullptr;
    return platform::Instantiate(fade, canvas ? canvas->transform() : nullptr);
}

void MireloApp::StartFadeOut(const std::string& sceneName, LoadKind kind) {
    fadingOut = true;
    // The two fades do not overlap: a fade-out asked for during a fade-in is parked, and
    // OnFinishFadeIn starts it. A further request in the meantime replaces the parked one.
    // fadingOut is already true while it waits.
    if (fadingIn) {
        waitingFadeOut = WaitingFadeOut{sceneName, kind};
        return;
    }
    platform::GameObject* overlay = CreateFadeOverlay(fadeOutTemplate);
    // The Ref guards against the application object going away before the animation ends; the
    // scene name is captured by value because the caller's string may be gone by then.
    platform::Ref<MireloApp> self = this;
    auto finish = [self, sceneName, kind](platform::GameObject* o) {
        if (MireloApp* app = self.Get())
            app->OnFinishFadeOut(sceneName, kind, o);
    };
    if (auto* animation = overlay->GetComponent<MireloAnimationController>())
        animation->onFinishCallback = finish;
    else
        finish(overlay);  // an overlay that cannot report its end must not block the load
}

void MireloApp::OnFinishFadeOut(const std::string& sceneName, LoadKind kind,
                                platform::GameObject* overlay) {
    fadingOut = false;
    // The overlay goes with the old scene; a scene that is kept must not keep it.
    if (kind == LoadKind::KeepUnder && overlay)
        platform::Destroy(overlay);
    FinalLoad(sceneName, kind);
}

void MireloApp::StartFadeIn() {
    fadingIn = true;
    platform::GameObject* overlay = CreateFadeOverlay(fadeInTemplate);
    // Stored before finish can run: an overlay without an animation controller ends the fade
    // inside this call, and OnFinishFadeIn must be the last to write these fields. Update also
    // uses the reference to notice an overlay that vanished with its scene.
    fadeInOverlay = overlay;
    platform::Ref<MireloApp> self = this;
    auto finish = [self](platform::GameObject* o) {
        if (MireloApp* app = self.Get())
            app->OnFinishFadeIn(o);
    };
    if (auto* animation = overlay->GetComponent<MireloAnimationController>())
        animation->onFinishCallback = finish;
    else
        finish(overlay);
}

// Called with the overlay when the animation ends, or with nullptr from Update when the overlay is
// already gone. fadingIn must be cleared before the parked fade-out starts, or StartFadeOut would
// park it again.
void MireloApp::OnFinishFadeIn(platform::GameObject* overlay) {
    fadingIn = false;
    fadeInOverlay = nullptr;
    if (overlay)
        platform::Destroy(overlay);
    if (waitingFadeOut) {
        // Moved into a local first, because StartFadeOut takes the name by reference and the reset
        // destroys the parked copy.
        WaitingFadeOut next = std::move(*waitingFadeOut);
        waitingFadeOut.reset();
        StartFadeOut(next.sceneName, next.kind);
    }
}

void MireloApp::OnSceneStarted(InterfaceScene* sceneInterface) {
    currentInterfaceScene = sceneInterface;
    // Empty when no transition was recorded, as for the first scene of the run.
    previousSceneName = currentSceneTransition ? currentSceneTransition->SceneFrom() : "";
    // Ends the return to a kept scene, so Update does not ask its controller to register a second
    // time.
    if (returningToKept) {
        returningToKept = false;
        keptInterfaceScene = nullptr;
    }
    if (fadeInTemplate && currentInterfaceScene && ShouldFade())
        StartFadeIn();
    // Cleared only now, after the previous name and ShouldFade have used it.
    currentSceneTransition.reset();
    if (ClickCorrector* corrector = ClickCorrector::Instance())
        corrector->Initialize();
    if (AppSimulatorService* simulator = AppServices::Simulator())
        simulator->OnSceneLoaded(sceneInterface);
    platform::Log::Info("scene: \"" + platform::SceneManager::GetActiveScene().name() +
                        "\" started");
}

void MireloApp::LoadFeedbackScene() {
    LoadAppScene(FEEDBACK_SCENE_NAME);
}

// Only the first call passes its callback to the cover; later calls discard theirs and hide the
// cover.
void MireloApp::ManageStartCover(std::function<void(StartCoverController*)> callback) {
    if (firstTimeStartCover) {
        InitializeStartCover(std::move(callback));
        firstTimeStartCover = false;
    } else {
        HideStartCover();
    }
}

void MireloApp::InitializeStartCover(std::function<void(StartCoverController*)> callback) {
    if (StartCoverController* cover = startCover.Get())
        cover->InitializeCallback(std::move(callback));
}

void MireloApp::HideStartCover() {
    if (StartCoverController* cover = startCover.Get())
        cover->Hide();
}

void MireloApp::LoadKnowOurAppsScene(const std::string& sceneToReturn) {
    // Set before the load, so the apps scene can already read where to go back to when it starts.
    SceneToReturnFromApps(sceneToReturn);
    LoadAppScene(APPS_SCENE_NAME);
}

// links and ads

std::string MireloApp::GetAppShareLink() const {
    std::string url = FrameworkSettings::Get(FrameworkSettings::STORE_APP_DETAILS_URL);
    // The id joins an existing query with "&" and otherwise opens one with "?": an address ending
    // in "details" gets "?id=...", one ending in "details?hl=en" gets "&id=...".
    return url + (url.find('?') == std::string::npos ? "?" : "&") + "id=" + GetAndroidPackageName();
}

std::string MireloApp::GetAppRateLink() const {
    return GetAppShareLink();
}

std::string MireloApp::GetPrivacyPolicyUrl() const {
    // Nothing is inserted between the website setting and "app/", so the setting has to end with a
    // slash.
    return FrameworkSettings::Get(FrameworkSettings::MAKER_WEBSITE_URL) + "app/" + GetAppUrlPart() +
           "#privacy";
}

ConsentChoice MireloApp::ConsentStatus() const {
    AppConsentService* consent = AppServices::Consent();
    // Without a consent module the answer is Unknown, which also keeps ShouldHaveBanner false.
    return consent ? consent->GetStoredConsentStatus() : ConsentChoice::Unknown;
}

std::optional<LocalDateTime> MireloApp::ConsentDate() const {
    AppConsentService* consent = AppServices::Consent();
    return consent ? consent->GetStoredConsentDate() : std::nullopt;
}

bool MireloApp::AllowChangeConsent() const {
    AppConsentService* consent = AppServices::Consent();
    return consent && consent->AllowChangeConsent();
}

bool MireloApp::ShouldHaveBanner() const {
    AppSimulatorService* simulator = AppServices::Simulator();
    if (simulator && simulator->IsMakingStoreAssets())
        return false;
    // Each condition can rule the banner out: no ad service, a game without banners, consent not
    // yet given or refused, or a screen that is too low. A height equal to the minimum is enough.
    // Update asks this every frame, so a new consent choice takes effect without further calls.
    return AppServices::Ads() && AppUsesBanner() && ConsentStatus() != ConsentChoice::Unknown &&
           platform::Screen::height() >= MIN_BANNER_SCREEN_HEIGHT;
}

}  // namespace framework
