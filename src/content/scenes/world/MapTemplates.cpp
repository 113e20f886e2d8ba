/*
 * Builds the objects of the map scenes in code: a template here is a name and a build function
 * that fills the object it is handed with children and components. Shapes are collected in a
 * VoxelSet, turned into a mesh and hung on a child through Model, while Sparkles supplies the
 * particle children. Effects that mark a state are built switched off. Animation clips address
 * children by name, so those names and the clips' paths must change together. CreateMapPlayer
 * differs: it makes an object at once and stores the figure's template on it.
 */
#include "content/scenes/world/MapTemplates.h"

#include "content/scenes/world/VoxelShapes.h"
#include "game/map/DialogBubble.h"
#include "game/map/LevelMarkerController.h"
#include "game/map/PlayerController.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/particles/Particles.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Render.h"

namespace content {
using namespace platform;

namespace {
// A new material for each model: the models draw together by mesh and texture all the same,
// and a change one of them makes stays with it.
std::shared_ptr<Material> VertexColoured() {
    auto m = std::make_shared<Material>(Color::white());
    m->name = "MapVoxels";
    return m;
}

// Returns the new child so that a caller can place it in the same statement. A caller that doesn't
// relies on the offset given to BuildMesh to put the shape in the right place.
GameObject* Model(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshRenderer>(std::move(mesh), VertexColoured());
    return go;
}

// Light specks rising from a ring: the glow of a walk's target and the sparkle of a playable
// level.
GameObject* Sparkles(const std::string& name, Transform* parent, Color color, float radius,
                     float rate, float speed) {
    GameObject* go = GameObject::Create(name, parent);
    // The cone emits along its own z axis, so a turn of -90 degrees about x points it upward.
    go->transform()->localRotation(Quaternion::Euler(-90, 0, 0));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.looping = true;
    ps->main.duration = 1.0f;
    // Lifetime and speed set the height: at speed 7 a speck travels about 10 units in 1.4 seconds.
    // Lifetime and rate set the crowd: at 40 a second about 56 are alive at once.
    ps->main.startLifetime = 1.4f;
    ps->main.startSpeed = speed;
    ps->main.startSize = 0.9f;
    ps->main.startColor = color;
    ps->emission.rateOverTime = rate;
    ps->shape.shapeType = ParticleShapeType::Cone;
    ps->shape.angle = 8.0f;
    ps->shape.radius = radius;
    // Specks fade in over the first quarter of their life and out over the rest, so none appears
    // or vanishes abruptly. The keys are all white, which leaves the hue to startColor.
    ps->colorOverLifetime =
        Gradient({{0.0f, Color(1, 1, 1, 0)}, {0.25f, Color::white()}, {1.0f, Color(1, 1, 1, 0)}});
    go->AddComponent<ParticleSystemRenderer>();
    return go;
}

// An 8-voxel cube shifted by -4 in x and z, so that its origin is the middle of its underside and
// the marker can stand directly on the ground.
std::shared_ptr<Mesh> StoneBlockMesh() {
    VoxelSet v;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            for (int z = 0; z < 8; ++z) {
                uint32_t h = HashCell(x, y, z);
                Color32 stone = Vary(Color32(150, 142, 130, 255), h, 14);
                // Roughly one voxel in eleven gets a fixed darker grey in place of the varied
                // stone. The hash takes only the cell's position, so the speckle is the same for
                // every block.
                if (h % 11 == 0)
                    stone = Color32(118, 110, 100, 255);
                v.Set(x, y, z, stone);
            }
    auto m = v.BuildMesh(1.0f, {-4, 0, -4}, -100, 100);
    m->name = "StoneBlock";
    return m;
}

// The figure's parts, each a small voxel box, so that legs and arms can swing.
std::shared_ptr<Mesh> BoxMesh(int sx, int sy, int sz, Color32 color, float scale) {
    // The offset puts the origin at the middle of the box's top face, so a part hangs down from
    // its object and a limb swings about its upper end. A 3x5x3 box at scale 0.5 reaches from y =
    // 0 to y = -2.5.
    VoxelSet v;
    v.Box(0, 0, 0, sx, sy, sz, color);
    return v.BuildMesh(scale, {-sx * scale * 0.5f, -sy * scale, -sz * scale * 0.5f}, -100, 100);
}
}  // namespace

// The stone mesh is built once, when this function is called, and the build function holds it by
// shared pointer. A second call makes a second mesh, so keep one template for all the markers of a
// map.
Template LevelMarkerTemplate() {
    Template t;
    t.name = "LevelMarker";
    // The map's markers share the block's mesh.
    t.build = [stone = StoneBlockMesh()](GameObject& go) {
        auto* marker = go.AddComponent<game::LevelMarkerController>();
        Model("Stone", go.transform(), stone);
        auto* box = go.AddComponent<BoxCollider>();
        box->center({0, 4, 0});
        // Half a unit larger than the 8-unit block on every side.
        box->size({9, 9, 9});
        GameObject* glow =
            Sparkles("Glow", go.transform(), Color(1.0f, 0.9f, 0.35f, 1), 5.0f, 40, 7.0f);
        glow->SetActive(false);
        GameObject* select =
            Sparkles("Select", go.transform(), Color(0.6f, 0.9f, 1.0f, 1), 4.2f, 10, 4.0f);
        // Lifted to the block's top face, while the glow stays at its foot.
        select->transform()->localPosition({0, 8, 0});
        select->SetActive(false);
        marker->effectGlow = glow;
        marker->effectSelect = select;
    };
    return t;
}

// The colours are captured by value, because the build function outlives this call.
Template GateTemplate(Color32 stone, Color32 banner) {
    Template t;
    t.name = "Gate";
    t.build = [stone, banner](GameObject& go) {
        // An arch across the path's end, the same seen from either side.
        VoxelSet v;
        // Voxel x fills the span from x to x + 1, so a shape symmetric about 0 runs from -n to n -
        // 1. That is why the pillars are -9..-7 and 6..8, leaving an opening 12 wide.
        auto block = [&](int x, int y, int z) {
            v.Set(x, y, z, Vary(stone, HashCell(x, y, z), 12));
        };
        for (int y = 0; y < 15; ++y)
            for (int x : {-9, -8, -7, 6, 7, 8})
                for (int z = -2; z < 2; ++z)
                    block(x, y, z);
        for (int x = -10; x < 10; ++x)
            for (int y = 15; y < 19; ++y)
                for (int z = -2; z < 2; ++z)
                    block(x, y, z);
        for (int x = -10; x < 10; x += 2)  // battlements
            for (int z : {-2, 1})
                block(x, 19, z);
        for (int x = -6; x < 6; ++x)  // the arch's curve
            block(x, 14, -2), block(x, 14, 1);
        // Mirrors each corner voxel with -x - 1: -6 pairs with 5, -5 with 4 and -4 with 3. Like
        // the row above, these sit only on the two faces, z = -2 and z = 1.
        for (int x = -6; x < -3; ++x)
            block(x, 13, -2), block(-x - 1, 13, -2), block(x, 13, 1), block(-x - 1, 13, 1);
        // Banners lie one voxel outside the stone faces, at z = -3 and z = 2, and the gold studs
        // below one voxel further out, so neither replaces a stone voxel.
        for (int x = -3; x < 3; ++x)  // banners on both faces
            for (int y = 15; y < 18; ++y)
                v.Set(x, y, -3, banner), v.Set(x, y, 2, banner);
        v.Set(0, 16, -4, Color32(250, 210, 60, 255));
        v.Set(0, 16, 3, Color32(250, 210, 60, 255));
        Model("Arch", go.transform(), v.BuildMesh(1.0f, {0, 0, 0}, -100, 100));
        auto* box = go.AddComponent<BoxCollider>();
        box->center({0, 9, 0});
        // One box covers pillars, lintel and the opening between them, so the passage itself
        // counts as part of the gate.
        box->size({20, 19, 6});
        GameObject* effect =
            Sparkles("Effect", go.transform(), Color(1.0f, 0.85f, 0.4f, 1), 6.0f, 30, 5.0f);
        // Unlike the markers' effects, this one is not stored in a field here; its name under the
        // gate is what identifies it, so keep the name.
        effect->SetActive(false);
    };
    return t;
}

Template CharacterTemplate() {
    Template t;
    t.name = "Character";
    t.build = [](GameObject& go) {
        // Parts hang from their top, so heights stack: boots end at 0, legs start at 3.5 where the
        // torso ends, and the torso's top at 6.5 carries the head up to 9. Changing one box's
        // height means moving its neighbours.
        const float s = 0.5f;  // half-unit voxels
        Color32 skin(246, 200, 160, 255), shirt(220, 70, 60, 255), trousers(60, 80, 150, 255),
            hat(120, 80, 40, 255), boots(70, 45, 30, 255);
        GameObject* body = GameObject::Create("Body", go.transform());
        Model("Torso", body->transform(), BoxMesh(6, 6, 4, shirt, s))
            ->transform()
            ->localPosition({0, 6.5f, 0});
        Model("Head", body->transform(), BoxMesh(5, 5, 5, skin, s))
            ->transform()
            ->localPosition({0, 9.0f, 0});
        Model("Hat", body->transform(), BoxMesh(7, 1, 7, hat, s))
            ->transform()
            ->localPosition({0, 9.5f, 0});
        // The head's front is at z = 1.25 and the eyes reach 1.55, so they stand out from it. This
        // makes +z the figure's front, as do the boots' toes.
        Model("Eyes", body->transform(), BoxMesh(3, 1, 1, Color32(30, 30, 40, 255), s))
            ->transform()
            ->localPosition({0, 8.2f, 1.3f});
        for (float x : {-0.75f, 0.75f}) {
            GameObject* leg = GameObject::Create(x < 0 ? "LegLeft" : "LegRight", go.transform());
            leg->transform()->localPosition({x, 3.5f, 0});
            Model("Trouser", leg->transform(), BoxMesh(3, 5, 3, trousers, s));
            Model("Boot", leg->transform(), BoxMesh(3, 2, 4, boots, s))
                ->transform()
                ->localPosition({0, -2.5f, 0.25f});
        }
        // The arms' tops are level with the shoulders, and their inner sides touch the torso,
        // whose half width is 1.5. They hang from the root, not from Body, so Body's bobbing
        // doesn't carry them.
        for (float x : {-2.0f, 2.0f}) {
            GameObject* arm = GameObject::Create(x < 0 ? "ArmLeft" : "ArmRight", go.transform());
            arm->transform()->localPosition({x, 6.5f, 0});
            Model("Sleeve", arm->transform(), BoxMesh(2, 6, 2, shirt, s));
        }
        auto idle = std::make_shared<AnimationClip>("Idle");
        idle->loop = true;
        idle->LocalPosition("Body", {{0, {0, 0, 0}}, {0.8f, {0, 0.15f, 0}}, {1.6f, {0, 0, 0}}});
        // One cycle is two steps in 0.4 seconds. The legs swing in opposition, and each arm goes
        // against the leg on its own side. First and last keys are equal, so the loop has no jump.
        auto walk = std::make_shared<AnimationClip>("Walk");
        walk->loop = true;
        walk->LocalEulerAngles("LegLeft",
                               {{0, {30, 0, 0}}, {0.2f, {-30, 0, 0}}, {0.4f, {30, 0, 0}}});
        walk->LocalEulerAngles("LegRight",
                               {{0, {-30, 0, 0}}, {0.2f, {30, 0, 0}}, {0.4f, {-30, 0, 0}}});
        walk->LocalEulerAngles("ArmLeft",
                               {{0, {-25, 0, 0}}, {0.2f, {25, 0, 0}}, {0.4f, {-25, 0, 0}}});
        walk->LocalEulerAngles("ArmRight",
                               {{0, {25, 0, 0}}, {0.2f, {-25, 0, 0}}, {0.4f, {25, 0, 0}}});
        // Body rises twice a cycle, at 0.1 and 0.3 seconds, midway between the legs' extremes,
        // once for each step.
        walk->LocalPosition("Body", {{0, {0, 0, 0}},
                                     {0.1f, {0, 0.35f, 0}},
                                     {0.2f, {0, 0, 0}},
                                     {0.3f, {0, 0.35f, 0}},
                                     {0.4f, {0, 0, 0}}});
        auto controller = std::make_shared<AnimatorController>();
        controller->AddBool("walking");
        controller->AddState("Idle", idle);
        controller->AddState("Walk", walk);
        controller->AddTransition("Idle", "Walk", {AnimatorCondition::If("walking")});
        controller->AddTransition("Walk", "Idle", {AnimatorCondition::IfNot("walking")});
        go.AddComponent<Animator>()->controller(controller);
    };
    return t;
}

Template WorldMarkerTemplate() {
    Template t;
    t.name = "WorldMarker";
    t.build = [](GameObject& go) {
        VoxelSet v;
        for (int x = -3; x < 3; ++x)
            for (int z = -3; z < 3; ++z)
                v.Set(x, 0, z, Vary(Color32(235, 225, 200, 255), HashCell(x, 0, z), 10));
        auto* marker = go.AddComponent<game::WorldMarkerController>();
        Model("Pad", go.transform(), v.BuildMesh(1.0f, {0, 0, 0}, -100, 100));
        auto* box = go.AddComponent<BoxCollider>();
        box->center({0, 6, 0});
        // Far wider than the 6-unit pad: the box reaches 11 units from the centre in x and z, so
        // much of the island around the node belongs to the marker.
        box->size({22, 14, 22});
        GameObject* glow =
            Sparkles("Glow", go.transform(), Color(1.0f, 0.9f, 0.35f, 1), 4.0f, 30, 6.0f);
        glow->SetActive(false);
        marker->effectGlow = glow;
    };
    return t;
}

Template NewWorldAvailableTemplate() {
    Template t;
    t.name = "NewWorldAvailable";
    t.build = [](GameObject& go) {
        // A golden star over the world, bobbing.
        VoxelSet v;
        Color32 gold(255, 205, 50, 255);
        // A cross with arms of four voxels and diagonals of two, which together give the eight
        // points of the star. It is one voxel thick.
        for (int i = -4; i <= 4; ++i) {
            v.Set(i, 0, 0, gold);
            v.Set(0, i, 0, gold);
        }
        for (int i = -2; i <= 2; ++i) {
            v.Set(i, i, 0, gold);
            v.Set(i, -i, 0, gold);
        }
        GameObject* star = Model("Star", go.transform(), v.BuildMesh(1.2f, {0, 0, 0}, -100, 100));
        star->transform()->localPosition({0, 30, 0});
        auto clip = std::make_shared<AnimationClip>("Bob");
        clip->loop = true;
        // The keys are full local positions, not offsets, so they repeat the height of 30 set
        // above; change the two together. A whole turn of 360 degrees ends facing as it began,
        // which keeps the loop smooth.
        clip->LocalPosition("Star", {{0, {0, 30, 0}}, {0.6f, {0, 33, 0}}, {1.2f, {0, 30, 0}}});
        clip->LocalEulerAngles("Star", {{0, {0, 0, 0}}, {1.2f, {0, 360, 0}}});
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Bob", clip);
        go.AddComponent<Animator>()->controller(controller);
        Sparkles("Sparkle", go.transform(), Color(1.0f, 0.95f, 0.5f, 1), 6.0f, 25, 8.0f)
            ->transform()
            ->localPosition({0, 20, 0});
    };
    return t;
}

// The figure isn't created here, only its template is handed over. The returned pointer is to a
// component that belongs to the new "Player" object, so callers must not delete it.
game::PlayerController* CreateMapPlayer() {
    GameObject* playerObject = GameObject::Create("Player");
    auto* player = playerObject->AddComponent<game::PlayerController>();
    player->characterTemplate = CharacterTemplate();
    player->transformAnimationContainer =
        GameObject::Create("Animation", playerObject->transform())->transform();
    GameObject* bubblePoint = GameObject::Create("BubblePoint", playerObject->transform());
    // The hat's top is at 9.5, so the bubble's point is 5.5 units above it.
    bubblePoint->transform()->localPosition({0, 15, 0});
    player->dialogHolder = bubblePoint->AddComponent<game::DialogHolder>();
    return player;
}

}  // namespace content
