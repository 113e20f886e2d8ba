#include "platform/render/VoxelGridRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"

namespace platform {
namespace {

// pieces[0..5]: the triangles facing -x, +x, -y, +y, -z, +z; pieces[6]: those facing no side.
constexpr int ALWAYS = 6;

// The side a triangle faces (its normal within a few tenths of a degree of an axis), or ALWAYS.
int SideOf(Vector3 a, Vector3 b, Vector3 c) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    float length = n.magnitude();
    if (!(length > 0.0f))
        return ALWAYS;
    for (int axis = 0; axis < 3; ++axis) {
        float along = n[axis] / length;
        if (along > 0.9999f)
            return axis * 2 + 1;
        if (along < -0.9999f)
            return axis * 2;
    }
    return ALWAYS;
}

bool SameLinear(const Matrix4x4& a, const Matrix4x4& b) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (a.m[r][c] != b.m[r][c])
                return false;
    return true;
}

// A member below the grid's object is placed by its local placements up to it, so that cells
// next to each other meet exactly; one elsewhere goes through world space.
Matrix4x4 PlaceIn(const Transform* grid, const Transform* member) {
    Matrix4x4 place;
    for (const Transform* t = member; t; t = t->parent()) {
        if (t == grid)
            return place;
        Quaternion r = t->localRotation();
        Vector3 scale = t->localScale(), at = t->localPosition();
        if (r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && scale.x == 1 && scale.y == 1 &&
            scale.z == 1) {
            // Only moved (as voxels are): the translation alone.
            for (int k = 0; k < 3; ++k)
                place.m[k][3] += at[k];
        } else {
            place = Matrix4x4::TRS(at, r, scale) * place;
        }
    }
    return grid->worldToLocalMatrix() * member->localToWorldMatrix();
}

// A value of a look as a hash key: -0 and 0 are the same.
uint32_t Bits(float v) {
    return std::bit_cast<uint32_t>(v + 0.0f);
}

// Exactly equal (the vectors' own == allows for rounding).
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Whole numbers small enough that sums of their products with cell indices stay exact.
bool Whole(Vector2 v) {
    auto whole = [](float f) { return std::floor(f) == f && std::fabs(f) <= 4096.0f; };
    return whole(v.x) && whole(v.y);
}

}  // namespace

// The piece one unit square across the plane of its side, in two triangles that split it along
// a diagonal, with one normal and colour and texture coordinates that are affine over it (so it
// can be drawn as part of a larger rectangle): its look, else !ok.
VoxelGridRenderer::UnitFace VoxelGridRenderer::UnitFaceOf(const Piece& piece, int side) {
    UnitFace face;
    const int a = side / 2, u = (a + 1) % 3, v = (a + 2) % 3;
    Vector3 extent = piece.hi - piece.lo;
    if (piece.triangles.size() != 6 || extent[a] != 0.0f || extent[u] != 1.0f || extent[v] != 1.0f)
        return face;
    // Corner c = p + 2 q at (p, q) across the plane: which vertex stands there.
    int at[4] = {-1, -1, -1, -1};
    int left[2] = {};  // the corner each triangle leaves out
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            uint32_t vertex = piece.triangles[t * 3 + k];
            Vector3 p = piece.positions[vertex];
            int c = (p[u] == piece.hi[u] ? 1 : 0) + (p[v] == piece.hi[v] ? 2 : 0);
            if ((p[u] != piece.lo[u] && p[u] != piece.hi[u]) ||
                (p[v] != piece.lo[v] && p[v] != piece.hi[v]) || (seen >> c & 1))
                return face;
            seen |= 1 << c;
            if (at[c] < 0) {
                at[c] = static_cast<int>(vertex);
            } else {
                uint32_t o = static_cast<uint32_t>(at[c]);
                if (!Same(piece.uv[o], piece.uv[vertex]) ||
                    !Same(piece.normals[o], piece.normals[vertex]) ||
                    piece.colors[o] != piece.colors[vertex])
                    return face;
            }
        }
        left[t] = std::countr_zero(static_cast<unsigned>(~seen & 15));
    }
    if (left[0] + left[1] != 3)
        return face;  // both halves on one side of a diagonal: they overlap
    for (int c = 1; c < 4; ++c) {
        if (!Same(piece.normals[at[c]], piece.normals[at[0]]) ||
            piece.colors[at[c]] != piece.colors[at[0]])
            return face;
    }
    const Vector2* uv = piece.uv.data();
    if (!Same(uv[at[3]] - uv[at[2]], uv[at[1]] - uv[at[0]]))
        return face;
    face.ok = true;
    face.normal = piece.normals[at[0]];
    face.color = piece.colors[at[0]];
    face.uv = uv[at[0]];
    face.du = uv[at[1]] - uv[at[0]];
    face.dv = uv[at[2]] - uv[at[0]];
    return face;
}

