#pragma once
// A map's paths as a graph the player walks: built from the map object's children (its nodes)
// and an authored list of edges, holding only what progress lets the player reach. It turns
// taps on the screen into walks of the player's figure.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/map/Graph.h"
#include "game/map/MapNode.h"
#include "game/progress/GameImports.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace platform {
class Camera;
}

namespace game {

class PlayerController;

// A path between two nodes, without direction or weight of its own.
struct Edge {
    platform::Ref<MapNode> node0;
    platform::Ref<MapNode> node1;
};

class MapGraph : public platform::Component, public ImportsUser {
  public:
    static constexpr const char* NODE_NAME_START = "Start";
    static constexpr const char* NODE_NAME_FINISH = "Finish";
    static constexpr const char* NODE_NAME_STEP_PREFIX = "Step ";
    static constexpr const char* NODE_NAME_WORLD_PREFIX = "World ";
    static constexpr const char* NODE_NAME_LEVEL_PREFIX = "Level ";

    using NodeReached = std::function<void(MapNode*)>;

    Graph<MapNode*> graph;
    std::vector<Edge> edges;
    platform::Ref<platform::Camera> cam;
    platform::Ref<PlayerController> playerController;
    NodeReached onNodeReached;
    platform::Ref<platform::Component> uiController;  // the scene's UI (a MapUi)

    void InitializeMapGraph(platform::Camera* camera, PlayerController* player,
                            NodeReached onReached, platform::Component* ui);
    void BuildGraph();
    void IterateNodes(const std::function<void(MapNode*)>& callback) const;
    std::vector<MapNode*> GetNeighbours(const MapNode* node) const;
    std::optional<std::vector<MapNode*>> GetPathToNode(MapNode* from, MapNode* to) const;
    MapNode* GetMapNode(int index) const;
    int GetMapNodeIndex(const MapNode* node) const;
    int GetNumberOfMapNodes() const { return graph.GetNumberOfNodes(); }
    MapNode* GetStartNode() const;

    // Start gate first, then levels (worlds) by number, then steps by number, the final gate last.
    static int CompareMapNodes(const std::string& x, const std::string& y);
    static int GetNodeLevelIndex(const std::string& nodeName);
    static int GetNodeStepIndex(const std::string& nodeName);

    // Taps: true when a tap began this frame and was handed on.
    bool CheckMovePlayer();
    void OnScreenClick(platform::Vector2 screenPosition);

  private:
    bool InputBlocked() const;
};

}  // namespace game
