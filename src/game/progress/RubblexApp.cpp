#include "game/progress/RubblexApp.h"

#include <algorithm>
#include <limits>

#include "framework/ads/AdManager.h"
#include "framework/app/AppServices.h"
#include "framework/app/InterfaceScene.h"
#include "framework/screens/AppInfo.h"
#include "framework/text/AppTextProvider.h"
#include "framework/text/TextProvider.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/RewardManager.h"
#include "game/progress/RubblexAppFeatures.h"
#include "game/progress/WorldInfoList.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {
using platform::Prefs;

framework::AppFeaturesRegistration features([] { return std::make_unique<RubblexAppFeatures>(); });

// The UI of the scene on screen, which the banner rule asks.
struct SceneUiPlace : platform::EngineService {
    platform::Ref<platform::Component> ui;
};

platform::Ref<platform::Component>& SceneUi() {
    return platform::Engine::Current().Service<SceneUiPlace>().ui;
}

// Build settings of the store pages.
constexpr const char* IOS_APP_ID = "6446611001";
constexpr const char* ANDROID_PACKAGE_NAME = "com.mirelo.rubblex";

bool ReadBool(const std::string& key) {
    return Prefs::GetString(key, "no") == "yes";
}
void WriteBool(const std::string& key, bool value) {
    Prefs::SetString(key, value ? "yes" : "no");
}
void AddToInt(const std::string& key, int amount) {
    Prefs::SetInt(key, platform::Mathf::SaturatingAdd(Prefs::GetInt(key, 0), amount));
}
}  // namespace

RubblexApp* RubblexApp::Instance() {
    return dynamic_cast<RubblexApp*>(framework::MireloApp::Instance());
}

// start-up

void RubblexApp::FirstTimeSpecificInitialization() {
    MireloApp::FirstTimeSpecificInitialization();
    RepairStoredProgress();  // before anything reads it
    timeManager = std::make_unique<TimeManager>();
    showMenuInWorld = true;
    itemInventory = std::make_unique<ItemInventory>();
    shopInventory = std::make_unique<ShopInventory>(iconHammer1);
    ReadStartUpValues();
    // Played time on game time: 10 s at once, then 10 s per 10 s played.
    InvokeRepeating([] { UpdateStatsPlayedTime(); }, 0.0f,
                    static_cast<float>(PLAYED_TIME_PERIOD_CHECK_SECONDS));
}

void RubblexApp::ReadStartUpValues() {
    introPlayed = ReadBool(ROUTE_MISC_INTROPLAYED);
    lastVisitedWorldIndex = Prefs::GetInt(ROUTE_MISC_LASTVISITEDWORLDINDEX, 0);
    lastLevelPlacement =
        PlayerPlacement::GetFromStore(Prefs::GetString(ROUTE_MISC_LASTPLAYERPLACEMENT, ""));
    currentWorldIndex = 0;
    currentLevelIndex = 0;
    if (WorldInfoList* worlds = WorldInfoList::Instance())
        worlds->InitializeWorldList();
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->Initialize();
}

void RubblexApp::ReloadAllFromStore() {
    RepairStoredProgress();
    if (WorldInfoList* worlds = WorldInfoList::Instance())
        worlds->InitializeWorldList();
    timeManager = std::make_unique<TimeManager>();
    showMenuInWorld = true;
    itemInventory = std::make_unique<ItemInventory>();
    shopInventory = std::make_unique<ShopInventory>(iconHammer1);
    ReadStartUpValues();
}

// stored properties

void RubblexApp::IntroPlayed(bool value) {
    introPlayed = value;
    WriteBool(ROUTE_MISC_INTROPLAYED, value);
}

void RubblexApp::LastVisitedWorldIndex(int value) {
    lastVisitedWorldIndex = value;
    Prefs::SetInt(ROUTE_MISC_LASTVISITEDWORLDINDEX, value);
}

void RubblexApp::LastLevelPlacement(std::optional<PlayerPlacement> value) {
    Prefs::SetString(ROUTE_MISC_LASTPLAYERPLACEMENT, value ? value->GetAsString() : "");
    lastLevelPlacement = std::move(value);
}

void RubblexApp::StoreLastLevelPlacement(std::optional<PlayerPlacement> value) {
    if (RubblexApp* app = Instance())
        app->LastLevelPlacement(std::move(value));
    else
        Prefs::SetString(ROUTE_MISC_LASTPLAYERPLACEMENT, value ? value->GetAsString() : "");
}

