// The map graph of a small world map and of a universe map: what progress lets the player reach,
// the order of the graph's nodes, what a tap may choose, and taps that must do nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/map/MapGraph.h"
#include "game/map/MapNodeGate.h"
#include "game/map/MapNodeLevel.h"
#include "game/map/MapNodeWorld.h"
#include "game/map/PlayerController.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"

using namespace game;
using platform::GameObject;
using platform::Vector3;

namespace {

// Nodes are looked up by name in `nodes` and hang under the object of the current `map`, so a map
// has to be made with NewMap or Chain before Node or Join is called.
class MapGraphTest : public testsupport::EngineTest {
  protected:
    // What the map's scene would hand its nodes (a catalogue made before stays).
    const GameImports& Imports() {
        // The app is made on the first call and kept for the rest of the test, so a test that
        // wants worlds of its own must create its WorldInfoList before anything here asks for the
        // imports.
        if (!app)
            app = testsupport::CreateGameApp(testsupport::TwoWorlds());
        return app->Imports();
    }
    MapGraph* NewMap(const char* name) {
        auto* graph = GameObject::Create(name)->AddComponent<MapGraph>();
        graph->BindImports(Imports());
        return graph;
    }
    template <class T>
    T* Node(const std::string& name, Vector3 at) {
        // The object is placed before the component is added and given its imports. Using a name
        // again replaces the entry in `nodes`, so after a rebuild the name leads to the newest
        // node.
        GameObject* go = GameObject::Create(name, map->transform());
        go->transform()->position(at);
        auto* node = go->AddComponent<T>();
        node->BindImports(Imports());
        nodes[name] = node;
        return node;
    }
    void Join(const std::string& a, const std::string& b) {
        // An unknown name would not fail here: `nodes[...]` inserts a null pointer and the edge
        // would get a null end. Both nodes must therefore exist first.
        map->edges.push_back({nodes[a], nodes[b]});
    }
    // Start – Level 0 – Step 0 – Level 1 – Finish, in the authored child order.
    void Chain() {
        // A fresh map replaces the previous one in `map`, and the five names below are pointed at
        // its nodes. BuildGraph is left to the test, which may set progress first.
        map = NewMap("Map");
        Node<MapNodeGate>("Start", {0, 0, 0})->isStart = true;
        Node<MapNodeLevel>("Level 0", {30, 0, 0});
        Node<MapNodeLevel>("Level 1", {90, 0, 0});
        Node<MapNodeStep>("Step 0", {60, 0, 20});
        Node<MapNodeGate>("Finish", {120, 0, 0});
        Join("Start", "Level 0");
        Join("Level 0", "Step 0");
        Join("Step 0", "Level 1");
        Join("Level 1", "Finish");
    }
    // Lists what the graph holds, in its own order, and not all children of the map: with no
    // progress, Chain's five nodes give just two names.
    std::vector<std::string> GraphNames() const {
        std::vector<std::string> out;
        map->IterateNodes([&](MapNode* n) { out.push_back(n->ToString()); });
        return out;
    }
    RubblexApp* app = nullptr;
    MapGraph* map = nullptr;
    // Entries of a destroyed map stay until their name is made again or the table is cleared, so
    // they must not be used in between.
    std::map<std::string, MapNode*> nodes;
};

}  // namespace

TEST_F(MapGraphTest, ProgressOpensTheMapOneLevelAtATime) {
    // `clear` holds level indices of world 0; `graph` holds the expected names in graph order,
    // which is not the walking order.
    struct Row {
        const char* name;
        std::vector<int> clear;
        std::vector<std::string> graph;
    };
    // Clearing level 0 opens the step behind it and the level that step leads to, but not what
    // lies past Level 1. Finish appears once level 1 is clear too.
    const Row rows[] = {
        {"fresh", {}, {"Start", "Level 0"}},
        {"level 0 clear", {0}, {"Start", "Level 0", "Level 1", "Step 0"}},
        {"both clear", {0, 1}, {"Start", "Level 0", "Level 1", "Step 0", "Finish"}},
        // A cleared level behind an uncleared one stays out of reach.
        {"only level 1 clear", {1}, {"Start", "Level 0"}},
    };
    for (const Row& row : rows) {
        // Without this, level 0 cleared by the second and third rows would still be clear in the
        // last row, and Level 1 would be reached there.
        platform::Prefs::DeleteAll();
        for (int level : row.clear)
            ProgressStore().SetLevelClear(0, level, true);
        Chain();
        map->BuildGraph();
        EXPECT_EQ(GraphNames(), row.graph) << row.name;
        // Every edge used is there both ways, weighted by distance.
        if (map->GetNumberOfMapNodes() >= 2) {
            // Start stands at x 0 and Level 0 at x 30, hence the weight 30. Both nodes are in the
            // graph in all four rows, so the lookup is valid for each.
            EXPECT_FLOAT_EQ(map->graph.GetEdgeWeight(nodes["Start"], nodes["Level 0"]), 30.0f)
                << row.name;
        }
        // The old map goes at once, so that the next row's Chain does not build beside a second
        // object called "Map".
        platform::DestroyImmediate(map->gameObject());
    }
}

