#pragma once
// A world on the universe map: walked through once the world is clear, chosen by a tap.
#include "game/map/LevelMarkerController.h"
#include "game/map/MapNode.h"

namespace game {

class MapNodeWorld : public MapNode {
  public:
    platform::Template worldMarkerTemplate;
    platform::Ref<platform::GameObject> worldItem;
    platform::Ref<WorldMarkerController> worldMarkerController;

    void InitializeNode(int worldIndex, const platform::Template& levelMarkerTemplate,
                        const platform::Template& worldMarkerTemplate, bool createObjects) override;
    void EnableParticleEffectsGlow(bool enable) override;
    bool IsTraversable() const override;
    bool CanBeTarget() const override { return true; }
    void UpdateNode() override;
};

}  // namespace game
