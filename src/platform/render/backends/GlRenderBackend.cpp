#include "platform/render/backends/GlRenderBackend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Mesh vertex as uploaded: position, normal, texture coordinate, colour.
enum MeshAttribute : GLuint {
    POSITION = 0,
    NORMAL = 1,
    UV = 2,
    VERTEX_COLOR = 3,
    MODEL_ROW0 = 4,  // 4, 5, 6: the three rows of the model matrix
    INSTANCE_COLOR = 7,
    UV_TRANSFORM = 8,
};

// Lighting is worked out per vertex: on software GL the fragments are most of a frame's cost,
// and the flat faces of voxels look the same either way. The fragment shader comes in two
// forms, with and without a texture, so plain-coloured surfaces fetch nothing.
const char* MESH_VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUvTransform;
uniform mat4 uViewProjection;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uLightColor;
uniform vec3 uLightDirection;
uniform float uTintScale;
uniform vec3 uTintAdd;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vec4 c = aColor * iColor;
    if (uLit != 0) {
        // Normals go through the inverse transpose of the model's 3 x 3 part; its rows are the
        // cross products of the part's rows (up to the determinant, whose sign keeps mirrored
        // objects facing out).
        vec3 a = iRow0.xyz, b = iRow1.xyz, r = iRow2.xyz;
        vec3 n = vec3(dot(cross(b, r), aNormal), dot(cross(r, a), aNormal), dot(cross(a, b), aNormal));
        n = normalize(n * sign(dot(a, cross(b, r))));
        c.rgb *= uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    }
    // The full-screen shades' tint (see ScreenShades.h) is affine, so it goes into the colour
    // here; under a texture only its scale can, and its add comes after the fetch.
#ifdef TEXTURED
    vColor = vec4(c.rgb * uTintScale, c.a);
#else
    vColor = vec4(c.rgb * uTintScale + uTintAdd, c.a);
#endif
    vUv = aUv * iUvTransform.xy + iUvTransform.zw;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The form that adds the tint's add after the texture is a program of its own: the software
// rasteriser has fast paths for the plain forms that the extra arithmetic would lose. Shades are
// mostly black, which add nothing.
const char* MESH_FRAGMENT_SHADER = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uTintAdd;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    fragColor = texture(uTexture, vUv) * vColor;
#else
    fragColor = vColor;
#endif
#ifdef TINT_ADDS
    fragColor.rgb += uTintAdd;
#endif
}
)";

// Positions arrive in pixels with the origin at the bottom left. On an 800 x 600 screen (0, 0)
// maps to (-1, -1), (400, 300) to the centre (0, 0) and (800, 600) to (1, 1).
const char* UI_VERTEX_SHADER = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Like the mesh shader, in forms: plain-coloured panels and shades (often the size of the screen)
// fetch nothing; glyph atlases are coverage in red. The plain and textured forms are what the
// software rasteriser's 2D fast path recognises: keep them so. A shade's tint goes into the
// vertex colours (DrawUi), all of it where the colour is the vertices' own (plain and glyph
// batches), its scale only under a texture, whose add then comes after the fetch.
const char* UI_FRAGMENT_SHADER = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uTintAdd;
out vec4 fragColor;
void main() {
#if defined(COVERAGE)
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#elif defined(TEXTURED)
    fragColor = texture(uTexture, vUv) * vColor;
#else
    fragColor = vColor;
#endif
#ifdef TINT_ADDS
    fragColor.rgb += uTintAdd;
#endif
}
)";

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer; this makes
// the cast in one place.
void* Offset(size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

bool Textured(const UiBatch& b) {
    return b.texture && b.texture->width() > 0 && b.texture->height() > 0;
}

}  // namespace

// A name that was not listed when the program was built gives -1, the same value GL gives for a
// uniform the shader does not use. The glUniform calls ignore -1, so callers can set a uniform
// without knowing which form of a program has it.
GLint GlRenderBackend::Program::operator[](const char* name) const {
    auto it = uniforms.find(name);
    return it == uniforms.end() ? -1 : it->second;
}

