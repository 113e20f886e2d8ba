#pragma once
// The game's progress as it lives in the preference store: cleared levels and worlds, the keys
// found in each world, the tutorials made, the statistics and the stored switches. It keeps
// nothing itself: every read goes to the store and every setter writes through at once.
#include <string>

namespace game {

class ProgressStore {
  public:
    static constexpr int PLAYED_TIME_PERIOD_CHECK_SECONDS = 10;
    static constexpr const char* ROUTE_MISC_INTROPLAYED = "misc/introplayed";
    static constexpr const char* ROUTE_MISC_LASTVISITEDWORLDINDEX = "misc/lastvisitedworldindex";
    static constexpr const char* ROUTE_MISC_LASTPLAYERPLACEMENT = "misc/lastplayerplacement";
    // "yes" while the player is on the universe map (the ending leads there), "no" once a world
    // map opens: a restart resumes on the map the player was on
    static constexpr const char* ROUTE_MISC_ONUNIVERSEMAP = "misc/onuniversemap";
    // the player asked for less motion: no camera shake, no screen-filling bursts
    static constexpr const char* ROUTE_SETTINGS_REDUCEDMOTION = "settings/reducedmotion";

    // keys
    static std::string GetLevelClearKey(int worldIndex, int levelIndex);
    static std::string GetWorldClearKey(int worldIndex);
    static std::string GetWorldNumberOfKeysKey(int worldIndex);
    static std::string GetTutorialMadeKey(const std::string& tutorialId);

    // progress
    bool IsLevelClear(int worldIndex, int levelIndex) const;
    void SetLevelClear(int worldIndex, int levelIndex, bool clear) const;
    bool IsWorldClear(int worldIndex) const;
    void SetWorldClear(int worldIndex, bool clear) const;
    int GetNumberOfKeys(int worldIndex) const;
    void SetNumberOfKeys(int worldIndex, int numberOfKeys) const;
    bool HasMadeTutorial(const std::string& tutorialId) const;
    void SetMadeTutorial(const std::string& tutorialId, bool made) const;

    // statistics: each adds to its stored number at once
    void StatsIncHammerHits() const;
    void StatsIncLevelsClear() const;
    void StatsIncLevelsFailed() const;
    void StatsIncCoinsEarned(int numCoins) const;
    void StatsIncCoinsSpent(int numCoins) const;
    void StatsIncHammersBought(int numHammers) const;
    void StatsIncHammersSpent() const;
    void UpdateStatsPlayedTime() const;
    void StatsUpdateSmallestLevelTime(float lastLevelSeconds) const;

    // switches (off when missing)
    bool OnUniverseMap() const;
    void OnUniverseMap(bool value) const;
    bool ReducedMotion() const;
    void ReducedMotion(bool value) const;

    // "yes"/"no" values of the game's keys
    static bool ReadBool(const std::string& key);
    static void WriteBool(const std::string& key, bool value);
};

}  // namespace game
