// Shortest paths on a graph the size of the largest world maps: 60 nodes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/map/Graph.h"

namespace {

struct MapNodeStandIn {
    std::string name;
    float x, z;
};

// Nodes on a 6 x 10 grid, slightly out of line like a drawn map, each joined both ways to its
// right and upper neighbours by their distance, with a diagonal shortcut every third node.
struct MapGraph {
    std::vector<std::unique_ptr<MapNodeStandIn>> nodes;
    game::Graph<const MapNodeStandIn*> graph;

    MapGraph() {
        constexpr int W = 6, H = 10;
        for (int z = 0; z < H; ++z) {
            for (int x = 0; x < W; ++x) {
                float jitter = std::sin(static_cast<float>(x * 7 + z * 13)) * 0.3f;
                nodes.push_back(std::make_unique<MapNodeStandIn>(
                    MapNodeStandIn{"Step " + std::to_string(z * W + x), x + jitter, z - jitter}));
                graph.AddNode(nodes.back().get());
            }
        }
        auto join = [&](int a, int b) {
            const MapNodeStandIn *p = nodes[a].get(), *q = nodes[b].get();
            graph.AddDoubleEdge(p, q, std::hypot(p->x - q->x, p->z - q->z));
        };
        for (int z = 0; z < H; ++z) {
            for (int x = 0; x < W; ++x) {
                int i = z * W + x;
                if (x + 1 < W)
                    join(i, i + 1);
                if (z + 1 < H)
                    join(i, i + W);
                if (x + 1 < W && z + 1 < H && i % 3 == 0)
                    join(i, i + W + 1);
            }
        }
    }
};

void BM_ShortestPath60Nodes(benchmark::State& state) {
    MapGraph map;
    const auto* from = map.nodes.front().get();
    const auto* to = map.nodes.back().get();
    for (auto _ : state) {
        auto path = map.graph.ShortestPath(from, to);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_ShortestPath60Nodes);

// From a node in the middle of the map to its far corner.
void BM_ShortestPath60NodesFromTheMiddle(benchmark::State& state) {
    MapGraph map;
    const auto* from = map.nodes[27].get();
    const auto* to = map.nodes.back().get();
    for (auto _ : state) {
        auto path = map.graph.ShortestPath(from, to);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_ShortestPath60NodesFromTheMiddle);

void BM_Build60NodeGraph(benchmark::State& state) {
    for (auto _ : state) {
        MapGraph map;
        benchmark::DoNotOptimize(map.graph.GetNumberOfNodes());
    }
}
BENCHMARK(BM_Build60NodeGraph);

}  // namespace
