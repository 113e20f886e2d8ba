/*
 * Builds the scenery of one world map: a grid of ground columns and a set of voxel props, turned
 * into meshes under the given parent. The constructor collects the map's paths, sizes the grid and
 * stores each column's distance from the paths. Build then runs the ground, the theme's landmarks,
 * the path surface, the scattered props and the meshes in that order, since later passes overwrite
 * columns and read the heights, water flags and reserved rectangles left by earlier ones.
 * Variation comes from hashes of positions and a seed made from the theme, not from a random
 * generator, so the same map gives the same landscape.
 */
#include "content/scenes/world/Landscape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "content/scenes/world/AmbientSounds.h"
#include "content/scenes/world/LandscapeProps.h"
#include "content/scenes/world/VoxelShapes.h"
#include "game/map/WorldController.h"
#include "game/progress/RubblexAudioManager.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/render/Render.h"

namespace content {
using platform::Color32;
using platform::Vector3;

namespace {
// Props are built from voxels of one unit, so one ground column is three voxels wide. Heights are
// not scaled by this: they are plain world units.
constexpr float CELL = 3.0f;       // ground columns, world units
// Ten columns of 3 units make a chunk 30 units long.
constexpr int CHUNK_COLUMNS = 10;  // columns per chunk along x
// PathSurface paints a little beyond this, up to 4.1 units from the centre line, judged at the
// column's centre.
constexpr float PATH_HALF_WIDTH = 3.5f;
// Hills begin to rise only beyond this distance, and plateaus and mesas leave nearer columns
// alone.
constexpr float FLAT_AROUND_PATH = 12.0f;
constexpr float FRONT_Z = -14.0f;  // in front of this the ground stays low (the camera's side)

// ColoursOf fills these by position, so the order of the fields is part of its tables: moving or
// inserting one shifts every colour after it.
struct Colours {
    Color32 ground, groundAlt, groundSide, path, hill, hillSide, water, waterSide;
};

// Each block lists ground, groundAlt, groundSide, path, hill, hillSide, water and waterSide, in
// that order.
Colours ColoursOf(WorldTheme theme) {
    switch (theme) {
        case WorldTheme::Medieval:
            return {{104, 178, 76, 255},  {124, 190, 84, 255}, {132, 96, 62, 255},
                    {214, 190, 140, 255}, {92, 160, 70, 255},  {120, 100, 80, 255},
                    {70, 150, 225, 255},  {200, 230, 255, 255}};
        case WorldTheme::Western:
            return {{226, 160, 98, 255}, {232, 174, 110, 255}, {186, 110, 66, 255},
                    {206, 150, 96, 255}, {204, 112, 70, 255},  {170, 78, 48, 255},
                    {70, 150, 210, 255}, {180, 220, 250, 255}};
        case WorldTheme::Jungle:
            return {{62, 146, 64, 255},  {48, 128, 56, 255},  {110, 80, 50, 255},
                    {160, 118, 74, 255}, {56, 132, 60, 255},  {96, 86, 62, 255},
                    {60, 170, 170, 255}, {180, 235, 230, 255}};
        case WorldTheme::City:
            return {{96, 100, 110, 255},  {104, 108, 118, 255}, {80, 82, 90, 255},
                    {214, 208, 196, 255}, {110, 176, 90, 255},  {90, 90, 96, 255},
                    {80, 150, 220, 255},  {190, 220, 250, 255}};
        case WorldTheme::Pirate:
            return {{238, 214, 150, 255}, {244, 224, 166, 255}, {206, 176, 112, 255},
                    {196, 150, 96, 255},  {110, 184, 80, 255},  {150, 120, 80, 255},
                    {40, 140, 210, 255},  {200, 236, 255, 255}};
        case WorldTheme::Polar:
            // Snow a step under white, so that the sun lights it to a pale blue and its shaded
            // sides come out blue; a trodden trail of darker snow.
            return {{166, 180, 200, 255}, {154, 170, 194, 255}, {100, 128, 180, 255},
                    {112, 118, 160, 255}, {182, 192, 206, 255}, {108, 136, 188, 255},
                    {36, 88, 150, 255},   {120, 170, 214, 255}};
    }
    // Reached only by a value that is none of the cases above.
    return {};
}

// One of four tones of a colour, from a little darker to a little lighter.
Color32 Tone(Color32 c, int tone) {
    // Tones 0 to 3 give -7, 0, 7 and 14. The clamp below keeps a bright channel from wrapping
    // round: 250 + 14 stays at 255 instead of becoming 8.
    int d = (tone - 1) * 7;
    auto ch = [d](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + d, 0, 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// An S-curve that is level at both ends, so slopes and noise join without a crease. Input outside
// 0..1 is clamped first; 0.25 gives about 0.16 and 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Smooth value noise in 0..1 on a lattice of `scale` units.
float Noise(float x, float z, float scale, uint32_t seed) {
    float fx = x / scale, fz = z / scale;
    // Floor, not a plain cast, which would round toward zero: at fx = -0.5 the cell must be -1, so
    // that fx - ix is 0.5 and stays within 0..1.
    int ix = static_cast<int>(std::floor(fx)), iz = static_cast<int>(std::floor(fz));
    float tx = Smooth(fx - ix), tz = Smooth(fz - iz);
    auto v = [seed](int a, int b) {
        // The remainder runs from 0 to 999, so dividing by 999 lets the value reach both 0 and 1
        // exactly.
        return (HashCell(a, b, static_cast<int>(seed)) % 1000) / 999.0f;
    };
    // Blends along x on the two lattice rows around the point, then along z between the two
    // results. Neighbouring cells share their corner values, so there is no step at a cell's
    // border.
    float a = v(ix, iz) + (v(ix + 1, iz) - v(ix, iz)) * tx;
    float b = v(ix, iz + 1) + (v(ix + 1, iz + 1) - v(ix, iz + 1)) * tx;
    return a + (b - a) * tz;
}

// The map's paths: the segments between its nodes and the nodes themselves. A landscape asks
// them for the distance of every column, so each query first skips the segments and nodes whose
// x alone puts them farther than the nearest one found so far (the answer stays exactly the same).
struct Paths {
    // Fill both lists first, then call Index. Distance reads the sorted copies, while NearestZ and
    // NodeDistance scan these lists directly.
    std::vector<std::pair<Vector3, Vector3>> segments;
    std::vector<Vector3> nodes;

    // After the segments and nodes are in: their order along x, for the queries.
    void Index() {
        // The spans keep positions in the segments list, and nodeOrder is a copy of the nodes, so
        // a later change to either list needs another Index before Distance is asked.
        segmentOrder.resize(segments.size());
        for (size_t i = 0; i < segments.size(); ++i)
            segmentOrder[i] = {std::min(segments[i].first.x, segments[i].second.x),
                               std::max(segments[i].first.x, segments[i].second.x), i};
        // Sorted by the left end only. The right ends stay in no order, which is why the leftward
        // walk in Distance may skip a segment but not stop at it.
        std::sort(segmentOrder.begin(), segmentOrder.end(),
                  [](const Span& p, const Span& q) { return p.low < q.low; });
        nodeOrder = nodes;
        std::sort(nodeOrder.begin(), nodeOrder.end(),
                  [](const Vector3& p, const Vector3& q) { return p.x < q.x; });
    }

    // The distance to the nearest segment, or to the nearest node plus 2, whichever is smaller.
    // With no segments and no nodes it stays at 1e9, so everything counts as far from a path.
    float Distance(float x, float z) const {
        float best = 1e9f;
        // Segments that start at or left of x, nearest first, then the ones right of it.
        auto right = std::upper_bound(segmentOrder.begin(), segmentOrder.end(), x,
                                      [](float v, const Span& s) { return v < s.low; });
        // Walks back from the first segment that starts right of x. With best at 5 and x at 100, a
        // segment ending at 80 is skipped, as it is at least 20 away, but a long one that started
        // earlier may still cover x.
        for (auto it = right; it != segmentOrder.begin();) {
            --it;
            if (x - it->high - SLACK > best)
                continue;  // ends farther left; one that starts before it may still reach x
            best = std::min(best, SegmentDistance(segments[it->index], x, z));
        }
        // Here the left ends only grow, so the first segment starting too far away ends the search
        // for good.
        for (auto it = right; it != segmentOrder.end(); ++it) {
            if (it->low - x - SLACK > best)
                break;  // they only start farther right
            best = std::min(best, SegmentDistance(segments[it->index], x, z));
        }
        // A node counts with 2 units added, so it can only win when it is nearer than best - 2.
        // With best at 10, only nodes within 8 units along x are measured.
        for (const Vector3& n : NodesNear(x, best - 2.0f))
            best = std::min(best, std::hypot(n.x - x, n.z - z) + 2.0f);
        return best;
    }
    // The z of the path point nearest to (x, z).
    float NearestZ(float x, float z) const {
        // Compares segments only, not lone nodes; a map without segments gives 0. Scatter uses the
        // result to tell whether a spot lies on the camera's side of the path.
        float best = 1e9f, bestZ = 0;
        for (const auto& [a, b] : segments) {
            float dx = b.x - a.x, dz = b.z - a.z;
            float len2 = dx * dx + dz * dz;
            // Projects the point onto the segment as a fraction of its length and clamps it to the
            // ends: from x = 0 to x = 10, a point at 13 gives 1.3 and so the end at 10. Two ends
            // in the same place would divide by zero, so they count as one point.
            float t =
                len2 > 0 ? std::clamp(((x - a.x) * dx + (z - a.z) * dz) / len2, 0.0f, 1.0f) : 0.0f;
            float px = a.x + dx * t, pz = a.z + dz * t;
            float d = std::hypot(px - x, pz - z);
            if (d < best) {
                best = d;
                bestZ = pz;
            }
        }
        return bestZ;
    }
    // The plain distance to the nearest node, without the 2 units that Distance adds, and with no
    // use of the index.
    float NodeDistance(float x, float z) const {
        float best = 1e9f;
        for (const Vector3& n : nodes)
            best = std::min(best, std::hypot(n.x - x, n.z - z));
        return best;
    }

  private:
    // Rounding keeps a computed distance within this of the true one on a map's scale.
    static constexpr float SLACK = 0.01f;
    // A segment's extent along x, and its position in the segments list.
    struct Span {
        float low, high;
        size_t index;
    };
    // Points into nodeOrder without owning anything; begin and end let a range-based for loop walk
    // it.
    struct NodeRange {
        const Vector3* first;
        const Vector3* last;
        const Vector3* begin() const { return first; }
        const Vector3* end() const { return last; }
    };

    static float SegmentDistance(const std::pair<Vector3, Vector3>& segment, float x, float z) {
        const auto& [a, b] = segment;
        float dx = b.x - a.x, dz = b.z - a.z;
        float len2 = dx * dx + dz * dz;
        float t =
            len2 > 0 ? std::clamp(((x - a.x) * dx + (z - a.z) * dz) / len2, 0.0f, 1.0f) : 0.0f;
        // The vector from the asked point to the nearest point of the segment.
        float px = a.x + dx * t - x, pz = a.z + dz * t - z;
        return std::sqrt(px * px + pz * pz);
    }
    // The nodes whose x lies within `reach` of x (all of them when reach is huge): a node
    // farther along x is farther than that.
    NodeRange NodesNear(float x, float reach) const {
        const Vector3* first = nodeOrder.data();
        const Vector3* last = first + nodeOrder.size();
        // While nothing near has been found the reach is about 1e9 and the whole list is returned
        // without a search.
        if (reach < 1e8f) {
            float r = reach + SLACK;
            first = std::lower_bound(first, last, x - r,
                                     [](const Vector3& n, float v) { return n.x < v; });
            // Searching from first on keeps the range valid when reach is negative, as when best
            // is 1 and reach is -1: last then equals first and no node is visited.
            last = std::upper_bound(first, last, x + r,
                                    [](float v, const Vector3& n) { return v < n.x; });
        }
        return {first, last};
    }

    // Ordered by low, built by Index.
    std::vector<Span> segmentOrder;
    // The nodes ordered by x, built by Index.
    std::vector<Vector3> nodeOrder;
};

// Makes one landscape: construct it with the theme and the map, then call Build once. The props,
// the glow and the reserved rectangles are only added to, so a second Build would put its things
// on top of the first ones.
class Builder {
  public:
    Builder(WorldTheme theme, const game::WorldMapData& map)
        : theme(theme), colours(ColoursOf(theme)), seed(static_cast<uint32_t>(theme) * 7919u + 17) {
        for (const auto& node : map.nodes)
            paths.nodes.push_back(node.position);
        // Edges refer to their nodes by key. An edge with an end that the map can't find is left
        // out, and the rest of the map is still built.
        for (const auto& [a, b] : map.edges) {
            const game::WorldMapNode* na = map.Find(a);
            const game::WorldMapNode* nb = map.Find(b);
            if (na && nb)
                paths.segments.emplace_back(na->position, nb->position);
        }
        // Must come after both lists are filled and before the distance pass at the end of the
        // constructor, which asks Distance for every column.
        paths.Index();
        // A map without nodes keeps this stretch of 0 to 300, so it still gets a landscape.
        startX = 0;
        endX = 300;
        if (!map.nodes.empty()) {
            startX = endX = map.nodes.front().position.x;
            for (const auto& n : map.nodes) {
                startX = std::min(startX, n.position.x);
                endX = std::max(endX, n.position.x);
            }
        }
        field.cell = CELL;
        // The left edge is snapped down to a whole column: a first node at x = 10 gives -80, which
        // becomes -81. The ground begins 90 units or slightly more before the first node.
        field.origin = {std::floor((startX - 90) / CELL) * CELL, 0, -72};
        // For nodes from 0 to 300 this gives 166 columns along x, covering -90 to 408, and 84
        // along z, covering -72 to 180.
        field.Resize(static_cast<int>((endX - startX + 200) / CELL), static_cast<int>(252 / CELL));
        // Sized from the field, so it has to follow Resize. The flags and the distances share one
        // layout, row after row along x: column (i, k) is at k * nx + i.
        water.assign(field.height.size(), 0);
        // Every pass over the columns asks how far each one lies from the paths: asked once.
        pathDistance.resize(field.height.size());
        for (int k = 0; k < field.nz; ++k)
            for (int i = 0; i < field.nx; ++i) {
                Vector3 c = Centre(i, k);
                pathDistance[static_cast<size_t>(k) * field.nx + i] = paths.Distance(c.x, c.z);
            }
    }

    // The landmark pass is chosen by theme; the passes around it are the same for every world.
    void Build(platform::Transform* parent) {
        Ground();
        switch (theme) {
            case WorldTheme::Medieval:
                Medieval();
                break;
            case WorldTheme::Western:
                Western();
                break;
            case WorldTheme::Jungle:
                Jungle();
                break;
            case WorldTheme::City:
                City();
                break;
            case WorldTheme::Pirate:
                Pirate();
                break;
            case WorldTheme::Polar:
                Polar();
                break;
        }
        // Comes after the landmarks because it levels whatever they left on the path and turns
        // their water there into bridges.
        PathSurface();
        // Needs the final heights and water flags, which Free checks before anything is planted.
        Scatter();
        Emit(parent);
    }

  private:
    // where things are

    Vector3 Centre(int i, int k) const {
        // The middle of a column at ground level 0; the column's own height is not included.
        return field.origin + Vector3((i + 0.5f) * CELL, 0, (k + 0.5f) * CELL);
    }
    // Turns a fraction of the map's length into an x, so landmarks spread with the map: with nodes
    // from 50 to 250, At(0.31) is 112.
    float At(float t) const { return startX + (endX - startX) * t; }
    // The distance of column (i, k)'s centre from the paths.
    float PathDistance(int i, int k) const {
        return pathDistance[static_cast<size_t>(k) * field.nx + i];
    }
    int GroundY(float x, float z) const {
        // Heights are whole numbers kept as floats; rounding gives the voxel row on which a prop
        // stands.
        return static_cast<int>(std::lround(field.H(field.ColumnX(x), field.ColumnZ(z))));
    }
    bool IsWater(float x, float z) const {
        return water[static_cast<size_t>(field.ColumnZ(z)) * field.nx + field.ColumnX(x)] != 0;
    }
    // Ground free for a thing of `radius`: off the paths, dry and level enough.
    bool Free(float x, float z, float radius) const {
        // The islands are small, so their limits are tighter. A thing of radius 3 must be 7.5
        // units from the path there and 9.5 elsewhere, and its middle 10 units from a node instead
        // of 14.
        bool islands = theme == WorldTheme::Pirate;
        if (paths.Distance(x, z) < radius + PATH_HALF_WIDTH + (islands ? 1 : 3) ||
            paths.NodeDistance(x, z) < (islands ? 10 : 14))
            return false;
        // Each rectangle is widened by the thing's radius, so a wide thing can't lean into a
        // landmark from outside.
        for (const auto& r : reserved)
            if (std::abs(x - r[0]) <= r[2] + radius && std::abs(z - r[1]) <= r[3] + radius)
                return false;
        // Tests nine points, the middle and the edges and corners of a square around it. Each must
        // be dry and exactly as high as the middle, which keeps things from hanging over a step.
        for (float dx : {-radius, 0.0f, radius})
            for (float dz : {-radius, 0.0f, radius})
                if (IsWater(x + dx, z + dz) || GroundY(x + dx, z + dz) != GroundY(x, z))
                    return false;
        return true;
    }
    // Leaves the water flag as it is. A pass that turns land into water, or water into land, has
    // to change the flag too.
    void SetColumn(int i, int k, float h, Color32 top, Color32 side) {
        field.H(i, k) = h;
        field.Top(i, k) = top;
        field.Side(i, k) = side;
    }
    template <class F>
    void Columns(F f) {
        // Visits every column once, row by row from the camera's side to the back, and hands over
        // its indices and centre.
        for (int k = 0; k < field.nz; ++k)
            for (int i = 0; i < field.nx; ++i)
                f(i, k, Centre(i, k));
    }
    // The depth is used directly as the column's height, so callers pass negative values to sink
    // the surface below the ground at 0. The flag makes Free refuse the column and PathSurface
    // build a bridge there.
    void Water(int i, int k, float depth) {
        SetColumn(i, k, depth, Vary(colours.water, HashCell(i, k, 5), 6), colours.waterSide);
        water[static_cast<size_t>(k) * field.nx + i] = 1;
    }
    // A flat plateau (or pit) over a rectangle, keeping paths and their surroundings as they are.
    void Plateau(float cx, float cz, float hx, float hz, float h, Color32 top, Color32 side) {
        reserved.push_back({cx, cz, hx, hz});  // a landmark stands on it: nothing else grows there
        // Columns near a path keep their height, so a path crossing the rectangle is not buried,
        // although the reservation above still covers the whole rectangle.
        Columns([&](int i, int k, Vector3 c) {
            if (std::abs(c.x - cx) <= hx && std::abs(c.z - cz) <= hz &&
                PathDistance(i, k) > FLAT_AROUND_PATH)
                SetColumn(i, k, h, Vary(top, HashCell(i, k, 9), 8), side);
        });
    }

    // the ground

    void Ground() {
        // How high the hills can get, apart from about one unit of fine noise added below. City
        // gets 0 and so stays almost level.
        float hills = theme == WorldTheme::Western  ? 3
                      : theme == WorldTheme::City   ? 0
                      : theme == WorldTheme::Jungle ? 16
                                                    : 22;
        Columns([&](int i, int k, Vector3 c) {
            float d = PathDistance(i, k);
            uint32_t h = HashCell(i, k, static_cast<int>(seed));
            float height = 0;
            if (c.z < FRONT_Z) {
                // Low bumps of 0, 1 or 2 units: the noise reaches at most 1, and 2.2 rounds down
                // to 2.
                height = d > FLAT_AROUND_PATH ? std::floor(Noise(c.x, c.z, 18, seed) * 2.2f) : 0;
            } else {
                // 0 up to 12 units from the path and 1 from 57 units on; halfway, at 34.5, it is
                // 0.5.
                float rise = Smooth((d - FLAT_AROUND_PATH) / 45.0f);
                // Between 0.35 and 1, so far from the path even the lowest spots keep about a
                // third of the hill height. In Medieval, at full rise and with both noises at 0.5,
                // the sum is 22 * 0.675 + 0.6 = 15.45 and the height 15.
                float n = 0.35f + 0.65f * Noise(c.x, c.z, 38, seed + 1);
                height = std::floor(rise * hills * n + Noise(c.x, c.z, 14, seed + 2) * 1.2f * rise);
            }
            // Patches of a few tones, so that the ground's tops merge into large faces.
            int tone = static_cast<int>(Noise(c.x, c.z, 11, seed + 7) * 3.99f);
            // Tones 1 and 3 take the main ground colour, 0 and 2 the alternate one. The 3.99 above
            // keeps noise of exactly 1 at tone 3 instead of an unplanned 4.
            Color32 top = Tone(tone % 2 ? colours.ground : colours.groundAlt, tone);
            // The upper part of the hills takes the hill colour, from 13 up when hills is 22.
            // Without the test for hills above 0, every column in City would pass, as 0 >= 0.
            if (height >= hills * 0.55f && hills > 0)
                top = Tone(colours.hill, tone);
            (void)h;
            // Slopes higher than 3 units show the hill's side colour, lower steps the plain
            // ground's.
            SetColumn(i, k, height, top, height > 3 ? colours.hillSide : colours.groundSide);
        });
    }

    void PathSurface() {
        Columns([&](int i, int k, Vector3 c) {
            float d = PathDistance(i, k);
            // The extra 0.6 takes in columns whose centre lies just outside the half width, which
            // gives the path a fuller edge on this coarse grid.
            if (d > PATH_HALF_WIDTH + 0.6f)
                return;
            uint32_t h = HashCell(i, k, 3);
            bool wet = water[static_cast<size_t>(k) * field.nx + i] != 0;
            if (wet) {
                // A bridge of planks over the water.
                SetColumn(i, k, 0, Vary(Color32(150, 100, 60, 255), h, 10),
                          Color32(110, 72, 44, 255));
                // The planks count as dry ground from here on.
                water[static_cast<size_t>(k) * field.nx + i] = 0;
                int x = static_cast<int>(std::floor(c.x)), z = static_cast<int>(std::floor(c.z));
                if (d > PATH_HALF_WIDTH - 1.2f && (x % 3 == 0))
                    props.Box(x, 0, z, x + 1, 2, z + 1, Color32(120, 80, 48, 255));
                return;
            }
            // Height 0 whatever was there before, so the path runs level through hills and
            // landmarks.
            SetColumn(i, k, 0, Vary(colours.path, h, 9), colours.groundSide);
        });
    }

    // the worlds' landmarks

    void River(float x, float fallZ, float fallHeight) {
        // The bed swings up to 6 units either side of x as it runs along z and is about 13 units
        // wide. It crosses the path as well; PathSurface lays the bridge later.
        Columns([&](int i, int k, Vector3 c) {
            float wiggle = std::sin(c.z / 17.0f) * 6.0f;
            if (std::abs(c.x - x - wiggle) > 6.5f || c.z < -72)
                return;
            // Behind fallZ the water runs at fallHeight, in front of it 3 units below the ground.
            // With a fallHeight of 20 the step between two neighbouring rows is 23 units, and that
            // face is the waterfall.
            if (c.z > fallZ) {
                SetColumn(i, k, fallHeight, Vary(colours.water, HashCell(i, k, 4), 6),
                          colours.waterSide);
                water[static_cast<size_t>(k) * field.nx + i] = 1;
            } else {
                Water(i, k, -3);
            }
        });
    }

    void Medieval() {
        River(At(0.31f), 58, 20);
        // Having a value here is what makes Emit add the waterfall's sound. The point lies on the
        // step at z = 58, about midway up.
        waterfall = Vector3(At(0.31f), 10, 58);
        // The castle on its hill.
        float cx = At(0.57f), cz = 66;
        // The plateau's height of 8 is also the castle's base on the next line; change them
        // together or the castle floats or sinks.
        Plateau(cx, cz, 30, 18, 8, colours.ground, colours.hillSide);
        Castle(props, static_cast<int>(cx), 8, static_cast<int>(cz));
        // The village.
        for (int n = 0; n < 6; ++n) {
            // Two rows of three houses, 18 units apart, the back row 20 units farther and shifted
            // by 7. House 4 stands 7 units right of the village's middle at z = 50. A house whose
            // spot isn't free is left out.
            float x = At(0.74f) + (n % 3) * 18 - 18 + (n / 3) * 7;
            float z = 30 + (n / 3) * 20;
            if (Free(x, z, 6))
                House(props, static_cast<int>(x), GroundY(x, z), static_cast<int>(z),
                      HashCell(n, 1, 2));
        }
        WindMill(props, static_cast<int>(At(0.12f)), GroundY(At(0.12f), 40), 40);
    }

    void Western() {
        // Each row holds the place along the map as a fraction, the z, the half width along x and
        // the height. The depth is 0.6 of the width.
        const float mesas[][4] = {{0.08f, 70, 22, 30},
                                  {0.3f, 85, 30, 36},
                                  {0.52f, 66, 18, 24},
                                  {0.72f, 88, 34, 40},
                                  {0.93f, 70, 20, 28}};
        for (const auto& m : mesas) {
            float mx = At(m[0]);
            Columns([&](int i, int k, Vector3 c) {
                // The distance from the middle in units of the ellipse, 1 at its rim. The outer
                // fifth lies 8 units lower, so a mesa of height 30 has a ledge at 22 around it. No
                // rectangle is reserved, so scattered things may grow on the level parts.
                float e = std::hypot((c.x - mx) / m[2], (c.z - m[1]) / (m[2] * 0.6f));
                if (e < 1 && PathDistance(i, k) > FLAT_AROUND_PATH)
                    SetColumn(i, k, m[3] - (e > 0.8f ? 8 : 0),
                              Vary(Color32(196, 104, 64, 255), HashCell(i, k, 8), 8),
                              Color32(164, 72, 46, 255));
            });
        }
        // The rail line runs along the front.
        int z = -32;
        // One step per voxel. The height is read again at each x, so sleepers and rails follow the
        // low bumps of the front ground.
        for (int x = static_cast<int>(field.origin.x); x < field.origin.x + field.nx * CELL; ++x) {
            if (x % 3 == 0)
                props.Box(x, GroundY(x, z), z - 2, x + 1, GroundY(x, z) + 1, z + 3,
                          Color32(110, 74, 46, 255));
            props.Set(x, GroundY(x, z) + 1, z - 1, Color32(150, 150, 160, 255));
            props.Set(x, GroundY(x, z) + 1, z + 1, Color32(150, 150, 160, 255));
        }
        // Five buildings in a row, 13 units apart and centred on 0.6 of the map: the offsets run
        // from -26 to 26. Spots that aren't free stay empty.
        for (int n = 0; n < 5; ++n) {
            float x = At(0.6f) + n * 13 - 26, zz = 36;
            if (Free(x, zz, 6))
                Saloon(props, static_cast<int>(x), GroundY(x, zz), static_cast<int>(zz),
                       HashCell(n, 3, 1));
        }
    }

    void Jungle() {
        float lx = At(0.27f);
        // An oval lake, 34 by 18 units from middle to rim. It may come within 8 units of the path,
        // nearer than hills or plateaus.
        Columns([&](int i, int k, Vector3 c) {
            if (std::hypot((c.x - lx) / 34, (c.z - 46) / 18) < 1 &&
                PathDistance(i, k) > FLAT_AROUND_PATH - 4)
                Water(i, k, -2);
        });
        float tx = At(0.56f), tz = 70;
        // The temple's base below uses the same height of 2 as this plateau.
        Plateau(tx, tz, 26, 20, 2, Color32(90, 140, 70, 255), colours.hillSide);
        Temple(props, static_cast<int>(tx), 2, static_cast<int>(tz));
    }

    void City() {
        // Blocks of houses behind, a park, an elevated train line, pavements along the path.
        float park = At(0.42f);
        // The park is levelled to 0, which Thing asks for before it plants trees in it. IsPark
        // repeats these bounds, so the two must change together.
        Columns([&](int i, int k, Vector3 c) {
            if (std::abs(c.x - park) < 30 && c.z > 30 && c.z < 90 &&
                PathDistance(i, k) > FLAT_AROUND_PATH - 6)
                SetColumn(i, k, 0, Vary(colours.hill, HashCell(i, k, 6), 10), colours.groundSide);
            // Street markings in front.
            if (c.z < -20 && c.z > -26 && static_cast<int>(c.x / CELL) % 4 == 0)
                SetColumn(i, k, 0, Color32(236, 220, 120, 255), colours.groundSide);
        });
        // A grid of blocks, 26 units apart along x and 28 along z, each judged by the point 10
        // units in from its corner.
        for (int bx = static_cast<int>(field.origin.x); bx < field.origin.x + field.nx * CELL;
             bx += 26) {
            for (int bz = 36; bz < 140; bz += 28) {
                // 40 is the park's half width of 30 plus 10 for the building, so that no house
                // reaches into the park.
                if (std::abs(bx + 10 - park) < 40 && bz < 90)
                    continue;
                if (paths.Distance(bx + 10.0f, bz + 10.0f) < 22)
                    continue;
                Building(props, bx, 0, bz, HashCell(bx, bz, 7));
            }
        }
        // Trees in the park come from the scatter; the train line stands on pillars.
        int z = 28;
        // The deck lies at height 16 with its rails at 17, centred near z = 28, with a pillar
        // every 30 units. Train moves its cars at 17 and 28, so a change to the line has to be
        // made there too.
        for (int x = static_cast<int>(field.origin.x); x < field.origin.x + field.nx * CELL; ++x) {
            if (x % 30 == 0)
                props.Box(x, 0, z - 1, x + 2, 16, z + 2, Color32(170, 170, 178, 255));
            props.Box(x, 16, z - 3, x + 1, 17, z + 4, Color32(120, 122, 130, 255));
            props.Set(x, 17, z - 2, Color32(90, 90, 96, 255));
            props.Set(x, 17, z + 3, Color32(90, 90, 96, 255));
        }
    }

    void Pirate() {
        // The sea everywhere but on the islands the path runs over.
        Columns([&](int i, int k, Vector3 c) {
            // Every column is set here, either as island or as sea, so the hills made by Ground
            // don't survive in this theme.
            float d = PathDistance(i, k);
            float island = paths.NodeDistance(c.x, c.z);
            // Each island's radius varies between 11 and 20 units with the direction, which makes
            // its coast uneven.
            float shore = 11 + Noise(c.x, c.z, 10, seed) * 9;
            // The second half adds patches of sand along the path between the islands. With the
            // shore at 15, land is level up to 15 and one unit lower from there to 19; beyond that
            // comes sea, unless a patch lies there.
            if (island < shore + 4 || (d < 8 && Noise(c.x, c.z, 25, seed + 3) > 0.45f)) {
                Color32 top = island < 9 ? Vary(colours.hill, HashCell(i, k, 2), 8)
                                         : Vary(colours.ground, HashCell(i, k, 2), 6);
                SetColumn(i, k, island < shore ? 0 : -1, top, colours.groundSide);
                return;
            }
            Water(i, k, -3);
        });
        // Far islands.
        const float isles[][3] = {{0.15f, 70, 18}, {0.62f, 90, 22}, {0.86f, 60, 14}};
        // Each row holds the place along the map, the z and the radius. The inner 60 percent rises
        // to 3 in the hill colour, and a beach at 0 surrounds it.
        for (const auto& is : isles) {
            float ix = At(is[0]);
            Columns([&](int i, int k, Vector3 c) {
                float e = std::hypot(c.x - ix, c.z - is[1]) / is[2];
                if (e < 1)
                    SetColumn(i, k, e < 0.6f ? 3 : 0,
                              Vary(e < 0.6f ? colours.hill : colours.ground, HashCell(i, k, 1), 8),
                              colours.groundSide);
                // The pass before marked these columns as sea, and SetColumn doesn't clear that;
                // left set, IsWater would still call the island wet.
                if (e < 1)
                    water[static_cast<size_t>(k) * field.nx + i] = 0;
            });
        }
        // Palms and rocks on every island.
        const float spots[][2] = {{-12, 8}, {13, 10}, {9, -11}, {-8, -12}};
        // Four fixed spots around every node. The hash mixes the node's number with the spot's x
        // offset, and those offsets all differ, so the spots of one island are decided separately.
        for (size_t n = 0; n < paths.nodes.size(); ++n) {
            for (const auto& o : spots) {
                float x = paths.nodes[n].x + o[0], z = paths.nodes[n].z + o[1];
                uint32_t h = HashCell(static_cast<int>(n), static_cast<int>(o[0]), 5);
                // Where the coast is narrow a spot can lie in the sea, so it is tested first.
                // About a third of the remaining spots are left empty to vary the islands.
                if (IsWater(x, z) || paths.Distance(x, z) < 6 || h % 3 == 0)
                    continue;
                if (h % 4 == 0)
                    Rock(props, static_cast<int>(x), GroundY(x, z), static_cast<int>(z), h);
                else
                    Palm(props, static_cast<int>(x), GroundY(x, z), static_cast<int>(z), h);
            }
        }
        // -3 is the level of the sea made above, so the ship sits on the water.
        Ship(props, static_cast<int>(At(0.38f)), -3, 52);
        // The same place as the second far island: 0.62 along the map, z = 90, with its top at 3.
        float fx = At(0.62f);
        Fort(props, static_cast<int>(fx), 3, 90);
    }

    void Polar() {
        // Open water with ice floes in front.
        Columns([&](int i, int k, Vector3 c) {
            // The coast wavers between z = -26 and z = -20, and near the path the ground stays
            // whole.
            if (c.z < -26 + Noise(c.x, c.z, 14, seed) * 6 && PathDistance(i, k) > 14) {
                // Floes lie at -1, two units above the water, and are not marked as water, so
                // scattered things may stand on them.
                if (Noise(c.x, c.z, 7, seed + 5) > 0.62f)
                    SetColumn(i, k, -1, Vary(Color32(140, 190, 220, 255), HashCell(i, k, 3), 6),
                              Color32(96, 148, 196, 255));  // ice: cyan in the sun
                else
                    Water(i, k, -3);
            }
        });
        // Igloos in a row of three and a row of two behind it, shifted by 8 and 18 units farther
        // back. Igloo 4 stands 8 units right of the middle at z = 48.
        for (int n = 0; n < 5; ++n) {
            float x = At(0.48f) + (n % 3) * 16 - 16 + (n / 3) * 8, z = 30 + (n / 3) * 18;
            if (Free(x, z, 5))
                Igloo(props, static_cast<int>(x), GroundY(x, z), static_cast<int>(z));
        }
        Aurora(props, static_cast<int>(field.origin.x),
               static_cast<int>(field.origin.x + field.nx * CELL));
    }

    // small things everywhere that is free

    void Scatter() {
        // The jungle is planted on a tighter grid than the other worlds.
        const int step = theme == WorldTheme::Jungle ? 9 : 12;
        for (int z = -66; z < 134; z += step) {
            for (int x = static_cast<int>(field.origin.x); x < field.origin.x + field.nx * CELL;
                 x += step) {
                // One hash decides everything about a spot, with separate shifts for the offset
                // along z, the pick and the thing's own variation, so that they don't visibly
                // follow one another.
                uint32_t h = HashCell(x, z, static_cast<int>(seed) + 11);
                // Moves each thing 0 to 6 units off its grid point so that the rows don't show.
                // With a step of 12, neighbours in a row stay at least 6 units apart.
                float px = x + static_cast<float>(h % 7), pz = z + static_cast<float>((h >> 4) % 7);
                if (!Free(px, pz, 3))
                    continue;
                // Between the camera and the path only low things grow.
                bool low = pz < paths.NearestZ(px, pz) && paths.Distance(px, pz) < 30;
                int gx = static_cast<int>(px), gz = static_cast<int>(pz), gy = GroundY(px, pz);
                // A number from 0 to 99, which Thing and LowThing read as a percentage.
                uint32_t pick = (h >> 12) % 100;
                if (low)
                    LowThing(gx, gy, gz, pick, h >> 20);
                else
                    Thing(gx, gy, gz, pick, h >> 20);
            }
        }
    }

    // The limits add up: in Medieval, below 55 is an oak, the next 20 a bush, the next 15 flowers
    // and the last 10 a rock. Each theme needs its limits in rising order.
    void Thing(int x, int y, int z, uint32_t pick, uint32_t h) {
        switch (theme) {
            case WorldTheme::Medieval:
                if (pick < 55)
                    Oak(props, x, y, z, h);
                else if (pick < 75)
                    Bush(props, x, y, z, h, Color32(80, 150, 60, 255));
                else if (pick < 90)
                    Flowers(props, x, y, z, h);
                else
                    Rock(props, x, y, z, h);
                break;
            case WorldTheme::Western:
                if (pick < 45)
                    Cactus(props, x, y, z, h);
                else if (pick < 75)
                    Rock(props, x, y, z, h);
                else
                    Bush(props, x, y, z, h, Color32(150, 150, 80, 255));
                break;
            case WorldTheme::Jungle:
                if (pick < 60)
                    JungleTree(props, x, y, z, h);
                else if (pick < 80)
                    Palm(props, x, y, z, h);
                else
                    Bush(props, x, y, z, h, Color32(40, 120, 50, 255));
                break;
            case WorldTheme::City:
                // In the park 70 percent of the spots get a tree and the rest stay empty.
                // Elsewhere 30 percent get a lamp post, another 15 percent a car if they lie on
                // the front side, and the others nothing.
                if (y == 0 && IsPark(x, z) && pick < 70)
                    Oak(props, x, y, z, h);
                else if (pick < 30)
                    LampPost(props, x, y, z);
                else if (pick < 45 && z < FRONT_Z)
                    Car(props, x, y, z, h);
                break;
            case WorldTheme::Pirate:
                if (pick < 55)
                    Palm(props, x, y, z, h);
                else if (pick < 75)
                    Rock(props, x, y, z, h);
                else
                    Bush(props, x, y, z, h, Color32(90, 170, 70, 255));
                break;
            case WorldTheme::Polar:
                if (pick < 70)
                    Pine(props, x, y, z, h);
                else if (pick < 80)
                    Snowman(props, x, y, z);
                else
                    Rock(props, x, y, z, h);
                break;
        }
    }

    // Keeps trees out of the view from the camera to the path. In most themes the limits stop
    // short of 100 and leave gaps: in Medieval, a pick of 80 or more plants nothing.
    void LowThing(int x, int y, int z, uint32_t pick, uint32_t h) {
        switch (theme) {
            case WorldTheme::Medieval:
                if (pick < 50)
                    Flowers(props, x, y, z, h);
                else if (pick < 80)
                    Bush(props, x, y, z, h, Color32(80, 150, 60, 255));
                break;
            case WorldTheme::Western:
                if (pick < 40)
                    Rock(props, x, y, z, h);
                else if (pick < 60)
                    Bush(props, x, y, z, h, Color32(150, 150, 80, 255));
                break;
            case WorldTheme::Jungle:
                Bush(props, x, y, z, h, Color32(40, 120, 50, 255));
                break;
            case WorldTheme::City:
                if (pick < 30)
                    LampPost(props, x, y, z);
                break;
            case WorldTheme::Pirate:
                if (pick < 40)
                    Rock(props, x, y, z, h);
                break;
            case WorldTheme::Polar:
                if (pick < 30)
                    Snowman(props, x, y, z);
                else if (pick < 60)
                    Rock(props, x, y, z, h);
                break;
        }
    }

    // The same bounds as the park that City levels.
    bool IsPark(int x, int z) const { return std::abs(x - At(0.42f)) < 30 && z > 30 && z < 90; }

    // into the scene

    void Emit(platform::Transform* parent) {
        // One material for all chunks and the train.
        auto material = std::make_shared<platform::Material>(platform::Color::white());
        material->name = "Landscape";
        // The chunks are only drawn (the map's taps hit its markers' colliders): once on the GPU
        // their arrays go, most of the map's memory.
        auto drawn = [](std::shared_ptr<platform::Mesh> mesh) {
            mesh->releaseAfterUpload = true;
            return mesh;
        };
        // Chunks of CHUNK_COLUMNS along x and three bands along z, so the camera's view leaves
        // most of them out. The renderer draws them in the order they are made: the band nearest
        // the camera first, and in each band the things before the ground they hide, so hidden
        // ground fails the depth test before it is shaded.
        const int bands[] = {0, field.ColumnZ(FRONT_Z + 4), field.ColumnZ(56), field.nz};
        // Turns a column index into the voxel coordinate of its edge: with the origin at -90,
        // column 10 starts at -60. The outermost edges are pushed far out, so props that reach
        // beyond the ground still belong to a chunk.
        auto edge = [](int index, bool first, bool last, float origin) {
            return first  ? -100000
                   : last ? 100000
                          : static_cast<int>(std::floor(origin + index * CELL));
        };
        // One edge more than there are chunks: 166 columns make 17 chunks and 18 edges, the last
        // of them holding fewer columns.
        std::vector<int> xEdges{edge(0, true, false, field.origin.x)};
        for (int i0 = 0; i0 < field.nx; i0 += CHUNK_COLUMNS)
            xEdges.push_back(
                edge(i0 + CHUNK_COLUMNS, false, i0 + CHUNK_COLUMNS >= field.nx, field.origin.x));
        std::vector<int> zEdges;
        for (int b = 0; b <= 3; ++b)
            zEdges.push_back(edge(bands[b], b == 0, b == 3, field.origin.z));
        // The props of every chunk in one walk of the set.
        std::vector<std::shared_ptr<platform::Mesh>> chunkThings =
            props.BuildMeshes(1.0f, {0, 0, 0}, xEdges, zEdges);
        // Counts through the bands first and the chunks along x within them. chunkThings is read
        // with this number, so the loops must keep this order.
        int chunk = 0;
        for (int b = 0; b < 3; ++b) {
            for (int i0 = 0; i0 < field.nx; i0 += CHUNK_COLUMNS, ++chunk) {
                int k0 = bands[b], k1 = bands[b + 1];
                const std::shared_ptr<platform::Mesh>& things = chunkThings[chunk];
                // A chunk without props gets no object of its own, only its ground.
                if (!things->vertices.empty()) {
                    platform::GameObject* p =
                        platform::GameObject::Create("Things " + std::to_string(chunk), parent);
                    p->AddComponent<platform::MeshRenderer>(drawn(things), material);
                }
                platform::GameObject* g =
                    platform::GameObject::Create("Ground " + std::to_string(chunk), parent);
                g->AddComponent<platform::MeshRenderer>(
                    drawn(field.BuildMesh(i0, i0 + CHUNK_COLUMNS, k0, k1)), material);
            }
        }
        if (theme == WorldTheme::City)
            Train(parent, material);
        // Set only by Medieval.
        if (waterfall) {
            // The river's fall, heard over the whole map while the scene is open.
            platform::GameObject* fall = platform::GameObject::Create("Waterfall", parent);
            fall->transform()->position(*waterfall);
            AddAmbientSound(*fall, game::RubblexAudioManager::AMBIENT_MEDIEVAL_WATERFALL, true,
                            0.35f);
        }
        if (theme == WorldTheme::Pirate) {
            // The open sea to the horizon.
            auto sea = std::make_shared<platform::Material>(platform::Color(colours.water));
            platform::GameObject* far = platform::GameObject::Create("Sea", parent);
            // Centred on the map and slightly lower than the near sea's -3.
            far->transform()->position({(startX + endX) * 0.5f, -3.6f, 560});
            far->transform()->localScale({2400, 1, 840});
            far->AddComponent<platform::MeshRenderer>(platform::Mesh::Cube(), sea);
        }
        // Filled only by Aurora.
        if (!glow.empty()) {
            // A separate material, because the veil is see-through and keeps its brightness
            // whatever the light.
            auto veil = std::make_shared<platform::Material>(platform::Color(1, 1, 1, 0.45f));
            veil->lit(false);
            veil->transparent(true);
            platform::GameObject* a = platform::GameObject::Create("Aurora", parent);
            // Voxels of two units here, which is why Aurora works in halved coordinates.
            a->AddComponent<platform::MeshRenderer>(
                glow.BuildMesh(2.0f, {0, 0, 0}, -100000, 100000), veil);
        }
    }

    // The elevated train: three cars that cross the whole map along the line, again and again;
    // each crossing's start plays its sound (CityTrainController) on the train's own voice.
    void Train(platform::Transform* parent, const std::shared_ptr<platform::Material>& material) {
        // A set of its own, since the cars move while the props stay where they are.
        VoxelSet cars;
        for (int car = 0; car < 3; ++car) {
            // Cars are 14 units long and start 15 apart, which leaves a gap of one unit between
            // them and makes the train 44 units long.
            int x0 = car * 15;
            cars.Box(x0, 0, -2, x0 + 14, 5, 3, Color32(230, 70, 60, 255));
            cars.Box(x0, 5, -2, x0 + 14, 6, 3, Color32(210, 210, 220, 255));
            for (int w = x0 + 1; w < x0 + 13; w += 3)
                cars.Box(w, 2, -3, w + 2, 4, -2, Color32(170, 215, 245, 255));
        }
        platform::GameObject* train = platform::GameObject::Create("Train", parent);
        // The clip below moves the child with this name, so the two strings must stay equal.
        platform::GameObject* body = platform::GameObject::Create("Cars", train->transform());
        body->AddComponent<platform::MeshRenderer>(cars.BuildMesh(1.0f, {0, 0, 0}, -1000, 1000),
                                                   material);
        // Starting 60 units before the ground leaves the 44 units of train wholly outside it, and
        // the end lies 20 units past the other side, so the jump back happens beyond the ground.
        float from = field.origin.x - 60, to = field.origin.x + field.nx * CELL + 20;
        auto clip = std::make_shared<platform::AnimationClip>("Cross");
        clip->loop = true;
        // The duration is the distance divided by 30, so the speed is 30 units a second on a map
        // of any length: with 166 columns from -90, it covers 578 units in about 19 seconds.
        clip->LocalPosition("Cars", {{0, {from, 17, 28}}, {(to - from) / 30.0f, {to, 17, 28}}});
        clip->Event(0.0f, "OnAnimationStart");
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddState("Cross", clip);
        train->AddComponent<platform::Animator>()->controller(controller);
        train->AddComponent<game::CityTrainController>();
        // Not looping: the sound belongs to each crossing.
        AddAmbientSound(*train, game::RubblexAudioManager::AMBIENT_CITY_TRAIN, false, 0.6f);
    }

    void Aurora(VoxelSet&, int x0, int x1) {
        // Bands of light high over the far hills, in voxels of two units.
        for (int x = x0 / 2; x < x1 / 2; ++x) {
            // Two waves of different length added together, so the band doesn't visibly repeat.
            // They move it at most 13 voxels, or 26 units, either way.
            float wave = std::sin(x / 9.0f) * 5 + std::sin(x / 23.0f) * 8;
            int z = 48 + static_cast<int>(wave);
            // The lower edge is level at voxel 16, which is 32 units up, while the upper edge
            // ripples around six voxels above it. The lowest three rows are green, the ones above
            // violet.
            for (int y = 16; y < 16 + 6 + static_cast<int>(3 * std::sin(x / 5.0f)); ++y) {
                Color32 c = y < 19 ? Color32(90, 255, 160, 255) : Color32(170, 110, 255, 255);
                glow.Set(x, y, z, c);
            }
        }
    }

    WorldTheme theme;
    Colours colours;
    uint32_t seed;
    Paths paths;
    // The smallest and largest x of the nodes, the span that At measures along.
    float startX, endX;
    HeightField field;
    // One flag per column, 1 for water, in the same order as pathDistance.
    std::vector<char> water;
    std::vector<float> pathDistance;   // of each column's centre
    std::optional<Vector3> waterfall;  // where a river falls from the hills
    // Everything that stands on the ground, gathered by the passes in world coordinates and split
    // into chunks by Emit.
    VoxelSet props;
    // The aurora, kept apart from props for its own material and voxel size.
    VoxelSet glow;
    std::vector<std::array<float, 4>> reserved;  // centre x, z and half sizes
};
}  // namespace

WorldTheme ThemeOfWorld(int worldIndex) {
    static constexpr WorldTheme ORDER[] = {WorldTheme::Medieval, WorldTheme::Western,
                                           WorldTheme::Jungle,   WorldTheme::City,
                                           WorldTheme::Pirate,   WorldTheme::Polar};
    // An index outside 0..5 takes the nearest end: -1 gives Medieval and 9 gives Polar.
    return ORDER[std::clamp(worldIndex, 0, 5)];
}

// The builder lives only for this call; the objects it makes stay in the scene under parent.
void BuildLandscape(WorldTheme theme, const game::WorldMapData& map, platform::Transform* parent) {
    Builder(theme, map).Build(parent);
}

}  // namespace content