bool VoxelGridRenderer::Look::operator==(const Look& o) const {
    return part == o.part && tint == o.tint && color == o.color && Same(normal, o.normal) &&
           Same(du, o.du) && Same(dv, o.dv) && Same(origin, o.origin);
}

size_t VoxelGridRenderer::LookHash::operator()(const Look& l) const {
    uint64_t h = l.part;
    auto mix = [&h](uint32_t v) { h = (h ^ v) * 0x100000001b3ull; };
    mix(std::bit_cast<uint32_t>(l.tint));
    mix(std::bit_cast<uint32_t>(l.color));
    for (float f : {l.normal.x, l.normal.y, l.normal.z, l.du.x, l.du.y, l.dv.x, l.dv.y, l.origin.x,
                    l.origin.y})
        mix(Bits(f));
    return static_cast<size_t>(h ^ (h >> 29));
}

void VoxelGridRenderer::LooksFor(Cell& cell, int x, int y, int z, const Material& material) {
    const Shape& shape = shapes_[cell.shape];
    const int at[3] = {x, y, z};
    const Texture2D* texture = material.mainTexture().get();
    const bool repeat = !texture || texture->wrapMode == WrapMode::Repeat;
    LastKind& kind = lastKind_;
    if (!kind.valid || kind.repeat != repeat || kind.shape != cell.shape ||
        kind.part != cell.part || !(kind.tint == cell.tint) || !Same(kind.uvScale, cell.uvScale) ||
        !Same(kind.uvOffset, cell.uvOffset)) {
        kind = {true, repeat, cell.shape, cell.part, cell.tint, cell.uvScale, cell.uvOffset};
    }
    cell.merges = 0;
    for (int side = 0; side < 6; ++side) {
        cell.looks[side] = 0;
        const UnitFace& face = shape.units[side];
        if (!face.ok)
            continue;
        // The face must be this cell's own: its corner nearest the origin on the cell's corner.
        const int a = side / 2, u = (a + 1) % 3, v = (a + 2) % 3;
        Vector3 corner = shape.pieces[side].lo + cell.offset;
        if (corner[a] != static_cast<float>(at[a] + (side & 1)) ||
            corner[u] != static_cast<float>(at[u]) || corner[v] != static_cast<float>(at[v]))
            continue;
        cell.merges |= 1 << side;
        if (kind.sides & (1 << side)) {
            cell.looks[side] = kind.ids[side];
            continue;
        }
        const Vector2 scale = cell.uvScale, shift = cell.uvOffset;
        Look look;
        look.part = cell.part;
        look.tint = cell.tint;
        look.color = face.color;
        look.normal = face.normal;
        look.du = {face.du.x * scale.x, face.du.y * scale.y};
        look.dv = {face.dv.x * scale.x, face.dv.y * scale.y};
        Vector2 uv = {face.uv.x * scale.x + shift.x, face.uv.y * scale.y + shift.y};
        // The coordinates this face's mapping gives at the plane's origin: faces whose mappings
        // agree there (or differ by whole repeats of a repeating texture) carry on into each
        // other, so one rectangle drawn with either's mapping samples the same texels.
        Vector2 origin =
            uv - look.du * static_cast<float>(at[u]) - look.dv * static_cast<float>(at[v]);
        if (repeat)
            origin = {origin.x - std::floor(origin.x), origin.y - std::floor(origin.y)};
        look.origin = origin;
        // Neighbours added one after the other mostly look alike: the last look of each side
        // is kept to skip the table.
        LastLook& last = lastLooks_[side];
        if (last.id == 0 || !(last.look == look)) {
            auto [it, added] = looks_.try_emplace(look, static_cast<uint32_t>(looks_.size() + 1));
            last = {look, it->second};
        }
        cell.looks[side] = last.id;
        // With whole steps and coordinates the origin is 0 wherever the cell is.
        if (repeat && Whole(look.du) && Whole(look.dv) && Whole(uv)) {
            kind.ids[side] = last.id;
            kind.sides |= 1 << side;
        }
    }
}

