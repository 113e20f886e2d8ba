#include "content/scenes/world/VoxelShapes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <optional>
#include <system_error>
#include <thread>

namespace content {
namespace {
using platform::Color32;
using platform::Mesh;
using platform::Vector3;

// A face: its outward normal and two edge axes with Cross(u, v) = normal, so corners taken as
// (-u -v), (-u +v), (+u +v), (+u -v) run clockwise seen from outside.
struct Face {
    // The normal doubles as the step to the neighbouring cell that would hide the face.
    int dx, dy, dz;
    Vector3 u, v;
};
constexpr Face FACES[] = {
    {0, 0, -1, {1, 0, 0}, {0, 1, 0}},  {0, 0, 1, {-1, 0, 0}, {0, 1, 0}},
    {-1, 0, 0, {0, 0, -1}, {0, 1, 0}}, {1, 0, 0, {0, 0, 1}, {0, 1, 0}},
    {0, 1, 0, {1, 0, 0}, {0, 0, 1}},   {0, -1, 0, {1, 0, 0}, {0, 0, -1}},
};

// Sides a little darker and the top a little lighter read as daylight from above.
Color32 Shade(Color32 c, float f) {
    // Clamped before the cast so that a factor above 1 cannot wrap around; fractions are cut off,
    // so 101 * 0.6 gives 60. Alpha is kept.
    auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// A quad whose four corners (in the order of FACES) take their own colours; it is cut along the
// diagonal between its two brighter corners, so that a dark corner stays in its own triangle.
void Quad(Mesh& mesh, Vector3 centre, Vector3 n, Vector3 u, Vector3 v, platform::Vector2 uv,
          const std::array<Color32, 4>& colours) {
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (size_t i = 0; i < 4; ++i) {
        mesh.vertices.push_back(centre + u * corners[i][0] + v * corners[i][1]);
        mesh.normals.push_back(n);
        mesh.uv.push_back(uv);
        mesh.colors.push_back(colours[i]);
    }
    const bool turned = colours[0].r + colours[2].r < colours[1].r + colours[3].r;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.triangles.push_back(base + (turned ? (i + 1) % 4 : i));
}

void Quad(Mesh& mesh, Vector3 centre, Vector3 n, Vector3 u, Vector3 v, Color32 color) {
    Quad(mesh, centre, n, u, v, {0, 0}, {color, color, color, color});
}
}  // namespace

uint32_t HashCell(int x, int y, int z) {
    // Unsigned arithmetic makes both negative coordinates and overflow well defined. The cell (0,
    // 0, 0) hashes to 0.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// One offset goes to the three colour channels, so lightness changes and hue barely does. An
// amount of 10 gives seed % 21 - 10, from -10 to 10. The early return also keeps a negative amount
// from becoming a huge unsigned divisor.
Color32 Vary(Color32 c, uint32_t seed, int amount) {
    if (amount <= 0)
        return c;
    int d = static_cast<int>(seed % static_cast<uint32_t>(2 * amount + 1)) - amount;
    auto ch = [d](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + d, 0, 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Packs 21 bits per coordinate, shifted by 2^20 so that negative values fit: the range is -1048576
// to 1048575, and a value outside it wraps onto another cell. MinX, MaxX and BuildMesh undo this
// packing by hand and must change along with it.
uint64_t VoxelSet::Key(int x, int y, int z) {
    auto part = [](int v) {
        return static_cast<uint64_t>(static_cast<uint32_t>(v + (1 << 20))) & 0x1FFFFF;
    };
    return part(x) << 42 | part(y) << 21 | part(z);
}

void VoxelSet::Set(int x, int y, int z, Color32 color) {
    cells.Set(Key(x, y, z), color);
}
void VoxelSet::Erase(int x, int y, int z) {
    cells.Erase(Key(x, y, z));
}
bool VoxelSet::Has(int x, int y, int z) const {
    return cells.Contains(Key(x, y, z));
}
void VoxelSet::Box(int x0, int y0, int z0, int x1, int y1, int z1, Color32 color) {
    if (x0 < x1 && y0 < y1 && z0 < z1)
        cells.SetBox(Key(x0, y0, z0), Key(x1 - 1, y1 - 1, z1 - 1), color);
}

int VoxelSet::MinX() const {
    int m = INT_MAX;
    for (const auto& [key, c] : cells)
        m = std::min(m, static_cast<int>((key >> 42) & 0x1FFFFF) - (1 << 20));
    return cells.empty() ? 0 : m;
}
// The largest x in use, inclusive, while BuildMesh takes an exclusive xMax: a caller has to add
// one. An empty set gives 0, as in MinX.
int VoxelSet::MaxX() const {
    int m = INT_MIN;
    for (const auto& [key, c] : cells)
        m = std::max(m, static_cast<int>((key >> 42) & 0x1FFFFF) - (1 << 20));
    return cells.empty() ? 0 : m;
}

ColourAtlas::ColourAtlas()
    : texture(std::make_shared<platform::Texture2D>(SIDE, SIDE, Color32(255, 255, 255, 255))) {
    // Point filtering keeps neighbouring texels, which are unrelated colours, from blending into
    // each other.
    texture->filterMode = platform::FilterMode::Point;
    texture->wrapMode = platform::WrapMode::Clamp;
}

platform::Vector2 ColourAtlas::Uv(Color32 c) {
    uint32_t key = static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
                   static_cast<uint32_t>(c.b) << 8 | c.a;
    // A new colour gets the next free number, as size is read before the insertion; a known one
    // keeps its old number.
    auto [it, added] = index.emplace(key, static_cast<int>(index.size()));
    int i = std::min(it->second, SIDE * SIDE - 1);  // a full atlas repeats its last colour
    // Colours past the last texel share it, so they must not write to it, or they would recolour
    // quads that already use it.
    if (added && it->second < SIDE * SIDE)
        texture->SetPixel(i % SIDE, i / SIDE, c);
    // The added 0.5 aims at the texel's centre, away from the borders with its neighbours.
    return {(i % SIDE + 0.5f) / SIDE, (i / SIDE + 0.5f) / SIDE};
}

std::shared_ptr<platform::Texture2D> ColourAtlas::Texture() {
    texture->Apply();
    return texture;
}

// Open faces of one direction and one slice, merged into rectangles of one colour (greedy
// meshing): a wall of one colour is one quad, whatever its size. The slice's faces are laid on a
// grid of its rows (b) and columns (a) and taken in row order, each growing along its row, then
// over the rows after it.
namespace {
// Corner light: 3 is a corner open to the air, 0 one shut in by both its neighbours.
constexpr uint8_t OPEN_CORNERS = 0xFF;
constexpr float CORNER_LIGHT[4] = {0.58f, 0.72f, 0.86f, 1.0f};

struct OpenFace {
    int s = 0, b = 0, a = 0;
    Color32 color;
    uint8_t corners = OPEN_CORNERS;  // the light of its four corners, two bits each

    // Slice, row and column in one number, for sorting.
    uint64_t Order() const {
        auto part = [](int v) { return static_cast<uint64_t>(v + (1 << 20)) & 0x1FFFFF; };
        return part(s) << 42 | part(b) << 21 | part(a);
    }
};

bool Same(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

int CornerLevel(uint8_t corners, int i) {
    return (corners >> (2 * i)) & 3;
}
// A face merges with its neighbours only when its four corners are lit alike.
bool EvenlyLit(uint8_t corners) {
    return corners == 0x00 || corners == 0x55 || corners == 0xAA || corners == 0xFF;
}

// The grid of one slice, kept between slices so that its storage is reused.
struct SliceGrid {
    int b0 = 0, a0 = 0, rows = 0, columns = 0;
    std::vector<uint8_t> open;
    std::vector<Color32> colors;
    std::vector<uint8_t> corners;

    void Fill(const OpenFace* first, const OpenFace* last) {
        int b1 = first->b, a1 = first->a;
        b0 = first->b;
        a0 = first->a;
        for (const OpenFace* f = first; f != last; ++f) {
            b0 = std::min(b0, f->b);
            b1 = std::max(b1, f->b);
            a0 = std::min(a0, f->a);
            a1 = std::max(a1, f->a);
        }
        rows = b1 - b0 + 1;
        columns = a1 - a0 + 1;
        size_t n = static_cast<size_t>(rows) * static_cast<size_t>(columns);
        open.assign(n, 0);
        colors.resize(n);
        corners.resize(n);
        for (const OpenFace* f = first; f != last; ++f) {
            size_t at = At(f->b - b0, f->a - a0);
            open[at] = 1;
            colors[at] = f->color;
            corners[at] = f->corners;
        }
    }
    size_t At(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns) + column;
    }
    bool Is(int row, int column, Color32 c, uint8_t lit) const {
        size_t at = At(row, column);
        return open[at] && Same(colors[at], c) && corners[at] == lit;
    }
};

// Faces sorted by slice, row and column (their `Order()`): two stable counting passes, by row and
// column together, then by slice, for the few thousand places a chunk's slices have; a general
// sort for far-flung sets.
struct FaceSort {
    std::vector<OpenFace> scratch;
    std::vector<uint32_t> counts;
};

void SortFaces(std::vector<OpenFace>& faces, FaceSort& sorting) {
    if (faces.size() < 2)
        return;
    constexpr int64_t MAX_PLACES = int64_t{1} << 18;
    int lo[3] = {faces[0].s, faces[0].b, faces[0].a}, hi[3] = {lo[0], lo[1], lo[2]};
    for (const OpenFace& f : faces) {
        const int v[3] = {f.s, f.b, f.a};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
    const int64_t slices = int64_t{hi[0]} - lo[0] + 1, columns = int64_t{hi[2]} - lo[2] + 1;
    const int64_t places = (int64_t{hi[1]} - lo[1] + 1) * columns;
    if (slices > MAX_PLACES || places > MAX_PLACES) {
        std::sort(faces.begin(), faces.end(),
                  [](const OpenFace& p, const OpenFace& q) { return p.Order() < q.Order(); });
        return;
    }
    auto pass = [&](int64_t range, auto key) {
        sorting.counts.assign(static_cast<size_t>(range) + 1, 0);
        for (const OpenFace& f : faces)
            ++sorting.counts[key(f) + 1];
        for (size_t i = 1; i < sorting.counts.size(); ++i)
            sorting.counts[i] += sorting.counts[i - 1];
        sorting.scratch.resize(faces.size());
        for (const OpenFace& f : faces)
            sorting.scratch[sorting.counts[key(f)]++] = f;
        faces.swap(sorting.scratch);
    };
    pass(places, [&](const OpenFace& f) {
        return static_cast<size_t>((f.b - lo[1]) * columns + (f.a - lo[2]));
    });
    pass(slices, [&](const OpenFace& f) { return static_cast<size_t>(f.s - lo[0]); });
}

// A slice's faces sorted by row and column; a slice whose grid would be huge is met in bands of
// rows so that its grid stays small (only far-flung sets of voxels have such slices).
constexpr size_t MAX_SLICE_CELLS = size_t{1} << 22;

void EmitSlice(Mesh& mesh, const Face& f, int axisN, int axisA, int axisB, int s,
               const OpenFace* first, const OpenFace* last, SliceGrid& grid, float scale,
               Vector3 origin, ColourAtlas* atlas) {
    Vector3 n{static_cast<float>(f.dx), static_cast<float>(f.dy), static_cast<float>(f.dz)};
    bool positive = f.dx + f.dy + f.dz > 0;
    auto axisOf = [](Vector3 v) { return v.x != 0 ? 0 : v.y != 0 ? 1 : 2; };
    grid.Fill(first, last);
    // The faces come sorted by row and column: their order is the grid's, without its gaps.
    for (const OpenFace* face = first; face != last; ++face) {
        const int row = face->b - grid.b0, column = face->a - grid.a0;
        size_t at = grid.At(row, column);
        if (!grid.open[at])
            continue;
        Color32 c = grid.colors[at];
        const uint8_t lit = grid.corners[at];
        const bool merges = EvenlyLit(lit);
        int wa = 1;
        while (merges && column + wa < grid.columns && grid.Is(row, column + wa, c, lit))
            ++wa;
        int wb = 1;
        for (; merges && row + wb < grid.rows; ++wb) {
            bool full = true;
            for (int i = 0; i < wa && full; ++i)
                full = grid.Is(row + wb, column + i, c, lit);
            if (!full)
                break;
        }
        for (int j = 0; j < wb; ++j)
            for (int i = 0; i < wa; ++i)
                grid.open[grid.At(row + j, column + i)] = 0;
        int a = grid.a0 + column, b = grid.b0 + row;
        float p[3];
        p[axisN] = (positive ? s + 1 : s) * scale;
        p[axisA] = (a + wa * 0.5f) * scale;
        p[axisB] = (b + wb * 0.5f) * scale;
        float size[3] = {0, 0, 0};
        size[axisA] = wa * scale * 0.5f;
        size[axisB] = wb * scale * 0.5f;
        Vector3 centre = origin + Vector3(p[0], p[1], p[2]);
        Vector3 u = f.u * size[axisOf(f.u)], v = f.v * size[axisOf(f.v)];
        if (!atlas) {
            Quad(mesh, centre, n, u, v, c);
            continue;
        }
        // The colour in the texture, the face's light and its corners' in the vertices.
        const float faceLight = f.dy > 0 ? 1.0f : f.dy < 0 ? 0.6f : 0.86f;
        std::array<Color32, 4> light;
        for (int i = 0; i < 4; ++i) {
            auto l = static_cast<uint8_t>(255.0f * faceLight * CORNER_LIGHT[CornerLevel(lit, i)]);
            light[static_cast<size_t>(i)] = Color32(l, l, l, 255);
        }
        Quad(mesh, centre, n, u, v, atlas->Uv(c), light);
    }
}

// The faces of one slice (sorted by row, then column) in bands of rows whose grids stay small.
void EmitSliceInBands(Mesh& mesh, const Face& f, int axisN, int axisA, int axisB, int s,
                      const OpenFace* first, const OpenFace* last, SliceGrid& grid, float scale,
                      Vector3 origin, ColourAtlas* atlas) {
    int a0 = first->a, a1 = first->a;
    for (const OpenFace* o = first; o != last; ++o) {
        a0 = std::min(a0, o->a);
        a1 = std::max(a1, o->a);
    }
    const size_t columns = static_cast<size_t>(a1 - a0) + 1;
    const int bandRows = static_cast<int>(std::max<size_t>(1, MAX_SLICE_CELLS / columns));
    while (first != last) {
        const OpenFace* end = first;
        while (end != last && end->b < first->b + bandRows)
            ++end;
        EmitSlice(mesh, f, axisN, axisA, axisB, s, first, end, grid, scale, origin, atlas);
        first = end;
    }
}
}  // namespace

namespace {
// The coordinates of a voxel's key.
std::array<int, 3> Unkey(uint64_t key) {
    return {static_cast<int>((key >> 42) & 0x1FFFFF) - (1 << 20),
            static_cast<int>((key >> 21) & 0x1FFFFF) - (1 << 20),
            static_cast<int>(key & 0x1FFFFF) - (1 << 20)};
}
}  // namespace

namespace {
// How open each corner of a voxel's face is to the air: of the three voxels in front of the face
// that meet at the corner (the two beside it and the one across), each present one darkens it,
// and both beside it shut it in whatever the third. Corners in the order of FACES.
template <class Solid>
uint8_t CornersOf(const std::array<int, 3>& v, const Face& f, const Solid& solid) {
    const int fx = v[0] + f.dx, fy = v[1] + f.dy, fz = v[2] + f.dz;
    const int ux = static_cast<int>(f.u.x), uy = static_cast<int>(f.u.y),
              uz = static_cast<int>(f.u.z);
    const int vx = static_cast<int>(f.v.x), vy = static_cast<int>(f.v.y),
              vz = static_cast<int>(f.v.z);
    const int signs[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    uint8_t corners = 0;
    for (int i = 0; i < 4; ++i) {
        const int su = signs[i][0], sv = signs[i][1];
        const bool a = solid(fx + su * ux, fy + su * uy, fz + su * uz);
        const bool b = solid(fx + sv * vx, fy + sv * vy, fz + sv * vz);
        const bool c =
            solid(fx + su * ux + sv * vx, fy + su * uy + sv * vy, fz + su * uz + sv * vz);
        const int level = a && b ? 0 : 3 - (a + b + c);
        corners |= static_cast<uint8_t>(level << (2 * i));
    }
    return corners;
}
}  // namespace

// The open faces of some voxels, by direction (FACES[d]): each in its direction's slice, row and
// column, and shaded as its direction shows; for an atlas's mesh (`solid` set) in its own colour
// with the light of its corners.
struct VoxelSet::Surface {
    struct Axes {
        int n, a, b;  // the slice's axis and the axes of its columns and rows
        float light;
    };
    static constexpr Axes AXES[] = {{2, 0, 1, 0.86f}, {2, 0, 1, 0.86f}, {0, 1, 2, 0.86f},
                                    {0, 1, 2, 0.86f}, {1, 0, 2, 1.0f},  {1, 0, 2, 0.6f}};
    std::vector<OpenFace> faces[std::size(FACES)];
    // The last colour added, shaded for each light: neighbouring voxels mostly share one.
    std::optional<Color32> lastColor;
    Color32 shaded[std::size(FACES)];
    Solid solid;  // which cells hold a voxel, for the corners of an atlas's faces

    // Empties the lists (and keeps `solid`).
    void Clear() {
        for (std::vector<OpenFace>& f : faces)
            f.clear();
    }
    // A voxel; bit d of `open` is set when face FACES[d] is open.
    void Add(const std::array<int, 3>& v, Color32 color, uint8_t open) {
        if (solid) {
            for (size_t d = 0; d < std::size(FACES); ++d) {
                if (open & (1u << d)) {
                    const Axes& x = AXES[d];
                    faces[d].push_back(
                        {v[x.n], v[x.b], v[x.a], color, CornersOf(v, FACES[d], solid)});
                }
            }
            return;
        }
        if (!lastColor || !Same(color, *lastColor)) {
            lastColor = color;
            for (size_t d = 0; d < std::size(FACES); ++d)
                shaded[d] = Shade(color, AXES[d].light);
        }
        for (size_t d = 0; d < std::size(FACES); ++d) {
            if (open & (1u << d)) {
                const Axes& x = AXES[d];
                faces[d].push_back({v[x.n], v[x.b], v[x.a], shaded[d], OPEN_CORNERS});
            }
        }
    }
};

// Which cells of the set's box hold a voxel, one bit a cell in rows along z: the neighbour tests
// of a big set's meshes without a lookup each, 64 cells at a time, so the insides of solid
// blocks cost next to nothing.
struct VoxelSet::Occupancy {
    static constexpr size_t MAX_CELLS = size_t{1} << 26;  // 8 MB of bits at most
    std::array<int, 3> low{0, 0, 0}, size{0, 0, 0};
    int words = 0;  // a row's words
    std::vector<uint64_t> bits;
    // Which brick of the set lies at each place of the box's grid of bricks (NO_BRICK for none),
    // so a voxel's colour needs no lookup.
    static constexpr uint32_t NO_BRICK = ~uint32_t{0};
    std::array<int, 3> brickSize{0, 0, 0};
    std::vector<uint32_t> brickAt;

    // Empty (the set's own lookups serve) when the set is empty or its box too big.
    explicit Occupancy(const VoxelCells& set) {
        constexpr int SIDE = VoxelCells::SIDE;
        std::array<int, 3> high{INT_MIN, INT_MIN, INT_MIN};
        low = {INT_MAX, INT_MAX, INT_MAX};
        for (size_t b = 0; b < set.brickCount(); ++b) {
            if (set.BrickCells(b) == 0)
                continue;
            std::array<int, 3> corner = Unkey(set.BrickCorner(b));
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], corner[a]);
                high[a] = std::max(high[a], corner[a] + SIDE - 1);
            }
        }
        if (low[0] > high[0])
            return;
        size_t volume = 1;
        for (int a = 0; a < 3; ++a) {
            size[a] = high[a] - low[a] + 1;
            volume *= static_cast<size_t>(size[a]);
            if (volume > MAX_CELLS)
                return;
        }
        words = (size[2] + 63) / 64;
        bits.assign(static_cast<size_t>(size[0]) * size[1] * words, 0);
        for (int a = 0; a < 3; ++a)
            brickSize[a] = size[a] / SIDE;
        brickAt.assign(static_cast<size_t>(brickSize[0]) * brickSize[1] * brickSize[2], NO_BRICK);
        for (size_t b = 0; b < set.brickCount(); ++b) {
            const uint64_t cells = set.BrickCells(b);
            if (cells == 0)
                continue;
            std::array<int, 3> corner = Unkey(set.BrickCorner(b));
            brickAt[BrickSlot(corner[0], corner[1], corner[2])] = static_cast<uint32_t>(b);
            // Bricks and rows both start at a multiple of SIDE from `low`: a brick's four cells
            // along z never straddle two words.
            const int z = corner[2] - low[2];
            for (int x = 0; x < SIDE; ++x)
                for (int y = 0; y < SIDE; ++y) {
                    const uint64_t column = (cells >> (x * 16 + y * 4)) & 0xF;
                    if (column)
                        Row(corner[0] + x, corner[1] + y)[z / 64] |= column << (z % 64);
                }
        }
    }
    bool Usable() const { return !bits.empty(); }
    bool Has(int x, int y, int z) const {
        const uint64_t* row = RowAt(x, y);
        if (!row || z < low[2] || z >= low[2] + size[2])
            return false;
        const int at = z - low[2];
        return (row[at / 64] >> (at % 64)) & 1;
    }
    size_t BrickSlot(int x, int y, int z) const {
        constexpr int SIDE = VoxelCells::SIDE;
        return (static_cast<size_t>((x - low[0]) / SIDE) * brickSize[1] + (y - low[1]) / SIDE) *
                   brickSize[2] +
               (z - low[2]) / SIDE;
    }
    // The colour of a voxel of the box.
    Color32 ColorAt(const VoxelCells& set, int x, int y, int z) const {
        constexpr int SIDE = VoxelCells::SIDE;
        const int lx = (x - low[0]) % SIDE, ly = (y - low[1]) % SIDE, lz = (z - low[2]) % SIDE;
        return set.BrickColor(brickAt[BrickSlot(x, y, z)], lx << 4 | ly << 2 | lz);
    }
    uint64_t* Row(int x, int y) {
        return &bits[(static_cast<size_t>(x - low[0]) * size[1] + (y - low[1])) * words];
    }
    // The row at (x, y), nullptr outside the box.
    const uint64_t* RowAt(int x, int y) const {
        if (x < low[0] || x >= low[0] + size[0] || y < low[1] || y >= low[1] + size[1])
            return nullptr;
        return &bits[(static_cast<size_t>(x - low[0]) * size[1] + (y - low[1])) * words];
    }
    // The voxels with x in [x0, x1) and z in [z0, z1) that have an open face, in grid order.
    void SurfaceOf(const VoxelCells& set, int x0, int x1, int z0, int z1, Surface& out) const {
        out.Clear();
        x0 = std::max(x0, low[0]);
        x1 = std::min(x1, low[0] + size[0]);
        z0 = std::max(z0, low[2]) - low[2];
        z1 = std::min(z1, low[2] + size[2]) - low[2];
        if (x0 >= x1 || z0 >= z1)
            return;
        auto word = [](const uint64_t* row, int w, int words) {
            return row && w >= 0 && w < words ? row[w] : uint64_t{0};
        };
        for (int x = x0; x < x1; ++x) {
            for (int y = low[1]; y < low[1] + size[1]; ++y) {
                const uint64_t* row = RowAt(x, y);
                const uint64_t* left = RowAt(x - 1, y);
                const uint64_t* right = RowAt(x + 1, y);
                const uint64_t* below = RowAt(x, y - 1);
                const uint64_t* above = RowAt(x, y + 1);
                for (int w = z0 / 64; w <= (z1 - 1) / 64; ++w) {
                    uint64_t here = row[w];
                    // The cells of the chunk's range of z in this word.
                    const int from = std::max(z0 - w * 64, 0), to = std::min(z1 - w * 64, 64);
                    here &= (to == 64 ? ~uint64_t{0} : (uint64_t{1} << to) - 1) &
                            (~uint64_t{0} << from);
                    if (!here)
                        continue;
                    // Bit i of each: the neighbour of cell i in that direction holds a voxel.
                    const uint64_t back = row[w] << 1 | word(row, w - 1, words) >> 63;
                    const uint64_t front = row[w] >> 1 | word(row, w + 1, words) << 63;
                    const uint64_t near[6] = {back,
                                              front,
                                              word(left, w, words),
                                              word(right, w, words),
                                              word(above, w, words),
                                              word(below, w, words)};
                    uint64_t closed = here;
                    for (uint64_t n : near)
                        closed &= n;
                    for (uint64_t open = here & ~closed; open; open &= open - 1) {
                        const int bit = __builtin_ctzll(open);
                        uint8_t faces = 0;
                        for (size_t d = 0; d < std::size(FACES); ++d)
                            if (!((near[d] >> bit) & 1))
                                faces |= static_cast<uint8_t>(1u << d);
                        const int z = low[2] + w * 64 + bit;
                        out.Add({x, y, z}, ColorAt(set, x, y, z), faces);
                    }
                }
            }
        }
    }
};

namespace {
// Runs job(box, surface) for every box < count, each with a surface of its thread's own to fill;
// with `threads`, on up to four threads where the build has them (a page without threads runs
// them one after another).
template <class Surface, class Job>
void ForEachBox(size_t count, bool threads, Job job) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        Surface surface;
        for (size_t box = next++; box < count; box = next++)
            job(box, surface);
    };
    std::vector<std::thread> helpers;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    const unsigned cores = std::thread::hardware_concurrency();
    const size_t wanted = threads ? std::min<size_t>({3, cores > 1 ? cores - 1 : 0, count}) : 0;
    for (size_t t = 0; t < wanted; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads: the ones there (and this one) do the rest
        }
    }
#else
    (void)threads;
#endif
    work();
    for (std::thread& t : helpers)
        t.join();
}
}  // namespace

std::shared_ptr<Mesh> VoxelSet::BuildMesh(float scale, Vector3 origin, int xMin, int xMax, int zMin,
                                          int zMax, ColourAtlas* atlas) const {
    std::vector<Cell> inside;
    for (const auto& cell : cells) {
        std::array<int, 3> v = Unkey(cell.first);
        if (v[0] >= xMin && v[0] < xMax && v[2] >= zMin && v[2] < zMax)
            inside.push_back(cell);
    }
    return MeshOf(inside, scale, origin, atlas);
}

std::vector<std::shared_ptr<Mesh>> VoxelSet::BuildMeshes(float scale, Vector3 origin,
                                                         const std::vector<int>& xEdges,
                                                         const std::vector<int>& zEdges,
                                                         ColourAtlas* atlas) const {
    const size_t columns = xEdges.size() > 1 ? xEdges.size() - 1 : 0;
    const size_t rows = zEdges.size() > 1 ? zEdges.size() - 1 : 0;
    std::vector<std::shared_ptr<Mesh>> meshes;
    meshes.reserve(columns * rows);
    Occupancy occupied(cells);
    if (occupied.Usable()) {
        // Each box's part of the grid walked in memory order; only the voxels with an open
        // face look up their colour. The boxes only read the set, so a few threads share them
        // (not with an atlas, which each mesh adds colours to).
        meshes.resize(columns * rows);
        ForEachBox<Surface>(meshes.size(), atlas == nullptr, [&](size_t box, Surface& surface) {
            const size_t i = box % columns, j = box / columns;
            if (atlas)
                surface.solid = [&occupied](int x, int y, int z) { return occupied.Has(x, y, z); };
            occupied.SurfaceOf(cells, xEdges[i], xEdges[i + 1], zEdges[j], zEdges[j + 1], surface);
            meshes[box] = MeshOfSurface(surface, scale, origin, atlas);
        });
        return meshes;
    }
    std::vector<std::vector<Cell>> boxes(columns * rows);
    // The box of a coordinate: the last edge at or below it, when it lies below the last edge.
    auto box = [](const std::vector<int>& edges, int v) -> std::optional<size_t> {
        auto above = std::upper_bound(edges.begin(), edges.end(), v);
        if (above == edges.begin() || above == edges.end())
            return std::nullopt;
        return static_cast<size_t>(above - edges.begin() - 1);
    };
    for (const auto& cell : cells) {
        std::array<int, 3> v = Unkey(cell.first);
        std::optional<size_t> i = box(xEdges, v[0]), j = box(zEdges, v[2]);
        if (i && j)
            boxes[*j * columns + *i].push_back(cell);
    }
    for (const std::vector<Cell>& voxels : boxes)
        meshes.push_back(MeshOf(voxels, scale, origin, atlas));
    return meshes;
}

std::shared_ptr<Mesh> VoxelSet::MeshOf(const std::vector<Cell>& voxels, float scale, Vector3 origin,
                                       ColourAtlas* atlas) const {
    // Which faces of each voxel are open, found in one walk: most voxels of a big set are
    // inside its solids and have none, and the walks of the six directions meet only the others.
    Surface surface;
    if (atlas)
        surface.solid = [this](int x, int y, int z) { return Has(x, y, z); };
    for (const auto& [key, color] : voxels) {
        std::array<int, 3> v = Unkey(key);
        uint8_t open = 0;
        for (size_t d = 0; d < std::size(FACES); ++d) {
            const Face& f = FACES[d];
            if (!Has(v[0] + f.dx, v[1] + f.dy, v[2] + f.dz))
                open |= static_cast<uint8_t>(1u << d);
        }
        if (open)
            surface.Add(v, color, open);
    }
    return MeshOfSurface(surface, scale, origin, atlas);
}

std::shared_ptr<Mesh> VoxelSet::MeshOfSurface(Surface& surface, float scale, Vector3 origin,
                                              ColourAtlas* atlas) {
    auto mesh = std::make_shared<Mesh>();
    FaceSort sorting;
    SliceGrid grid;
    for (size_t d = 0; d < std::size(FACES); ++d) {
        const Face& f = FACES[d];
        const int axisN = Surface::AXES[d].n, axisA = Surface::AXES[d].a,
                  axisB = Surface::AXES[d].b;
        std::vector<OpenFace>& open = surface.faces[d];
        SortFaces(open, sorting);
        for (size_t i = 0; i < open.size();) {
            size_t j = i;
            while (j < open.size() && open[j].s == open[i].s)
                ++j;
            EmitSliceInBands(*mesh, f, axisN, axisA, axisB, open[i].s, open.data() + i,
                             open.data() + j, grid, scale, origin, atlas);
            i = j;
        }
    }
    mesh->ShrinkToFit();
    mesh->MarkChanged();
    return mesh;
}

// Discards earlier contents: the columns become flat at height 0 with default colours.
void HeightField::Resize(int columnsX, int columnsZ) {
    nx = columnsX;
    nz = columnsZ;
    size_t n = static_cast<size_t>(nx) * nz;
    height.assign(n, 0.0f);
    top.assign(n, Color32(255, 255, 255, 255));
    side.assign(n, Color32(200, 200, 200, 255));
}

// A point outside the field gets the nearest border column. The field must have at least one
// column, since clamp needs its upper bound not to be below the lower one.
int HeightField::ColumnX(float x) const {
    return std::clamp(static_cast<int>((x - origin.x) / cell), 0, nx - 1);
}
int HeightField::ColumnZ(float z) const {
    return std::clamp(static_cast<int>((z - origin.z) / cell), 0, nz - 1);
}

std::shared_ptr<Mesh> HeightField::BuildMesh(int i0, int i1, int k0, int k1) const {
    auto mesh = std::make_shared<Mesh>();
    const float h = cell * 0.5f;
    i1 = std::min(i1, nx);
    i0 = std::max(i0, 0);
    k1 = std::min(k1, nz);
    k0 = std::max(k0, 0);
    // Tops: rectangles of columns of one height and one colour.
    std::vector<char> done(static_cast<size_t>(std::max(0, i1 - i0)) * nz, 0);
    auto same = [&](int i, int k, size_t ref) {
        size_t at = static_cast<size_t>(k) * nx + i;
        return !done[static_cast<size_t>(k) * (i1 - i0) + (i - i0)] && height[at] == height[ref] &&
               Same(top[at], top[ref]);
    };
    for (int k = k0; k < k1; ++k) {
        for (int i = i0; i < i1; ++i) {
            if (done[static_cast<size_t>(k) * (i1 - i0) + (i - i0)])
                continue;
            size_t ref = static_cast<size_t>(k) * nx + i;
            int wi = 1;
            while (i + wi < i1 && same(i + wi, k, ref))
                ++wi;
            int wk = 1;
            for (; k + wk < k1; ++wk) {
                bool row = true;
                for (int d = 0; d < wi && row; ++d)
                    row = same(i + d, k + wk, ref);
                if (!row)
                    break;
            }
            for (int dk = 0; dk < wk; ++dk)
                for (int d = 0; d < wi; ++d)
                    done[static_cast<size_t>(k + dk) * (i1 - i0) + (i + d - i0)] = 1;
            Vector3 c =
                origin + Vector3((i + wi * 0.5f) * cell, height[ref], (k + wk * 0.5f) * cell);
            Quad(*mesh, c, {0, 1, 0}, {h * wi, 0, 0}, {0, 0, h * wk}, top[ref]);
        }
    }
    for (int k = k0; k < k1; ++k) {
        for (int i = i0; i < i1; ++i) {
            size_t at = static_cast<size_t>(k) * nx + i;
            float y = origin.y + height[at];
            Vector3 c = origin + Vector3((i + 0.5f) * cell, 0, (k + 0.5f) * cell);
            c.y = y;
            // A side shows where the neighbour stands lower (or at the field's edge).
            const int dirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto& d : dirs) {
                int ni = i + d[0], nk = k + d[1];
                float low = (ni < 0 || nk < 0 || ni >= nx || nk >= nz)
                                ? origin.y + bottom
                                : origin.y + height[static_cast<size_t>(nk) * nx + ni];
                if (low >= y)
                    continue;
                Vector3 n{static_cast<float>(d[0]), 0, static_cast<float>(d[1])};
                Vector3 centre{c.x + n.x * h, 0, c.z + n.z * h};
                Vector3 u = Vector3::Cross(n, {0, 1, 0}) * h;  // the corner order of FACES
                // A low step is all turf; a higher one shows a band of turf over its earth.
                float turf = std::min(y - low, 1.0f);
                Quad(*mesh, {centre.x, y - turf * 0.5f, centre.z}, n, u, {0, turf * 0.5f, 0},
                     Shade(top[at], 0.8f));
                if (y - low > 1.0f) {
                    float earth = (y - 1.0f - low) * 0.5f;
                    Quad(*mesh, {centre.x, low + earth, centre.z}, n, u, {0, earth, 0},
                         Shade(side[at], 0.86f));
                }
            }
        }
    }
    mesh->ShrinkToFit();
    mesh->MarkChanged();
    return mesh;
}

}  // namespace content
