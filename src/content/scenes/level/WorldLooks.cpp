/*
 * Builds the scenery around the cube out of simple coloured meshes and answers the colours that go
 * with it. Each look function makes its own Builder, lays the ground and the pedestal, sets props
 * on circles around the origin and returns sky, ambient and light in that order. The props are
 * plain scene objects under one root, so they stay after the Builder is gone. Nearly all sizes and
 * heights are worked out by hand from the ground's top at -0.5 and the pedestal's top at 0, so a
 * change to those levels touches every world.
 */
#include "content/scenes/level/WorldLooks.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {
using namespace platform;

namespace {

// Blocks of one scene; blocks of one colour share their material (and so batch together).
class Builder {
  public:
    explicit Builder(const char* rootName) : root(GameObject::Create(rootName)) {}

    // Position is the mesh's middle, angles are in degrees, and no mesh means the cube. The
    // placements below count on a cube and a sphere one unit across but a cylinder two units tall,
    // so a cylinder's y scale is half its height.
    GameObject* Block(Vector3 position, Vector3 scale, Color color,
                      const std::shared_ptr<Mesh>& mesh = nullptr, Vector3 angles = {}) {
        GameObject* go = GameObject::Create("Block", root->transform());
        go->transform()->position(position);
        go->transform()->rotation(Quaternion::Euler(angles));
        go->transform()->localScale(scale);
        go->AddComponent<MeshRenderer>(mesh ? mesh : cube, MaterialOf(color));
        return go;
    }
    // A block standing on the ground (y = 0) at (x, z).
    GameObject* Standing(float x, float z, Vector3 size, Color color, float angle = 0.0f) {
        return Block({x, size.y / 2, z}, size, color, cube, {0, angle, 0});
    }
    // With one unit of height each, the ground ends at y -0.5 and the pedestal at 0, so the
    // pedestal stands half a unit proud. It is 14 wide, 7 to each side of the origin.
    void Ground(Color ground, Color pedestal) {
        Block({0, -1.0f, 0}, {220, 1, 220}, ground);
        Block({0, -0.5f, 0}, {14, 1, 14}, pedestal);
    }
    // A point on a circle around the cube, angle in degrees.
    static Vector3 On(float angle, float radius) {
        // Angle 0 points along +z and 90 along +x, so On(90, 22) is (22, 0, 0). The height is
        // always 0; callers set their own.
        float r = angle * Mathf::Deg2Rad;
        return {std::sin(r) * radius, 0, std::cos(r) * radius};
    }
    // For height 10 the trunk reaches from 0 to 5 and the crown, 5.5 across with its middle at 7,
    // from 4.25 to 9.75, so the crown hides the trunk's end.
    void Tree(float angle, float radius, float height, Color trunk, Color leaves) {
        Vector3 p = On(angle, radius);
        Block({p.x, height / 4, p.z}, {0.9f, height / 4, 0.9f}, trunk, cylinder);
        Block({p.x, height * 0.7f, p.z}, {height * 0.55f, height * 0.55f, height * 0.55f}, leaves,
              sphere);
    }

    // one mesh of each shape for the scene's blocks
    std::shared_ptr<Mesh> cube = Mesh::Cube(), sphere = Mesh::Sphere(16, 10),
                          cylinder = Mesh::Cylinder(16);

