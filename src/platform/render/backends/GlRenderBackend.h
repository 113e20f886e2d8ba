#pragma once
// The OpenGL 3.3 core backend. It draws each frame into a framebuffer of its own (so the last
// frame can be read back at any time) and copies it to the context's default framebuffer.
// Meshes and textures are uploaded on first use and again when their version changes.
//
// The frame's colour is a texture stored blue first, and the UI is drawn through a second
// framebuffer that has the colour and no depth: that is the target the software rasteriser
// draws flat 2D work into on its fast path. That path takes only the plain shader forms (a
// colour, a texture times a colour), so what is drawn under a folded shade takes the tint in its
// colours rather than in a tinted shader.
#ifndef RUBBLEX_INSIDE_platform_render
#error "platform/render/backends is the render module's own; use platform/render/Render.h"
#endif
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/ScreenShades.h"
#include "platform/render/backends/GlApi.h"

namespace platform {

class GlRenderBackend : public RenderBackend {
  public:
    // Needs a current GL 3.3 core context; nullptr with a message in `error` when it cannot run.
    static std::unique_ptr<GlRenderBackend> Create(GlProcLoader loader, std::string* error);
    ~GlRenderBackend() override;

    const char* name() const override { return "OpenGL"; }
    void Draw(const RenderFrame& frame) override;
    std::shared_ptr<Texture2D> ReadPixels() override;
    void Finish() override { gl_.Finish(); }

    // Whether Draw copies the frame to the default framebuffer (off for pure offscreen use).
    void presentToDefaultFramebuffer(bool value) { present_ = value; }
    std::string rendererName() const;

  private:
    // A mesh vertex as the shaders read it.
    struct GpuVertex {
        float position[3];
        float normal[3];
        float uv[2];
        uint8_t color[4];
    };
    struct MeshEntry {
        std::weak_ptr<Mesh> owner;
        uint64_t version = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        GLuint instanceBuffer = 0;
        std::vector<RenderInstance> instances;  // what the instance buffer holds
    };
    struct TextureEntry {
        std::weak_ptr<Texture2D> owner;
        uint64_t version = 0;
        GLuint id = 0;
        bool opaque = false;  // every pixel's alpha is 255
    };
    struct Program {
        GLuint id = 0;
        std::unordered_map<std::string, GLint> uniforms;
        GLint operator[](const char* name) const;
    };

    GlRenderBackend() = default;
    bool Init(GlProcLoader loader, std::string* error);
    bool BuildProgram(Program& program, const char* vertex, const char* fragment,
                      const char* defines, const std::vector<const char*>& uniforms,
                      std::string* error);
    void EnsureTarget(int width, int height);
    // Software GL compiles a program's machine code anew for each blend, depth and sampler state
    // it meets, which stalls the frame that first needs one by 10-90 ms (a menu's tinted scene,
    // a pick's panel, the first burst). The first frame meets every state the backend draws with,
    // once, in one pixel that the frame then clears (GlShaderVariants.cpp).
    void PrepareShaderVariants();
    void DrawEveryState();
    MeshEntry* MeshFor(const std::shared_ptr<Mesh>& mesh);
    // Binds the texture (uploading it first when it is new or changed).
    TextureEntry& TextureFor(const std::shared_ptr<Texture2D>& texture);
    // `cover`: pixels the UI draws over opaquely; the scene is left out of a large one.
    void DrawScene(const RenderFrame& frame, const PixelRect& cover);
    // One pass over the scene's batches; `program` is the one in use, kept up to date.
    void DrawBatches(const RenderFrame& frame, const Program* plain, const Program* textured,
                     const Program*& program);
    void DrawUi(const RenderFrame& frame);
    void ReleaseDeadResources();

    GlApi gl_;
    bool present_ = true;
    // Plain colour, textured, and textured adding the shades' tint after the texture.
    Program meshPrograms_[3];
    // Plain colour, textured, glyphs (coverage in red), and textured adding the tint.
    Program uiPrograms_[4];
    GLuint uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
    GLuint fbo_ = 0, uiFbo_ = 0, colorTexture_ = 0, depthBuffer_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture2D*, TextureEntry> textures_;
    TextureEntry white_;                     // bound for a missing or empty texture
    std::vector<GpuVertex> stagedVertices_;  // a mesh's upload
    std::vector<uint32_t> stagedIndices_;
    std::vector<UiVertex> uiVertices_;
    std::vector<uint32_t> uiIndices_;
    std::vector<std::pair<size_t, size_t>> uiRanges_;  // per UI batch: first index, count
    ShadeFold shades_;
    int frames_ = 0;
    bool variantsPrepared_ = false;
};

}  // namespace platform
