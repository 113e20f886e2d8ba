#pragma once
// The game's application object: owns the inventory, the shop's items and the time manager, keeps
// the hand-over state between scenes (current world and level, the level's solutions, how the next
// world map is entered), reads and writes the game's progress and statistics in the preference
// store, answers the framework's questions for this game and loads the game's scenes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/MireloApp.h"
#include "game/progress/ItemInventory.h"
#include "game/progress/Pair.h"
#include "game/progress/PlayerPlacement.h"
#include "game/progress/ShopInventory.h"
#include "game/progress/TimeManager.h"
#include "platform/core/Template.h"
#include "platform/ui/Sprite.h"

namespace game {

// One solution choice of a puzzle: the treasure model's template and its picture.
using Solution = Pair<platform::Template, platform::Sprite>;

// What the banner rule asks of the common UI of the scene on screen.
class SceneUiState {
  public:
    virtual ~SceneUiState() = default;
    virtual bool IsShowingPopUp() const = 0;
    virtual bool IsStartVisible() const = 0;
    virtual bool IsShowingTutorial() const = 0;
};

// Scene controllers of the scenes that carry the banner (ball machine, level, sculptor, shop,
// universe, world) also derive from this.
class BannerScene {
  public:
    virtual ~BannerScene() = default;
};

class RubblexApp : public framework::MireloApp {
  public:
    static constexpr int PLAYED_TIME_PERIOD_CHECK_SECONDS = 10;
    static constexpr const char* ROUTE_MISC_INTROPLAYED = "misc/introplayed";
    static constexpr const char* ROUTE_MISC_LASTVISITEDWORLDINDEX = "misc/lastvisitedworldindex";
    static constexpr const char* ROUTE_MISC_LASTPLAYERPLACEMENT = "misc/lastplayerplacement";
    // "yes" while the player is on the universe map (the ending leads there), "no" once a world
    // map opens: a restart resumes on the map the player was on
    static constexpr const char* ROUTE_MISC_ONUNIVERSEMAP = "misc/onuniversemap";
    static constexpr const char* APP_COLOR = "039AC8";
    // the player asked for less motion: no camera shake, no screen-filling bursts
    static constexpr const char* ROUTE_SETTINGS_REDUCEDMOTION = "settings/reducedmotion";
    static constexpr const char* BANNER_AD_UNIT_ANDROID = "mirelo-house/rubblex-banner-android";
    static constexpr const char* BANNER_AD_UNIT_IOS = "mirelo-house/rubblex-banner-ios";

    // editor field: the icon every shop item shows
    platform::Sprite iconHammer1;

    // The running application object when it is a RubblexApp, else nullptr.
    static RubblexApp* Instance();

    TimeManager* GetTimeManager() { return timeManager.get(); }
    ItemInventory* GetItemInventory() { return itemInventory.get(); }
    ShopInventory* GetShopInventory() { return shopInventory.get(); }

    // hand-over between scenes
    int CurrentWorldIndex() const { return currentWorldIndex; }
    void CurrentWorldIndex(int value) { currentWorldIndex = value; }
    int CurrentLevelIndex() const { return currentLevelIndex; }
    void CurrentLevelIndex(int value) { currentLevelIndex = value; }
    const std::vector<Solution>& CurrentLevelSolutions() const { return currentLevelSolutions; }
    void CurrentLevelSolutions(std::vector<Solution> value) {
        currentLevelSolutions = std::move(value);
    }
    bool CurrentLevelGivesKey() const { return currentLevelGivesKey; }
    void CurrentLevelGivesKey(bool value) { currentLevelGivesKey = value; }
    bool ShowMenuInWorld() const { return showMenuInWorld; }
    void ShowMenuInWorld(bool value) { showMenuInWorld = value; }
    bool IsLoadingScene() const { return isLoadingScene; }
    void IsLoadingScene(bool value) { isLoadingScene = value; }
    bool IntroPlayed() const { return introPlayed; }
    void IntroPlayed(bool value);
    int LastVisitedWorldIndex() const { return lastVisitedWorldIndex; }
    void LastVisitedWorldIndex(int value);
    WorldInitialPosition NextWorldInitialPosition() const { return nextWorldInitialPosition; }
    void NextWorldInitialPosition(WorldInitialPosition value) { nextWorldInitialPosition = value; }
    const std::optional<PlayerPlacement>& LastLevelPlacement() const { return lastLevelPlacement; }
    void LastLevelPlacement(std::optional<PlayerPlacement> value);
    // The placement setter for callers without the object at hand: the running application's
    // field (when there is one) and the store.
    static void StoreLastLevelPlacement(std::optional<PlayerPlacement> value);
    bool RemarkNewAvailableWorld() const { return remarkNewAvailableWorld; }
    void RemarkNewAvailableWorld(bool value) { remarkNewAvailableWorld = value; }

