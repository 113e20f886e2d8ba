/*
 * Moves the game between scenes and mirrors three stored values in memory. ReadStartUpValues fills
 * the mirror from the store; after that, reads come from the members, while the setter of a stored
 * value updates both sides. The loads raise isLoadingScene before they ask the application for the
 * scene, and its setter is the way to lower it again. LoadNextWorld decides from the placement
 * held here, so the stored values have to be read first.
 */
#include "game/progress/SceneFlow.h"

#include <algorithm>

#include "framework/app/MireloApp.h"
#include "framework/app/Scenes.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tween.h"

namespace game {
using platform::Prefs;

void SceneFlow::ReadStartUpValues() {
    introPlayed = ProgressStore::ReadBool(ProgressStore::ROUTE_MISC_INTROPLAYED);
    lastVisitedWorldIndex = Prefs::GetInt(ProgressStore::ROUTE_MISC_LASTVISITEDWORLDINDEX, 0);
    lastLevelPlacement = PlayerPlacement::GetFromStore(
        Prefs::GetString(ProgressStore::ROUTE_MISC_LASTPLAYERPLACEMENT, ""));
    currentWorldIndex = 0;
    currentLevelIndex = 0;
}

// scene loading: the game's own changes stop every tween first

void SceneFlow::LoadRubblexScene(const std::string& sceneName) {
    isLoadingScene = true;
    platform::Tween::Stop();
    framework::MireloApp::LoadAppScene(sceneName);
}

void SceneFlow::LoadRubblexSceneOver(const std::string& sceneName) {
    isLoadingScene = true;
    framework::MireloApp::LoadAppSceneOver(sceneName);
}

void SceneFlow::LoadWorldScene() {
    LoadRubblexScene(framework::Scenes::GetWorldSceneName(currentWorldIndex));
}

void SceneFlow::LoadNextWorld(const WorldInfoList& worlds) {
    int start = worlds.GetStartWorldIndex(lastLevelPlacement);
    // Every world clear and no placement: the last world is where the player ended.
    int last = std::max(0, worlds.GetNumberOfWorlds() - 1);
    // This also catches a placement past the end of the catalogue: with 3 worlds last is 2, so a
    // start of -1 and a start of 5 both become 2. An empty catalogue gives 0.
    if (start < 0 || start > last)
        start = last;
    // Set before the branch: LoadWorldScene builds its scene name from this index, and the
    // universe map leaves it set as well.
    currentWorldIndex = start;
    if (progress.OnUniverseMap() && platform::SceneManager::HasScene(framework::Scenes::UNIVERSE))
        LoadRubblexScene(framework::Scenes::UNIVERSE);
    else
        LoadWorldScene();
}

// stored hand-over values

void SceneFlow::IntroPlayed(bool value) {
    introPlayed = value;
    ProgressStore::WriteBool(ProgressStore::ROUTE_MISC_INTROPLAYED, value);
}

void SceneFlow::LastVisitedWorldIndex(int value) {
    lastVisitedWorldIndex = value;
    Prefs::SetInt(ProgressStore::ROUTE_MISC_LASTVISITEDWORLDINDEX, value);
}

void SceneFlow::LastLevelPlacement(std::optional<PlayerPlacement> value) {
    // Stored first, because the move below leaves the contents of value unspecified.
    StorePlacement(value);
    lastLevelPlacement = std::move(value);
}

void SceneFlow::StorePlacement(const std::optional<PlayerPlacement>& value) {
    Prefs::SetString(ProgressStore::ROUTE_MISC_LASTPLAYERPLACEMENT,
                     value ? value->GetAsString() : "");
}

}  // namespace game
