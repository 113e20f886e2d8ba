#pragma once
// A gate of a world map: the start gate where the player comes in from the universe, or the
// final gate that opens with all of the world's keys. The gate's model carries its effect
// (a child object named "Effect"), which burns while the gate can be passed.
#include "game/map/MapNode.h"
#include "platform/math/Vector3.h"

namespace game {

class MapNodeGate : public MapNode {
  public:
    static constexpr const char* EFFECT_NAME = "Effect";

    platform::Vector3 gateOffset;
    platform::Template gateTemplate;
    bool isStart = false;
    platform::Ref<platform::GameObject> gateItem;

    void InitializeNode(int worldIndex, const platform::Template& levelMarkerTemplate,
                        const platform::Template& worldMarkerTemplate, bool createObjects) override;
    // The first world's start gate leads nowhere.
    bool CanBeTarget() const override { return !IsFirstGateInGame(); }
    bool IsFirstGateInGame() const;
    // The gate's effect shows (a start gate other than the first world's, or any gate once the
    // world's keys are all held).
    bool ShowsEffect() const;
};

}  // namespace game
