// The first frame's round of every state the backend draws with (GlRenderBackend.h says why).
#include <memory>
#include <vector>

#include "platform/render/backends/GlRenderBackend.h"

namespace platform {
namespace {

// One pixel's worth of every kind of texture the game hands over: both filters and wraps.
std::vector<std::shared_ptr<Texture2D>> SamplerStates() {
    std::vector<std::shared_ptr<Texture2D>> out;
    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        for (WrapMode wrap : {WrapMode::Repeat, WrapMode::Clamp}) {
            auto t = std::make_shared<Texture2D>(2, 2);
            t->filterMode = filter;
            t->wrapMode = wrap;
            t->SetPixels32(std::vector<Color32>(4, Color32(255, 255, 255, 255)));
            out.push_back(std::move(t));
        }
    }
    return out;
}

// A triangle over the whole of clip space, clockwise on screen (front-facing).
std::shared_ptr<Mesh> CoveringTriangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0.5f}, {-1, 3, 0.5f}, {3, -1, 0.5f}};
    mesh->normals.assign(3, Vector3(0, 0, -1));
    mesh->uv = {{0, 0}, {0, 2}, {2, 0}};
    mesh->triangles = {0, 1, 2};
    return mesh;
}

}  // namespace

void GlRenderBackend::PrepareShaderVariants() {
    DrawEveryState();
    // Nothing of it stays: the pixel is cleared and the scratch mesh and textures go.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.ClearColor(0, 0, 0, 0);
    gl_.DepthMask(GL_TRUE);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ReleaseDeadResources();
}

void GlRenderBackend::DrawEveryState() {
    const std::vector<std::shared_ptr<Texture2D>> textures = SamplerStates();
    RenderFrame frame;
    frame.width = frame.height = 1;
    frame.viewProjection = Matrix4x4::identity();
    RenderInstance instance{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}, {1, 1, 1, 0.5f}, {1, 1, 0, 0}};
    frame.instances.push_back(instance);

    // The scene: opaque and transparent, lit and unlit, plain and under each texture; drawn
    // once as it is and once under a shade that adds (the program that adds after the fetch).
    const std::shared_ptr<Mesh> triangle = CoveringTriangle();
    for (bool transparent : {false, true}) {
        for (bool lit : {true, false}) {
            frame.batches.push_back({triangle, nullptr, lit, transparent, 0, 1});
            for (const auto& t : textures)
                frame.batches.push_back({triangle, t, lit, transparent, 0, 1});
        }
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.Viewport(0, 0, 1, 1);
    gl_.Disable(GL_SCISSOR_TEST);
    for (float add : {0.0f, 0.1f}) {
        shades_.scene = {0.5f, {add, add, add}};
        DrawScene(frame, PixelRect{});
    }

    // The UI: plain, textured and glyph batches, opaque and blended, as they are and under a
    // shade that adds.
    auto batch = [&](const std::shared_ptr<Texture2D>& texture, uint8_t alpha, bool glyphs) {
        UiBatch& b = frame.ui.NewBatch();
        b.texture = texture;
        b.alphaTexture = glyphs;
        const Color32 c(255, 255, 255, alpha);
        b.vertices = {{{0, 0}, {0, 0}, c}, {{0, 2}, {0, 2}, c}, {{2, 0}, {2, 0}, c}};
        b.indices = {0, 1, 2};
    };
    for (uint8_t alpha : {uint8_t{255}, uint8_t{128}}) {
        batch(nullptr, alpha, false);
        for (const auto& t : textures) {
            batch(t, alpha, false);
            batch(t, alpha, true);
        }
    }
    for (float add : {0.0f, 0.1f}) {
        shades_.foldedQuads.assign(frame.ui.batches.size(), 0);
        shades_.tint.assign(frame.ui.batches.size(), ColorTint{1.0f, {add, add, add}});
        shades_.any = add != 0.0f;
        DrawUi(frame);
    }
}

}  // namespace platform
