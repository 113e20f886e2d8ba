#pragma once
// The engine's renderer: in the Render phase of every frame it gathers the visible mesh
// renderers, groups those that share a mesh and a texture into instanced batches, adds the
// light, the main camera's view and the UI's draw list, and hands the frame to its backend.
// Without a window the backend is the null one, so scenes with renderers run anywhere.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class Light;
class MeshRenderer;
class Material;
class Transform;
class VoxelGridRenderer;

class RenderPipeline : public EngineService {
  public:
    RenderPipeline();
    ~RenderPipeline() override;
    static RenderPipeline& Current() { return Engine::Current().Service<RenderPipeline>(); }

    // backend (the null one until a window installs another)
    RenderBackend& backend() { return *backend_; }
    void backend(std::unique_ptr<RenderBackend> value);

    // Overlays fill the 2D draw list that is drawn over the scene, in the order they were added
    // (the UI adds one). Returns an id for RemoveOverlay.
    using Overlay = std::function<void(DrawList2D&)>;
    int AddOverlay(Overlay overlay);
    void RemoveOverlay(int id);

    Color ambientLight{0.35f, 0.35f, 0.38f, 1.0f};

    // Builds this frame and draws it (the Render frame hook).
    void Render();
    const RenderFrame& lastFrame() const { return frame_; }
    int framesRendered() const { return framesRendered_; }

    // screen capture
    std::shared_ptr<Texture2D> ReadLastFrame() { return backend_->ReadPixels(); }
    // A picture of this frame once it is drawn: a PNG file of its colour (no alpha channel), or
    // the picture handed to `take` (nullptr when the backend makes none).
    void SaveAfterFrame(std::string path);
    using CaptureTaker = std::function<void(std::shared_ptr<Texture2D>)>;
    void CaptureAfterFrame(CaptureTaker take) { pendingCaptures_.push_back(std::move(take)); }

    // the visible renderers and lights (kept by their OnEnable and OnDisable)
    void Add(MeshRenderer* renderer);
    void Remove(MeshRenderer* renderer);
    void AddLight(Light* light);
    void RemoveLight(Light* light);
    void AddGrid(VoxelGridRenderer* grid);
    void RemoveGrid(VoxelGridRenderer* grid);

  private:
    void BuildScene();
    void SavePendingCaptures();

    std::unique_ptr<RenderBackend> backend_;
    int hook_ = 0;
    std::map<int, Overlay> overlays_;
    int nextOverlay_ = 1;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<VoxelGridRenderer*> grids_;
    std::vector<VoxelGridRenderer*> drawnGrids_;  // this frame's, in BuildScene
    std::vector<CaptureTaker> pendingCaptures_;
    RenderFrame frame_;
    // One opaque thing to draw: a renderer's mesh, or a part of a voxel grid.
    struct Item {
        const std::shared_ptr<Mesh>* mesh;
        const Material* material;
        const Transform* transform;
        float sqrDistance;  // from the eye
    };
    struct GroupKey {
        const Mesh* mesh;
        const Texture2D* texture;
        bool lit;
        bool operator==(const GroupKey&) const = default;
    };
    struct GroupKeyHash {
        size_t operator()(const GroupKey& k) const;
    };
    // Kept between frames, so that gathering a frame allocates little once warm.
    std::unordered_map<GroupKey, size_t, GroupKeyHash> groupOf_;
    std::vector<std::vector<Item>> groups_;
    size_t groupsUsed_ = 0;
    std::vector<std::pair<float, const MeshRenderer*>> transparent_;
    int framesRendered_ = 0;
};

}  // namespace platform