// Returns null when set-up fails, with the reason in `error`. `rendererName` may be null and is
// written only on success.
std::unique_ptr<RenderBackend> CreateOpenGlBackend(GlProcLoader loader, bool present,
                                                   std::string* rendererName, std::string* error) {
    auto backend = GlRenderBackend::Create(loader, error);
    if (!backend)
        return nullptr;
    // When this is off, frames stay in the off-screen target, where ReadPixels can still fetch
    // them.
    backend->presentToDefaultFramebuffer(present);
    if (rendererName)
        *rendererName = backend->rendererName();
    return backend;
}

// Gives out a backend only after Init has succeeded, so a caller never holds one whose programs or
// buffers are missing.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(GlProcLoader loader, std::string* error) {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    if (!backend->Init(loader, error))
        return nullptr;
    return backend;
}

bool GlRenderBackend::Init(GlProcLoader loader, std::string* error) {
    const char* missing = nullptr;
    if (!gl_.Load(loader, &missing)) {
        if (error)
            *error = std::string("OpenGL function ") + missing + " is missing";
        return false;
    }
    const std::vector<const char*> meshUniforms = {
        "uViewProjection", "uTexture",        "uLit",       "uAmbient",
        "uLightColor",     "uLightDirection", "uTintScale", "uTintAdd"};
    const std::vector<const char*> uiUniforms = {"uScreen", "uTexture", "uTintAdd"};
    // Mesh programs: plain, textured, textured adding a tint. UI programs: plain, textured,
    // glyphs, textured adding a tint.
    const char* meshDefines[3] = {"", "#define TEXTURED\n",
                                  "#define TEXTURED\n#define TINT_ADDS\n"};
    const char* uiDefines[4] = {"", "#define TEXTURED\n", "#define COVERAGE\n",
                                "#define TEXTURED\n#define TINT_ADDS\n"};
    for (int i = 0; i < 4; ++i) {
        if ((i < 3 && !BuildProgram(meshPrograms_[i], MESH_VERTEX_SHADER, MESH_FRAGMENT_SHADER,
                                    meshDefines[i], meshUniforms, error)) ||
            !BuildProgram(uiPrograms_[i], UI_VERTEX_SHADER, UI_FRAGMENT_SHADER, uiDefines[i],
                          uiUniforms, error))
            return false;
    }

    gl_.GenVertexArrays(1, &uiVao_);
    gl_.GenBuffers(1, &uiVbo_);
    gl_.GenBuffers(1, &uiIbo_);
    gl_.BindVertexArray(uiVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                            Offset(offsetof(UiVertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                            Offset(offsetof(UiVertex, uv)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                            Offset(offsetof(UiVertex, color)));
    gl_.BindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    gl_.GenTextures(1, &white_.id);
    white_.opaque = true;
    gl_.BindTexture(GL_TEXTURE_2D, white_.id);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    if (GLenum e = gl_.GetError(); e != GL_NO_ERROR) {
        if (error)
            *error = "OpenGL set-up failed with error " + std::to_string(e);
        return false;
    }
    return true;
}

GlRenderBackend::~GlRenderBackend() {
    if (!gl_.DeleteBuffers)
        return;  // never initialised
    for (auto& [key, m] : meshes_) {
        gl_.DeleteVertexArrays(1, &m.vao);
        GLuint buffers[] = {m.vbo, m.ibo, m.instanceBuffer};
        gl_.DeleteBuffers(3, buffers);
    }
    for (auto& [key, t] : textures_)
        gl_.DeleteTextures(1, &t.id);
    gl_.DeleteTextures(1, &white_.id);
    gl_.DeleteVertexArrays(1, &uiVao_);
    gl_.DeleteBuffers(1, &uiVbo_);
    gl_.DeleteBuffers(1, &uiIbo_);
    if (fbo_) {
        gl_.DeleteFramebuffers(1, &fbo_);
        gl_.DeleteFramebuffers(1, &uiFbo_);
        gl_.DeleteTextures(1, &colorTexture_);
        gl_.DeleteRenderbuffers(1, &depthBuffer_);
    }
    for (Program& p : meshPrograms_) {
        if (p.id)
            gl_.DeleteProgram(p.id);
    }
    for (Program& p : uiPrograms_) {
        if (p.id)
            gl_.DeleteProgram(p.id);
    }
}

// GL may return null here, and a std::string must not be built from null, so that case becomes an
// empty name.
std::string GlRenderBackend::rendererName() const {
    const GLubyte* s = gl_.GetString(GL_RENDERER);
    return s ? reinterpret_cast<const char*>(s) : "";
}

bool GlRenderBackend::BuildProgram(Program& program, const char* vertex, const char* fragment,
                                   const char* defines, const std::vector<const char*>& uniforms,
                                   std::string* error) {
    auto compile = [&](GLenum kind, const char* source) -> GLuint {
        GLuint shader = gl_.CreateShader(kind);
        const char* parts[] = {RUBBLEX_GL_SHADER_VERSION, defines, source};
        gl_.ShaderSource(shader, 3, parts, nullptr);
        gl_.CompileShader(shader);
        GLint ok = 0;
        gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            gl_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
            if (error)
                *error = std::string("shader does not compile: ") + log;
            gl_.DeleteShader(shader);
            return 0;
        }
        return shader;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    if (!vs)
        return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!fs) {
        gl_.DeleteShader(vs);
        return false;
    }
    program.id = gl_.CreateProgram();
    gl_.AttachShader(program.id, vs);
    gl_.AttachShader(program.id, fs);
    gl_.LinkProgram(program.id);
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint ok = 0;
    gl_.GetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl_.GetProgramInfoLog(program.id, sizeof log, nullptr, log);
        if (error)
            *error = std::string("shader program does not link: ") + log;
        return false;
    }
    for (const char* u : uniforms)
        program.uniforms[u] = gl_.GetUniformLocation(program.id, u);
    return true;
}

void GlRenderBackend::EnsureTarget(int width, int height) {
    if (fbo_ && width == targetWidth_ && height == targetHeight_)
        return;
    if (!fbo_) {
        gl_.GenFramebuffers(1, &fbo_);
        gl_.GenFramebuffers(1, &uiFbo_);
        gl_.GenTextures(1, &colorTexture_);
        gl_.GenRenderbuffers(1, &depthBuffer_);
    }
    // An unsized internal format with blue-first data makes a desktop driver store it blue first;
    // OpenGL ES takes RGBA only.
    gl_.BindTexture(GL_TEXTURE_2D, colorTexture_);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, RUBBLEX_GL_TARGET_DATA_FORMAT,
                   GL_UNSIGNED_BYTE, nullptr);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, uiFbo_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    const bool uiComplete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (!uiComplete || gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("renderer: the frame buffer of " + std::to_string(width) + " x " +
                   std::to_string(height) + " is incomplete");
    targetWidth_ = width;
    targetHeight_ = height;
}

GlRenderBackend::MeshEntry* GlRenderBackend::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    MeshEntry& e = meshes_[mesh.get()];
    // A dead owner at the same address is a new mesh: upload it afresh. A mesh whose arrays went
    // after its upload has nothing more to give.
    if (e.vao && (e.version == mesh->version() || mesh->released()) && e.owner.lock() == mesh)
        return &e;
    if (!e.vao) {
        gl_.GenVertexArrays(1, &e.vao);
        gl_.GenBuffers(1, &e.vbo);
        gl_.GenBuffers(1, &e.ibo);
        gl_.GenBuffers(1, &e.instanceBuffer);
        gl_.BindVertexArray(e.vao);
        gl_.BindBuffer(GL_ARRAY_BUFFER, e.vbo);
        gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = sizeof(GpuVertex);
        gl_.EnableVertexAttribArray(POSITION);
        gl_.VertexAttribPointer(POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                                Offset(offsetof(GpuVertex, position)));
        gl_.EnableVertexAttribArray(NORMAL);
        gl_.VertexAttribPointer(NORMAL, 3, GL_FLOAT, GL_FALSE, stride,
                                Offset(offsetof(GpuVertex, normal)));
        gl_.EnableVertexAttribArray(UV);
        gl_.VertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(GpuVertex, uv)));
        gl_.EnableVertexAttribArray(VERTEX_COLOR);
        gl_.VertexAttribPointer(VERTEX_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                Offset(offsetof(GpuVertex, color)));
        // The instances start their buffer, always: software GL compiles its vertex fetch anew
        // for each new offset of the instance attributes (30-50 ms whenever a batch's place in a
        // shared buffer moved, as when a coin or a panel came).
        gl_.BindBuffer(GL_ARRAY_BUFFER, e.instanceBuffer);
        const GLsizei instanceStride = sizeof(RenderInstance);
        for (GLuint row = 0; row < 3; ++row)
            gl_.VertexAttribPointer(
                MODEL_ROW0 + row, 4, GL_FLOAT, GL_FALSE, instanceStride,
                Offset(offsetof(RenderInstance, model) + row * 4 * sizeof(float)));
        gl_.VertexAttribPointer(INSTANCE_COLOR, 4, GL_FLOAT, GL_FALSE, instanceStride,
                                Offset(offsetof(RenderInstance, color)));
        gl_.VertexAttribPointer(UV_TRANSFORM, 4, GL_FLOAT, GL_FALSE, instanceStride,
                                Offset(offsetof(RenderInstance, uvTransform)));
        for (GLuint a = MODEL_ROW0; a <= UV_TRANSFORM; ++a) {
            gl_.EnableVertexAttribArray(a);
            gl_.VertexAttribDivisor(a, 1);
        }
        gl_.BindVertexArray(0);
    }
    // Staged in buffers the backend keeps: a blow re-uploads the cube's mesh, and a fresh
    // megabyte for each upload, freed between the driver's own copies, would leave holes
    // that the heap never gives back.
    std::vector<GpuVertex>& vertices = stagedVertices_;
    vertices.resize(mesh->vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        GpuVertex& v = vertices[i];
        Vector3 p = mesh->vertices[i];
        Vector3 n = i < mesh->normals.size() ? mesh->normals[i] : Vector3::up();
        Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2::zero();
        Color32 c = i < mesh->colors.size() ? mesh->colors[i] : Color32(255, 255, 255, 255);
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    // Indices past the vertices would read outside the buffer: such triangles are left out.
    std::vector<uint32_t>& indices = stagedIndices_;
    indices.clear();
    indices.reserve(mesh->triangles.size());
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        const uint32_t* t = &mesh->triangles[i];
        if (t[0] < vertices.size() && t[1] < vertices.size() && t[2] < vertices.size())
            indices.insert(indices.end(), t, t + 3);
    }
    gl_.BindVertexArray(e.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, e.vbo);
    gl_.BufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data(),
                   GL_STATIC_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                   GL_STATIC_DRAW);
    gl_.BindVertexArray(0);
    e.indexCount = static_cast<GLsizei>(indices.size());
    e.version = mesh->version();
    e.owner = mesh;
    if (mesh->releaseAfterUpload)
        mesh->ReleaseArrays();
    return &e;
}

