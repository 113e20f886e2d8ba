#include "content/scenes/start/IntroLandscape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/scenes/world/LandscapeProps.h"
#include "content/scenes/world/MapTemplates.h"
#include "content/scenes/world/VoxelShapes.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace content {
using namespace platform;

namespace {

constexpr int HALF = 48;            // the ground's half side, in columns of one unit
constexpr float LEVEL = 4.0f;       // the ground stays level this close to the path
constexpr float PROP_VOXEL = 0.5f;  // trees and the castle, in voxels of half a unit
constexpr float WIZARD_VOXEL = 0.22f;

// Each model has its own; they draw together by mesh and texture all the same.
std::shared_ptr<Material> VertexColoured() {
    return std::make_shared<Material>(Color::white());
}

GameObject* Model(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshRenderer>(std::move(mesh), VertexColoured());
    return go;
}

float DistanceToPath(float x, float z, const Paths& paths) {
    float best = std::numeric_limits<float>::max();
    for (const std::vector<Vector3>& path : paths)
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const Vector3 a = path[i], b = path[i + 1];
            const float dx = b.x - a.x, dz = b.z - a.z;
            const float len = dx * dx + dz * dz;
            const float t =
                len > 0 ? std::clamp(((x - a.x) * dx + (z - a.z) * dz) / len, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, std::hypot(x - a.x - t * dx, z - a.z - t * dz));
        }
    return best;
}

// Rolling hills that rise away from the path, in steps of half a unit like the map's ground.
float HillHeight(float x, float z, const Paths& path) {
    const float away = DistanceToPath(x, z, path) - LEVEL;
    if (away <= 0)
        return 0.0f;
    const float roll = 0.65f + 0.35f * std::sin(x * 0.23f) * std::cos(z * 0.19f);
    const float h = std::min(away * 0.45f, 5.0f) * roll;
    return std::floor(h * 2.0f) / 2.0f;
}

}  // namespace

void BuildIntroLandscape(Transform* parent, const Paths& path) {
    const Color32 grass(104, 178, 76, 255), meadow(126, 190, 84, 255), earth(132, 96, 62, 255);
    HeightField field;
    field.cell = 1.0f;
    field.origin = {-HALF, -0.1f, -HALF};
    field.Resize(2 * HALF, 2 * HALF);
    VoxelSet props;
    for (int k = 0; k < field.nz; ++k)
        for (int i = 0; i < field.nx; ++i) {
            const float x = field.origin.x + i + 0.5f, z = field.origin.z + k + 0.5f;
            const float h = HillHeight(x, z, path);
            field.H(i, k) = h;
            const uint32_t hash = HashCell(i, 0, k);
            field.Top(i, k) = Vary(h >= 2.0f ? meadow : grass, hash, 10);
            field.Side(i, k) = Vary(earth, hash, 10);
            // now and then a tree on the hills, never on the path nor between it and the camera
            const bool inView = std::abs(x) < 12.0f && z < 17.0f;
            if (i % 4 == 0 && k % 4 == 0 && hash % 3 == 0 && !inView &&
                DistanceToPath(x, z, path) > LEVEL + 2.0f && z < 30.0f && z > -24.0f) {
                const int vx = static_cast<int>(std::floor(x / PROP_VOXEL));
                const int vz = static_cast<int>(std::floor(z / PROP_VOXEL));
                const int vy = static_cast<int>(std::lround(h / PROP_VOXEL));
                if (hash % 5)
                    Oak(props, vx, vy, vz, hash >> 4);
                else
                    Bush(props, vx, vy, vz, hash >> 4, Color32(70, 140, 60, 255));
            }
        }
    // the castle on the far hills, behind the gate
    const float castleZ = 36.0f;
    Castle(props, static_cast<int>(-14 / PROP_VOXEL),
           static_cast<int>(std::lround(HillHeight(-14, castleZ, path) / PROP_VOXEL)),
           static_cast<int>(castleZ / PROP_VOXEL));
    GameObject* ground = Model("Ground", parent, field.BuildMesh(0, field.nx, 0, field.nz));
    Model("Props", ground->transform(),
          props.BuildMesh(PROP_VOXEL, {0, field.origin.y, 0}, -100000, 100000));
}

