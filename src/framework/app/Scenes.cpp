/*
 * Builds the numbered scene names and compares scene changes regardless of direction.
 */
#include "framework/app/Scenes.h"

#include <cstdio>

namespace framework {
namespace {
std::string WithIndex(const char* prefix, int index) {
    char digits[16];
    // Two digits are a minimum: 7 gives "07", while 123 stays "123". Sixteen chars hold any 32-bit
    // int with its sign.
    std::snprintf(digits, sizeof digits, "%02d", index);
    return std::string(prefix) + digits;
}
}  // namespace

std::string Scenes::GetWorldSceneName(int worldIndex) {
    return WithIndex(WORLD_PREFIX, worldIndex);
}

std::string Scenes::GetLevelSceneName(int worldIndex) {
    return WithIndex(LEVEL_PREFIX, worldIndex);
}

// Start to Shop matches both Start to Shop and Shop to Start.
bool SceneTransition::Matches(const SceneTransition* other) const {
    if (!other)
        return false;
    bool same = sceneFrom_ == other->sceneFrom_ && sceneTo_ == other->sceneTo_;
    bool opposite = sceneTo_ == other->sceneFrom_ && sceneFrom_ == other->sceneTo_;
    return same || opposite;
}

}  // namespace framework