void VoxelGridRenderer::size(int x, int y, int z) {
    auto fits = [](int v) { return v >= 1 && v <= 1024; };
    if (!fits(x) || !fits(y) || !fits(z))
        x = y = z = 0;
    for (size_t i = 0; i < cells_.size(); ++i)
        Release(i);
    sizeX_ = x;
    sizeY_ = y;
    sizeZ_ = z;
    cells_.assign(static_cast<size_t>(x) * y * z, Cell{});
    shown_.assign(cells_.size(), 0);
    looks_.clear();
    for (LastLook& last : lastLooks_)
        last.id = 0;
    lastKind_.valid = false;
    dirty_ = true;
}

bool VoxelGridRenderer::Add(MeshRenderer* renderer, int x, int y, int z) {
    if (!renderer || !renderer->IsAlive() || !IsAlive())
        return false;
    if (x < 0 || y < 0 || z < 0 || x >= sizeX_ || y >= sizeY_ || z >= sizeZ_)
        return false;
    const Material& material = *renderer->sharedMaterial();
    if (!renderer->mesh() || material.transparent())
        return false;
    size_t index = (static_cast<size_t>(x) * sizeY_ + y) * sizeZ_ + z;
    Cell& cell = cells_[index];
    if (cell.taken && cell.renderer.Get() != renderer) {
        if (cell.renderer)
            return false;
        Release(index);  // its renderer went without a word (it never woke)
    }
    if (renderer->grid_ && (renderer->grid_ != this || renderer->gridCell_ != index))
        renderer->grid_->Remove(renderer);
    // The member's place in the grid's space: its offset, and its rotation and scale.
    Matrix4x4 place = PlaceIn(transform(), renderer->transform());
    Vector3 offset = place.GetColumn3(3);
    place.SetColumn(3, {0, 0, 0, 1});
    cell.renderer = renderer;
    cell.taken = true;
    cell.shape = ShapeFor(renderer->mesh(), place);
    cell.part = PartFor(material);
    cell.offset = offset;
    Color c = material.color();
    cell.tint = Color32(Color(c.r, c.g, c.b, 1.0f));
    cell.uvScale = material.mainTextureScale();
    cell.uvOffset = material.mainTextureOffset();
    LooksFor(cell, x, y, z, material);
    if (!renderer->grid_) {
        ++members_;
        renderer->grid_ = this;
        renderer->gridCell_ = index;
        // The pipeline no longer draws it: the grid does.
        if (renderer->listed_)
            RenderPipeline::Current().Remove(renderer);
    }
    shown_[index] = renderer->isVisible();
    dirty_ = true;
    return true;
}

void VoxelGridRenderer::Remove(MeshRenderer* renderer) {
    if (!renderer || renderer->grid_ != this)
        return;
    Release(renderer->gridCell_);
}

void VoxelGridRenderer::Release(size_t index) {
    Cell& cell = cells_[index];
    if (!cell.taken)
        return;
    MeshRenderer* renderer = cell.renderer.Get();
    bool shown = shown_[index];
    cell = Cell{};
    shown_[index] = 0;
    --members_;
    dirty_ = true;
    if (!renderer)
        return;
    renderer->grid_ = nullptr;
    // Shown members go back to drawing themselves (one being destroyed has had its OnDisable).
    Engine* engine = Engine::CurrentOrNull();
    if (shown && engine)
        engine->Service<RenderPipeline>().Add(renderer);
}

void VoxelGridRenderer::Shown(MeshRenderer* renderer, bool shown) {
    uint8_t& now = shown_[renderer->gridCell_];
    if (now != static_cast<uint8_t>(shown)) {
        now = shown;
        dirty_ = true;
    }
}

void VoxelGridRenderer::Gone(MeshRenderer* renderer) {
    shown_[renderer->gridCell_] = 0;
    Release(renderer->gridCell_);
}

void VoxelGridRenderer::OnEnable() {
    RenderPipeline::Current().AddGrid(this);
}

void VoxelGridRenderer::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Service<RenderPipeline>().RemoveGrid(this);
}

void VoxelGridRenderer::OnDestroy() {
    for (size_t i = 0; i < cells_.size(); ++i)
        Release(i);
}

