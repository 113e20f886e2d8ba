#pragma once
// The game's application object: the facade that holds the game's parts for the whole run: the
// progress store, the scene flow with the hand-over between scenes, the banner rule, the
// inventory, the shop's items and the time manager, and the imports handed to every scene. It
// answers the framework's questions for this game.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/MireloApp.h"
#include "game/progress/BannerRule.h"
#include "game/progress/GameImports.h"
#include "game/progress/ItemInventory.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/SceneFlow.h"
#include "game/progress/ShopInventory.h"
#include "game/progress/TimeManager.h"
#include "platform/ui/Sprite.h"

namespace game {

class RubblexApp : public framework::MireloApp {
  public:
    static constexpr const char* APP_COLOR = "039AC8";
    static constexpr const char* BANNER_AD_UNIT_ANDROID = "mirelo-house/rubblex-banner-android";
    static constexpr const char* BANNER_AD_UNIT_IOS = "mirelo-house/rubblex-banner-ios";

    // editor field: the icon every shop item shows
    platform::Sprite iconHammer1;

    // The running application object when it is a RubblexApp, else nullptr.
    static RubblexApp* Instance();

    // the parts
    const ProgressStore& Progress() const { return progress; }
    SceneFlow& Flow() { return flow; }
    BannerRule& Banner() { return banner; }
    TimeManager* GetTimeManager() { return timeManager.get(); }
    ItemInventory* GetItemInventory() { return itemInventory.get(); }
    ShopInventory* GetShopInventory() { return shopInventory.get(); }

    // What every scene is handed; set once by whoever makes the application object, with the
    // services it makes beside it.
    void SetImports(const GameImports& value) { imports.emplace(value); }
    const GameImports& Imports() const { return *imports; }

    // time and pausing
    void SetBaseTimeScale(float timeScale);
    // Pauses (or resumes) every tween and the player's animation.
    static void PausePlayer(bool pause, platform::Component* playerController);

    // The catalogue and this object's start-up values again (after stored progress was reset).
    void ReloadAllFromStore();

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
    // The catalogue the stored progress is held against (none before the imports are set).
    const WorldInfoList* Worlds() const;

    ProgressStore progress;
    SceneFlow flow{progress};
    BannerRule banner;
    std::optional<GameImports> imports;
    std::unique_ptr<TimeManager> timeManager;
    std::unique_ptr<ItemInventory> itemInventory;
    std::unique_ptr<ShopInventory> shopInventory;
};

}  // namespace game
