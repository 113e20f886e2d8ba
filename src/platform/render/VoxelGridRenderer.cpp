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

}  // namespace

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
    // First which sides of each shown member are open, and how much each part will hold; then
    // the arrays are sized once and filled.
    const size_t strideX = static_cast<size_t>(sizeY_) * sizeZ_, strideY = sizeZ_;
    open_.assign(cells_.size(), 0);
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
    for (Part& part : parts_)
        part.mesh->MarkChanged();
    bounds_ = lo.x <= hi.x ? Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f} : Bounds{};
}

}  // namespace platform
