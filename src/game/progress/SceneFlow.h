#pragma once
// How the game goes from scene to scene: the game's own scene loads (which stop every tween
// first) and what one scene hands the next: the world and level to play, the level's solutions,
// how the next world map is entered, and the stored hand-over values (intro played, the last
// visited world, the player's last placement), kept here and written through to the store.
#include <optional>
#include <string>
#include <vector>

#include "game/progress/Pair.h"
#include "game/progress/PlayerPlacement.h"
#include "game/progress/ProgressStore.h"
#include "platform/core/Template.h"
#include "platform/ui/Sprite.h"

namespace game {

class WorldInfoList;

// One solution choice of a puzzle: the treasure model's template and its picture.
using Solution = Pair<platform::Template, platform::Sprite>;

class SceneFlow {
  public:
    explicit SceneFlow(const ProgressStore& progress) : progress(progress) {}

    // The stored hand-over values as the store has them now; the world and level back to 0.
    void ReadStartUpValues();

    // scene loading
    void LoadRubblexScene(const std::string& sceneName);
    // A screen over the scene on screen, which is kept as it is under it (tweens and all) and
    // comes back with MireloApp::ReturnToKeptScene.
    void LoadRubblexSceneOver(const std::string& sceneName);
    void LoadWorldScene();
    // The map where the player left off: the universe when the player was last on it, else
    // the world of the stored placement, else the first world not yet clear.
    void LoadNextWorld(const WorldInfoList& worlds);
    bool IsLoadingScene() const { return isLoadingScene; }
    void IsLoadingScene(bool value) { isLoadingScene = value; }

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
    WorldInitialPosition NextWorldInitialPosition() const { return nextWorldInitialPosition; }
    void NextWorldInitialPosition(WorldInitialPosition value) { nextWorldInitialPosition = value; }
    bool RemarkNewAvailableWorld() const { return remarkNewAvailableWorld; }
    void RemarkNewAvailableWorld(bool value) { remarkNewAvailableWorld = value; }

    // stored hand-over values: each setter writes through
    bool IntroPlayed() const { return introPlayed; }
    void IntroPlayed(bool value);
    int LastVisitedWorldIndex() const { return lastVisitedWorldIndex; }
    void LastVisitedWorldIndex(int value);
    const std::optional<PlayerPlacement>& LastLevelPlacement() const { return lastLevelPlacement; }
    void LastLevelPlacement(std::optional<PlayerPlacement> value);
    // The store's placement alone (no flow at hand to keep it).
    static void StorePlacement(const std::optional<PlayerPlacement>& value);

  private:
    const ProgressStore& progress;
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
