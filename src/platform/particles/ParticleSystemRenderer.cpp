/*
 * Shows the object's particles by refilling one mesh each frame. Awake prepares the material and
 * finds or adds the MeshRenderer, then gives it mesh_ once; after that Rebuild only changes the
 * contents of that same mesh. The viewer's axes are read anew on each rebuild, so the quads follow
 * a turning camera.
 */
#include "platform/particles/ParticleSystemRenderer.h"

#include "platform/camera/Camera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/particles/ParticleMesh.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
namespace {

// A white disc whose alpha falls off toward its rim: soft round particles.
std::shared_ptr<Texture2D> SoftDisc() {
    constexpr int SIZE = 32;
    auto texture = std::make_shared<Texture2D>(SIZE, SIZE, Color32(255, 255, 255, 0));
    texture->name = "ParticleDisc";
    texture->wrapMode = WrapMode::Clamp;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // The half step samples pixel centres, giving -0.969 to 0.969 across 32 pixels,
            // symmetric about the middle.
            float dx = (x + 0.5f) / SIZE * 2.0f - 1.0f;
            float dy = (y + 0.5f) / SIZE * 2.0f - 1.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = Mathf::Clamp01(1.0f - r);
            // The factor keeps the disc opaque out to a radius of 0.375, from where alpha falls
            // evenly to 0 at the rim.
            texture->SetPixel(x, y, Color(1, 1, 1, Mathf::Clamp01(a * 1.6f)));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

void ParticleSystemRenderer::Awake() {
    // A material set before Awake is kept. Otherwise each renderer gets its own material, all
    // sharing one disc texture.
    if (!material_) {
        static const std::shared_ptr<Texture2D> disc = SoftDisc();
        material_ = std::make_shared<Material>(Color::white());
        material_->name = "Particles";
        material_->mainTexture(disc);
        material_->lit(false);
        material_->transparent(true);
    }
    renderer_ = GetComponent<MeshRenderer>();
    if (!renderer_)
        renderer_ = gameObject()->AddComponent<MeshRenderer>();
    mesh_->name = "Particles";
    renderer_->mesh(mesh_);
    renderer_->sharedMaterial(material_);
}

void ParticleSystemRenderer::material(std::shared_ptr<Material> value) {
    material_ = std::move(value);
    // Before Awake there is no renderer yet; the value is stored and Awake applies it.
    if (renderer_ && renderer_->IsAlive())
        renderer_->sharedMaterial(material_);
}

void ParticleSystemRenderer::LateUpdate() {
    Rebuild();
}

void ParticleSystemRenderer::Rebuild() {
    auto* system = GetComponent<ParticleSystem>();
    Transform* eye = viewer_.Get();
    if (!eye) {
        // The camera registry answers at once; a search of the scene would cost a frame.
        if (Camera* cam = Camera::main())
            eye = cam->transform();
    }
    Vector3 right = eye ? eye->right() : Vector3::right();
    Vector3 up = eye ? eye->up() : Vector3::up();
    // Without a system an empty list is built, so no old quads linger. A named vector also lets
    // the conditional below bind by reference instead of copying the particles.
    static const std::vector<Particle> NONE;
    ParticleMesh::Build(system ? system->particles() : NONE, right, up,
                        transform()->worldToLocalMatrix(), *mesh_);
}

}  // namespace platform