uint16_t VoxelGridRenderer::ShapeFor(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& linear) {
    for (size_t i = 0; i < shapes_.size(); ++i) {
        const Shape& s = shapes_[i];
        if (s.mesh == mesh && s.version == mesh->version() && SameLinear(s.linear, linear))
            return static_cast<uint16_t>(i);
    }
    Shape shape;
    shape.mesh = mesh;
    shape.version = mesh->version();
    shape.linear = linear;
    // Normals go through the inverse transpose of the rotation and scale.
    Matrix4x4 normalMatrix = linear.inverse().transpose();
    const Mesh& m = *mesh;
    const size_t count = m.vertices.size();
    // Per piece, where each mesh vertex went (or -1).
    std::vector<int32_t> remap[7];
    for (auto& r : remap)
        r.assign(count, -1);
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const uint32_t* tri = &m.triangles[t];
        if (tri[0] >= count || tri[1] >= count || tri[2] >= count)
            continue;
        Vector3 p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = linear.MultiplyVector(m.vertices[tri[k]]);
        int side = SideOf(p[0], p[1], p[2]);
        Piece& piece = shape.pieces[side];
        for (int k = 0; k < 3; ++k) {
            int32_t& at = remap[side][tri[k]];
            if (at < 0) {
                uint32_t v = tri[k];
                at = static_cast<int32_t>(piece.positions.size());
                piece.positions.push_back(p[k]);
                Vector3 n = v < m.normals.size() ? m.normals[v] : Vector3::up();
                piece.normals.push_back(normalMatrix.MultiplyVector(n).normalized());
                piece.uv.push_back(v < m.uv.size() ? m.uv[v] : Vector2::zero());
                piece.colors.push_back(v < m.colors.size() ? m.colors[v]
                                                           : Color32(255, 255, 255, 255));
            }
            piece.triangles.push_back(static_cast<uint32_t>(at));
        }
    }
    for (int side = 0; side <= ALWAYS; ++side) {
        Piece& piece = shape.pieces[side];
        shape.vertexCount[side] = static_cast<uint32_t>(piece.positions.size());
        shape.indexCount[side] = static_cast<uint32_t>(piece.triangles.size());
        if (piece.positions.empty())
            continue;
        piece.lo = piece.hi = piece.positions[0];
        for (const Vector3& v : piece.positions) {
            piece.lo = Vector3::Min(piece.lo, v);
            piece.hi = Vector3::Max(piece.hi, v);
        }
        if (side != ALWAYS)
            shape.units[side] = UnitFaceOf(piece, side);
        shape.lo = Vector3::Min(shape.lo, piece.lo);
        shape.hi = Vector3::Max(shape.hi, piece.hi);
    }
    shapes_.push_back(std::move(shape));
    return static_cast<uint16_t>(shapes_.size() - 1);
}

uint16_t VoxelGridRenderer::PartFor(const Material& material) {
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Material& m = *parts_[i].material;
        if (m.mainTexture() == material.mainTexture() && m.lit() == material.lit())
            return static_cast<uint16_t>(i);
    }
    Part part;
    part.mesh = std::make_shared<Mesh>();
    part.mesh->name = "VoxelGrid";
    part.material = std::make_shared<Material>(Color::white());
    part.material->name = "VoxelGrid";
    part.material->mainTexture(material.mainTexture());
    part.material->lit(material.lit());
    parts_.push_back(std::move(part));
    return static_cast<uint16_t>(parts_.size() - 1);
}

const std::vector<VoxelGridRenderer::Part>& VoxelGridRenderer::parts() {
    if (dirty_)
        Rebuild();
    return parts_;
}

