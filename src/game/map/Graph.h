#pragma once
// A small directed graph with float edge weights in a dense matrix, and the shortest-path search
// that every walk across a world map or the universe map follows. Maps hold a few dozen nodes,
// so nodes are found by linear search and the search scans plain arrays.
//
// A weight >= 0 is an edge (0 included); any negative weight means no edge (-1 is written).
// Operations that take nodes answer as for an absent node (0, -1, false, none) when a node is not
// in the graph; operations that take indices throw std::out_of_range outside 0..N-1.
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "game/map/Triplet.h"

namespace game {

namespace graph_detail {

template <class T>
std::string NodeText(const T& node) {
    if constexpr (std::is_pointer_v<T>) {
        return node ? NodeText(*node) : std::string("null");
    } else if constexpr (requires { node.ToString(); }) {
        return std::string(node.ToString());
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(node);
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, node);
        return std::string(buf, end);
    } else {
        std::ostringstream out;
        out << node;
        return out.str();
    }
}

}  // namespace graph_detail

template <class T>
class Graph {
  public:
    static constexpr float NO_EDGE = -1.0f;
    // The distance of a node not reached yet.
    static constexpr float UNREACHED = std::numeric_limits<float>::max();

    Graph() = default;

    int GetNumberOfNodes() const { return static_cast<int>(nodes.size()); }
    const std::vector<T>& GetNodes() const { return nodes; }
    const T& GetNode(int index) const {
        CheckIndex(index);
        return nodes[index];
    }
    int GetNodeIndex(const T& node) const {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i] == node)
                return static_cast<int>(i);
        }
        return -1;
    }
    bool IsInGraph(const T& node) const { return GetNodeIndex(node) != -1; }

    // 1 when the node was new (it starts without edges), 0 when it was there already.
    int AddNode(const T& node) {
        if (IsInGraph(node))
            return 0;
        const size_t oldSide = nodes.size();
        nodes.push_back(node);
        const size_t side = oldSide + 1;
        std::vector<float> grown(side * side, NO_EDGE);
        for (size_t from = 0; from < oldSide; ++from) {
            std::copy_n(weights.begin() + from * oldSide, oldSide, grown.begin() + from * side);
        }
        weights = std::move(grown);
        return 1;
    }
    // As AddNode for each in turn; the matrix grows once.
    int AddNodes(const std::vector<T>& newNodes) {
        const size_t oldSide = nodes.size();
        for (const T& node : newNodes) {
            if (!IsInGraph(node))
                nodes.push_back(node);
        }
        const size_t side = nodes.size();
        if (side == oldSide)
            return 0;
        std::vector<float> grown(side * side, NO_EDGE);
        for (size_t from = 0; from < oldSide; ++from)
            std::copy_n(weights.begin() + from * oldSide, oldSide, grown.begin() + from * side);
        weights = std::move(grown);
        return static_cast<int>(side - oldSide);
    }

    // Sets (or with a negative weight removes) the edge; 0 when either node is absent.
    int AddEdge(const T& from, const T& to, float weight) {
        int f = GetNodeIndex(from), t = GetNodeIndex(to);
        if (f == -1 || t == -1)
            return 0;
        At(f, t) = weight;
        return 1;
    }
    int AddEdge(const Triplet<T, T, float>& edge) {
        return AddEdge(edge.First(), edge.Second(), edge.Third());
    }
    int AddEdges(const std::vector<Triplet<T, T, float>>& edges) {
        int added = 0;
        for (const auto& edge : edges)
            added += AddEdge(edge);
        return added;
    }
    int AddDoubleEdge(const T& a, const T& b, float weight) {
        return AddEdge(a, b, weight) + AddEdge(b, a, weight);
    }

    // -1 when either node is absent; otherwise the stored weight (negative: no edge).
    float GetEdgeWeight(const T& from, const T& to) const {
        int f = GetNodeIndex(from), t = GetNodeIndex(to);
        if (f == -1 || t == -1)
            return NO_EDGE;
        return At(f, t);
    }
    bool HasEdge(int from, int to) const {
        CheckIndex(from);
        CheckIndex(to);
        return At(from, to) >= 0.0f;
    }
    bool HasEdge(const T& from, const T& to) const {
        int f = GetNodeIndex(from), t = GetNodeIndex(to);
        return f != -1 && t != -1 && HasEdge(f, t);
    }
    // Indices j, ascending, with an edge nodeIndex -> j.
    std::vector<int> GetNeighbours(int nodeIndex) const {
        CheckIndex(nodeIndex);
        std::vector<int> out;
        const int n = GetNumberOfNodes();
        for (int j = 0; j < n; ++j) {
            if (At(nodeIndex, j) >= 0.0f)
                out.push_back(j);
        }
        return out;
    }
    // The nodes, in index order, that `node` has an edge to (itself left out).
    std::vector<T> GetItemNeighbours(const T& node) const {
        std::vector<T> out;
        int from = GetNodeIndex(node);
        if (from == -1)
            return out;
        for (size_t j = 0; j < nodes.size(); ++j) {
            if (!(nodes[j] == node) && At(from, static_cast<int>(j)) >= 0.0f) {
                out.push_back(nodes[j]);
            }
        }
        return out;
    }

    // The nodes to walk from `from` to `to`, both included; none when either is absent, when the
    // target cannot be reached, and for from == to (the start has no predecessor).
    //
    // Dijkstra's method with a linear scan. Ties are part of the result the maps rely on: the
    // next node settled is the unsettled one with the strictly smallest distance, the lowest
    // index among equals (the first unsettled one when none is reached); a distance improves
    // only when strictly smaller, so each node keeps the predecessor that first gave it its
    // final distance. Sums are in float, as the stored weights are.
    std::optional<std::vector<T>> ShortestPath(const T& from, const T& to) const {
        const int s = GetNodeIndex(from), t = GetNodeIndex(to);
        if (s == -1 || t == -1)
            return std::nullopt;
        const int n = GetNumberOfNodes();
        std::vector<float> dist(n, UNREACHED);
        std::vector<int> prev(n, -1);
        // The unsettled list starts as 0..N-1 and keeps its order as entries leave, so walking
        // the indices in order and skipping settled ones visits it exactly as a list would.
        std::vector<char> settled(n, 0);
        dist[s] = 0.0f;
        for (int round = 0; round < n; ++round) {
            int u = -1;
            float best = UNREACHED;
            for (int i = 0; i < n; ++i) {
                if (settled[i])
                    continue;
                if (u == -1)
                    u = i;
                if (dist[i] < best) {
                    best = dist[i];
                    u = i;
                }
            }
            settled[u] = 1;
            const float* row = &weights[static_cast<size_t>(u) * n];
            for (int v = 0; v < n; ++v) {
                if (!(row[v] >= 0.0f))
                    continue;
                float alt = dist[u] + row[v];
                if (alt < dist[v]) {
                    dist[v] = alt;
                    prev[v] = u;
                }
            }
        }
        // Walk back from the target; at most N steps, whatever the weights held.
        std::vector<int> back{t};
        for (int c = prev[t];; c = prev[back.back()]) {
            if (c == -1 || static_cast<int>(back.size()) > n)
                return std::nullopt;
            if (c == s)
                break;
            back.push_back(c);
        }
        back.push_back(s);
        std::vector<T> path;
        path.reserve(back.size());
        for (auto it = back.rbegin(); it != back.rend(); ++it)
            path.push_back(nodes[*it]);
        return path;
    }

    // Each node's text form, with " -> " between them; "" for an empty list.
    static std::string GetPathAsString(const std::vector<T>& path) {
        std::string out;
        for (size_t i = 0; i < path.size(); ++i) {
            if (i > 0)
                out += " -> ";
            out += graph_detail::NodeText(path[i]);
        }
        return out;
    }

  private:
    void CheckIndex(int index) const {
        if (index < 0 || index >= GetNumberOfNodes()) {
            throw std::out_of_range("graph node index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(GetNumberOfNodes() - 1));
        }
    }
    float& At(int from, int to) { return weights[static_cast<size_t>(from) * nodes.size() + to]; }
    float At(int from, int to) const {
        return weights[static_cast<size_t>(from) * nodes.size() + to];
    }

    std::vector<T> nodes;
    std::vector<float> weights;  // row `from`, column `to`; empty while there are no nodes
};

}  // namespace game
