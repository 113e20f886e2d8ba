/*
 * Swaps a level's model between marker and treasure and answers whether the level is clear.
 * InitializeNode keeps the world and the marker template and, when asked, runs UpdateNode, which
 * replaces the old model with a new one. It has to come first, since IsClear asks the store with
 * that world and the number taken from the node's name.
 */
#include "game/map/MapNodeLevel.h"

#include "framework/tools/Conversions.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"

namespace game {

void MapNodeLevel::InitializeNode(int world, const platform::Template& levelMarker,
                                  const platform::Template&, bool createObjects) {
    worldIndex = world;
    levelMarkerTemplate = levelMarker;
    if (createObjects)
        UpdateNode();
}

void MapNodeLevel::UpdateNode() {
    if (platform::GameObject* item = levelItem.Get())
        platform::DestroyImmediate(item);
    levelItem = nullptr;
    levelMarkerController = nullptr;
    // The intro's override decides the model only; IsTraversable still goes by the store.
    bool clear = introClear ? *introClear : IsClear();
    if (clear) {
        if (!treasureTemplate)
            return;
        platform::GameObject* treasure = platform::Instantiate(treasureTemplate, transform());
        platform::Transform* t = treasure->transform();
        // Shifted before the turn below, so the orientation does not swing the offset round.
        t->localPosition(t->localPosition() + t->localRotation() * treasureOffset);
        t->Rotate({0, static_cast<float>(treasureOrientation), 0}, true);
        // Taps reach the node through a collider on its model.
        if (!treasure->GetComponent<platform::Collider>()) {
            auto* box = treasure->AddComponent<platform::BoxCollider>();
            // With these numbers the box reaches from 0 to 10 in height and from -5 to 5 sideways,
            // in the treasure's own space.
            box->center({0, 5, 0});
            box->size({10, 10, 10});
        }
        levelItem = treasure;
        return;
    }
    if (!levelMarkerTemplate)
        return;
    platform::GameObject* marker = platform::Instantiate(levelMarkerTemplate, transform());
    levelItem = marker;
    levelMarkerController = marker->GetComponent<LevelMarkerController>();
}

void MapNodeLevel::EnableParticleEffectsGlow(bool enable) {
    if (LevelMarkerController* marker = levelMarkerController.Get())
        marker->EnableGlow(enable);
}

void MapNodeLevel::EnableParticleEffectsSelect(bool show) {
    if (LevelMarkerController* marker = levelMarkerController.Get())
        marker->EnableSelect(show);
}

int MapNodeLevel::GetLevelIndex() const {
    const std::string& name = gameObject()->name();
    // "Level " takes up six characters, so "Level 12" gives 12; a name of six characters or fewer
    // has no number to read.
    auto index = name.size() > 6 ? framework::Conversions::ParseInt(name.substr(6)) : std::nullopt;
    if (!index) {
        platform::Log::Error("map: the level node '" + name + "' has no level number");
        return -1;
    }
    return *index;
}

bool MapNodeLevel::IsClear() const {
    return Imports().progress.IsLevelClear(worldIndex, GetLevelIndex());
}

}  // namespace game
