/*
 * Builds the walkable part of a map as a weighted graph and turns taps into walks on it.
 * BuildGraph must run after the edge list is filled and again whenever a node's traversability
 * changes, since path, index and start-node lookups read the stored graph, while GetNeighbours
 * reads the authored edges directly. InitializeMapGraph supplies the camera, player and callback
 * that a tap needs; a tap then goes from CheckMovePlayer through OnScreenClick and a physics ray
 * to the player's StartMovementToNode.
 */
#include "game/map/MapGraph.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "framework/tools/Conversions.h"
#include "game/map/MapNodeGate.h"
#include "game/map/MapUi.h"
#include "game/map/PlayerController.h"
#include "game/progress/RubblexApp.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace game {
namespace {
bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}
std::string Without(const std::string& s, const char* prefix) {
    return StartsWith(s, prefix) ? s.substr(std::char_traits<char>::length(prefix)) : s;
}
// The number in a node's name after its kind's prefix; a name without one counts as 0 and is
// logged, so an authoring slip orders the map oddly but never stops it.
int NameNumber(const std::string& name) {
    std::string rest = Without(
        Without(Without(name, MapGraph::NODE_NAME_STEP_PREFIX), MapGraph::NODE_NAME_WORLD_PREFIX),
        MapGraph::NODE_NAME_LEVEL_PREFIX);
    auto n = framework::Conversions::ParseInt(rest);
    if (!n) {
        platform::Log::Error("map: the node name '" + name + "' has no number");
        return 0;
    }
    return *n;
}
}  // namespace

void MapGraph::InitializeMapGraph(platform::Camera* camera, PlayerController* player,
                                  NodeReached onReached, platform::Component* ui) {
    cam = camera;
    playerController = player;
    onNodeReached = std::move(onReached);
    uiController = ui;
}

void MapGraph::BuildGraph() {
    // Starting from an empty graph lets the build be repeated; the early returns below leave it
    // empty.
    graph = Graph<MapNode*>();
    if (transform()->childCount() == 0)
        return;
    // The first child is the root of the search, so nodes that no chain of traversable nodes links
    // to it stay out of the graph.
    MapNode* first = transform()->GetChild(0)->gameObject()->GetComponent<MapNode>();
    if (!first)
        return;
    // Every node's neighbours, as GetNeighbours gives them (edge-list order), found in one pass.
    std::unordered_map<MapNode*, std::vector<MapNode*>> neighbours;
    for (const Edge& edge : edges) {
        MapNode* a = edge.node0.Get();
        MapNode* b = edge.node1.Get();
        if (!a || !b)
            continue;
        neighbours[a].push_back(b);
        // An edge from a node to itself is listed once, as in GetNeighbours.
        if (b != a)
            neighbours[b].push_back(a);
    }
    std::deque<MapNode*> queue{first};
    std::vector<MapNode*> visited;
    std::vector<Triplet<MapNode*, MapNode*, float>> triplets;
    while (!queue.empty()) {
        MapNode* node = queue.front();
        queue.pop_front();
        // A node can be queued by several neighbours before its turn comes; testing here expands
        // it once and ends the search on cyclic maps.
        if (std::find(visited.begin(), visited.end(), node) != visited.end())
            continue;
        visited.push_back(node);
        // A node that is not traversable still joins the graph, but the search does not go on
        // through it. With A open, B closed and C behind B, the graph holds A and B, and C only if
        // another route reaches it.
        if (!node->IsTraversable())
            continue;
        platform::Vector3 p = node->transform()->position();
        for (MapNode* nb : neighbours[node]) {
            float d = platform::Vector3::Distance(p, nb->transform()->position());
            // The weight is the straight distance between the nodes. When both ends are
            // traversable the pair is added twice, which merely sets the same weights again.
            triplets.emplace_back(node, nb, d);
            triplets.emplace_back(nb, node, d);
            queue.push_back(nb);
        }
    }
    // The names are read once; the order is CompareMapNodes's.
    std::vector<std::pair<std::string, MapNode*>> named;
    named.reserve(visited.size());
    for (MapNode* n : visited)
        named.emplace_back(n->ToString(), n);
    // Sorting fixes the node indices, which GetMapNode exposes and ShortestPath uses to break
    // ties; stability keeps equal names in search order.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
        return CompareMapNodes(a.first, b.first) < 0;
    });
    for (size_t i = 0; i < named.size(); ++i)
        visited[i] = named[i].second;
    // Nodes go in before edges because AddEdge ignores an edge whose ends are not in the graph
    // yet.
    graph.AddNodes(visited);
    graph.AddEdges(triplets);
}