  private:
    std::shared_ptr<Material> MaterialOf(Color c) {
        // Colours match only if their floats are exactly equal. Alpha is not in the key, so two
        // colours differing in alpha alone would share the first one's material.
        auto key = std::make_tuple(c.r, c.g, c.b);
        // The reference points into the map: a new key starts as a null pointer, and filling m
        // stores the material for the next block.
        auto& m = materials[key];
        if (!m)
            m = std::make_shared<Material>(c);
        return m;
    }
    GameObject* root;
    // Belongs to one Builder, so materials are shared within a scene's surroundings and not
    // between two builds.
    std::map<std::tuple<float, float, float>, std::shared_ptr<Material>> materials;
};

SceneLook Medieval() {
    Builder b("Surroundings");
    const Color grass{0.42f, 0.72f, 0.33f}, hill{0.36f, 0.64f, 0.3f}, hill2{0.48f, 0.76f, 0.36f};
    b.Ground(grass, Color(0.5f, 0.78f, 0.38f));
    for (int i = 0; i < 8; ++i) {
        Vector3 p = Builder::On(i * 45.0f + 20.0f, 62.0f + 8.0f * (i % 3));
        // The middles lie below the ground, so only the caps show as hills: 16 tall tops out at y
        // 6, 20 tall at 8.
        b.Block({p.x, -2, p.z}, {34, 16 + 4.0f * (i % 2), 34}, i % 2 ? hill : hill2, b.sphere);
    }
    // a castle tower with battlements on a hill
    Vector3 c = Builder::On(200.0f, 56.0f);
    const Color wall{0.7f, 0.68f, 0.64f}, roof{0.72f, 0.25f, 0.2f};
    // The y scale of 6 makes the tower 12 tall, from 0 up. The battlements, 1.2 tall around 12.6,
    // start exactly there, and the roof begins at 13.
    b.Block({c.x, 6, c.z}, {5, 6, 5}, wall, b.cylinder);
    for (int i = 0; i < 6; ++i) {
        Vector3 q = c + Builder::On(i * 60.0f, 2.2f);
        b.Block({q.x, 12.6f, q.z}, {1, 1.2f, 1}, wall);
    }
    b.Block({c.x, 14.5f, c.z}, {4, 3.0f, 4}, roof, b.sphere);
    const Color trunk{0.45f, 0.3f, 0.18f}, leaves{0.22f, 0.55f, 0.22f};
    for (int i = 0; i < 6; ++i)
        b.Tree(i * 60.0f + 40.0f, 48.0f + 5.0f * (i % 2), 9.0f + (i % 3), trunk, leaves);
    const Color bush{0.2f, 0.46f, 0.2f};
    for (int i = 0; i < 6; ++i) {  // low blocky bushes near the cube
        Vector3 p = Builder::On(i * 60.0f + 10.0f, 19.0f);
        b.Standing(p.x, p.z, {2.6f, 1.4f, 2.6f}, bush, i * 25.0f);
        // The upper block rests on the lower one, from 1.4 to 2.2, and is turned 30 degrees
        // further so that the corners don't line up.
        b.Block({p.x, 1.8f, p.z}, {1.6f, 0.8f, 1.6f}, leaves, b.cube, {0, i * 25.0f + 30.0f, 0});
    }
    return {{0.55f, 0.78f, 0.95f}, {0.45f, 0.47f, 0.52f}, {1.0f, 0.97f, 0.9f}};
}

SceneLook Western() {
    Builder b("Surroundings");
    const Color sand{0.83f, 0.47f, 0.28f}, mesa{0.7f, 0.32f, 0.2f}, top{0.86f, 0.56f, 0.34f};
    b.Ground(sand, Color(0.88f, 0.6f, 0.38f));
    for (int i = 0; i < 6; ++i) {
        Vector3 p = Builder::On(i * 60.0f + 15.0f, 55.0f + 6.0f * (i % 2));
        float h = 10.0f + 4.0f * (i % 3);
        b.Standing(p.x, p.z, {16, h, 11}, mesa, i * 30.0f);
        // The cap sits on the mesa's top, 0.2 wider on each side. It must turn by the same angle
        // as the mesa or the edges come apart.
        b.Block({p.x, h + 0.4f, p.z}, {16.4f, 0.8f, 11.4f}, top, b.cube, {0, i * 30.0f, 0});
    }
    const Color cactus{0.3f, 0.55f, 0.28f};
    for (int i = 0; i < 7; ++i) {
        Vector3 p = Builder::On(i * 51.0f + 30.0f, 20.0f + 4.0f * (i % 3));
        float h = 3.0f + (i % 3);
        b.Block({p.x, h / 2, p.z}, {1.2f, h / 2, 1.2f}, cactus, b.cylinder);
        // The arm spans 0.4 to 1.8 from the stem's axis, so it starts inside the stem, whose
        // radius is 0.6. The next block rises from its outer end. All arms point to +x, as the
        // cacti are not turned.
        b.Block({p.x + 1.1f, h * 0.55f, p.z}, {1.4f, 0.6f, 0.6f}, cactus);
        b.Block({p.x + 1.6f, h * 0.55f + 0.9f, p.z}, {0.6f, 1.4f, 0.6f}, cactus);
    }
    // a small saloon of planks
    Vector3 s = Builder::On(215.0f, 52.0f);
    b.Standing(s.x, s.z, {9, 6, 7}, Color(0.6f, 0.4f, 0.24f), 35.0f);
    // The false front stands on the 6 high house, from 6 to 9, and shares its 35 degree turn.
    b.Block({s.x, 7.5f, s.z}, {9.4f, 3, 1}, Color(0.5f, 0.32f, 0.18f), b.cube, {0, 35.0f, 0});
    return {{0.98f, 0.8f, 0.58f}, {0.55f, 0.45f, 0.4f}, {1.0f, 0.92f, 0.78f}};
}

SceneLook Jungle() {
    Builder b("Surroundings");
    const Color floor{0.14f, 0.4f, 0.17f};
    b.Ground(floor, Color(0.32f, 0.42f, 0.26f));
    const Color trunk{0.38f, 0.26f, 0.14f};
    const Color leaves[] = {{0.1f, 0.42f, 0.16f}, {0.16f, 0.5f, 0.2f}, {0.08f, 0.34f, 0.12f}};
    // Fourteen steps of 25.7 degrees make 359.8, so the trees close the circle evenly. The
    // remainders by 3 and 4 vary distance, colour and height on different beats, which hides the
    // pattern.
    for (int i = 0; i < 14; ++i)
        b.Tree(i * 25.7f + 8.0f, 50.0f + 7.0f * (i % 3), 14.0f + 3.0f * (i % 4), trunk,
               leaves[i % 3]);
    for (int i = 0; i < 8; ++i) {  // bushes and ferns near the cube
        Vector3 p = Builder::On(i * 45.0f + 20.0f, 18.0f + 5.0f * (i % 2));
        b.Block({p.x, 0.6f, p.z}, {4.0f, 2.6f, 4.0f}, leaves[(i + 1) % 3], b.sphere);
    }
    // a stepped temple ruin, mossy stone
    Vector3 t = Builder::On(160.0f, 58.0f);
    const Color ruin{0.5f, 0.53f, 0.42f}, moss{0.3f, 0.48f, 0.26f};
    // Each step is 3 tall and 3 narrower than the one below: widths 14, 11, 8 and 5, with the top
    // at y 12.
    for (int i = 0; i < 4; ++i)
        b.Block({t.x, 1.5f + 3.0f * i, t.z}, {14.0f - 3.0f * i, 3, 14.0f - 3.0f * i},
                i % 2 ? moss : ruin, b.cube, {0, 20, 0});
    // a lake
    Vector3 l = Builder::On(300.0f, 30.0f);
    // A flat disc whose upper side, at -0.25, lies above the ground's -0.5; any lower than that
    // and the ground would cover it.
    b.Block({l.x, -0.45f, l.z}, {18, 0.2f, 12}, Color(0.2f, 0.55f, 0.6f), b.cylinder);
    return {{0.58f, 0.82f, 0.72f}, {0.38f, 0.48f, 0.42f}, {0.95f, 1.0f, 0.88f}};
}

SceneLook City() {
    Builder b("Surroundings");
    const Color asphalt{0.3f, 0.31f, 0.34f};
    b.Ground(asphalt, Color(0.72f, 0.7f, 0.66f));
    // two crossing streets with lane marks
    for (int i = -8; i <= 8; ++i) {
        // Leaves out the marks at -5, 0 and 5, which would fall within the pedestal. The first one
        // kept, at 10, starts at 8.8, clear of the pedestal's edge at 7.
        if (std::abs(i) < 2)
            continue;
        // The marks' upper side is at -0.455, just above the asphalt, so they aren't hidden in it.
        b.Block({i * 5.0f, -0.48f, 0}, {2.4f, 0.05f, 0.5f}, Color::white());
        b.Block({0, -0.48f, i * 5.0f}, {0.5f, 0.05f, 2.4f}, Color::white());
    }
    const Color fronts[] = {
        {0.75f, 0.42f, 0.32f}, {0.55f, 0.68f, 0.82f}, {0.86f, 0.8f, 0.64f}, {0.6f, 0.6f, 0.65f}};
    const float corners[][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    int k = 0;
    // Each corner entry gives three pairs of buildings, the second of a pair with x and z swapped.
    // For {-1, 1} the swapped one lands in the {1, -1} corner and the other way round, so each
    // corner still gets six. k shifts depth, height and colour from corner to corner.
    for (auto& c : corners) {
        for (int j = 0; j < 3; ++j) {
            float x = c[0] * (38.0f + 11.0f * j), z = c[1] * (36.0f + 7.0f * ((j + k) % 2));
            float h = 10.0f + 6.0f * ((j + k) % 3);
            b.Standing(x, z, {8, h, 8}, fronts[(j + k) % 4]);
            b.Standing(z, x, {7, h * 0.8f, 7}, fronts[(j + k + 1) % 4]);
        }
        ++k;
    }
    return {{0.66f, 0.8f, 0.95f}, {0.46f, 0.47f, 0.52f}, {1.0f, 0.98f, 0.94f}};
}

SceneLook Pirate() {
    Builder b("Surroundings");
    const Color sea{0.14f, 0.48f, 0.78f}, sand{0.93f, 0.84f, 0.6f};
    b.Ground(sea, sand);
    // The beach: a flattened sphere whose top, at -0.2, shows above the sea at -0.5 but stays
    // under the pedestal's top.
    b.Block({0, -1.3f, 0}, {40, 2.2f, 40}, sand, b.sphere);
    const Color trunk{0.55f, 0.4f, 0.24f}, palm{0.2f, 0.6f, 0.25f};
    for (int i = 0; i < 5; ++i) {
        Vector3 p = Builder::On(i * 72.0f + 30.0f, 16.5f);
        b.Block({p.x, 2.5f, p.z}, {0.6f, 2.5f, 0.6f}, trunk, b.cylinder, {0, 0, 8});
        // Each leaf runs through the trunk's top and sticks out on both sides, so four of them 45
        // degrees apart make eight tips. The crowns turn 10 degrees more from palm to palm.
        for (int j = 0; j < 4; ++j)
            b.Block({p.x, 5.1f, p.z}, {4.0f, 0.3f, 1.1f}, palm, b.cube,
                    {0, j * 45.0f + i * 10.0f, -12});
    }
    // more islands, and a ship's hull with a sail out at sea
    for (int i = 0; i < 3; ++i) {
        Vector3 p = Builder::On(i * 120.0f + 80.0f, 55.0f);
        b.Block({p.x, -1.5f, p.z}, {20, 4, 16}, sand, b.sphere);
    }
    Vector3 s = Builder::On(190.0f, 54.0f);
    b.Block({s.x, 0.5f, s.z}, {12, 2.5f, 4}, Color(0.42f, 0.26f, 0.14f), b.cube, {0, 30, 0});
    // The mast starts at 1.5, inside the hull that ends at 1.75, so no gap shows. The sail hangs
    // on it from 4 to 10 and turns with the hull.
    b.Block({s.x, 6, s.z}, {0.5f, 9, 0.5f}, Color(0.35f, 0.22f, 0.12f));
    b.Block({s.x, 7, s.z}, {0.2f, 6, 5}, Color(0.96f, 0.94f, 0.88f), b.cube, {0, 30, 0});
    return {{0.55f, 0.82f, 1.0f}, {0.48f, 0.5f, 0.56f}, {1.0f, 0.97f, 0.88f}};
}

SceneLook Polar() {
    Builder b("Surroundings");
    const Color snow{0.92f, 0.95f, 0.99f}, ice{0.68f, 0.86f, 0.95f};
    b.Ground(snow, Color(0.8f, 0.91f, 0.98f));
    for (int i = 0; i < 9; ++i) {
        Vector3 p = Builder::On(i * 40.0f + 10.0f, 28.0f + 8.0f * (i % 3));
        float h = 2.5f + 1.0f * (i % 4);
        b.Standing(p.x, p.z, {4.0f + i % 3, h, 4.0f}, i % 2 ? ice : Color(0.78f, 0.92f, 0.98f),
                   i * 17.0f);
    }
    for (int i = 0; i < 3; ++i) {  // igloos
        Vector3 p = Builder::On(i * 40.0f + 160.0f, 24.0f);
        // The sphere's middle is at y 0, so the visible part is a dome 3 high.
        b.Block({p.x, 0, p.z}, {7, 6, 7}, Color(0.97f, 0.98f, 1.0f), b.sphere);
    }
    for (int i = 0; i < 6; ++i) {  // snow hills far away
        Vector3 p = Builder::On(i * 60.0f + 35.0f, 70.0f);
        // Sunk like the medieval hills: 18 tall around -3 leaves a top at 6.
        b.Block({p.x, -3, p.z}, {40, 18, 40}, snow, b.sphere);
    }
    return {{0.74f, 0.86f, 0.96f}, {0.55f, 0.6f, 0.68f}, {0.95f, 0.97f, 1.0f}};
}

}  // namespace

// Besides answering colours this creates the objects, so a second call in the same scene would add
// a second set of scenery.
SceneLook BuildLevelSurroundings(int worldIndex) {
    switch (worldIndex) {
        case 1:
            return Western();
        case 2:
            return Jungle();
        case 3:
            return City();
        case 4:
            return Pirate();
        case 5:
            return Polar();
        default:
            return Medieval();
    }
}

SceneLook BuildSculptorSurroundings() {
    Builder b("Surroundings");
    const Color floor{0.56f, 0.6f, 0.68f}, plaster{0.82f, 0.82f, 0.81f};
    b.Ground(floor, Color(0.66f, 0.69f, 0.76f));
    // A thin round floor lying on the ground, from -0.5 to -0.46. Its radius of 12 reaches past
    // the pedestal's corners, which are 9.9 from the middle.
    b.Block({0, -0.48f, 0}, {24, 0.02f, 24}, Color(0.62f, 0.65f, 0.73f), b.cylinder);
    // plaster columns and a few finished pieces on plinths around the studio
    for (int i = 0; i < 8; ++i) {
        Vector3 p = Builder::On(i * 45.0f + 22.5f, 54.0f);
        // The column ends at 14, where the slab on it begins. The 22.5 degree start puts the
        // columns between the directions of the plinths below, which begin at 0.
        b.Block({p.x, 7, p.z}, {2.2f, 7, 2.2f}, plaster, b.cylinder);
        b.Block({p.x, 14.3f, p.z}, {3.2f, 0.6f, 3.2f}, plaster);
    }
    for (int i = 0; i < 4; ++i) {
        Vector3 p = Builder::On(i * 90.0f, 22.0f);
        b.Standing(p.x, p.z, {3, 3, 3}, Color(0.7f, 0.72f, 0.78f), i * 20.0f);
        b.Block({p.x, 4.4f, p.z}, {2.6f, 2.6f, 2.6f}, plaster, i % 2 ? b.sphere : b.cube);
    }
    return {{0.78f, 0.8f, 0.9f}, {0.42f, 0.43f, 0.48f}, {0.92f, 0.91f, 0.9f}};
}

}  // namespace content
