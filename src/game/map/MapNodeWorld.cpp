/*
 * Shows a world's marker on the universe map and lets the player pass once the store counts that
 * world as clear; InitializeNode keeps the world and the template that IsTraversable and
 * UpdateNode go by.
 */
#include "game/map/MapNodeWorld.h"

#include "game/progress/RubblexApp.h"
#include "platform/core/GameObject.h"

namespace game {

void MapNodeWorld::InitializeNode(int world, const platform::Template&,
                                  const platform::Template& worldMarker, bool createObjects) {
    worldIndex = world;
    worldMarkerTemplate = worldMarker;
    if (createObjects)
        UpdateNode();
}

void MapNodeWorld::UpdateNode() {
    if (platform::GameObject* item = worldItem.Get())
        platform::DestroyImmediate(item);
    // Both references are dropped before the template is checked, so a node without a template
    // ends up with no marker and its glow calls do nothing.
    worldItem = nullptr;
    worldMarkerController = nullptr;
    if (!worldMarkerTemplate)
        return;
    platform::GameObject* marker = platform::Instantiate(worldMarkerTemplate, transform());
    worldItem = marker;
    worldMarkerController = marker->GetComponent<WorldMarkerController>();
}

void MapNodeWorld::EnableParticleEffectsGlow(bool enable) {
    if (WorldMarkerController* marker = worldMarkerController.Get())
        marker->EnableGlow(enable);
}

bool MapNodeWorld::IsTraversable() const {
    // What the world's catalogue entry answers, read from the store.
    return Imports().progress.IsWorldClear(worldIndex);
}

}  // namespace game
