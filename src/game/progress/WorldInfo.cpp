/*
 * Keeps one world's progress in memory beside its authored values and builds its display names.
 * InitializeWorldInfo ties the object to its index, the key to its stored progress, and has to run
 * before keys are added.
 */
#include "game/progress/WorldInfo.h"

#include <cstdio>

#include "framework/text/TextProvider.h"
#include "game/progress/ProgressStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void WorldInfo::InitializeWorldInfo(int index) {
    worldIndex = index;
    numLevelsCleared = 0;
    numKeysPlayer = ProgressStore().GetNumberOfKeys(index);
    for (int level = 0; level < numLevels; ++level)
        if (ProgressStore().IsLevelClear(index, level))
            ++numLevelsCleared;
    // Positions from an earlier map are dropped; until new ones are set, GetLevelCoordinates
    // answers with the zero vector.
    levelCoordinates.clear();
}

std::string WorldInfo::GetPublicWorldName() const {
    return framework::TextProvider::GetText(worldNameTextId);
}

std::string WorldInfo::GetInternalWorldName() const {
    return gameObject()->name();
}

std::string WorldInfo::GetLevelName(int levelIndex) const {
    char number[16];
    // Two digits are a minimum, not a limit: index 6 gives "07" and index 99 gives "100".
    std::snprintf(number, sizeof number, "%02d", levelIndex + 1);
    return GetPublicWorldName() + " - " + number;
}

platform::Vector3 WorldInfo::GetLevelCoordinates(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levelCoordinates.size())) {
        // The level scene may open without the map (a developer option): no node to stand on.
        platform::Log::Warning("world " + GetInternalWorldName() + " has no position for level " +
                               std::to_string(levelIndex));
        return {};
    }
    return levelCoordinates[static_cast<size_t>(levelIndex)];
}

void WorldInfo::OnKeyReceived() {
    // Counts on from the cached number and then overwrites the stored one, so a stale cache would
    // replace a larger stored count.
    ++numKeysPlayer;
    ProgressStore().SetNumberOfKeys(worldIndex, numKeysPlayer);
}

// Asks the store, so the answer does not depend on the cached numLevelsCleared.
bool WorldInfo::Clear() const {
    return ProgressStore().IsWorldClear(worldIndex);
}

}  // namespace game