// scene loading

void RubblexApp::LoadRubblexScene(const std::string& sceneName) {
    if (RubblexApp* app = Instance())
        app->isLoadingScene = true;
    platform::Tween::Stop();
    LoadAppScene(sceneName);
}

void RubblexApp::LoadRubblexSceneOver(const std::string& sceneName) {
    if (RubblexApp* app = Instance())
        app->isLoadingScene = true;
    LoadAppSceneOver(sceneName);
}

void RubblexApp::LoadWorldScene() {
    RubblexApp* app = Instance();
    LoadRubblexScene(framework::Scenes::GetWorldSceneName(app ? app->currentWorldIndex : 0));
}

void RubblexApp::LoadNextWorld() {
    WorldInfoList* worlds = WorldInfoList::Instance();
    int start = worlds ? worlds->GetStartWorldIndex() : 0;
    // Every world clear and no placement: the last world is where the player ended.
    int last = worlds ? std::max(0, worlds->GetNumberOfWorlds() - 1) : 0;
    if (start < 0 || start > last)
        start = last;
    currentWorldIndex = start;
    if (OnUniverseMap() && platform::SceneManager::HasScene(framework::Scenes::UNIVERSE))
        LoadRubblexScene(framework::Scenes::UNIVERSE);
    else
        LoadWorldScene();
}

void RubblexApp::OnSceneStarted(framework::InterfaceScene* sceneInterface) {
    isLoadingScene = false;
    if (framework::AppAudioService* audio = framework::AppServices::Audio())
        audio->OnSceneStarted();
    MireloApp::OnSceneStarted(sceneInterface);
}

// time and pausing

void RubblexApp::SetBaseTimeScale(float timeScale) {
    if (timeManager)
        timeManager->SetBaseScale(timeScale);
}

void RubblexApp::PausePlayer(bool pause, platform::Component* playerController) {
    if (pause)
        platform::Tween::Pause();
    else
        platform::Tween::Resume();
    if (!playerController)
        return;
    if (auto* animator = playerController->GetComponentInChildren<platform::Animator>(true))
        animator->speed(pause ? 0.0f : 1.0f);
}

// framework hooks

void RubblexApp::GetShareInfo(bool, std::string& shareText, std::string& appName) const {
    shareText.clear();
    appName.clear();
}

std::vector<framework::AboutBlock> RubblexApp::GetAppAboutBlocks() const {
    return framework::TextProvider::GetAboutBlocks(
        framework::TextProvider::GetText("AppName"),
        framework::TextProvider::GetText("AboutThanks"),
        framework::AppTextProvider::GetExtraAboutBlocks());
}

std::string RubblexApp::GetAppText(const std::string& id) const {
    return framework::AppTextProvider::GetAppSpecificText(id);
}

std::string RubblexApp::GetIosAppId() const {
    return IOS_APP_ID;
}

std::string RubblexApp::GetAndroidPackageName() const {
    return ANDROID_PACKAGE_NAME;
}

std::vector<framework::AppListEntry> RubblexApp::GetAppList() const {
    using Id = framework::AppInfo::AppId;
    std::vector<framework::AppListEntry> list;
    list.push_back({framework::TextProvider::GetText("AppsHeadingPuzzles"), -1});
    for (Id id : {Id::Marbleway, Id::Pebbleclock, Id::Tanglewood})
        list.push_back({"", static_cast<int>(id)});
    list.push_back({framework::TextProvider::GetText("AppsHeadingCalm"), -1});
    for (Id id : {Id::Lanternfish, Id::Ferngarden, Id::Moonmoth})
        list.push_back({"", static_cast<int>(id)});
    return list;
}

void RubblexApp::InitializeAds() {
    framework::AdManager::InitializeBanner(framework::AdSize::SmartBanner,
                                           framework::AdPosition::Top, BANNER_AD_UNIT_ANDROID,
                                           BANNER_AD_UNIT_IOS);
}

bool RubblexApp::OnUniverseMap() {
    return ReadBool(ROUTE_MISC_ONUNIVERSEMAP);
}

void RubblexApp::OnUniverseMap(bool value) {
    if (OnUniverseMap() != value)
        WriteBool(ROUTE_MISC_ONUNIVERSEMAP, value);
}

