#include "platform/render/VoxelGridRenderer.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"

namespace platform {
namespace {

constexpr int SIDES = 6;   // -x, +x, -y, +y, -z, +z
constexpr int ALWAYS = 6;  // pieces[6]: triangles that face no side
constexpr int STEP[SIDES][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};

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
    Matrix4x4 place = transform()->worldToLocalMatrix() * renderer->transform()->localToWorldMatrix();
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
    cell.shown = renderer->isVisible();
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
    bool shown = cell.shown;
    cell = Cell{};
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
    Cell& cell = cells_[renderer->gridCell_];
    if (cell.shown != shown) {
        cell.shown = shown;
        dirty_ = true;
    }
}

void VoxelGridRenderer::Gone(MeshRenderer* renderer) {
    Cell& cell = cells_[renderer->gridCell_];
    cell.shown = false;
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

bool VoxelGridRenderer::Filled(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= sizeX_ || y >= sizeY_ || z >= sizeZ_)
        return false;
    return cells_[(static_cast<size_t>(x) * sizeY_ + y) * sizeZ_ + z].shown;
}

const std::vector<VoxelGridRenderer::Part>& VoxelGridRenderer::parts() {
    if (dirty_)
        Rebuild();
    return parts_;
}

void VoxelGridRenderer::Append(const Piece& piece, const Cell& cell, Mesh& mesh) {
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    Color tint = cell.tint;
    for (size_t i = 0; i < piece.positions.size(); ++i) {
        mesh.vertices.push_back(piece.positions[i] + cell.offset);
        mesh.normals.push_back(piece.normals[i]);
        Vector2 uv = piece.uv[i];
        mesh.uv.push_back({uv.x * cell.uvScale.x + cell.uvOffset.x,
                           uv.y * cell.uvScale.y + cell.uvOffset.y});
        Color32 c = piece.colors[i];
        if (cell.tint.r == 255 && cell.tint.g == 255 && cell.tint.b == 255)
            mesh.colors.push_back(c);
        else
            mesh.colors.push_back(Color32(Color(c) * tint));
    }
    for (uint32_t t : piece.triangles)
        mesh.triangles.push_back(base + t);
}

void VoxelGridRenderer::Rebuild() {
    dirty_ = false;
    ++rebuilds_;
    for (Part& part : parts_) {
        Mesh& m = *part.mesh;
        m.vertices.clear();
        m.normals.clear();
        m.uv.clear();
        m.colors.clear();
        m.triangles.clear();
    }
    Vector3 lo{INFINITY, INFINITY, INFINITY}, hi = -lo;
    size_t index = 0;
    for (int x = 0; x < sizeX_; ++x) {
        for (int y = 0; y < sizeY_; ++y) {
            for (int z = 0; z < sizeZ_; ++z, ++index) {
                const Cell& cell = cells_[index];
                if (!cell.shown)
                    continue;
                const Shape& shape = shapes_[cell.shape];
                Mesh& mesh = *parts_[cell.part].mesh;
                for (int side = 0; side < SIDES; ++side) {
                    const int* s = STEP[side];
                    if (!shape.pieces[side].triangles.empty() &&
                        !Filled(x + s[0], y + s[1], z + s[2]))
                        Append(shape.pieces[side], cell, mesh);
                }
                if (!shape.pieces[ALWAYS].triangles.empty())
                    Append(shape.pieces[ALWAYS], cell, mesh);
            }
        }
    }
    for (Part& part : parts_) {
        for (const Vector3& v : part.mesh->vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        part.mesh->MarkChanged();
    }
    bounds_ = lo.x <= hi.x ? Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f} : Bounds{};
}

}  // namespace platform