GameObject* BuildIntroGate(Transform* parent, Vector3 at) {
    GameObject* gate =
        Instantiate(GateTemplate(Color32(170, 164, 156, 255), Color32(200, 50, 50, 255)), parent);
    gate->name("MedievalGate");
    gate->transform()->localPosition(at);
    gate->transform()->localScale({0.45f, 0.45f, 0.45f});
    return gate;
}

Wizard BuildWizard(Transform* parent) {
    const Color32 robe(96, 52, 150, 255), robeDark(70, 36, 112, 255), gold(240, 196, 60, 255);
    const Color32 skin(240, 200, 164, 255), beard(236, 236, 242, 255), eye(40, 30, 40, 255);
    VoxelSet v;
    // the robe, widening to the ground, with a gold hem and belt
    for (int y = 0; y < 12; ++y) {
        const int hw = 4 - y / 5, hd = 3 - y / 6;
        v.Box(-hw, y, -hd, hw, y + 1, hd,
              y == 0 || y == 7 ? gold : Vary(robe, HashCell(0, y, 0), 8));
    }
    // the left arm hangs by the robe; the right one reaches out, the hand closed for the wand
    v.Box(-5, 6, -1, -4, 11, 1, robeDark);
    v.Box(-5, 5, -1, -4, 6, 1, skin);
    v.Box(4, 9, -2, 6, 11, 1, robeDark);
    v.Box(6, 9, -2, 7, 11, 0, skin);
    // the head with eyes and a nose, a long white beard over the chest
    v.Box(-2, 12, -2, 2, 16, 2, skin);
    v.Set(-1, 14, -3, eye);
    v.Set(1, 14, -3, eye);
    v.Set(0, 13, -3, skin);
    v.Box(-2, 9, -3, 2, 13, -2, beard);
    v.Erase(0, 13, -3);
    v.Set(0, 13, -4, skin);
    v.Box(-1, 7, -3, 1, 9, -2, beard);
    // the pointed hat on the head: a brim, a gold band and a cone that leans back at its tip
    v.Box(-3, 16, -3, 3, 17, 3, robeDark);
    v.Box(-2, 17, -2, 2, 18, 2, gold);
    for (int y = 18; y < 25; ++y) {
        const int hw = std::max(0, 2 - (y - 18) / 3);
        const int back = (y - 18) / 3;
        v.Box(-hw, y, -hw + back, std::max(hw, 1), y + 1, std::max(hw, 1) + back, robe);
    }
    v.Set(0, 25, 2, gold);  // a star at the tip
    v.Set(-1, 20, -2, gold);
    v.Set(1, 22, -1, gold);

    Wizard w;
    w.figure = Model("Wizard", parent, v.BuildMesh(WIZARD_VOXEL, {0, 0, 0}, -100, 100));
    // the hand's middle, at the voxels (6, 9..11, -2..0)
    w.hand = Vector3(6.5f, 10.0f, -1.0f) * WIZARD_VOXEL;

    // the wand: a dark stick with a gold star, its grip at the object's origin
    VoxelSet wand;
    wand.Box(0, -2, 0, 1, 7, 1, Color32(84, 52, 28, 255));
    for (int d = -1; d <= 1; ++d) {
        wand.Set(d, 8, 0, gold);
        wand.Set(0, 8 + d, 0, gold);
    }
    wand.Set(0, 8, -1, Color32(255, 240, 160, 255));
    w.wand = Model(
        "Wand", parent,
        wand.BuildMesh(WIZARD_VOXEL, {-0.5f * WIZARD_VOXEL, 0, -0.5f * WIZARD_VOXEL}, -100, 100));
    return w;
}

}  // namespace content
