#pragma once
// The player's figure on a map: walks the shortest path to a tapped node leg by leg with
// move-to tweens, turning to face each leg's end, and reports the node when it arrives. Nodes
// to enter (a level not yet cleared, a gate, a world) are not walked onto: the figure halts
// DISTANCE_TO_DEST_VOXEL in front of them.
#include <functional>
#include <optional>
#include <vector>

#include "game/map/MapNode.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

namespace platform {
class Animator;
}

namespace game {

class DialogHolder;
class MapGraph;
class PlayerPlacement;

class PlayerController : public platform::Component {
  public:
    static constexpr float DISTANCE_TO_DEST_VOXEL = 9.0f;
    static constexpr const char* WALKING = "walking";

    platform::Ref<platform::Animator> animator;
    platform::Template characterTemplate;
    platform::Ref<platform::Transform> transformAnimationContainer;
    platform::Ref<DialogHolder> dialogHolder;
    int speed = 20;

    void InitializePlayer(MapGraph* mapGraph, MapNode* currentNode,
                          const std::optional<PlayerPlacement>& placement);
    void StartMovementToNode(MapNode* dest, std::function<void(MapNode*)> onNodeReached);
    void MoveToNextNode();
    platform::Vector3 CalculateDestination(MapNode* destNode) const;
    // The placement moved beside a node the figure is not to stand in (a cleared level's
    // treasure): DISTANCE_TO_DEST_VOXEL from the node on the side the figure stands (on the
    // node itself: behind where it faces), turned to face the node.
    static PlayerPlacement StandBeside(PlayerPlacement placement, platform::Vector3 node);
    void GlowNode(bool glow, MapNode* node);
    bool IsMoving() const { return currentMovementPath.has_value(); }

    MapNode* CurrentNode() const { return currentNode.Get(); }
    void CurrentNode(MapNode* node) { currentNode = node; }
    MapNode* GlowingNode() const { return glowingNode.Get(); }
    void GlowingNode(MapNode* node) { glowingNode = node; }
    MapNode* CurrentDestNode() const { return currentDestNode.Get(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SetWalking(bool walking);

    platform::Ref<MapGraph> mapGraph;
    platform::Ref<MapNode> currentNode;
    platform::Ref<MapNode> glowingNode;
    std::optional<std::vector<MapNode*>> currentMovementPath;
    platform::Ref<MapNode> currentDestNode;
    std::function<void(MapNode*)> onNodeReached;
};

}  // namespace game
