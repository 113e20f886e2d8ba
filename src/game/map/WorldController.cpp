/*
 * Finds a world map's gates by the order of its children and, for the intro, rebuilds every node's
 * model with all levels shown as treasure or as stone.
 */
#include "game/map/WorldController.h"

#include "game/map/MapNodeLevel.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Operations.h"

namespace game {

platform::Transform* WorldController::GetGateTransform(bool start) const {
    MapGraph* map = mapGraph.Get();
    if (!map || map->transform()->childCount() == 0)
        return nullptr;
    platform::Transform* t = map->transform();
    // On a map with a single child both gates are that child.
    return t->GetChild(start ? 0 : t->childCount() - 1);
}

void WorldController::SwitchAllTreasuresInIntro(const platform::Template& levelMarkerTemplate,
                                                bool showTreasures) {
    // Set before the nodes are rebuilt, because the gates read the current world to choose their
    // effect.
    Imports().flow.CurrentWorldIndex(0);
    MapGraph* map = mapGraph.Get();
    if (!map)
        return;
    platform::Transform* t = map->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        // The override has to be in place before InitializeNode below, whose UpdateNode reads it
        // to choose the model.
        if (auto* level = t->GetChild(i)->gameObject()->GetComponent<MapNodeLevel>())
            level->SetIntroClear(showTreasures);
    }
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* node = t->GetChild(i)->gameObject()->GetComponent<MapNode>())
            node->InitializeNode(0, levelMarkerTemplate, {}, true);
    }
}

void CityTrainController::Awake() {
    platform::Operations::Register(*this, "OnAnimationStart", [this] { OnAnimationStart(); });
}

void CityTrainController::OnAnimationStart() {
    RubblexAudioManager::PlayAmbientSoundCityTrain();
}

}  // namespace game
