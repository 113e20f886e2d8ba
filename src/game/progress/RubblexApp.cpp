#include "game/progress/RubblexApp.h"

#include <cstdio>

#include "platform/prefs/Prefs.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {
using platform::Prefs;

bool ReadBool(const std::string& key) {
    return Prefs::GetString(key, "no") == "yes";
}
void WriteBool(const std::string& key, bool value) {
    Prefs::SetString(key, value ? "yes" : "no");
}
void AddToInt(const std::string& key, int amount) {
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + amount);
}
}  // namespace

RubblexApp* RubblexApp::Instance() {
    return dynamic_cast<RubblexApp*>(framework::MireloApp::Instance());
}

void RubblexApp::FirstTimeSpecificInitialization() {
    timeManager = std::make_unique<TimeManager>();
    itemInventory = std::make_unique<ItemInventory>();
    currentWorldIndex = 0;
    currentLevelIndex = 0;
    // Played time on game time: 10 s at once, then 10 s per 10 s played.
    InvokeRepeating([] { UpdateStatsPlayedTime(); }, 0.0f,
                    static_cast<float>(PLAYED_TIME_PERIOD_CHECK_SECONDS));
}

void RubblexApp::LoadRubblexScene(const std::string& sceneName) {
    if (RubblexApp* app = Instance())
        app->isLoadingScene = true;
    platform::Tween::Stop();
    LoadAppScene(sceneName);
}

void RubblexApp::LoadWorldScene() {
    RubblexApp* app = Instance();
    LoadRubblexScene(SceneName("World_", app ? app->currentWorldIndex : 0));
}

std::string RubblexApp::SceneName(const std::string& prefix, int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", index);
    return prefix + digits;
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
    int ms = static_cast<int>(lastLevelSeconds * 1000.0f);  // truncated toward zero
    const char* key = "statistics/smallestleveltimems";
    if (!Prefs::HasKey(key) || Prefs::GetInt(key, 0) > ms)
        Prefs::SetInt(key, ms);
}

}  // namespace game
