/*
 * Builds the game's parts at start-up, rebuilds them when the stored progress has changed, and
 * answers the framework's questions about texts, ads and store ids. Both paths first repair the
 * stored progress, then make the time manager and inventories, and end in ReadStartUpValues.
 * SetImports has to come before either: without imports the repair gets no catalogue, and the
 * world list and rewards are not initialised.
 */
#include "game/progress/RubblexApp.h"

#include "framework/ads/AdManager.h"
#include "framework/app/AppServices.h"
#include "framework/screens/AppInfo.h"
#include "framework/text/AppTextProvider.h"
#include "framework/text/TextProvider.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/RewardManager.h"
#include "game/progress/RubblexAppFeatures.h"
#include "game/progress/WorldInfoList.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {
// Constructed during static initialisation, before the application object exists, so it hands over
// a factory rather than a finished object.
framework::AppFeaturesRegistration features([] { return std::make_unique<RubblexAppFeatures>(); });

// Build settings of the store pages.
constexpr const char* IOS_APP_ID = "6446611001";
constexpr const char* ANDROID_PACKAGE_NAME = "com.mirelo.rubblex";

}  // namespace

// The cast gives nullptr both when no application runs and when the running one is of another
// class.
RubblexApp* RubblexApp::Instance() {
    return dynamic_cast<RubblexApp*>(framework::MireloApp::Instance());
}

// start-up

void RubblexApp::FirstTimeSpecificInitialization() {
    MireloApp::FirstTimeSpecificInitialization();
    RepairStoredProgress(Worlds());  // before anything reads it
    timeManager = std::make_unique<TimeManager>();
    flow.ShowMenuInWorld(true);
    itemInventory = std::make_unique<ItemInventory>();
    shopInventory = std::make_unique<ShopInventory>(iconHammer1, *itemInventory);
    ReadStartUpValues();
    // Played time on game time: 10 s at once, then 10 s per 10 s played.
    InvokeRepeating([this] { progress.UpdateStatsPlayedTime(); }, 0.0f,
                    static_cast<float>(ProgressStore::PLAYED_TIME_PERIOD_CHECK_SECONDS));
}

// Points into the optional, so a later SetImports replaces the object behind it.
const WorldInfoList* RubblexApp::Worlds() const {
    return imports ? &imports->worlds : nullptr;
}

// The start count decides whether the ball machine is offered: with 2 starts the reward list stays
// empty, with 3 it holds one entry.
void RubblexApp::ReadStartUpValues() {
    flow.ReadStartUpValues();
    if (imports) {
        imports->worlds.InitializeWorldList();
        imports->rewards.Initialize(NumAppStarts());
    }
}

// Replaces the time manager and both inventories, so pointers fetched earlier from their getters
// dangle afterwards; callers must fetch them again.
void RubblexApp::ReloadAllFromStore() {
    RepairStoredProgress(Worlds());
    if (imports)
        imports->worlds.InitializeWorldList();
    timeManager = std::make_unique<TimeManager>();
    flow.ShowMenuInWorld(true);
    itemInventory = std::make_unique<ItemInventory>();
    // The shop is built on the item inventory, so it is made anew right after that one is
    // replaced.
    shopInventory = std::make_unique<ShopInventory>(iconHammer1, *itemInventory);
    ReadStartUpValues();
}

void RubblexApp::OnSceneStarted(framework::InterfaceScene* sceneInterface) {
    flow.IsLoadingScene(false);
    if (framework::AppAudioService* audio = framework::AppServices::Audio())
        audio->OnSceneStarted();
    MireloApp::OnSceneStarted(sceneInterface);
}

// time and pausing

void RubblexApp::SetBaseTimeScale(float timeScale) {
    // Before start-up has made the time manager the request is dropped, not remembered.
    if (timeManager)
        timeManager->SetBaseScale(timeScale);
}

void RubblexApp::PausePlayer(bool pause, platform::Component* playerController) {
    if (pause)
        platform::Tween::Pause();
    else
        platform::Tween::Resume();
    // Tweens are switched globally, so this part works without a player too.
    if (!playerController)
        return;
    if (auto* animator = playerController->GetComponentInChildren<platform::Animator>(true))
        animator->speed(pause ? 0.0f : 1.0f);
}

// framework hooks

void RubblexApp::GetShareInfo(bool, std::string& shareText, std::string& appName) const {
    // Both texts come back empty whatever the result was, which also wipes what the caller had in
    // them.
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
    // One flat list carries two kinds of entry: a heading has its text and -1 as id, an app has an
    // empty text and its own id. An app belongs to the last heading before it, so the order
    // matters.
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

bool RubblexApp::ShouldShowBannerNow() const {
    return banner.ShouldShowBannerNow(*this);
}

}  // namespace game