TEST_F(MapGraphTest, PathsOnlyLeadToNodesInTheGraph) {
    Chain();
    map->BuildGraph();
    // With no level cleared the graph ends at Level 0. Level 1 is joined by authored edges, yet
    // there is no path to it.
    EXPECT_FALSE(map->GetPathToNode(nodes["Start"], nodes["Level 1"]));
    auto path = map->GetPathToNode(nodes["Start"], nodes["Level 0"]);
    ASSERT_TRUE(path);
    // A path counts both of its ends, so one edge makes two nodes.
    EXPECT_EQ(path->size(), 2u);

    platform::Prefs::DeleteAll();
    ProgressStore().SetLevelClear(0, 0, true);
    ProgressStore().SetLevelClear(0, 1, true);
    // The same map is built a second time, so the rebuild has to take in the nodes that the new
    // progress opened.
    map->BuildGraph();
    path = map->GetPathToNode(nodes["Start"], nodes["Finish"]);
    ASSERT_TRUE(path);
    std::vector<std::string> names;
    for (MapNode* n : *path)
        names.push_back(n->ToString());
    // A path comes in walking order, with Step 0 between the two levels, whereas the graph's own
    // list puts Level 1 before the step.
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Level 0", "Step 0", "Level 1", "Finish"}));
    EXPECT_EQ(map->GetStartNode(), nodes["Start"]);
}

TEST_F(MapGraphTest, TargetsByKindAndWorld) {
    // BuildGraph is not called in this test: whether a node may be a target is answered without
    // the graph.
    Chain();
    struct Row {
        const char* node;
        int world;
        bool target;
    };
    // The start gate is the one node listed under two worlds: it is refused in world 0 and
    // accepted in world 1. A step is refused as a target.
    const Row rows[] = {
        {"Start", 0, false},  {"Start", 1, true},   {"Finish", 0, true},
        {"Level 0", 0, true}, {"Step 0", 0, false},
    };
    for (const Row& row : rows) {
        app->Flow().CurrentWorldIndex(row.world);
        EXPECT_EQ(nodes[row.node]->CanBeTarget(), row.target)
            << row.node << " in world " << row.world;
    }
}

TEST_F(MapGraphTest, NodeOrderAndNumbersInNames) {
    struct Order {
        const char* x;
        const char* y;
        int sign;
    };
    // Kind decides before number, so Level 28 precedes Step 0. Within a kind the numbers compare
    // as numbers: plain text order would put "Level 10" before "Level 9".
    const Order orders[] = {
        {"Start", "Level 0", -1},    {"Level 3", "Start", 1},    {"Finish", "Step 9", 1},
        {"Level 9", "Level 10", -1}, {"Level 28", "Step 0", -1}, {"Step 2", "Step 11", -1},
        {"World 1", "World 0", 1},   {"Step 0", "Finish", -1},
    };
    for (const Order& o : orders) {
        int c = MapGraph::CompareMapNodes(o.x, o.y);
        // Just the sign of the comparison matters. The expression reduces a result such as -7 to 0
        // - 1 = -1.
        EXPECT_EQ((c > 0) - (c < 0), o.sign) << o.x << " vs " << o.y;
    }
    EXPECT_EQ(MapGraph::GetNodeLevelIndex("Level 7"), 7);
    // A name without a number gives 0, the same as "Level 0", so the index alone does not tell the
    // two apart.
    EXPECT_EQ(MapGraph::GetNodeLevelIndex("Start"), 0);
    EXPECT_EQ(MapGraph::GetNodeStepIndex("Step 12"), 12);
}

TEST_F(MapGraphTest, AUniverseWhoseFirstWorldIsNotClearHoldsItAlone) {
    // Three worlds are needed for "World 2", and they must be in place before build() asks for the
    // imports, which would otherwise bring in the two-world catalogue.
    WorldInfoList::Create({{"Medieval", 3, 29, 28, -60.0f, "WorldNameMedieval"},
                           {"Western", 4, 29, 28, -60.0f, "WorldNameWestern"},
                           {"Jungle", 4, 29, 28, -60.0f, "WorldNameJungle"}});
    auto build = [&] {
        // Drops the pointers into the map destroyed before the second build.
        nodes.clear();
        map = NewMap("UniverseMap");
        int world = 0;
        for (const char* name : {"World 0", "Step 0", "World 1", "Step 1", "World 2"}) {
            // `rfind("World", 0) == 0` tests for the prefix. The cast gives both branches of the
            // conditional the common type MapNode*.
            MapNode* n =
                std::string(name).rfind("World", 0) == 0
                    ? static_cast<MapNode*>(Node<MapNodeWorld>(name, {world * 40.0f, 0, 0}))
                    : Node<MapNodeStep>(name, {world * 40.0f - 20, 0, 5});
            // `world` goes up after a world node, so a step gets the index of the world it leads
            // to: Step 0 is initialised with 1 and stands at 40 - 20 = 20, halfway between World 0
            // and World 1.
            n->InitializeNode(world, {}, {}, false);
            world += std::string(name).rfind("World", 0) == 0;
        }
        Join("World 0", "Step 0");
        Join("Step 0", "World 1");
        Join("World 1", "Step 1");
        Join("Step 1", "World 2");
        map->BuildGraph();
    };
    build();
    EXPECT_EQ(GraphNames(), std::vector<std::string>{"World 0"});
    ProgressStore().SetWorldClear(0, true);
    platform::DestroyImmediate(map->gameObject());
    build();
    // Step 0 was created before World 1 but follows it here, because the graph orders worlds ahead
    // of steps. World 2 stays out, as World 1 is not clear.
    EXPECT_EQ(GraphNames(), (std::vector<std::string>{"World 0", "World 1", "Step 0"}));
    EXPECT_EQ(map->GetMapNode(1), nodes["World 1"]);  // graph node k is world k
}
