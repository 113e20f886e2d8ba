/*
 * Drives virtual cameras through the engine and checks where the real camera ends up. The fixture
 * builds a track, a dolly camera and a brain; a test then moves the player or changes a setting,
 * steps frames and reads the camera's transform. The brain applies the winning virtual camera
 * during a frame, so changes need a Frames call before the camera is read. The last test needs no
 * engine and checks the curve mathematics directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/vcam/Vcam.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// The world map's rig: a two-waypoint track along x, a dolly camera on it and the real camera.
class DollyTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        path = GameObject::Create("DollyTrack")->AddComponent<SmoothPath>();
        // This list fixes the number of waypoints; the calls below then move each one by index to
        // its real place. The track ends up 210 units long, from x = 10 to x = 220.
        path->waypoints({{0, 0, 0}, {1, 0, 0}});
        path->waypointPosition(0, {10, 81, -50});
        path->waypointPosition(1, {220, 81, -50});
        GameObject* vcamObject = GameObject::Create("DollyCam");
        vcamObject->transform()->rotation(Quaternion::Euler(40, 0, 0));
        // No follow target is set here, so each test chooses its own way of moving the camera.
        vcam = vcamObject->AddComponent<VirtualCamera>();
        dolly = vcamObject->AddComponent<TrackedDolly>();
        dolly->path(path);
        player = GameObject::Create("Player");
        camera = GameObject::Create("Main Camera");
        camera->AddComponent<CameraBrain>();
    }
    SmoothPath* path = nullptr;
    VirtualCamera* vcam = nullptr;
    TrackedDolly* dolly = nullptr;
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(DollyTest, AutomaticDollyKeepsTheCameraOnTheTrackPointNearestTheTarget) {
    vcam->follow(player->transform());
    dolly->autoDolly(true);
    // The range runs past both ends of the track, so the clamped ends are covered as well as the
    // middle.
    for (float x = -20.0f; x <= 250.0f; x += 10.0f) {
        SCOPED_TRACE(x);
        player->transform()->position({x, 0, 3});
        Frames(1);
        // Distance along the track divided by its length: x = 115 gives 105 / 210 = 0.5, while x =
        // -20 is held at 0.
        float expected = std::clamp((x - 10.0f) / 210.0f, 0.0f, 1.0f);
        EXPECT_NEAR(dolly->pathPosition(), expected, 1e-5f);
        EXPECT_EQ(camera->transform()->position(), Vector3(10 + 210 * expected, 81, -50));
        // The dolly changes only the position; the tilt set on the virtual camera must come
        // through untouched.
        EXPECT_EQ(camera->transform()->rotation(), Quaternion::Euler(40, 0, 0));
    }
}

TEST_F(DollyTest, FreedDollyStaysWhereThePathPositionPutsIt) {
    vcam->follow(player->transform());
    dolly->autoDolly(true);
    player->transform()->position({115, 0, 0});
    Frames(1);
    EXPECT_NEAR(dolly->pathPosition(), 0.5f, 1e-5f);

    // Dragging: no follow, no automatic mode; the game sets the position.
    vcam->follow(nullptr);
    dolly->autoDolly(false);
    dolly->pathPosition(0.25f);
    // The player moves after being released. If it were still followed, the camera would leave the
    // point set above, 10 + 0.25 * 210 = 62.5.
    player->transform()->position({200, 0, 0});
    Frames(1);
    EXPECT_EQ(camera->transform()->position(), Vector3(62.5f, 81, -50));
    struct Row {
        float set, read;
    };
    // Values are corrected when they are set, so they can be read back without a frame.
    // Out-of-range values go to the nearest end, and NaN, which a plain clamp would let through,
    // becomes 0.
    for (Row row : {Row{-0.5f, 0.0f}, Row{1.5f, 1.0f}, Row{NAN, 0.0f}, Row{0.75f, 0.75f}}) {
        dolly->pathPosition(row.set);
        EXPECT_EQ(dolly->pathPosition(), row.read);
    }
}

TEST_F(DollyTest, DampingClosesTheGapOverTime) {
    vcam->follow(player->transform());
    dolly->autoDolly(true);
    dolly->damping(0.5f);
    player->transform()->position({220, 0, 0});
    Frames(1);
    EXPECT_GT(dolly->pathPosition(), 0.0f);
    // The dolly starts at 0 with its target at 1. One frame of 1/60 s closes 1 - exp(-1/30), about
    // 0.03 of the gap, so it must have moved but not jumped.
    EXPECT_LT(dolly->pathPosition(), 0.1f);
    Frames(29);  // 0.5 s: the gap shrinks to 1/e of what it was
    EXPECT_NEAR(dolly->pathPosition(), 1.0f - std::exp(-1.0f), 1e-3f);
    Frames(150);
    // By now 180 frames, or 3 s, have passed, which is six damping times. The remaining gap is
    // exp(-6), about 0.0025, just inside the tolerance.
    EXPECT_NEAR(dolly->pathPosition(), 1.0f, 3e-3f);
}

TEST_F(DollyTest, TheBrainShowsTheHighestPriorityActiveCamera) {
    GameObject* closeUpObject = GameObject::Create("CloseUp");
    closeUpObject->transform()->position({0, 5, -5});
    auto* closeUp = closeUpObject->AddComponent<VirtualCamera>();
    closeUp->lookAt(player->transform());
    closeUp->priority(20);
    Frames(1);
    EXPECT_TRUE(closeUp->isLive());
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 5, -5));
    // The player is still at the origin, so from (0, 5, -5) the view direction is (0, -5, 5).
    EXPECT_NEAR(Vector3::Angle(camera->transform()->forward(), Vector3(0, -5, 5)), 0.0f, 0.1f);

    closeUpObject->SetActive(false);
    Frames(1);
    EXPECT_EQ(camera->GetComponent<CameraBrain>()->activeVirtualCamera(), vcam);
    // With the close-up inactive the dolly camera takes over again; nothing has moved it, so it
    // stands at the first waypoint.
    EXPECT_EQ(camera->transform()->position(), Vector3(10, 81, -50));

    // On equal priority the camera activated last wins.
    closeUp->priority(vcam->priority());
    closeUpObject->SetActive(true);
    Frames(1);
    EXPECT_TRUE(closeUp->isLive());
}

TEST_F(DollyTest, WithoutADollyTheCameraKeepsItsOffsetFromTheFollowTarget) {
    GameObject* orbitObject = GameObject::Create("LevelCam");
    auto* orbit = orbitObject->AddComponent<VirtualCamera>();
    // High enough to win over the fixture's dolly camera, which stays active.
    orbit->priority(50);
    orbit->follow(player->transform());
    orbit->followOffset({0, 4, -8});
    orbit->lookAt(player->transform());
    for (Vector3 at : {Vector3{0, 0, 0}, Vector3{12, 1, -3}}) {
        player->transform()->position(at);
        Frames(1);
        // The player is never rotated here, so the offset adds directly to its position, and
        // looking at the player means looking along the negated offset.
        EXPECT_EQ(camera->transform()->position(), at + Vector3(0, 4, -8));
        EXPECT_NEAR(Vector3::Angle(camera->transform()->forward(), Vector3(0, -4, 8)), 0.0f, 0.1f);
    }
}

TEST(PathCurveTest, PositionsByDistanceThroughEveryWaypoint) {
    PathCurve line({{0, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(line.EvaluateNormalized(0.3f), Vector3(3, 0, 0));
    EXPECT_NEAR(line.length(), 10.0f, 1e-4f);
    // The nearest point on the line is (7, 0, 0), and 7 of 10 units is 0.7; the distance to the
    // side does not count.
    EXPECT_NEAR(line.FindClosestNormalized({7, 5, -2}), 0.7f, 1e-6f);

    // Three waypoints on an L: the curve passes through the corner halfway (equal legs).
    PathCurve bend({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    EXPECT_EQ(bend.EvaluateNormalized(0.0f), Vector3(0, 0, 0));
    EXPECT_EQ(bend.EvaluateNormalized(1.0f), Vector3(10, 0, 10));
    EXPECT_LT(Vector3::Distance(bend.EvaluateNormalized(0.5f), {10, 0, 0}), 0.05f);
    // The straight line between the ends is the square root of 200, about 14.14, so a longer curve
    // shows that it goes round by the corner.
    EXPECT_GT(bend.length(), 14.2f);  // longer than the straight diagonal
    for (float p : {0.1f, 0.35f, 0.6f, 0.9f}) {
        SCOPED_TRACE(p);
        // Turning a position into a point and back must return the same position, with a small
        // allowance for an approximate search.
        EXPECT_NEAR(bend.FindClosestNormalized(bend.EvaluateNormalized(p)), p, 2e-3f);
        // Equal steps of position cover equal lengths of the curve.
        float step =
            Vector3::Distance(bend.EvaluateNormalized(p), bend.EvaluateNormalized(p + 0.01f));
        // A step of 0.01 should cover a hundredth of the length. The allowance is a fifth of that
        // step, which leaves room for the chord being shorter than the curve.
        EXPECT_NEAR(step, bend.length() * 0.01f, bend.length() * 0.002f);
    }
    EXPECT_NEAR(Vector3::Dot(bend.TangentNormalized(0.0f), Vector3::right()), 1.0f, 1e-3f);

    // Degenerate paths must still answer: no waypoints give the origin, and a single waypoint
    // gives that point everywhere, with 0 as the closest position.
    EXPECT_EQ(PathCurve().EvaluateNormalized(0.5f), Vector3::zero());
    EXPECT_EQ(PathCurve({{1, 2, 3}}).EvaluateNormalized(0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(PathCurve({{1, 2, 3}}).FindClosestNormalized({9, 9, 9}), 0.0f);
}

}  // namespace