void VoxelGridRenderer::Rebuild() {
    dirty_ = false;
    ++rebuilds_;
    // First which sides of each shown member are open (those that merge apart), and how much
    // each part will hold; then the merged rectangles; then the arrays are sized once and
    // filled.
    const size_t strideX = static_cast<size_t>(sizeY_) * sizeZ_, strideY = sizeZ_;
    open_.assign(cells_.size(), 0);
    merged_.assign(cells_.size(), 0);
    counts_.assign(parts_.size(), {0, 0});
    size_t index = 0;
    for (int x = 0; x < sizeX_; ++x) {
        for (int y = 0; y < sizeY_; ++y) {
            for (int z = 0; z < sizeZ_; ++z, ++index) {
                if (!shown_[index])
                    continue;
                const Cell& cell = cells_[index];
                uint8_t open = 1 << ALWAYS;
                if (x == 0 || !shown_[index - strideX])
                    open |= 1 << 0;
                if (x == sizeX_ - 1 || !shown_[index + strideX])
                    open |= 1 << 1;
                if (y == 0 || !shown_[index - strideY])
                    open |= 1 << 2;
                if (y == sizeY_ - 1 || !shown_[index + strideY])
                    open |= 1 << 3;
                if (z == 0 || !shown_[index - 1])
                    open |= 1 << 4;
                if (z == sizeZ_ - 1 || !shown_[index + 1])
                    open |= 1 << 5;
                merged_[index] = open & cell.merges;
                open &= ~cell.merges;
                open_[index] = open;
                // Sums without branches: which sides are open is anyone's guess.
                const Shape& shape = shapes_[cell.shape];
                auto& count = counts_[cell.part];
                for (int side = 0; side <= ALWAYS; ++side) {
                    size_t on = (open >> side) & 1u;
                    count.first += on * shape.vertexCount[side];
                    count.second += on * shape.indexCount[side];
                }
            }
        }
    }
    Merge();
    for (size_t p = 0; p < parts_.size(); ++p) {
        Mesh& m = *parts_[p].mesh;
        m.vertices.resize(counts_[p].first);
        m.normals.resize(counts_[p].first);
        m.uv.resize(counts_[p].first);
        m.colors.resize(counts_[p].first);
        m.triangles.resize(counts_[p].second);
        counts_[p] = {0, 0};  // now the fill positions
    }
    Vector3 lo{INFINITY, INFINITY, INFINITY}, hi = -lo;
    for (index = 0; index < cells_.size(); ++index) {
        uint8_t open = open_[index];
        if (!open)
            continue;
        const Cell& cell = cells_[index];
        const Shape& shape = shapes_[cell.shape];
        Mesh& m = *parts_[cell.part].mesh;
        auto& at = counts_[cell.part];
        const bool white = cell.tint.r == 255 && cell.tint.g == 255 && cell.tint.b == 255;
        for (unsigned sides = open; sides != 0; sides &= sides - 1) {
            const Piece& piece = shape.pieces[std::countr_zero(sides)];
            const size_t n = piece.positions.size();
            if (n == 0)
                continue;
            auto base = static_cast<uint32_t>(at.first);
            // Raw pointers: the compiler then knows the piece is not written through the mesh.
            const Vector3* __restrict fromPosition = piece.positions.data();
            const Vector2* __restrict fromUv = piece.uv.data();
            const Color32* __restrict fromColor = piece.colors.data();
            const uint32_t* __restrict fromTriangle = piece.triangles.data();
            Vector3* __restrict position = m.vertices.data() + at.first;
            Vector2* __restrict uv = m.uv.data() + at.first;
            Color32* __restrict color = m.colors.data() + at.first;
            uint32_t* __restrict triangle = m.triangles.data() + at.second;
            std::copy(piece.normals.begin(), piece.normals.end(), m.normals.begin() + at.first);
            const Vector3 offset = cell.offset;
            const Vector2 scale = cell.uvScale, shift = cell.uvOffset;
            for (size_t i = 0; i < n; ++i) {
                position[i] = {fromPosition[i].x + offset.x, fromPosition[i].y + offset.y,
                               fromPosition[i].z + offset.z};
                uv[i] = {fromUv[i].x * scale.x + shift.x, fromUv[i].y * scale.y + shift.y};
            }
            if (white)
                std::copy(fromColor, fromColor + n, color);
            else
                for (size_t i = 0; i < n; ++i)
                    color[i] = Color32(Color(fromColor[i]) * Color(cell.tint));
            for (size_t i = 0, k = piece.triangles.size(); i < k; ++i)
                triangle[i] = base + fromTriangle[i];
            at.first += n;
            at.second += piece.triangles.size();
            for (int k = 0; k < 3; ++k) {
                float a = piece.lo[k] + offset[k], b = piece.hi[k] + offset[k];
                lo[k] = a < lo[k] ? a : lo[k];
                hi[k] = b > hi[k] ? b : hi[k];
            }
        }
    }
    // The merged rectangles, each a fan over its boundary points.
    for (const Rect& r : rects_) {
        const Cell& cell = cells_[r.cell];
        const UnitFace& face = shapes_[cell.shape].units[r.side];
        Mesh& m = *parts_[cell.part].mesh;
        auto& at = counts_[cell.part];
        const int a = r.side / 2, u = (a + 1) % 3, v = (a + 2) % 3;
        const Vector2 scale = cell.uvScale, shift = cell.uvOffset;
        const Vector2 uv0 = {face.uv.x * scale.x + shift.x, face.uv.y * scale.y + shift.y};
        const Vector2 du = {face.du.x * scale.x, face.du.y * scale.y};
        const Vector2 dv = {face.dv.x * scale.x, face.dv.y * scale.y};
        const bool white = cell.tint.r == 255 && cell.tint.g == 255 && cell.tint.b == 255;
        const Color32 color = white ? face.color : Color32(Color(face.color) * Color(cell.tint));
        Vector3 corner, alongU, alongV;
        corner[a] = static_cast<float>(r.layer + (r.side & 1));
        corner[u] = r.i;
        corner[v] = r.j;
        alongU[u] = 1.0f;
        alongV[v] = 1.0f;
        // Raw pointers, as above: nothing written aliases the rectangle's outline.
        const Point* __restrict outline = points_.data() + r.first;
        Vector3* __restrict position = m.vertices.data() + at.first;
        Vector3* __restrict normal = m.normals.data() + at.first;
        Vector2* __restrict uv = m.uv.data() + at.first;
        Color32* __restrict colors = m.colors.data() + at.first;
        auto vertex = [&](size_t k, float p, float q) {
            position[k] = corner + alongU * p + alongV * q;
            normal[k] = face.normal;
            uv[k] = uv0 + du * p + dv * q;
            colors[k] = color;
        };
        const auto base = static_cast<uint32_t>(at.first);
        const uint32_t n = r.count;
        for (uint32_t k = 0; k < n; ++k)
            vertex(k, outline[k].p, outline[k].q);
        uint32_t* triangle = m.triangles.data() + at.second;
        // Sides facing down an axis wind the other way round.
        const uint32_t second = r.side & 1 ? 1 : 2, third = 3 - second;
        if (r.apex >= 0) {
            const uint32_t apex = static_cast<uint32_t>(r.apex);
            uint32_t here = apex + 1 < n ? apex + 1 : 0;
            for (uint32_t k = 1; k + 1 < n; ++k, triangle += 3) {
                uint32_t next = here + 1 < n ? here + 1 : 0;
                triangle[0] = base + apex;
                triangle[second] = base + here;
                triangle[third] = base + next;
                here = next;
            }
            at.first += n;
            at.second += 3 * (n - 2);
        } else {
            vertex(n, r.w * 0.5f, r.h * 0.5f);
            for (uint32_t k = 0; k < n; ++k, triangle += 3) {
                triangle[0] = base + n;
                triangle[second] = base + k;
                triangle[third] = base + (k + 1 < n ? k + 1 : 0);
            }
            at.first += n + 1;
            at.second += 3 * n;
        }
        Vector3 far = corner + alongU * r.w + alongV * r.h;
        lo = Vector3::Min(lo, corner);
        hi = Vector3::Max(hi, far);
    }
    for (Part& part : parts_)
        part.mesh->MarkChanged();
    bounds_ = lo.x <= hi.x ? Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f} : Bounds{};
}

