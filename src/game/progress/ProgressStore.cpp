/*
 * Maps each piece of progress to a key in the preference store and reads or writes it there
 * directly. Because no state is held, the methods are const, and a temporary ProgressStore works
 * as well as a long-lived one; the inventory makes one just to count. The key builders are public
 * so that the list of valid keys is made from the same text as the reads and writes.
 */
#include "game/progress/ProgressStore.h"

#include "platform/math/Mathf.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {
using platform::Prefs;

// A missing number counts as 0. The sum stops at the limit of int instead of wrapping to a
// negative number, which the key's range would refuse.
void AddToInt(const std::string& key, int amount) {
    Prefs::SetInt(key, platform::Mathf::SaturatingAdd(Prefs::GetInt(key, 0), amount));
}
}  // namespace

bool ProgressStore::ReadBool(const std::string& key) {
    // Only the exact text "yes" is true; a missing key or any other text reads as false.
    return Prefs::GetString(key, "no") == "yes";
}
void ProgressStore::WriteBool(const std::string& key, bool value) {
    Prefs::SetString(key, value ? "yes" : "no");
}

// keys

std::string ProgressStore::GetLevelClearKey(int worldIndex, int levelIndex) {
    // World 0 and level 3 give "worlds/0/levels/3/clear". Changing this form would orphan the
    // progress already stored under it.
    return "worlds/" + std::to_string(worldIndex) + "/levels/" + std::to_string(levelIndex) +
           "/clear";
}
std::string ProgressStore::GetWorldClearKey(int worldIndex) {
    return "worlds/" + std::to_string(worldIndex) + "/clear";
}
std::string ProgressStore::GetWorldNumberOfKeysKey(int worldIndex) {
    return "worlds/" + std::to_string(worldIndex) + "/numberofkeys";
}
std::string ProgressStore::GetTutorialMadeKey(const std::string& tutorialId) {
    return "tutorials/" + tutorialId;
}

// progress

bool ProgressStore::IsLevelClear(int worldIndex, int levelIndex) const {
    return ReadBool(GetLevelClearKey(worldIndex, levelIndex));
}
void ProgressStore::SetLevelClear(int worldIndex, int levelIndex, bool clear) const {
    WriteBool(GetLevelClearKey(worldIndex, levelIndex), clear);
}
bool ProgressStore::IsWorldClear(int worldIndex) const {
    return ReadBool(GetWorldClearKey(worldIndex));
}
void ProgressStore::SetWorldClear(int worldIndex, bool clear) const {
    WriteBool(GetWorldClearKey(worldIndex), clear);
}
int ProgressStore::GetNumberOfKeys(int worldIndex) const {
    return Prefs::GetInt(GetWorldNumberOfKeysKey(worldIndex), 0);
}
void ProgressStore::SetNumberOfKeys(int worldIndex, int numberOfKeys) const {
    Prefs::SetInt(GetWorldNumberOfKeysKey(worldIndex), numberOfKeys);
}
bool ProgressStore::HasMadeTutorial(const std::string& tutorialId) const {
    return ReadBool(GetTutorialMadeKey(tutorialId));
}
void ProgressStore::SetMadeTutorial(const std::string& tutorialId, bool made) const {
    WriteBool(GetTutorialMadeKey(tutorialId), made);
}

// statistics

void ProgressStore::StatsIncHammerHits() const {
    AddToInt("statistics/hammerhits", 1);
}
void ProgressStore::StatsIncLevelsClear() const {
    AddToInt("statistics/levelsclear", 1);
}
void ProgressStore::StatsIncLevelsFailed() const {
    AddToInt("statistics/levelsfailed", 1);
}
void ProgressStore::StatsIncCoinsEarned(int numCoins) const {
    AddToInt("statistics/coinsearned", numCoins);
}
void ProgressStore::StatsIncCoinsSpent(int numCoins) const {
    AddToInt("statistics/coinsspent", numCoins);
}
void ProgressStore::StatsIncHammersBought(int numHammers) const {
    AddToInt("statistics/hammersbought", numHammers);
}
void ProgressStore::StatsIncHammersSpent() const {
    AddToInt("statistics/hammersspent", 1);
}
void ProgressStore::UpdateStatsPlayedTime() const {
    // Adds a fixed 10 seconds per call without measuring anything, so the total is right only if
    // the caller calls once for each such period played.
    AddToInt("statistics/playedseconds", PLAYED_TIME_PERIOD_CHECK_SECONDS);
}

void ProgressStore::StatsUpdateSmallestLevelTime(float lastLevelSeconds) const {
    // The time is stored in whole milliseconds: 12.3456 seconds become 12345.
    int ms = platform::Mathf::ToIntSaturated(lastLevelSeconds * 1000.0);  // toward zero
    const char* key = "statistics/smallestleveltimems";
    // The presence test comes first because a missing key would read as 0, which no real time
    // could beat, and the first record would never be stored.
    if (!Prefs::HasKey(key) || Prefs::GetInt(key, 0) > ms)
        Prefs::SetInt(key, ms);
}

// switches

bool ProgressStore::OnUniverseMap() const {
    return ReadBool(ROUTE_MISC_ONUNIVERSEMAP);
}
void ProgressStore::OnUniverseMap(bool value) const {
    // The store is written only when the answer changes. A missing key already reads as false, so
    // setting false on a fresh store writes nothing.
    if (OnUniverseMap() != value)
        WriteBool(ROUTE_MISC_ONUNIVERSEMAP, value);
}
bool ProgressStore::ReducedMotion() const {
    return ReadBool(ROUTE_SETTINGS_REDUCEDMOTION);
}
void ProgressStore::ReducedMotion(bool value) const {
    WriteBool(ROUTE_SETTINGS_REDUCEDMOTION, value);
}

}  // namespace game