// Binds the texture (uploading it first when it is new or changed).
GlRenderBackend::TextureEntry& GlRenderBackend::TextureFor(
    const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        gl_.BindTexture(GL_TEXTURE_2D, white_.id);
        return white_;
    }
    TextureEntry& e = textures_[texture.get()];
    if (!e.id)
        gl_.GenTextures(1, &e.id);
    gl_.BindTexture(GL_TEXTURE_2D, e.id);
    if (e.version == texture->version() && e.owner.lock() == texture)
        return e;
    GLint filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture->wrapMode == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 of a Texture2D is its bottom row, as GL's first row is. Textures stay red first:
    // the software rasteriser's 2D fast path would take blue-first ones, and it gets their alpha
    // wrong (glyphs vanish; a texture made clear still covers).
    const auto& pixels = texture->GetPixels32();
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, pixels.data());
    e.opaque = std::all_of(pixels.begin(), pixels.end(), [](Color32 c) { return c.a == 255; });
    e.version = texture->version();
    e.owner = texture;
    return e;
}

void GlRenderBackend::ReleaseDeadResources() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            gl_.DeleteVertexArrays(1, &it->second.vao);
            GLuint buffers[] = {it->second.vbo, it->second.ibo, it->second.instanceBuffer};
            gl_.DeleteBuffers(3, buffers);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            gl_.DeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderBackend::Draw(const RenderFrame& frame) {
    int width = frame.width > 0 ? frame.width : 1;
    int height = frame.height > 0 ? frame.height : 1;
    EnsureTarget(width, height);
    if (!variantsPrepared_) {
        variantsPrepared_ = true;
        PrepareShaderVariants();
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.DepthMask(GL_TRUE);
    gl_.Viewport(0, 0, width, height);
    gl_.Disable(GL_SCISSOR_TEST);
    // Full-screen shades in the UI are folded into what they cover.
    FoldScreenShades(frame.ui, width, height, shades_);
    const ColorTint& tint = shades_.scene;
    // Outside a camera's viewport (or with no camera) the screen is black.
    bool fullView = !frame.hasCamera || (frame.viewportX <= 0 && frame.viewportY <= 0 &&
                                         frame.viewportX + frame.viewportWidth >= width &&
                                         frame.viewportY + frame.viewportHeight >= height);
    if (!fullView || frame.clearMode != ClearMode::Color) {
        Color black = tint.Apply(Color::black());
        gl_.ClearColor(black.r, black.g, black.b, 1);
        gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (frame.hasCamera) {
        gl_.Viewport(frame.viewportX, frame.viewportY, frame.viewportWidth, frame.viewportHeight);
        // The scissor keeps a part-screen camera's clear inside its viewport; it costs the
        // software rasteriser, so a full-screen camera goes without.
        if (!fullView) {
            gl_.Enable(GL_SCISSOR_TEST);
            gl_.Scissor(frame.viewportX, frame.viewportY, frame.viewportWidth,
                        frame.viewportHeight);
        }
        if (frame.clearMode == ClearMode::Color) {
            Color c = tint.Apply(frame.clearColor);
            gl_.ClearColor(c.r, c.g, c.b, c.a);
            gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (frame.clearMode == ClearMode::DepthOnly) {
            gl_.Clear(GL_DEPTH_BUFFER_BIT);
        }
        // Under an opaque full-screen shade nothing of the scene would show, nor under a pop-up's
        // opaque panel.
        if (tint.scale > 0)
            DrawScene(frame, fullView ? LargestOpaqueCover(frame.ui, shades_, width, height)
                                      : PixelRect{});
        gl_.Disable(GL_SCISSOR_TEST);
        gl_.Viewport(0, 0, width, height);
    }
    if (!frame.ui.batches.empty())
        DrawUi(frame);
    if (present_) {
        gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl_.BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                            GL_NEAREST);
        gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    }
    if (++frames_ % 600 == 0)
        ReleaseDeadResources();
    if (GLenum e = gl_.GetError(); e != GL_NO_ERROR && frames_ < 1000)
        Log::Error("renderer: OpenGL error " + std::to_string(e) + " in frame " +
                   std::to_string(frames_));
}

void GlRenderBackend::DrawScene(const RenderFrame& frame, const PixelRect& cover) {
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LESS);
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    // Meshes wind clockwise seen from the front, and the camera keeps that on screen.
    gl_.FrontFace(GL_CW);
    Color amb = frame.ambientLight;
    Color light = frame.hasLight ? frame.lightColor : Color::black();
    Vector3 dir = frame.lightDirection;
    const ColorTint& tint = shades_.scene;
    const Program* textured = &meshPrograms_[tint.adds() ? 2 : 1];
    const Program* plain = &meshPrograms_[0];
    for (const Program* p : {plain, textured}) {
        gl_.UseProgram(p->id);
        // Our matrices are row-major: GL reads them transposed.
        gl_.UniformMatrix4fv((*p)["uViewProjection"], 1, GL_TRUE, &frame.viewProjection.m[0][0]);
        gl_.Uniform1i((*p)["uTexture"], 0);
        gl_.Uniform3f((*p)["uAmbient"], amb.r, amb.g, amb.b);
        gl_.Uniform3f((*p)["uLightColor"], light.r, light.g, light.b);
        gl_.Uniform3f((*p)["uLightDirection"], dir.x, dir.y, dir.z);
        gl_.Uniform1f((*p)["uTintScale"], tint.scale);
        gl_.Uniform3f((*p)["uTintAdd"], tint.add[0], tint.add[1], tint.add[2]);
    }
    const Program* program = textured;
    gl_.ActiveTexture(GL_TEXTURE0);

    // Around a cover of at least an eighth of the screen the scene is drawn in up to four
    // scissored bands: the software rasteriser skips the tiles outside the scissor, and a
    // pixel's draws come in the same order either way. A smaller cover is not worth four passes.
    const int w = frame.width, h = frame.height;
    PixelRect bands[4] = {{0, 0, w, h}};
    int passes = 1;
    const bool banded = cover.area() > 0 && cover.area() * 8 >= int64_t{w} * h;
    if (banded) {
        const int x0 = std::max(cover.x0, 0), y0 = std::max(cover.y0, 0);
        const int x1 = std::min(cover.x1, w), y1 = std::min(cover.y1, h);
        const PixelRect around[4] = {
            {0, y1, w, h}, {0, 0, w, y0}, {0, y0, x0, y1}, {x1, y0, w, y1}};
        passes = 0;
        for (const PixelRect& r : around) {
            if (r.area() > 0)
                bands[passes++] = r;
        }
        gl_.Enable(GL_SCISSOR_TEST);
    }
    for (int pass = 0; pass < passes; ++pass) {
        if (banded) {
            const PixelRect& r = bands[pass];
            gl_.Scissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        }
        DrawBatches(frame, plain, textured, program);
    }
    if (banded)
        gl_.Disable(GL_SCISSOR_TEST);
    gl_.BindVertexArray(0);
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_TRUE);
}

