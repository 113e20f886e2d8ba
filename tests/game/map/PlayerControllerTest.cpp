// The figure's walk: legs of straight lines at the walking speed, halting in front of nodes to
// enter, the glow on the walk's target, and taps during a walk.
#include <gtest/gtest.h>

#include <vector>

#include "game/map/MapGraph.h"
#include "game/map/MapNodeGate.h"
#include "game/map/MapNodeLevel.h"
#include "game/map/PlayerController.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"

using namespace game;
using platform::GameObject;
using platform::Vector3;

namespace {

// A node that counts its glow switches.
class GlowLevel : public MapNodeLevel {
  public:
    // Keeps the last switch, so a test can ask whether the glow is on now.
    void EnableParticleEffectsGlow(bool enable) override { glowing = enable; }
    bool glowing = false;
};

// The map is an L: 30 units along x from the gate to the step, then 40 along z to Level 0, with
// Level 1 a short way beyond. SetUp leaves the figure at the gate, ready to walk.
class Walk : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = testsupport::CreateGameApp(testsupport::TwoWorlds());
        map = GameObject::Create("Map")->AddComponent<MapGraph>();
        gate = Add<MapNodeGate>("Start", {0, 0, 0});
        gate->isStart = true;
        step = Add<MapNodeStep>("Step 0", {30, 0, 0});
        level = Add<GlowLevel>("Level 0", {30, 0, 40});
        other = Add<GlowLevel>("Level 1", {36, 0, 44});
        map->edges = {{gate, step}, {step, level}, {level, other}};
        // Add does not bind any imports, so they are handed out here, after the nodes exist and
        // before BuildGraph.
        testsupport::HandImports(app);
        // Neither level is clear, so the graph stops at Level 0 and `other` is out of reach, which
        // the tap test relies on.
        ProgressStore().SetLevelClear(0, 1, false);
        map->BuildGraph();
        player = GameObject::Create("Player")->AddComponent<PlayerController>();
        player->InitializePlayer(map, gate, std::nullopt);
        Frames(1);
    }
    template <class T>
    T* Add(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name, map->transform());
        go->transform()->position(at);
        return go->AddComponent<T>();
    }
    std::function<void(MapNode*)> Record() {
        return [this](MapNode* n) { reached.push_back(n); };
    }
    Vector3 Position() const { return player->transform()->position(); }

    game::RubblexApp* app = nullptr;
    MapGraph* map = nullptr;
    MapNodeGate* gate = nullptr;
    MapNodeStep* step = nullptr;
    GlowLevel* level = nullptr;
    GlowLevel* other = nullptr;
    PlayerController* player = nullptr;
    // Nodes in the order the callbacks reported them; its size tells how many times a walk was
    // reported as finished.
    std::vector<MapNode*> reached;
};

}  // namespace

TEST_F(Walk, LegsEndNineUnitsInFrontOfTheLevel) {
    player->StartMovementToNode(level, Record());
    EXPECT_TRUE(player->IsMoving());
    // The glow comes on inside the call, before a frame has run.
    EXPECT_TRUE(level->glowing);
    // To the gate (length 0), to the step: 30 units at 20 a second.
    Frames(1 + 90);
    // 30 units at 20 a second take 1.5 s, which is 90 frames at 60 a second; the extra frame
    // covers the leg of length 0.
    EXPECT_NEAR(Position().x, 30.0f, 0.01f);
    EXPECT_NEAR(Position().z, 0.0f, 0.01f);
    // Toward the level: 31 units in 1.55 s, ending 9 units before it.
    Frames(93);
    // Level 0 is 40 units from the step, and 40 - 9 = 31. At 20 a second that is 1.55 s, or 93
    // frames.
    EXPECT_NEAR(Position().z, 31.0f, 0.05f);
    EXPECT_NEAR(Vector3::Distance(Position(), level->transform()->position()),
                PlayerController::DISTANCE_TO_DEST_VOXEL, 0.05f);
    // Leaves room for the walk to finish, switch the glow off and call the recorder.
    Frames(2);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_FALSE(level->glowing);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0], level);
    EXPECT_EQ(player->CurrentNode(), level);
}

TEST_F(Walk, StoppingPointsByDistanceAndKind) {
    struct Row {
        const char* name;
        Vector3 figure;
        MapNode* node;
        Vector3 expected;
    };
    // In the second row the figure is 40 - 35 = 5 units from the level, closer than the halting
    // distance, and must stay where it is instead of backing off to z 31.
    const Row rows[] = {
        {"far from a level", {30, 0, 0}, level, {30, 0, 31}},
        {"within 9 units of a level", {30, 0, 35}, level, {30, 0, 35}},
        {"a step is walked onto", {0, 0, 0}, step, {30, 0, 0}},
        {"the first world's start gate is walked onto", {30, 0, 0}, gate, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        // The stopping point depends on where the figure stands, so it is placed before the
        // question is asked.
        player->transform()->position(row.figure);
        Vector3 d = player->CalculateDestination(row.node);
        EXPECT_NEAR(Vector3::Distance(d, row.expected), 0.0f, 0.01f) << row.name;
    }
    // Done after the loop, because the rows above need Level 0 uncleared. The same start as in the
    // first row now ends at z 40, not 31.
    ProgressStore().SetLevelClear(0, 0, true);
    player->transform()->position({30, 0, 0});
    Vector3 d = player->CalculateDestination(level);
    EXPECT_NEAR(Vector3::Distance(d, level->transform()->position()), 0.0f, 0.01f)
        << "a cleared level is walked onto";
}

TEST_F(Walk, TappingTheCurrentNodeEntersItAtOnce) {
    player->StartMovementToNode(gate, Record());
    // No frame is run: the callback comes from within the call.
    EXPECT_EQ(reached.size(), 1u);
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(Walk, TapsDuringAWalkChangeItsEndNotItsLeg) {
    player->StartMovementToNode(step, Record());
    // About 6 of the first 30 units are walked by now, so the taps below fall in the middle of a
    // leg.
    Frames(20);
    // A target out of reach leaves the walk as it was.
    player->StartMovementToNode(other, Record());
    EXPECT_TRUE(player->IsMoving());
    EXPECT_FALSE(other->glowing);
    // A reachable one moves the glow at once and turns the walk after the leg.
    player->StartMovementToNode(level, Record());
    EXPECT_TRUE(level->glowing);
    Frames(400);
    // All three taps passed a recorder, yet one arrival is reported: the replaced walk to the step
    // and the refused tap add nothing.
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0], level);
}