bool RubblexApp::ReducedMotion() {
    return ReadBool(ROUTE_SETTINGS_REDUCEDMOTION);
}

void RubblexApp::ReducedMotion(bool value) {
    WriteBool(ROUTE_SETTINGS_REDUCEDMOTION, value);
}

void RubblexApp::SetSceneUi(platform::Component* sceneUi) {
    SceneUi() = sceneUi;
}

bool RubblexApp::ShouldShowBannerNow() const {
    if (IsFading())
        return false;
    if (auto* ui = dynamic_cast<const SceneUiState*>(SceneUi().Get()))
        if (ui->IsShowingPopUp() || ui->IsStartVisible() || ui->IsShowingTutorial())
            return false;
    framework::InterfaceScene* scene = CurrentInterfaceScene();
    return scene && dynamic_cast<BannerScene*>(scene) != nullptr;
}

// progress

std::string RubblexApp::GetLevelClearKey(int worldIndex, int levelIndex) {
    return "worlds/" + std::to_string(worldIndex) + "/levels/" + std::to_string(levelIndex) +
           "/clear";
}
bool RubblexApp::IsLevelClear(int worldIndex, int levelIndex) {
    return ReadBool(GetLevelClearKey(worldIndex, levelIndex));
}
void RubblexApp::SetLevelClear(int worldIndex, int levelIndex, bool clear) {
    WriteBool(GetLevelClearKey(worldIndex, levelIndex), clear);
}

std::string RubblexApp::GetWorldClearKey(int worldIndex) {
    return "worlds/" + std::to_string(worldIndex) + "/clear";
}
bool RubblexApp::IsWorldClear(int worldIndex) {
    return ReadBool(GetWorldClearKey(worldIndex));
}
void RubblexApp::SetWorldClear(int worldIndex, bool clear) {
    WriteBool(GetWorldClearKey(worldIndex), clear);
}

std::string RubblexApp::GetWorldNumberOfKeysKey(int worldIndex) {
    return "worlds/" + std::to_string(worldIndex) + "/numberofkeys";
}
int RubblexApp::GetNumberOfKeys(int worldIndex) {
    return Prefs::GetInt(GetWorldNumberOfKeysKey(worldIndex), 0);
}
void RubblexApp::SetNumberOfKeys(int worldIndex, int numberOfKeys) {
    Prefs::SetInt(GetWorldNumberOfKeysKey(worldIndex), numberOfKeys);
}

std::string RubblexApp::GetTutorialMadeKey(const std::string& tutorialId) {
    return "tutorials/" + tutorialId;
}
bool RubblexApp::HasMadeTutorial(const std::string& tutorialId) {
    return ReadBool(GetTutorialMadeKey(tutorialId));
}
void RubblexApp::SetMadeTutorial(const std::string& tutorialId, bool made) {
    WriteBool(GetTutorialMadeKey(tutorialId), made);
}

// statistics

void RubblexApp::StatsIncHammerHits() {
    AddToInt("statistics/hammerhits", 1);
}
void RubblexApp::StatsIncLevelsClear() {
    AddToInt("statistics/levelsclear", 1);
}
void RubblexApp::StatsIncLevelsFailed() {
    AddToInt("statistics/levelsfailed", 1);
}
void RubblexApp::StatsIncCoinsEarned(int numCoins) {
    AddToInt("statistics/coinsearned", numCoins);
}
void RubblexApp::StatsIncCoinsSpent(int numCoins) {
    AddToInt("statistics/coinsspent", numCoins);
}
void RubblexApp::StatsIncHammersBought(int numHammers) {
    AddToInt("statistics/hammersbought", numHammers);
}
void RubblexApp::StatsIncHammersSpent() {
    AddToInt("statistics/hammersspent", 1);
}
void RubblexApp::UpdateStatsPlayedTime() {
    AddToInt("statistics/playedseconds", PLAYED_TIME_PERIOD_CHECK_SECONDS);
}

void RubblexApp::StatsUpdateSmallestLevelTime(float lastLevelSeconds) {
    int ms = platform::Mathf::ToIntSaturated(lastLevelSeconds * 1000.0);  // toward zero
    const char* key = "statistics/smallestleveltimems";
    if (!Prefs::HasKey(key) || Prefs::GetInt(key, 0) > ms)
        Prefs::SetInt(key, ms);
}

}  // namespace game
