/*
 * Turns the registered renderers, grids and lights into one RenderFrame per Render phase and
 * passes it to the backend. Components register themselves through the Add methods, and the lists
 * hold plain pointers, so each must be removed before it dies. Render clears the reused frame,
 * lets BuildScene cull, group and sort what the main camera sees, then runs the overlays and
 * draws. Opaque items are gathered into groups first and written out as batches afterwards,
 * followed by the transparent ones, because a batch is a contiguous range of frame_.instances.
 */
#include "platform/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/VoxelGridRenderer.h"
#include "platform/screen/Screen.h"

namespace platform {
namespace {

// What instances must have in common to share a batch. Colour and texture transform are left out
// because each instance carries its own; transparency is left out because opaque and transparent
// renderers are batched separately. The pointers serve only as identity, and a null texture is a
// valid key.
struct BatchKey {
    const Mesh* mesh;
    const Texture2D* texture;
    bool lit;
    bool operator==(const BatchKey&) const = default;
};
struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const {
        size_t h = std::hash<const void*>()(k.mesh);
        h ^= std::hash<const void*>()(k.texture) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h ^ static_cast<size_t>(k.lit);
    }
};

BatchKey KeyOf(const std::shared_ptr<Mesh>& mesh, const Material& m) {
    return {mesh.get(), m.mainTexture().get(), m.lit()};
}

BatchKey KeyOf(const MeshRenderer& r) {
    return KeyOf(r.mesh(), *r.sharedMaterial());
}

RenderInstance InstanceOf(const Transform& transform, const Material& material) {
    RenderInstance out;
    const Matrix4x4& m = transform.localToWorldMatrix();
    // Rows go one after another, four values each, so row 1, column 3 lands at index 7. The bottom
    // row is not passed on.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            out.model[row * 4 + col] = m.m[row][col];
    }
    Color c = material.color();
    out.color[0] = c.r;
    out.color[1] = c.g;
    out.color[2] = c.b;
    // An opaque material's alpha is ignored: a colour alpha of 0.4 is sent as 1 unless the
    // material is transparent.
    out.color[3] = material.transparent() ? c.a : 1.0f;
    Vector2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
    out.uvTransform[0] = scale.x;
    out.uvTransform[1] = scale.y;
    out.uvTransform[2] = offset.x;
    out.uvTransform[3] = offset.y;
    return out;
}

RenderInstance InstanceOf(const MeshRenderer& r) {
    return InstanceOf(*r.transform(), *r.sharedMaterial());
}

// The six planes of the view volume from a world-to-clip matrix, each as (normal, offset) with
// the normal pointing inwards.
struct Frustum {
    float planes[6][4];
    explicit Frustum(const Matrix4x4& vp) {
        for (int i = 0; i < 3; ++i) {
            for (int side = 0; side < 2; ++side) {
                float sign = side == 0 ? 1.0f : -1.0f;
                float* p = planes[i * 2 + side];
                for (int c = 0; c < 4; ++c)
                    p[c] = vp.m[3][c] + sign * vp.m[i][c];
                // A unit normal makes the plane equation a true distance, which Sees needs to
                // compare it with a radius.
                float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
                if (length > 0.0f) {
                    for (int c = 0; c < 4; ++c)
                        p[c] /= length;
                }
            }
        }
    }
    // Rejects a sphere only when it lies wholly behind one plane, so one near a corner may pass
    // though it is out of view. Against the plane x + 1 >= 0, a centre at x = -3 has distance -2:
    // radius 1 is rejected, radius 2 is kept.
    bool Sees(Vector3 centre, float radius) const {
        for (const float* p : planes) {
            if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius)
                return false;
        }
        return true;
    }
};

// The instance count starts at 0; the caller sets it once the instances are appended.
RenderBatch BatchOf(const std::shared_ptr<Mesh>& mesh, const Material& m, size_t first) {
    return {mesh, m.mainTexture(), m.lit(), m.transparent(), first, 0};
}