// Greedy meshing: per side and layer of cells, each open face not yet taken starts a rectangle
// that grows along the plane's first axis while the faces look the same, then along the second
// while whole rows do.
//
// Rectangles of different sizes meet along their edges, and where a corner of one lies inside
// the edge of another the rasteriser can leave a crack (a T-junction). So every corner of every
// rectangle is marked on the lattice of cell corners, and each rectangle takes the marked
// points on its edges as vertices of its outline: two triangles that meet along an edge then
// share its endpoints. The outline is drawn as a fan from a corner whose two edges hold no
// such point (no triangle is then flat), else from the rectangle's centre.
void VoxelGridRenderer::Merge() {
    rects_.clear();
    points_.clear();
    const int size[3] = {sizeX_, sizeY_, sizeZ_};
    const size_t stride[3] = {static_cast<size_t>(sizeY_) * sizeZ_, static_cast<size_t>(sizeZ_), 1};
    const size_t lattice[3] = {static_cast<size_t>(sizeY_ + 1) * (sizeZ_ + 1),
                               static_cast<size_t>(sizeZ_ + 1), 1};
    for (int side = 0; side < 6; ++side) {
        const int a = side / 2, u = (a + 1) % 3, v = (a + 2) % 3;
        const int su = size[u], sv = size[v];
        mask_.resize(static_cast<size_t>(su) * sv);
        for (int layer = 0; layer < size[a]; ++layer) {
            bool any = false;
            uint32_t* mask = mask_.data();
            for (int j = 0; j < sv; ++j) {
                size_t cell = layer * stride[a] + j * stride[v];
                for (int i = 0; i < su; ++i, cell += stride[u]) {
                    uint32_t look = (merged_[cell] >> side & 1) ? cells_[cell].looks[side] : 0;
                    mask[j * su + i] = look;
                    any |= look != 0;
                }
            }
            if (!any)
                continue;
            for (int j = 0; j < sv; ++j) {
                for (int i = 0; i < su; ++i) {
                    const uint32_t look = mask[j * su + i];
                    if (!look)
                        continue;
                    int w = 1, h = 1;
                    while (i + w < su && mask[j * su + i + w] == look)
                        ++w;
                    for (; j + h < sv; ++h) {
                        const uint32_t* row = mask + (j + h) * su + i;
                        if (!std::all_of(row, row + w, [look](uint32_t l) { return l == look; }))
                            break;
                    }
                    for (int q = 0; q < h; ++q)
                        std::fill_n(mask + (j + q) * su + i, w, 0u);
                    Rect r{};
                    r.cell =
                        static_cast<uint32_t>(layer * stride[a] + i * stride[u] + j * stride[v]);
                    r.side = static_cast<uint8_t>(side);
                    r.layer = static_cast<uint16_t>(layer);
                    r.i = static_cast<uint16_t>(i);
                    r.j = static_cast<uint16_t>(j);
                    r.w = static_cast<uint16_t>(w);
                    r.h = static_cast<uint16_t>(h);
                    rects_.push_back(r);
                    i += w - 1;
                }
            }
        }
    }
    if (rects_.empty())
        return;
    corners_.assign(lattice[0] * (sizeX_ + 1), 0);
    auto origin = [&](const Rect& r) {
        const int a = r.side / 2, u = (a + 1) % 3, v = (a + 2) % 3;
        return (r.layer + (r.side & 1)) * lattice[a] + r.i * lattice[u] + r.j * lattice[v];
    };
    for (const Rect& r : rects_) {
        const int a = r.side / 2, u = (a + 1) % 3, v = (a + 2) % 3;
        const size_t o = origin(r), w = r.w * lattice[u], h = r.h * lattice[v];
        corners_[o] = corners_[o + w] = corners_[o + h] = corners_[o + w + h] = 1;
    }
    for (Rect& r : rects_) {
        const int a = r.side / 2, u = (a + 1) % 3, v = (a + 2) % 3;
        const size_t o = origin(r);
        const auto du = static_cast<ptrdiff_t>(lattice[u]), dv = static_cast<ptrdiff_t>(lattice[v]);
        r.first = static_cast<uint32_t>(points_.size());
        // Round the outline, counter-clockwise across (u, v): each corner, then the marked
        // points on the edge from it to the next; how many there are on each edge.
        int inside[4];
        auto edge = [&](int e, int p, int q, int stepP, int stepQ, int length) {
            points_.push_back({static_cast<uint16_t>(p), static_cast<uint16_t>(q)});
            int found = 0;
            for (int k = 1; k < length; ++k) {
                int pk = p + k * stepP, qk = q + k * stepQ;
                if (corners_[o + pk * du + qk * dv]) {
                    points_.push_back({static_cast<uint16_t>(pk), static_cast<uint16_t>(qk)});
                    ++found;
                }
            }
            inside[e] = found;
        };
        edge(0, 0, 0, 1, 0, r.w);
        edge(1, r.w, 0, 0, 1, r.h);
        edge(2, r.w, r.h, -1, 0, r.w);
        edge(3, 0, r.h, 0, -1, r.h);
        r.count = static_cast<uint32_t>(points_.size()) - r.first;
        // Corner k lies between edges k - 1 and k; its place in the outline.
        r.apex = -1;
        for (int k = 0, place = 0; k < 4; place += 1 + inside[k], ++k) {
            if (inside[(k + 3) % 4] == 0 && inside[k] == 0) {
                r.apex = static_cast<int16_t>(place);
                break;
            }
        }
        auto& count = counts_[cells_[r.cell].part];
        count.first += r.count + (r.apex < 0 ? 1 : 0);
        count.second += 3 * (r.apex < 0 ? r.count : r.count - 2);
    }
}

}  // namespace platform
