/*
 * Keeps camera pointers sorted by creation order as they are added, so readers need no sorting of
 * their own; it does not own the cameras.
 */
#include "platform/camera/CameraRegistry.h"

#include <algorithm>

#include "platform/camera/Camera.h"

namespace platform {

void CameraRegistry::Add(Camera* camera) {
    auto at = std::upper_bound(
        cameras_.begin(), cameras_.end(), camera,
        [](const Camera* a, const Camera* b) { return a->creationOrder() < b->creationOrder(); });
    cameras_.insert(at, camera);
}

void CameraRegistry::Remove(Camera* camera) {
    std::erase(cameras_, camera);
}

}  // namespace platform