RenderBatch BatchOf(const MeshRenderer& r, size_t first) {
    return BatchOf(r.mesh(), *r.sharedMaterial(), first);
}

}  // namespace

size_t RenderPipeline::GroupKeyHash::operator()(const GroupKey& k) const {
    return BatchKeyHash()({k.mesh, k.texture, k.lit});
}

RenderPipeline::RenderPipeline() : backend_(std::make_unique<NullRenderBackend>()) {
    // The hook captures this, so the destructor has to remove it before the pipeline goes away.
    hook_ = Engine::Current().AddFrameHook(FramePhase::Render, [this] { Render(); });
}

RenderPipeline::~RenderPipeline() {
    if (Engine* e = Engine::CurrentOrNull())
        e->RemoveFrameHook(hook_);
    // Clearing the flags lets components that outlive this pipeline register with another one; Add
    // returns early while listed_ is set.
    for (MeshRenderer* r : renderers_)
        r->listed_ = false;
    for (VoxelGridRenderer* g : grids_)
        g->listed_ = false;
}

void RenderPipeline::backend(std::unique_ptr<RenderBackend> value) {
    // Null falls back to the null backend, so backend_ can be dereferenced without a check.
    backend_ = value ? std::move(value) : std::make_unique<NullRenderBackend>();
}

int RenderPipeline::AddOverlay(Overlay overlay) {
    // Ids only grow and the map iterates in id order, which is what makes overlays run in the
    // order they were added.
    overlays_[nextOverlay_] = std::move(overlay);
    return nextOverlay_++;
}

void RenderPipeline::RemoveOverlay(int id) {
    overlays_.erase(id);
}

// The list is unordered: removal moves the last renderer into the freed slot.
void RenderPipeline::Add(MeshRenderer* renderer) {
    if (renderer->listed_)
        return;
    renderer->slot_ = renderers_.size();
    renderer->listed_ = true;
    renderers_.push_back(renderer);
}

void RenderPipeline::Remove(MeshRenderer* renderer) {
    if (!renderer->listed_)
        return;
    // Removing A from [A, B, C] gives [C, B], with C's slot_ set to 0. When the renderer is itself
    // the last, the two assignments change nothing and the pop removes it.
    MeshRenderer* last = renderers_.back();
    renderers_[renderer->slot_] = last;
    last->slot_ = renderer->slot_;
    renderers_.pop_back();
    renderer->listed_ = false;
}

void RenderPipeline::AddLight(Light* light) {
    // The order of this list matters: BuildScene uses the first enabled light, and removal keeps
    // the others in order.
    if (std::find(lights_.begin(), lights_.end(), light) == lights_.end())
        lights_.push_back(light);
}

void RenderPipeline::RemoveLight(Light* light) {
    std::erase(lights_, light);
}

void RenderPipeline::AddGrid(VoxelGridRenderer* grid) {
    if (grid->listed_)
        return;
    grid->listed_ = true;
    grids_.push_back(grid);
}

void RenderPipeline::RemoveGrid(VoxelGridRenderer* grid) {
    if (!grid->listed_)
        return;
    grid->listed_ = false;
    std::erase(grids_, grid);
}

void RenderPipeline::Render() {
    frame_.width = Screen::width();
    frame_.height = Screen::height();
    // Must be emptied before BuildScene, which appends to both lists and takes each batch's first
    // instance from the current instance count.
    frame_.instances.clear();
    frame_.batches.clear();
    frame_.ui.Clear();
    BuildScene();
    for (auto& [id, overlay] : overlays_)
        overlay(frame_.ui);
    backend_->Draw(frame_);
    ++framesRendered_;
    SavePendingCaptures();
}

