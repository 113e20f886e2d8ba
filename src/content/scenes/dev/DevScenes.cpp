#include "content/scenes/dev/DevScenes.h"

#include "platform/core/Scene.h"

namespace content {

void RegisterDevScenes() {
    platform::SceneManager::RegisterScene("DevCubes", &BuildDevCubes);
}

namespace {
// The program links content whole, so this runs at start-up.
struct Registration {
    Registration() { RegisterDevScenes(); }
} registration;
}  // namespace

}  // namespace content
