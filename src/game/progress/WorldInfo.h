#pragma once
// One world of the catalogue: what its designers set (keys to open the final gate, level and step
// nodes, the camera track's depth, the name's text id) and the player's progress in it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace game {

class WorldInfo : public platform::Component {
  public:
    // authored
    int requiredKeys = 0;
    float dollyCameraOffset = 0.0f;
    int numLevels = 0;
    int numSteps = 0;
    std::string worldNameTextId;

    // Reads the world's keys and cleared levels from the store.
    void InitializeWorldInfo(int worldIndex);
    std::string GetPublicWorldName() const;
    // The name of the world's object: the folder of its resources.
    std::string GetInternalWorldName() const;
    // "Jungle - 07" for level index 6: the shown name and the number from 1 in two digits.
    std::string GetLevelName(int levelIndex) const;
    // The position of level `levelIndex` on the map; the zero vector when the map has not
    // recorded it (its scene has not started in this run).
    platform::Vector3 GetLevelCoordinates(int levelIndex) const;
    void OnLevelClear() { ++numLevelsCleared; }
    // One more key, stored at once.
    void OnKeyReceived();
    bool Clear() const;

    int WorldIndex() const { return worldIndex; }
    void WorldIndex(int value) { worldIndex = value; }
    int NumLevelsCleared() const { return numLevelsCleared; }
    void NumLevelsCleared(int value) { numLevelsCleared = value; }
    int NumKeysPlayer() const { return numKeysPlayer; }
    void NumKeysPlayer(int value) { numKeysPlayer = value; }
    const std::vector<platform::Vector3>& LevelCoordinates() const { return levelCoordinates; }
    void LevelCoordinates(std::vector<platform::Vector3> value) {
        levelCoordinates = std::move(value);
    }

  private:
    int worldIndex = 0;
    int numLevelsCleared = 0;
    int numKeysPlayer = 0;
    std::vector<platform::Vector3> levelCoordinates;
};

}  // namespace game