// Fills the scene part of frame_. The frame is reused, so the view, clear and light switches are
// reset first; otherwise last frame's values would remain when there is no camera or light.
// Without a camera it stops after the light, leaving no batches.
void RenderPipeline::BuildScene() {
    Camera* camera = Camera::main();
    frame_.hasCamera = camera != nullptr;
    frame_.viewportX = frame_.viewportY = 0;
    frame_.viewportWidth = frame_.width;
    frame_.viewportHeight = frame_.height;
    frame_.clearMode = ClearMode::Color;
    frame_.clearColor = Color::black();
    frame_.ambientLight = ambientLight;
    frame_.hasLight = false;
    for (Light* light : lights_) {
        if (!light->isActiveAndEnabled())
            continue;
        frame_.hasLight = true;
        frame_.lightDirection = light->transform()->forward().normalized();
        frame_.lightColor = light->color() * light->intensity();
        break;
    }
    if (!camera)
        return;
    // There is no sky: a skybox camera clears to its background colour as a solid one does.
    switch (camera->clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            frame_.clearMode = ClearMode::Color;
            break;
        case CameraClearFlags::Depth:
            frame_.clearMode = ClearMode::DepthOnly;
            break;
        case CameraClearFlags::Nothing:
            frame_.clearMode = ClearMode::Nothing;
            break;
    }
    frame_.clearColor = camera->backgroundColor();
    Rect view = camera->pixelRect();
    frame_.viewportX = Mathf::RoundToInt(view.x);
    frame_.viewportY = Mathf::RoundToInt(view.y);
    frame_.viewportWidth = Mathf::RoundToInt(view.width);
    frame_.viewportHeight = Mathf::RoundToInt(view.height);
    // The view matrix applies first, then the projection. Because the product starts from world
    // space, the frustum planes are in world space too and can be tested against world spheres.
    frame_.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    Vector3 eye = camera->transform()->position();
    const int cullingMask = camera->cullingMask();
    const Frustum frustum(frame_.viewProjection);

    // Opaque renderers and grid parts: one batch per mesh, texture and lighting, in the order
    // the groups appear.
    groupOf_.clear();
    // Only the count is reset; the vectors in groups_ stay and keep their capacity for this frame.
    groupsUsed_ = 0;
    auto addOpaque = [&](const Item& item) {
        BatchKey k = KeyOf(*item.mesh, *item.material);
        // A new key is given the next free slot. With two groups in use it maps to index 2, and
        // the count becomes 3; a known key leaves the map as it was.
        auto [it, added] = groupOf_.try_emplace({k.mesh, k.texture, k.lit}, groupsUsed_);
        if (added) {
            if (groupsUsed_ == groups_.size())
                groups_.emplace_back();
            // A reused slot still holds items from an earlier frame.
            groups_[groupsUsed_++].clear();
        }
        groups_[it->second].push_back(item);
    };
    // Grids first: a grid is a solid block, and whatever stands behind it then fails the depth
    // test before it is shaded.
    drawnGrids_.clear();
    for (VoxelGridRenderer* grid : grids_) {
        // Layer 5 tests bit 5 of the mask, value 32. The & 31 keeps the shift within the width of
        // an int.
        if (!(cullingMask & (1 << (grid->gameObject()->layer() & 31))))
            continue;
        // The faces are brought up to date in the frame in which members came or went.
        const auto& parts = grid->parts();
        const Matrix4x4& m = grid->transform()->localToWorldMatrix();
        const Bounds& local = grid->localBounds();
        float scale = std::max({m.GetColumn3(0).magnitude(), m.GetColumn3(1).magnitude(),
                                m.GetColumn3(2).magnitude()});
        if (!frustum.Sees(m.MultiplyPoint3x4(local.center), local.extents.magnitude() * scale))
            continue;
        float d = (grid->transform()->position() - eye).sqrMagnitude();
        for (const VoxelGridRenderer::Part& part : parts) {
            // The item points at the part's own mesh pointer instead of copying it, so the parts
            // must stay unchanged until the batches are built below.
            if (!part.mesh->triangles.empty())
                addOpaque({&part.mesh, part.material.get(), grid->transform(), d});
        }
        // Only grids that passed the layer and view tests may hide others; one the camera does not
        // draw must not make renderers behind it vanish.
        drawnGrids_.push_back(grid);
    }
    // What a drawn grid walls in cannot be seen.
    auto walledIn = [&](const MeshRenderer& r) {
        for (VoxelGridRenderer* grid : drawnGrids_) {
            if (grid->WallsIn(r, eye))
                return true;
        }
        return false;
    };
    transparent_.clear();
    for (const MeshRenderer* r : renderers_) {
        // The cheap tests come before the sphere and wall tests, and a renderer without a mesh
        // stops here.
        if (!r->mesh() || r->mesh()->triangleCount() == 0 || !r->isVisible())
            continue;
        if (!(cullingMask & (1 << (r->gameObject()->layer() & 31))))
            continue;
        Vector3 centre;
        float radius;
        r->WorldBoundingSphere(centre, radius);
        if (!frustum.Sees(centre, radius) || (!drawnGrids_.empty() && walledIn(*r)))
            continue;
        // Squared distance sorts the same as distance and saves the square root. It is measured to
        // the object's position, not to the centre of its bounds.
        float d = (r->transform()->position() - eye).sqrMagnitude();
        if (r->sharedMaterial()->transparent()) {
            transparent_.emplace_back(d, r);
            continue;
        }
        addOpaque({&r->mesh(), r->sharedMaterial().get(), r->transform(), d});
    }
    // Slots from groupsUsed_ on may hold stale items. Those below it have at least one item, since
    // addOpaque pushes right after claiming a slot, so front() is valid.
    for (size_t g = 0; g < groupsUsed_; ++g) {
        std::vector<Item>& group = groups_[g];
        // Nearest first: hidden fragments then fail the depth test before they are shaded,
        // which is most of a frame's cost on software GL.
        std::sort(group.begin(), group.end(),
                  [](const Item& a, const Item& b) { return a.sqrDistance < b.sqrDistance; });
        // Any member can describe the batch, since the key makes mesh, texture and lighting equal.
        // With 5 instances already present, a group of 3 gets first instance 5 and count 3,
        // covering 5 to 7.
        RenderBatch batch =
            BatchOf(*group.front().mesh, *group.front().material, frame_.instances.size());
        for (const Item& item : group)
            frame_.instances.push_back(InstanceOf(*item.transform, *item.material));
        batch.instanceCount = group.size();
        frame_.batches.push_back(std::move(batch));
    }

    // Transparent renderers: farthest first; neighbours in that order that share a key share a
    // batch.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Only neighbours are merged, to keep the blending order. Keys A, A, B, A from far to near
    // give three batches; joining the last A to the first two would draw it before the B behind
    // it.
    for (size_t i = 0; i < transparent_.size();) {
        const MeshRenderer* first = transparent_[i].second;
        BatchKey key = KeyOf(*first);
        RenderBatch batch = BatchOf(*first, frame_.instances.size());
        // The first renderer matches its own key, so each pass advances i by at least one and the
        // outer loop ends.
        for (; i < transparent_.size() && KeyOf(*transparent_[i].second) == key; ++i)
            frame_.instances.push_back(InstanceOf(*transparent_[i].second));
        batch.instanceCount = frame_.instances.size() - batch.firstInstance;
        frame_.batches.push_back(std::move(batch));
    }
}

void RenderPipeline::SavePendingCaptures() {
    if (pendingCaptures_.empty())
        return;
    std::vector<std::string> paths;
    paths.swap(pendingCaptures_);
    std::shared_ptr<Texture2D> picture = backend_->ReadPixels();
    for (const std::string& path : paths) {
        if (!picture)
            Log::Error("screen capture: the " + std::string(backend_->name()) +
                       " renderer makes no pictures; '" + path + "' not written");
        else if (!picture->SavePng(path))
            Log::Error("screen capture: cannot write '" + path + "'");
    }
}

}  // namespace platform
