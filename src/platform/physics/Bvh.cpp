#include "platform/physics/Bvh.h"

#include <algorithm>
#include <bit>

namespace platform {

Vector3 Bvh::InverseDirection(Vector3 d) {
    auto inv = [](float v) {
        constexpr float TINY = 1e-30f;
        return 1.0f / (std::fabs(v) < TINY ? std::copysign(TINY, v) : v);
    };
    return {inv(d.x), inv(d.y), inv(d.z)};
}

void Bvh::Clear() {
    nodes_.clear();
    items_.clear();
    place_.clear();
    leafOf_.clear();
    built_ = removed_ = 0;
}

namespace {

// Spreads the low 10 bits of v so that two zero bits follow each one.
uint32_t Spread3(uint32_t v) {
    v &= 0x3ffu;
    v = (v | (v << 16)) & 0x030000ffu;
    v = (v | (v << 8)) & 0x0300f00fu;
    v = (v | (v << 4)) & 0x030c30c3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

bool SameBox(const Aabb& a, const Aabb& b) {
    for (int i = 0; i < 3; ++i) {
        if (a.min[i] != b.min[i] || a.max[i] != b.max[i])
            return false;
    }
    return true;
}

}  // namespace

void Bvh::Build(const std::vector<Aabb>& boxes) {
    Clear();
    if (boxes.empty())
        return;
    auto count = static_cast<uint32_t>(boxes.size());
    std::vector<Vector3> centers(count);
    items_.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        // An empty box (a collider without a shape) sorts at the origin; it is never hit.
        centers[i] = boxes[i].empty() ? Vector3{} : boxes[i].center();
        items_[i] = i;
    }
    std::vector<uint32_t> codes(count);
    SortRun(0, count, centers, codes);
    nodes_.reserve(2 * (count / LEAF_SIZE + 1));
    nodes_.emplace_back();
    BuildNode(0, 0, count, boxes, centers, codes);
    place_.resize(count);
    leafOf_.resize(count);
    for (uint32_t k = 0; k < static_cast<uint32_t>(nodes_.size()); ++k) {
        const Node& n = nodes_[k];
        if (!n.leaf)
            continue;
        for (uint32_t i = n.start; i < n.start + n.count; ++i) {
            place_[items_[i]] = i;
            leafOf_[items_[i]] = k;
        }
    }
    built_ = count;
}

void Bvh::SortRun(uint32_t begin, uint32_t end, const std::vector<Vector3>& centers,
                  std::vector<uint32_t>& codes) {
    // Items in the order of the Morton code of their centres within the run's own bounds (a
    // Z-order curve), so that cutting a run where a code bit turns on splits space the way an
    // octree would.
    Aabb spread;
    for (uint32_t i = begin; i < end; ++i)
        spread.Encapsulate(centers[items_[i]]);
    Vector3 size = spread.max - spread.min;
    if (!(size.x > 0.0f || size.y > 0.0f || size.z > 0.0f)) {
        // All on one spot: nothing to order by; the codes stay equal and runs are halved.
        for (uint32_t i = begin; i < end; ++i)
            codes[i] = 0;
        return;
    }
    auto quantise = [](float v, float lo, float extent) {
        if (!(extent > 0.0f))
            return 0u;
        float t = (v - lo) / extent * 1023.0f;
        // NaN (a broken position) lands at 0 with the small values.
        return !(t > 0.0f) ? 0u : (t >= 1023.0f ? 1023u : static_cast<uint32_t>(t));
    };
    uint32_t n = end - begin;
    std::vector<uint64_t> keyed(n);  // code above, item below
    for (uint32_t k = 0; k < n; ++k) {
        const Vector3& c = centers[items_[begin + k]];
        uint32_t code = Spread3(quantise(c.x, spread.min.x, size.x)) << 2 |
                        Spread3(quantise(c.y, spread.min.y, size.y)) << 1 |
                        Spread3(quantise(c.z, spread.min.z, size.z));
        keyed[k] = static_cast<uint64_t>(code) << 32 | items_[begin + k];
    }
    // Radix sort, 8 bits a pass over the 30-bit code; stable, so equal codes keep their order.
    std::vector<uint64_t> scratch(n);
    for (int shift = 32; shift < 64; shift += 8) {
        uint32_t histogram[257] = {};
        for (uint64_t k : keyed)
            ++histogram[((k >> shift) & 0xffu) + 1];
        for (int b = 0; b < 256; ++b)
            histogram[b + 1] += histogram[b];
        for (uint64_t k : keyed)
            scratch[histogram[(k >> shift) & 0xffu]++] = k;
        keyed.swap(scratch);
    }
    for (uint32_t k = 0; k < n; ++k) {
        items_[begin + k] = static_cast<uint32_t>(keyed[k]);
        codes[begin + k] = static_cast<uint32_t>(keyed[k] >> 32);
    }
}

void Bvh::BuildNode(uint32_t node, uint32_t begin, uint32_t end, const std::vector<Aabb>& boxes,
                    const std::vector<Vector3>& centers, std::vector<uint32_t>& codes) {
    if (end - begin <= LEAF_SIZE) {
        Aabb box;
        for (uint32_t i = begin; i < end; ++i)
            box.Encapsulate(boxes[items_[i]]);
        nodes_[node].box = Padded(box);
        nodes_[node].start = begin;
        nodes_[node].count = end - begin;
        nodes_[node].leaf = true;
        return;
    }
    // A run whose codes all agree sits in one cell of the curve; far-off items squeezed the rest
    // together. Sorting the run again within its own bounds separates them.
    if (codes[begin] == codes[end - 1])
        SortRun(begin, end, centers, codes);
    // Cut where the highest bit in which the run's codes differ turns on: a plane that halves
    // the run's cell of the curve. Items on one spot are cut in the middle.
    uint32_t mid = begin + (end - begin) / 2;
    uint32_t diff = codes[begin] ^ codes[end - 1];
    if (diff != 0) {
        uint32_t bit = 1u << (31 - std::countl_zero(diff));
        auto cut = std::partition_point(codes.begin() + begin, codes.begin() + end,
                                        [bit](uint32_t c) { return (c & bit) == 0; });
        mid = static_cast<uint32_t>(cut - codes.begin());
    }
    auto first = static_cast<uint32_t>(nodes_.size());
    nodes_[node].start = first;
    nodes_[node].count = 0;
    nodes_.emplace_back();
    nodes_.emplace_back();
    nodes_[first].parent = nodes_[first + 1].parent = node;
    BuildNode(first, begin, mid, boxes, centers, codes);
    BuildNode(first + 1, mid, end, boxes, centers, codes);
    Aabb box = nodes_[first].box;
    box.Encapsulate(nodes_[first + 1].box);
    nodes_[node].box = box;
}

void Bvh::Refit(const std::vector<Aabb>& boxes) {
    for (size_t k = nodes_.size(); k-- > 0;) {
        Node& n = nodes_[k];
        Aabb box;
        if (n.leaf) {
            for (uint32_t i = n.start; i < n.start + n.count; ++i)
                box.Encapsulate(boxes[items_[i]]);
        } else {
            box = nodes_[n.start].box;
            box.Encapsulate(nodes_[n.start + 1].box);
        }
        n.box = n.leaf ? Padded(box) : box;
    }
}

void Bvh::Remove(uint32_t item, const std::vector<Aabb>& boxes) {
    if (item >= place_.size() || nodes_.empty())
        return;
    uint32_t node = leafOf_[item];
    Node& leaf = nodes_[node];
    // The leaf's last item takes the freed slot, so a leaf's items stay side by side.
    uint32_t slot = place_[item], last = leaf.start + leaf.count - 1;
    uint32_t moved = items_[last];
    items_[slot] = moved;
    place_[moved] = slot;
    --leaf.count;
    ++removed_;
    Aabb box;
    for (uint32_t i = leaf.start; i < leaf.start + leaf.count; ++i)
        box.Encapsulate(boxes[items_[i]]);
    leaf.box = Padded(box);
    // Up to the root, stopping where a box does not change.
    while (node != 0) {
        node = nodes_[node].parent;
        Node& n = nodes_[node];
        Aabb fitted = nodes_[n.start].box;
        fitted.Encapsulate(nodes_[n.start + 1].box);
        if (SameBox(fitted, n.box))
            break;
        n.box = fitted;
    }
}

void Bvh::Renumber(uint32_t from, uint32_t to) {
    if (from >= place_.size() || to >= place_.size())
        return;
    items_[place_[from]] = to;
    place_[to] = place_[from];
    leafOf_[to] = leafOf_[from];
}

Aabb Bvh::Padded(const Aabb& box) {
    // A ray running exactly along a face of an item (a seam between voxels, the edge of a
    // triangle) must not be lost to the slab test's rounding; nodes are only a first sift.
    if (box.empty())
        return box;
    float reach = std::fmax(
        Vector3::Max(Vector3{std::fabs(box.min.x), std::fabs(box.min.y), std::fabs(box.min.z)},
                     Vector3{std::fabs(box.max.x), std::fabs(box.max.y), std::fabs(box.max.z)})
            .magnitude(),
        1.0f);
    Vector3 pad = Vector3::one() * (reach * 1e-5f);
    return {box.min - pad, box.max + pad};
}

}  // namespace platform
