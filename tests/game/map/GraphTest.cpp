/*
 * Pins the behaviour of a directed, weighted graph whose nodes are numbered in the order they are
 * added. Items can be addressed by value or by index, and the two forms treat unknown nodes
 * differently. Negative weights stand for missing edges, while zero is a real edge. The
 * shortest-path table fixes how ties are settled, because the chosen route depends on node order
 * and not just on total length. The remaining tests cover path text and the small value holders
 * used for edges.
 */
#include "game/map/Graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/map/TestGraph.h"
#include "game/map/Triplet.h"
#include "game/progress/Pair.h"

namespace {

using game::Graph;
using game::Pair;
using game::Triplet;
using Path = std::optional<std::vector<std::string>>;
using Edge = Triplet<std::string, std::string, float>;

// Indices follow the order of the list, which the tests below use when they pass numbers instead
// of names.
Graph<std::string> WithNodes(const std::vector<std::string>& nodes) {
    Graph<std::string> g;
    g.AddNodes(nodes);
    return g;
}

TEST(GraphTest, NodesAreAddedOnceAndKeepTheirIndex) {
    Graph<std::string> g;
    EXPECT_EQ(g.GetNumberOfNodes(), 0);
    EXPECT_EQ(g.AddNode("A"), 1);
    EXPECT_EQ(g.AddNode("A"), 0);
    EXPECT_EQ(g.GetNumberOfNodes(), 1);
    // The result counts nodes really added: A is already present and the second B repeats the
    // first, so four names give 2. Skipped names use up no index, which leaves C at 2.
    EXPECT_EQ(g.AddNodes({"B", "A", "C", "B"}), 2);
    EXPECT_EQ(g.GetNodes(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(g.GetNode(2), "C");
    EXPECT_EQ(g.GetNodeIndex("B"), 1);
    EXPECT_EQ(g.GetNodeIndex("X"), -1);
    EXPECT_TRUE(g.IsInGraph("C"));
    EXPECT_FALSE(g.IsInGraph("X"));
}

TEST(GraphTest, NewNodesHaveNoEdges) {
    auto g = WithNodes({"A", "B", "C"});
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_FALSE(g.HasEdge(i, j)) << i << "->" << j;
        EXPECT_TRUE(g.GetNeighbours(i).empty());
    }
    // A known pair without an edge reports -1. A node has no edge to itself either unless one is
    // added.
    EXPECT_EQ(g.GetEdgeWeight("A", "B"), -1.0f);
    EXPECT_EQ(g.GetEdgeWeight("A", "A"), -1.0f);
    EXPECT_EQ(g.ShortestPath("A", "C"), std::nullopt);
}

// Edges are added at sizes two and three, and the graph grows after each batch. A weight table
// that is enlarged without keeping rows and columns aligned would move or lose some of these
// values; the self edge and both directions of A-B make such a shift visible.
TEST(GraphTest, GrowingKeepsEveryEarlierWeightInPlace) {
    Graph<std::string> g;
    g.AddNodes({"A", "B"});
    g.AddEdge("A", "B", 1.5f);
    g.AddEdge("B", "A", 2.5f);
    g.AddEdge("B", "B", 0.5f);
    g.AddNode("C");
    g.AddEdge("C", "A", 3.5f);
    g.AddNode("D");
    EXPECT_EQ(g.GetEdgeWeight("A", "B"), 1.5f);
    EXPECT_EQ(g.GetEdgeWeight("B", "A"), 2.5f);
    EXPECT_EQ(g.GetEdgeWeight("B", "B"), 0.5f);
    EXPECT_EQ(g.GetEdgeWeight("C", "A"), 3.5f);
    EXPECT_EQ(g.GetEdgeWeight("A", "C"), -1.0f);
    for (const char* n : {"A", "B", "C", "D"}) {
        EXPECT_FALSE(g.HasEdge("D", n));
        EXPECT_FALSE(g.HasEdge(n, "D"));
    }
}

TEST(GraphTest, EdgesAreSetOverwrittenAndRemoved) {
    auto g = WithNodes({"A", "B", "C"});
    // The result is the number of edges written. An unknown end gives 0, and the node is not
    // created on the way.
    EXPECT_EQ(g.AddEdge("A", "X", 1), 0);
    EXPECT_EQ(g.AddEdge("X", "A", 1), 0);
    EXPECT_TRUE(g.GetNeighbours(0).empty());
    EXPECT_EQ(g.GetEdgeWeight("A", "X"), -1.0f);
    EXPECT_FALSE(g.HasEdge("A", "X"));

    EXPECT_EQ(g.AddEdge("A", "B", 4), 1);
    EXPECT_TRUE(g.HasEdge("A", "B"));
    EXPECT_FALSE(g.HasEdge("B", "A"));
    // Writing a negative weight still counts as one write, although it takes the edge away.
    EXPECT_EQ(g.AddEdge("A", "B", -1), 1);
    EXPECT_FALSE(g.HasEdge("A", "B"));
    EXPECT_EQ(g.AddEdge("A", "B", 0), 1);  // weight 0 is an edge
    EXPECT_TRUE(g.HasEdge("A", "B"));
    EXPECT_EQ(g.GetEdgeWeight("A", "B"), 0.0f);
    EXPECT_EQ(g.AddEdge("A", "B", -3), 1);  // any negative weight removes it
    EXPECT_FALSE(g.HasEdge(0, 1));
    // The stored negative number comes back as it was written, not as -1. Whether an edge exists
    // therefore has to be asked through HasEdge or by the sign, never by comparing with -1.
    EXPECT_EQ(g.GetEdgeWeight("A", "B"), -3.0f);

    EXPECT_EQ(g.AddDoubleEdge("A", "B", 5), 2);
    EXPECT_TRUE(g.HasEdge("A", "B"));
    EXPECT_TRUE(g.HasEdge("B", "A"));
    // With one end unknown, neither direction is written.
    EXPECT_EQ(g.AddDoubleEdge("A", "X", 5), 0);
    EXPECT_EQ(g.AddEdge(Edge("C", "A", 2)), 1);
    // The edge to X is skipped without stopping the rest, so two of three are counted. C then has
    // A from the line above and B from this list.
    EXPECT_EQ(g.AddEdges({Edge("C", "B", 1), Edge("C", "X", 1), Edge("B", "C", 7)}), 2);
    EXPECT_EQ(g.GetNeighbours(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(g.GetEdgeWeight("B", "C"), 7.0f);
}

TEST(GraphTest, NeighboursInIndexOrder) {
    auto g = WithNodes({"A", "B", "C", "D"});
    g.AddEdge("B", "D", 1);
    g.AddEdge("B", "A", 1);
    g.AddEdge("B", "B", 1);
    g.AddEdge("C", "B", 1);
    // The index form includes the node's own index when it has a self edge, unlike the item form
    // below. Order comes from the indices, not from the order of the AddEdge calls, where D came
    // before A.
    EXPECT_EQ(g.GetNeighbours(1), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(g.GetItemNeighbours("B"), (std::vector<std::string>{"A", "D"}));  // itself left out
    EXPECT_TRUE(g.GetItemNeighbours("A").empty());
    EXPECT_TRUE(g.GetItemNeighbours("X").empty());
}

// Index calls throw for a bad index, even on an empty graph. Calls by item treat an unknown item
// as an ordinary answer: false, or no path.
TEST(GraphTest, IndexOperationsRefuseIndicesOutsideTheGraph) {
    Graph<std::string> empty;
    EXPECT_THROW(empty.HasEdge(0, 0), std::out_of_range);
    EXPECT_THROW(empty.GetNode(0), std::out_of_range);
    EXPECT_FALSE(empty.HasEdge("A", "B"));
    EXPECT_EQ(empty.ShortestPath("A", "B"), std::nullopt);
    auto g = WithNodes({"A", "B"});
    EXPECT_THROW(g.GetNode(2), std::out_of_range);
    EXPECT_THROW(g.GetNode(-1), std::out_of_range);
    EXPECT_THROW(g.HasEdge(0, 2), std::out_of_range);
    EXPECT_THROW(g.GetNeighbours(-1), std::out_of_range);
}

// Every shortest-path rule the walks rely on: nodes are added in the order given, then the
// directed edges; the case names what it pins.
TEST(GraphTest, ShortestPathCases) {
    struct Case {
        const char* name;
        std::vector<std::string> nodes;
        std::vector<Edge> edges;
        std::string from, to;
        // No path is nullopt and not an empty list, so the two cannot be confused. A found path
        // includes both its start and its target.
        Path expected;
    };
    const std::vector<std::string> abc = {"A", "B", "C"};
    // A distance is replaced only by a strictly smaller one. In the equal-lengths row, A first
    // gives C the distance 2; going through B costs 1 + 1 = 2, which is no improvement, so the
    // direct edge stays. Nodes at equal distance are settled by lowest index: with B before C, B
    // gives D its distance 2 first and C cannot beat it. Swapping B and C in the node list swaps
    // the route, although the edges are the same.
    const Case cases[] = {
        {"cheaper through B",
         abc,
         {{"A", "B", 1}, {"B", "C", 1}, {"A", "C", 3}},
         "A",
         "C",
         Path({"A", "B", "C"})},
        {"equal lengths: C keeps the distance A gave it first",
         abc,
         {{"A", "B", 1}, {"B", "C", 1}, {"A", "C", 2}},
         "A",
         "C",
         Path({"A", "C"})},
        {"a later node improves a distance",
         abc,
         {{"A", "B", 5}, {"A", "C", 1}, {"C", "B", 1}},
         "A",
         "B",
         Path({"A", "C", "B"})},
        {"equal distances settle in index order",
         {"A", "B", "C", "D"},
         {{"A", "C", 1}, {"A", "B", 1}, {"C", "D", 1}, {"B", "D", 1}},
         "A",
         "D",
         Path({"A", "B", "D"})},
        {"the same map with C added before B",
         {"A", "C", "B", "D"},
         {{"A", "C", 1}, {"A", "B", 1}, {"C", "D", 1}, {"B", "D", 1}},
         "A",
         "D",
         Path({"A", "C", "D"})},
        {"zero weights are edges and tie too",
         abc,
         {{"A", "B", 0}, {"B", "C", 0}, {"A", "C", 0}},
         "A",
         "C",
         Path({"A", "C"})},
        {"double edge walks back",
         {"A", "B"},
         {{"A", "B", 5}, {"B", "A", 5}},
         "B",
         "A",
         Path({"B", "A"})},
        {"edges have a direction", {"A", "B"}, {{"A", "B", 1}}, "B", "A", std::nullopt},
        {"a node to itself has no path",
         abc,
         {{"A", "B", 1}, {"B", "A", 1}, {"A", "A", 0}},
         "A",
         "A",
         std::nullopt},
        {"unreachable target", abc, {{"A", "B", 1}, {"C", "B", 1}}, "A", "C", std::nullopt},
        {"an unreached node settled first improves nothing",
         {"A", "X", "C"},
         {{"X", "C", 1}},
         "A",
         "C",
         std::nullopt},
        {"absent start", abc, {{"A", "B", 1}}, "X", "B", std::nullopt},
        {"absent target", abc, {{"A", "B", 1}}, "A", "X", std::nullopt},
        {"removed edge is no way",
         abc,
         {{"A", "B", 1}, {"B", "C", 1}, {"B", "C", -1}},
         "A",
         "C",
         std::nullopt},
        {"longer path over a missing shortcut",
         {"S", "M1", "M2", "M3", "T"},
         {{"S", "M1", 1}, {"M1", "M2", 1}, {"M2", "M3", 1}, {"M3", "T", 1}, {"S", "T", 10}},
         "S",
         "T",
         Path({"S", "M1", "M2", "M3", "T"})},
        {"start in the middle of the list",
         {"A", "B", "C", "D"},
         {{"C", "A", 2}, {"C", "B", 1}, {"B", "A", 1}, {"A", "D", 1}},
         "C",
         "D",
         Path({"C", "A", "D"})},
    };
    for (const Case& c : cases) {
        auto g = WithNodes(c.nodes);
        // Edges are applied in list order, so the later B-C entry with weight -1 overwrites the
        // earlier one and removes that edge.
        g.AddEdges(c.edges);
        EXPECT_EQ(g.ShortestPath(c.from, c.to), c.expected) << c.name;
    }
}

TEST(GraphTest, DistancesAddUpInFloat) {
    // In float 0.1 + 0.2 rounds to exactly 0.3, so the two steps tie with the direct edge and the
    // direct edge (which gave C its distance first) wins; summed in double the steps would be
    // shorter. One float step longer and the way through B wins.
    auto g = WithNodes({"A", "B", "C"});
    g.AddDoubleEdge("A", "B", 0.1f);
    g.AddDoubleEdge("B", "C", 0.2f);
    g.AddDoubleEdge("A", "C", 0.3f);
    EXPECT_EQ(g.ShortestPath("A", "C"), Path({"A", "C"}));
    // Overwrites both directions with the next float above 0.3, so the two steps, which still add
    // up to 0.3, are now strictly shorter.
    g.AddDoubleEdge("A", "C", std::nextafter(0.3f, 1.0f));
    EXPECT_EQ(g.ShortestPath("A", "C"), Path({"A", "B", "C"}));
}

struct Node {
    std::string name;
    std::string ToString() const { return name; }
    // Compares by name, so two nodes with equal names are the same item in a Graph<Node>. A
    // Graph<Node*> compares addresses instead.
    bool operator==(const Node&) const = default;
};

TEST(GraphTest, PathTextJoinsTheNodesTextForms) {
    Node start{"Start"}, step{"Step 0"}, level{"Level 1"};
    EXPECT_EQ(Graph<Node>::GetPathAsString({start, step, level}), "Start -> Step 0 -> Level 1");
    EXPECT_EQ(Graph<Node>::GetPathAsString({level}), "Level 1");
    EXPECT_EQ(Graph<Node>::GetPathAsString({}), "");
    // Pointers print the text of what they point to, and a null pointer prints as a word instead
    // of being followed. Plain numbers, which have no ToString, print as digits.
    EXPECT_EQ(Graph<Node*>::GetPathAsString({&start, nullptr}), "Start -> null");
    EXPECT_EQ(Graph<int>::GetPathAsString({3, 1, 4}), "3 -> 1 -> 4");

    // A graph of scene nodes compares them by identity.
    Node twin{"Start"};
    Graph<Node*> scene;
    // start and twin are equal by value but have different addresses, so both are added; only the
    // repeated &start is dropped, which leaves 2.
    EXPECT_EQ(scene.AddNodes({&start, &twin, &start}), 2);
    scene.AddDoubleEdge(&start, &twin, 1);
    auto path = scene.ShortestPath(&twin, &start);
    ASSERT_TRUE(path);
    EXPECT_EQ(Graph<Node*>::GetPathAsString(*path), "Start -> Start");
    // The text reads the same in either direction, so the order of the path can only be checked
    // through the address of its first node.
    EXPECT_EQ((*path)[0], &twin);
}

TEST(GraphTest, HoldersCarryTheirValues) {
    Pair<std::string, int> p;
    // A default-made holder starts from empty or zero values, not from indeterminate ones. First
    // and Second read without an argument and write with one.
    EXPECT_EQ(p.First(), "");
    EXPECT_EQ(p.Second(), 0);
    p.First("treasure");
    p.Second(3);
    EXPECT_EQ(p, (Pair<std::string, int>("treasure", 3)));
    Triplet<int, int, float> t(1, 2, 0.5f);
    t.Third(1.5f);
    EXPECT_EQ(t.First(), 1);
    EXPECT_EQ(t.Second(), 2);
    EXPECT_EQ(t.Third(), 1.5f);
    EXPECT_EQ((Triplet<int, int, float>()), (Triplet<int, int, float>(0, 0, 0.0f)));
}

}  // namespace
