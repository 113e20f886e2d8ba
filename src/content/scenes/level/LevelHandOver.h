#pragma once
// Hands a level over to the level scene as the world map does: the world and level indices, the
// level's solutions (the real treasure first, then the decoys, with their pictures) and whether
// clearing it gives a key.
#include <optional>
#include <string>

namespace content {

// Makes the application object when there is none. Answers an error message (a missing world,
// map, level or treasure model) and changes nothing then.
std::optional<std::string> HandOverLevel(int worldIndex, int levelIndex);
// The first level of the world that is not clear yet, or the level after `after` (wrapping)
// when all are; -1 when the world has no map.
int NextLevelToPlay(int worldIndex, int after = -1);

}  // namespace content
