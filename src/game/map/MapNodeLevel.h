#pragma once
// A level on a world map: its stone marker until the level is cleared, its treasure afterwards.
// The treasure and the decoys are the level's solutions.
#include <optional>
#include <vector>

#include "game/map/LevelMarkerController.h"
#include "game/map/MapNode.h"
#include "platform/math/Vector3.h"

namespace game {

enum class TreasureOrientation : int { SOUTH = 0, WEST = 90, NORTH = 180, EAST = 270 };

class MapNodeLevel : public MapNode {
  public:
    static constexpr const char* LEVEL_PREFIX = "Level ";

    platform::Template treasureTemplate;
    std::vector<platform::Template> fakeTreasureTemplates;
    platform::Vector3 treasureOffset;
    TreasureOrientation treasureOrientation = TreasureOrientation::SOUTH;
    platform::Ref<platform::GameObject> levelItem;
    platform::Template levelMarkerTemplate;
    bool hasKey = false;
    platform::Ref<LevelMarkerController> levelMarkerController;
    std::optional<bool> introClear;

    void InitializeNode(int worldIndex, const platform::Template& levelMarkerTemplate,
                        const platform::Template& worldMarkerTemplate, bool createObjects) override;
    void EnableParticleEffectsGlow(bool enable) override;
    bool IsTraversable() const override { return IsClear(); }
    bool CanBeTarget() const override { return true; }
    void UpdateNode() override;

    // The number in the node's name; -1 (and a log line) when the name holds none.
    int GetLevelIndex() const;
    // From the store, each time.
    bool IsClear() const;
    void SetIntroClear(bool clear) { introClear = clear; }
    void EnableParticleEffectsSelect(bool show);
};

}  // namespace game
