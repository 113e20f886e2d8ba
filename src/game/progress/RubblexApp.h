#pragma once
// The game's application object: owns the inventory and the time manager, keeps the hand-over
// state between scenes (current world and level, the level's solutions) and reads and writes the
// game's progress and statistics in the preference store.
#include <memory>
#include <string>
#include <vector>

#include "framework/app/MireloApp.h"
#include "game/map/Pair.h"
#include "game/progress/ItemInventory.h"
#include "game/progress/TimeManager.h"
#include "platform/core/Template.h"
#include "platform/ui/Sprite.h"

namespace game {

// One solution choice of a puzzle: the treasure model's template and its picture.
using Solution = Pair<platform::Template, platform::Sprite>;

class RubblexApp : public framework::MireloApp {
  public:
    static constexpr int PLAYED_TIME_PERIOD_CHECK_SECONDS = 10;

    // The running application object when it is a RubblexApp, else nullptr.
    static RubblexApp* Instance();

    TimeManager* GetTimeManager() { return timeManager.get(); }
    ItemInventory* GetItemInventory() { return itemInventory.get(); }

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

    // scene loading: the game's own changes stop every tween first
    static void LoadRubblexScene(const std::string& sceneName);
    static void LoadWorldScene();
    // "World_03", "Level_12": the prefix and the index with at least two digits.
    static std::string SceneName(const std::string& prefix, int index);
    bool IsLoadingScene() const { return isLoadingScene; }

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

    // The start-up initialisation of the game's own services; runs once per run.
    void FirstTimeSpecificInitialization() override;

  private:
    std::unique_ptr<TimeManager> timeManager;
    std::unique_ptr<ItemInventory> itemInventory;
    int currentWorldIndex = 0;
    int currentLevelIndex = 0;
    std::vector<Solution> currentLevelSolutions;
    bool currentLevelGivesKey = false;
    bool isLoadingScene = false;
};

}  // namespace game