void GlRenderBackend::DrawBatches(const RenderFrame& frame, const Program* plain,
                                  const Program* textured, const Program*& program) {
    bool blending = false;
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_TRUE);
    for (const RenderBatch& batch : frame.batches) {
        if (!batch.mesh || batch.instanceCount == 0)
            continue;
        if (batch.transparent != blending) {
            blending = batch.transparent;
            if (blending) {
                gl_.Enable(GL_BLEND);
                gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                      GL_ONE_MINUS_SRC_ALPHA);
                gl_.DepthMask(GL_FALSE);
            } else {
                gl_.Disable(GL_BLEND);
                gl_.DepthMask(GL_TRUE);
            }
        }
        MeshEntry* mesh = MeshFor(batch.mesh);
        if (mesh->indexCount == 0)
            continue;
        const Program* wanted = batch.texture ? textured : plain;
        if (wanted != program) {
            program = wanted;
            gl_.UseProgram(program->id);
        }
        if (batch.texture)
            TextureFor(batch.texture);
        gl_.Uniform1i((*program)["uLit"], batch.lit ? 1 : 0);
        gl_.BindVertexArray(mesh->vao);
        // A mesh's instances go to its own buffer, and only when they changed: the still ones
        // (a map's chunks, the scenery) are sent once.
        const RenderInstance* instances = frame.instances.data() + batch.firstInstance;
        if (mesh->instances.size() != batch.instanceCount ||
            std::memcmp(mesh->instances.data(), instances,
                        batch.instanceCount * sizeof(RenderInstance)) != 0) {
            mesh->instances.assign(instances, instances + batch.instanceCount);
            gl_.BindBuffer(GL_ARRAY_BUFFER, mesh->instanceBuffer);
            gl_.BufferData(GL_ARRAY_BUFFER, batch.instanceCount * sizeof(RenderInstance), instances,
                           GL_STREAM_DRAW);
        }
        gl_.DrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                  static_cast<GLsizei>(batch.instanceCount));
    }
}

