/*
 * Builds the voxel scenes' objects in code, as templates whose functions fill an empty object with
 * components when it is instantiated. Meshes, materials and nested templates are made when a
 * template is made and captured by its function, so the objects from one template share them. The
 * stone voxel draws on most of the helpers here: it takes the raised cube, the speckled material
 * and the chip burst, which it hands to its voxel component as the hit effect. The explosion and
 * the solution button capture nothing and set up each object from scratch.
 */
#include "content/scenes/level/LevelAssets.h"

#include <memory>

#include "content/ui/UiBuilder.h"
#include "game/puzzle/Tags.h"
#include "game/puzzle/TreasureSolutionButton.h"
#include "game/puzzle/Voxel.h"
#include "platform/core/GameObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
using namespace platform;

namespace {
// A 32 x 32 warm grey stone with soft speckles; the same on every run.
std::shared_ptr<Texture2D> StoneTexture() {
    auto tex = std::make_shared<Texture2D>(32, 32);
    // The seed must not be zero: shifting and xoring zero gives zero again, and the speckles would
    // vanish. It is local, so each texture starts the same sequence.
    uint32_t seed = 0x9e3779b9u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return (seed & 0xffff) / 65535.0f;
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Inner texels get a brightness of 0.85 to 1.0 and edge texels 0.68 to 0.8, so even
            // the brightest seam stays darker than the darkest inner speckle.
            float n = 0.85f + 0.15f * next();
            bool edge = x == 0 || y == 0 || x == 31 || y == 31;
            if (edge)
                n *= 0.8f;  // a darker seam shows the blocks apart
            tex->SetPixel(x, y, Color(0.66f * n, 0.61f * n, 0.55f * n, 1.0f));
        }
    }
    tex->filterMode = FilterMode::Point;
    tex->name = "stone";
    tex->Apply();
    return tex;
}

std::shared_ptr<Material> StoneMaterial() {
    auto m = std::make_shared<Material>();
    m->name = "stone";
    m->mainTexture(StoneTexture());
    return m;
}
}  // namespace

// Lifts the cube by half its height, so that a voxel's position is the middle of its bottom face:
// corners at y = -0.5 and 0.5 move to 0 and 1. The vertices are edited in place, so the mesh from
// Mesh::Cube must not be one that others use.
std::shared_ptr<Mesh> StandingCube() {
    auto m = Mesh::Cube();
    for (Vector3& v : m->vertices)
        v.y += 0.5f;
    m->name = "StoneVoxel";
    m->MarkChanged();
    return m;
}

// Speed, gravity and colour are captured by value because the function runs later, when a burst is
// instantiated, and the caller's arguments are gone by then.
Template ChipBurstTemplate(const std::string& name, float speed, float gravity, Color color) {
    return Template{
        name, [speed, gravity, color](GameObject& go) {
            auto* ps = go.AddComponent<ParticleSystem>();
            ps->main.startLifetime = 0.6f;
            ps->main.startSpeed = speed;
            ps->main.startSize = 0.22f;
            ps->main.gravityModifier = gravity;
            ps->main.startColor = color;
            ps->emission.burstCount = 10;
            ps->shape.shapeType = ParticleShapeType::Cone;
            ps->shape.angle = 50.0f;
            ps->shape.radius = 0.3f;
            // The gradient stays white and only its alpha falls, so the chips fade out in their
            // start colour.
            ps->colorOverLifetime = Gradient({{0.0f, Color::white()}, {1.0f, Color(1, 1, 1, 0)}});
            go.AddComponent<ParticleSystemRenderer>();
        }};
}

Template StoneBurstTemplate() {
    return ChipBurstTemplate("StoneBurst", 4.0f, 0.8f, Color(0.62f, 0.57f, 0.51f));
}

// The captures are evaluated once, here, and not per voxel. A cube of many voxels thus uses one
// mesh and one material, which lets the renderer batch them; creating them inside the function
// would give each voxel its own.
Template StoneVoxelTemplate() {
    return Template{
        "Voxel", [mesh = StandingCube(), material = StoneMaterial(),
                  burst = std::make_shared<const Template>(StoneBurstTemplate())](GameObject& go) {
            go.tag(game::Tags::VOXEL);
            go.AddComponent<MeshRenderer>(mesh, material);
            // The centre is raised by the same 0.5 as the mesh in StandingCube. Change both
            // together, or hits will miss the visible block by half a voxel.
            go.AddComponent<BoxCollider>()->center({0, 0.5f, 0});
            go.AddComponent<game::Voxel>()->hitEffect = burst;
        }};
}

Template SolutionExplosionTemplate() {
    return Template{"SolutionExplosion", [](GameObject& go) {
                        auto* ps = go.AddComponent<ParticleSystem>();
                        ps->main.startLifetime = 1.4f;
                        ps->main.startSpeed = 9.0f;
                        ps->main.startSize = 0.5f;
                        ps->main.gravityModifier = 0.3f;
                        ps->emission.burstCount = 90;
                        ps->shape.radius = 2.0f;
                        ps->colorOverLifetime = Gradient({{0.0f, Color(1.0f, 0.85f, 0.2f)},
                                                          {0.5f, Color(1.0f, 0.45f, 0.6f)},
                                                          {1.0f, Color(0.4f, 0.7f, 1.0f, 0.0f)}});
                        go.AddComponent<ParticleSystemRenderer>();
                        // Without this the burst would be live as soon as the scene is built,
                        // since the stage instantiates it along with the puzzle.
                        go.SetActive(false);  // shown when a puzzle ends
                    }};
}

Template SolutionButtonTemplate() {
    return Template{"SolutionButton", [](GameObject& go) {
                        auto* rt = go.AddComponent<RectTransform>();
                        rt->sizeDelta = {300, 300};
                        auto* plate = go.AddComponent<Image>();
                        plate->color = Color(1.0f, 0.98f, 0.93f);
                        auto* picture = UiImage("Picture", go.transform(), Fill(18, 18, 18, 18),
                                                Color::white());
                        // The picture lies over the plate and would catch the presses; with this
                        // off they reach the plate, which is the button's target graphic.
                        picture->raycastTarget = false;
                        picture->preserveAspect = true;
                        auto* solution = go.AddComponent<game::TreasureSolutionButton>();
                        solution->image = picture;
                        auto* button = go.AddComponent<Button>();
                        button->targetGraphic = plate;
                        // The listener keeps a Ref and tests it before the call, so a press does
                        // nothing once the reference is empty.
                        Ref<game::TreasureSolutionButton> ref = solution;
                        button->onClick.AddListener([ref] {
                            if (ref)
                                ref->OnClick();
                        });
                    }};
}

}  // namespace content