    // scene loading: the game's own changes stop every tween first
    static void LoadRubblexScene(const std::string& sceneName);
    // A screen over the scene on screen, which is kept as it is under it (tweens and all) and
    // comes back with MireloApp::ReturnToKeptScene.
    static void LoadRubblexSceneOver(const std::string& sceneName);
    static void LoadWorldScene();
    // The map where the player left off: the universe when the player was last on it, else
    // the world of the stored placement, else the first world not yet clear.
    void LoadNextWorld();

    // time and pausing
    void SetBaseTimeScale(float timeScale);
    // Pauses (or resumes) every tween and the player's animation.
    static void PausePlayer(bool pause, platform::Component* playerController);

    // progress
    static std::string GetLevelClearKey(int worldIndex, int levelIndex);
    static bool IsLevelClear(int worldIndex, int levelIndex);
    static void SetLevelClear(int worldIndex, int levelIndex, bool clear);
    static std::string GetWorldClearKey(int worldIndex);
    static bool IsWorldClear(int worldIndex);
    static void SetWorldClear(int worldIndex, bool clear);
    static std::string GetWorldNumberOfKeysKey(int worldIndex);
    static int GetNumberOfKeys(int worldIndex);
    static void SetNumberOfKeys(int worldIndex, int numberOfKeys);
    static std::string GetTutorialMadeKey(const std::string& tutorialId);
    static bool HasMadeTutorial(const std::string& tutorialId);
    static void SetMadeTutorial(const std::string& tutorialId, bool made);

    // statistics: each adds to its stored number at once
    static void StatsIncHammerHits();
    static void StatsIncLevelsClear();
    static void StatsIncLevelsFailed();
    static void StatsIncCoinsEarned(int numCoins);
    static void StatsIncCoinsSpent(int numCoins);
    static void StatsIncHammersBought(int numHammers);
    static void StatsIncHammersSpent();
    static void UpdateStatsPlayedTime();
    static void StatsUpdateSmallestLevelTime(float lastLevelSeconds);

    // Stored at once; read from the store each time (off when missing).
    static bool OnUniverseMap();
    static void OnUniverseMap(bool value);
    static bool ReducedMotion();
    static void ReducedMotion(bool value);

    // The catalogue and this object's start-up values again (after stored progress was reset).
    void ReloadAllFromStore();

    // The common UI of the scene on screen registers itself for the banner rule.
    static void SetSceneUi(platform::Component* sceneUi);

    // framework hooks
    void GetShareInfo(bool result, std::string& shareText, std::string& appName) const override;
    std::vector<framework::AboutBlock> GetAppAboutBlocks() const override;
    std::string GetSceneToReturnFromAbout() const override { return framework::Scenes::SETTINGS; }
    std::string GetAppText(const std::string& id) const override;
    void GetFeedbackInfo(std::string& idTextMainDescription) const override {
        idTextMainDescription = "FeedbackDesc";
    }
    std::string GetAppUrlPart() const override { return "rubblex"; }
    int GetCurrentPrivacyPolicyVersion() const override { return 2; }
    bool HasBackgroundMusic() const override { return true; }
    bool HasAmbientSounds() const override { return true; }
    void FirstTimeSpecificInitialization() override;
    bool TargetIncludesChildren() const override { return false; }
    bool AppUsesBanner() const override { return true; }
    bool AllowPersonalizedAds() const override { return true; }
    bool ShouldShowBannerNow() const override;
    std::vector<framework::AppListEntry> GetAppList() const override;
    void InitializeAds() override;
    std::string GetIosAppId() const override;
    std::string GetAndroidPackageName() const override;
    void OnSceneStarted(framework::InterfaceScene* sceneInterface) override;
    std::string GetAppColor() const override { return APP_COLOR; }
    bool ShouldFadeInAllSceneTransitions() const override { return fadeAllTransitions; }
    // On the desktop the about screen offers the debug log for bug reports.
    bool IsDebugLogEnabled() const override { return true; }

    // Scene changes fade unless switched off (benchmarks and fast scripted runs).
    bool fadeAllTransitions = true;

  private:
    void ReadStartUpValues();

    std::unique_ptr<TimeManager> timeManager;
    std::unique_ptr<ItemInventory> itemInventory;
    std::unique_ptr<ShopInventory> shopInventory;
    int currentWorldIndex = 0;
    int currentLevelIndex = 0;
    std::vector<Solution> currentLevelSolutions;
    bool currentLevelGivesKey = false;
    bool showMenuInWorld = false;
    bool isLoadingScene = false;
    bool introPlayed = false;
    int lastVisitedWorldIndex = 0;
    WorldInitialPosition nextWorldInitialPosition = WorldInitialPosition::LastLevel;
    std::optional<PlayerPlacement> lastLevelPlacement;
    bool remarkNewAvailableWorld = false;
};

}  // namespace game
