// The sculptor's plaster: the white voxel that can take one palette colour, its dust, and the
// plaster materials of the stone and of the unrevealed treasure.
#include <memory>

#include "content/scenes/level/LevelAssets.h"
#include "game/puzzle/Tags.h"
#include "game/puzzle/Voxel.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"

namespace content {
using namespace platform;

namespace {
// The palette's light grey (0.82), the plaster's own colour.
constexpr int PALETTE_PLASTER = 4;

// Every point of the voxel shows the one texel the offset picks out of the palette strip.
// (Made with each scene: the palette comes from the resources of the run.)
std::shared_ptr<Material> PaletteVoxelMaterial() {
    auto m = std::make_shared<Material>();
    m->name = "plasterVoxel";
    m->mainTexture(Resources::LoadTexture("Palettes/palette"));
    m->mainTextureScale({0, 0});
    m->mainTextureOffset({(PALETTE_PLASTER + 0.5f) / 256.0f, 0.5f});
    return m;
}

// Plain white with a faint seam, so the blocks of plaster show apart.
std::shared_ptr<Texture2D> PlasterTexture() {
    auto tex = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            bool edge = x == 0 || y == 0 || x == 15 || y == 15;
            float n = edge ? 0.86f : 1.0f;
            tex->SetPixel(x, y, Color(n, n, n, 1.0f));
        }
    }
    tex->filterMode = FilterMode::Point;
    tex->name = "plaster";
    tex->Apply();
    return tex;
}

Template PlasterDustTemplate() {
    return ChipBurstTemplate("PlasterDust", 3.5f, 0.6f, Color(0.96f, 0.95f, 0.92f));
}
}  // namespace

std::shared_ptr<Material> PlasterMaterial() {
    auto m = std::make_shared<Material>(Color(0.82f, 0.82f, 0.81f));
    m->name = "plaster";
    m->mainTexture(PlasterTexture());
    return m;
}

std::shared_ptr<Material> PlasterHitMaterial() {
    auto m = std::make_shared<Material>(Color(0.62f, 0.7f, 0.88f));
    m->name = "plasterHit";
    return m;
}

Template PlasterVoxelTemplate() {
    return Template{
        "Voxel", [mesh = StandingCube(), material = PaletteVoxelMaterial(),
                  burst = std::make_shared<const Template>(PlasterDustTemplate())](GameObject& go) {
            go.tag(game::Tags::VOXEL);
            go.AddComponent<MeshRenderer>(mesh, material);
            go.AddComponent<BoxCollider>()->center({0, 0.5f, 0});
            go.AddComponent<game::Voxel>()->hitEffect = burst;
        }};
}

}  // namespace content