void MapGraph::IterateNodes(const std::function<void(MapNode*)>& callback) const {
    for (MapNode* node : graph.GetNodes())
        callback(node);
}

std::vector<MapNode*> MapGraph::GetNeighbours(const MapNode* node) const {
    std::vector<MapNode*> out;
    for (const Edge& edge : edges) {
        MapNode* a = edge.node0.Get();
        MapNode* b = edge.node1.Get();
        if (!a || !b)
            continue;
        if (a == node)
            out.push_back(b);
        else if (b == node)
            out.push_back(a);
    }
    return out;
}

std::optional<std::vector<MapNode*>> MapGraph::GetPathToNode(MapNode* from, MapNode* to) const {
    return graph.ShortestPath(from, to);
}

MapNode* MapGraph::GetMapNode(int index) const {
    if (index < 0 || index >= graph.GetNumberOfNodes())
        return nullptr;
    return graph.GetNode(index);
}

int MapGraph::GetMapNodeIndex(const MapNode* node) const {
    return graph.GetNodeIndex(const_cast<MapNode*>(node));
}

// Falls back to the first node in sorted order when no gate is marked as start, and to nullptr
// when the graph is empty.
MapNode* MapGraph::GetStartNode() const {
    for (MapNode* node : graph.GetNodes()) {
        if (auto* gate = dynamic_cast<MapNodeGate*>(node); gate && gate->isStart)
            return gate;
    }
    return GetMapNode(0);
}

int MapGraph::CompareMapNodes(const std::string& x, const std::string& y) {
    // The two gate names are settled first because they carry no number and NameNumber would log
    // them.
    if (x == NODE_NAME_START || y == NODE_NAME_FINISH)
        return x == y ? 0 : -1;
    if (y == NODE_NAME_START || x == NODE_NAME_FINISH)
        return 1;
    bool xStep = StartsWith(x, NODE_NAME_STEP_PREFIX);
    bool yStep = StartsWith(y, NODE_NAME_STEP_PREFIX);
    if (yStep && !xStep)
        return -1;
    if (xStep && !yStep)
        return 1;
    // Numbers are compared by value: "Level 2" against "Level 10" gives -8, so 2 comes first,
    // where a text comparison would put 10 first.
    return NameNumber(x) - NameNumber(y);
}

// Unlike NameNumber, a name that does not parse gives 0 without a log entry.
int MapGraph::GetNodeLevelIndex(const std::string& nodeName) {
    return framework::Conversions::ParseInt(Without(nodeName, NODE_NAME_LEVEL_PREFIX)).value_or(0);
}

int MapGraph::GetNodeStepIndex(const std::string& nodeName) {
    return framework::Conversions::ParseInt(Without(nodeName, NODE_NAME_STEP_PREFIX)).value_or(0);
}

bool MapGraph::InputBlocked() const {
    auto* ui = dynamic_cast<MapUi*>(uiController.Get());
    if (ui && (ui->IsShowingPopUp() || ui->IsShowingTutorial()))
        return true;
    return Imports().app.IsFading();
}

bool MapGraph::CheckMovePlayer() {
    if (InputBlocked() || platform::Input::touchCount() != 1)
        return false;
    platform::Touch touch = platform::Input::GetTouch(0);
    // Reacting only to the first phase gives one request per touch, however long the finger stays
    // down.
    if (touch.phase != platform::TouchPhase::Began)
        return false;
    OnScreenClick(touch.position);
    // True even when the tap hit no node.
    return true;
}

void MapGraph::OnScreenClick(platform::Vector2 screenPosition) {
    if (InputBlocked())
        return;
    platform::Camera* camera = cam.Get();
    PlayerController* player = playerController.Get();
    if (!camera || !player)
        return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit))
        return;
    platform::Collider* collider = hit.collider.Get();
    // The node is looked up on the parent of the object that was hit, so a node's collider has to
    // sit on a direct child of it.
    platform::Transform* parent = collider ? collider->transform()->parent() : nullptr;
    MapNode* node = parent ? parent->gameObject()->GetComponent<MapNode>() : nullptr;
    if (node && node->CanBeTarget())
        player->StartMovementToNode(node, onNodeReached);
}

}  // namespace game
