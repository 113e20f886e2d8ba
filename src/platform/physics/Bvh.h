#pragma once
// A bounding volume hierarchy over numbered boxes: the physics world keeps one over its
// colliders and every mesh collider one over its triangles, so a ray or a sphere only looks at
// the few items near it. Items are numbered by their place in the box list given to Build.
// Items can leave without a rebuild: their leaf drops them and the boxes above shrink.
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"

namespace platform {

class Bvh {
  public:
    // Items per leaf; two keeps the exact tests few without deepening the tree much.
    static constexpr uint32_t LEAF_SIZE = 2;

    void Build(const std::vector<Aabb>& boxes);
    // Recomputes every node's box after items moved; the tree shape stays.
    void Refit(const std::vector<Aabb>& boxes);
    void Clear();
    // Takes `item` out: its leaf drops it and the boxes from there up are fitted again to the
    // items left (`boxes` as given to Build, indexed by item).
    void Remove(uint32_t item, const std::vector<Aabb>& boxes);
    // The item numbered `from` is numbered `to` from now on (a list that fills a hole with its
    // last entry); `to` must be free.
    void Renumber(uint32_t from, uint32_t to);
    // Too many items left since the build: empty leaves and loose boxes slow the queries, and a
    // rebuild is due.
    bool degraded() const { return removed_ * 2 > built_; }
    bool empty() const { return nodes_.empty(); }
    size_t nodeCount() const { return nodes_.size(); }

    // Visits the items whose boxes the ray crosses within [0, maxDistance], nearest nodes first.
    // `visit(item, maxDistance)` may lower maxDistance (a found hit) to cut the search short;
    // nodes entered exactly at maxDistance are still visited, so ties can be settled.
    template <class Visit>
    void Ray(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) const;
    // Visits the items whose boxes lie within `radius` of `center`.
    template <class Visit>
    void Sphere(Vector3 center, float radius, Visit&& visit) const;
    // Visits the items whose boxes overlap `box`.
    template <class Visit>
    void Overlap(const Aabb& box, Visit&& visit) const;

    // Inverse direction for the slab tests: a zero component becomes a huge finite value so
    // that a ray running inside a slab never produces 0 x infinity.
    static Vector3 InverseDirection(Vector3 d);
    // Slab test: the entry distance when the ray meets the box within [0, maxDistance].
    static bool RayHitsBox(const Aabb& box, Vector3 origin, Vector3 invDir, float maxDistance,
                           float& entry) {
        // With InverseDirection no product is NaN, so plain comparisons do.
        float lo = 0.0f, hi = maxDistance;
        for (int i = 0; i < 3; ++i) {
            float t1 = (box.min[i] - origin[i]) * invDir[i];
            float t2 = (box.max[i] - origin[i]) * invDir[i];
            if (t1 > t2) {
                float t = t1;
                t1 = t2;
                t2 = t;
            }
            lo = t1 > lo ? t1 : lo;
            hi = t2 < hi ? t2 : hi;
        }
        entry = lo;
        return lo <= hi;
    }

  private:
    struct Node {
        Aabb box;
        uint32_t start = 0;  // leaf: first slot in items_; inner: first of two child nodes
        uint32_t count = 0;  // leaf: number of items (0 once they have all left)
        uint32_t parent = 0;
        bool leaf = false;
    };
    static Aabb Padded(const Aabb& box);
    void SortRun(uint32_t begin, uint32_t end, const std::vector<Vector3>& centers,
                 std::vector<uint32_t>& codes);
    void BuildNode(uint32_t node, uint32_t begin, uint32_t end, const std::vector<Aabb>& boxes,
                   const std::vector<Vector3>& centers, std::vector<uint32_t>& codes);

    std::vector<Node> nodes_;  // children always after their parent
    std::vector<uint32_t> items_;
    std::vector<uint32_t> place_;   // item -> its slot in items_
    std::vector<uint32_t> leafOf_;  // item -> its leaf node
    uint32_t built_ = 0;            // items at the last build
    uint32_t removed_ = 0;          // items removed since
};

template <class Visit>
void Bvh::Ray(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) const {
    if (nodes_.empty())
        return;
    Vector3 inv = InverseDirection(direction);
    struct Entry {
        uint32_t node;
        float entry;
    };
    Entry stack[64];
    int top = 0;
    float t;
    if (!RayHitsBox(nodes_[0].box, origin, inv, maxDistance, t))
        return;
    stack[top++] = {0, t};
    while (top > 0) {
        Entry e = stack[--top];
        if (e.entry > maxDistance)
            continue;
        const Node& n = nodes_[e.node];
        if (n.leaf) {
            for (uint32_t i = n.start, end = n.start + n.count; i < end; ++i)
                visit(items_[i], maxDistance);
            continue;
        }
        float ta, tb;
        bool ha = RayHitsBox(nodes_[n.start].box, origin, inv, maxDistance, ta);
        bool hb = RayHitsBox(nodes_[n.start + 1].box, origin, inv, maxDistance, tb);
        if (ha && hb && top < 63) {
            // Nearer child on top of the stack.
            if (ta <= tb) {
                stack[top++] = {n.start + 1, tb};
                stack[top++] = {n.start, ta};
            } else {
                stack[top++] = {n.start, ta};
                stack[top++] = {n.start + 1, tb};
            }
        } else if (ha) {
            stack[top++] = {n.start, ta};
        } else if (hb) {
            stack[top++] = {n.start + 1, tb};
        }
    }
}

template <class Visit>
void Bvh::Sphere(Vector3 center, float radius, Visit&& visit) const {
    if (nodes_.empty() || !(radius >= 0.0f))
        return;
    float r2 = radius * radius;
    uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (n.box.SqrDistance(center) > r2)
            continue;
        if (n.leaf) {
            for (uint32_t i = n.start, end = n.start + n.count; i < end; ++i)
                visit(items_[i]);
        } else if (top < 63) {
            stack[top++] = n.start + 1;
            stack[top++] = n.start;
        }
    }
}

template <class Visit>
void Bvh::Overlap(const Aabb& box, Visit&& visit) const {
    if (nodes_.empty())
        return;
    uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!n.box.Overlaps(box))
            continue;
        if (n.leaf) {
            for (uint32_t i = n.start, end = n.start + n.count; i < end; ++i)
                visit(items_[i]);
        } else if (top < 63) {
            stack[top++] = n.start + 1;
            stack[top++] = n.start;
        }
    }
}

}  // namespace platform