void GlRenderBackend::DrawUi(const RenderFrame& frame) {
    // One upload for the whole list; each batch draws its range of indices.
    uiVertices_.clear();
    uiIndices_.clear();
    uiRanges_.clear();
    for (size_t i = 0; i < frame.ui.batches.size(); ++i) {
        const UiBatch& b = frame.ui.batches[i];
        uint32_t base = static_cast<uint32_t>(uiVertices_.size());
        size_t first = uiIndices_.size();
        uiVertices_.insert(uiVertices_.end(), b.vertices.begin(), b.vertices.end());
        // The tint under shades, in the colours (see the fragment shader): all of it where the
        // colour is the vertices' own, its scale under a texture.
        const ColorTint& tint = shades_.tint[i];
        if (!tint.identity()) {
            const ColorTint part = Textured(b) && !b.alphaTexture ? tint.ScaleOnly() : tint;
            for (size_t k = base; k < uiVertices_.size(); ++k)
                uiVertices_[k].color = part.Apply(uiVertices_[k].color);
        }
        for (uint32_t i : b.indices) {
            if (i < b.vertices.size())
                uiIndices_.push_back(base + i);
        }
        uiRanges_.emplace_back(first, uiIndices_.size() - first);
    }
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < 4; ++i) {
        const Program& p = uiPrograms_[i];
        if (i == 3 && !shades_.any)
            break;
        gl_.UseProgram(p.id);
        gl_.Uniform2f(p["uScreen"], static_cast<float>(frame.width),
                      static_cast<float>(frame.height));
        gl_.Uniform1i(p["uTexture"], 0);
    }
    // The add the adding program holds, as last set; the first batch picks its program.
    const ColorTint* held = nullptr;
    const Program* program = nullptr;
    bool blending = true;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, uiFbo_);
    gl_.Enable(GL_BLEND);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindVertexArray(uiVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, uiVertices_.size() * sizeof(UiVertex), uiVertices_.data(),
                   GL_STREAM_DRAW);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, uiIndices_.size() * sizeof(uint32_t), uiIndices_.data(),
                   GL_STREAM_DRAW);
    for (size_t i = 0; i < frame.ui.batches.size(); ++i) {
        const UiBatch& b = frame.ui.batches[i];
        // Folded shades are drawn by what they cover: the batch draws what comes after them.
        // Under an opaque shade nothing shows.
        const ColorTint& tint = shades_.tint[i];
        const size_t folded = shades_.foldedQuads[i] * size_t{6};
        auto [first, count] = uiRanges_[i];
        if (count <= folded || tint.scale == 0)
            continue;
        first += folded;
        count -= folded;
        if (b.clip.width > 0) {
            gl_.Enable(GL_SCISSOR_TEST);
            gl_.Scissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y),
                        static_cast<GLsizei>(b.clip.width), static_cast<GLsizei>(b.clip.height));
        } else {
            gl_.Disable(GL_SCISSOR_TEST);
        }
        const bool textured = Textured(b);
        const bool adds = textured && !b.alphaTexture && tint.adds();
        const int form = !textured ? 0 : b.alphaTexture ? 2 : adds ? 3 : 1;
        const Program* wanted = &uiPrograms_[form];
        if (wanted != program) {
            program = wanted;
            gl_.UseProgram(program->id);
        }
        if (adds && (!held || std::memcmp(held->add, tint.add, sizeof tint.add) != 0)) {
            gl_.Uniform3f((*program)["uTintAdd"], tint.add[0], tint.add[1], tint.add[2]);
            held = &tint;
        }
        bool opaque = true;
        if (textured) {
            const bool opaqueTexture = TextureFor(b.texture).opaque;
            opaque = opaqueTexture && !b.alphaTexture;
        }
        // Blending an opaque batch gives its own colours: it is drawn without, which the
        // software rasteriser does at a fraction of the cost.
        for (size_t k = folded; opaque && k < b.indices.size(); ++k)
            opaque = b.indices[k] >= b.vertices.size() || b.vertices[b.indices[k]].color.a == 255;
        if (opaque == blending) {
            blending = !opaque;
            if (blending)
                gl_.Enable(GL_BLEND);
            else
                gl_.Disable(GL_BLEND);
        }
        gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                         Offset(first * sizeof(uint32_t)));
    }
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Disable(GL_BLEND);
    gl_.BindVertexArray(0);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

// Returns the last drawn frame at the target's size, or null before the first Draw. It reads the
// off-screen target, so it works whether or not frames are copied to the window.
std::shared_ptr<Texture2D> GlRenderBackend::ReadPixels() {
    if (!fbo_)
        return nullptr;
    auto picture = std::make_shared<Texture2D>(targetWidth_, targetHeight_);
    // The cast makes the multiplication run in size_t and not in int.
    std::vector<Color32> pixels(static_cast<size_t>(targetWidth_) * targetHeight_);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL delivers the bottom row first, which is also the row order of Texture2D, so nothing is
    // flipped.
    gl_.ReadPixels(0, 0, targetWidth_, targetHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The picture is the screen: opaque even where the clear colour was not.
    for (Color32& p : pixels)
        p.a = 255;
    picture->SetPixels32(std::move(pixels));
    picture->name = "Screenshot";
    return picture;
}

}  // namespace platform
