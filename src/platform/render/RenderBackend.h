#pragma once
// What the render pipeline hands a backend each frame, and the backend interface: OpenGL 3.3
// through a window's or an offscreen context (OpenGlBackend.h), or nothing at all
// (NullRenderBackend) for runs that need no pictures.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/image/Texture2D.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/DrawList2D.h"

namespace platform {

// One drawn copy of a mesh: its object-to-world matrix (top three rows), colour and texture
// coordinate transform (scale xy, offset zw).
struct RenderInstance {
    float model[12];
    float color[4];
    float uvTransform[4];
};

// A run of instances that share a mesh, a texture and the lit and transparent switches.
struct RenderBatch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture2D> texture;  // null: plain colour
    bool lit = true;
    bool transparent = false;
    size_t firstInstance = 0;
    size_t instanceCount = 0;
};

enum class ClearMode { Color, DepthOnly, Nothing };

struct RenderFrame {
    int width = 0;  // pixels
    int height = 0;
    bool hasCamera = false;  // false: the whole screen cleared to black, then the UI
    // The camera's part of the screen (pixels from the bottom-left) and how it starts.
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    ClearMode clearMode = ClearMode::Color;
    Color clearColor = Color::black();
    Matrix4x4 viewProjection;  // world to clip space
    bool hasLight = false;
    Vector3 lightDirection = {0, 0, 1};  // the way the light travels, unit length
    Color lightColor = Color::white();   // colour times intensity
    Color ambientLight;
    std::vector<RenderInstance> instances;
    std::vector<RenderBatch> batches;  // opaque ones first, then transparent ones far to near
    DrawList2D ui;                     // drawn last, over everything
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    virtual void Draw(const RenderFrame& frame) = 0;
    // The last drawn frame (row 0 at the bottom); nullptr when this backend makes no pictures.
    virtual std::shared_ptr<Texture2D> ReadPixels() = 0;
    // Waits until the drawing handed over so far is done (benchmarks, captures).
    virtual void Finish() {}
};

}  // namespace platform
