/*
 * Drives an orbiting camera and a touch gesture recogniser through simulated frames. Injected
 * touches take effect when Frames runs, so the tests alternate one input with one or more frames
 * and then read the controller's public fields or the callbacks' results. The orbit expectations
 * assume 60 frames a second. ClampAngle and the zone check are called directly, without frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "game/map/CameraController.h"
#include "game/map/GestureController.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/screen/Screen.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using game::CameraController;
using game::GestureController;

namespace {
// Supplies a target at the origin and a controller on its own object. The target is assigned
// before any frame runs, so the first frame can already place the camera.
class Orbit : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = GameObject::Create("target");
        GameObject* cam = GameObject::Create("camera");
        controller = cam->AddComponent<CameraController>();
        controller->target = target->transform();
    }
    GameObject* target = nullptr;
    CameraController* controller = nullptr;
};
}  // namespace

TEST_F(Orbit, DefaultsSettleAtSixtyAndDragsTurn) {
    Frames(1);
    EXPECT_FLOAT_EQ(controller->distance, 60.0f);
    EXPECT_NEAR((controller->transform()->position() - target->transform()->position()).magnitude(),
                60.0f, 1e-3);

    InputInjector::TouchDown(0, {100, 100});
    Frames(1);
    InputInjector::TouchMove(0, {110, 100});
    // Read after the move is injected but before the frame that handles it, so it holds the speed
    // left from earlier frames. Starting from 0, the frame would give 0.12 x (1 - 0.0333) = 0.116.
    float before = controller->velocityX;
    Frames(1);
    // 1 x 10 x 60 x 0.0002 = 0.12 added, then eased by (1 - 2 x frame time).
    EXPECT_NEAR(controller->velocityX, (before + 0.12f) * (1.0f - 2.0f / 60.0f), 1e-5);

    // The first step stays at y = 110 and the later ones climb 10 pixels each, far enough to push
    // the tilt against its lower limit. The range is checked after every frame, so a brief
    // overshoot fails too.
    for (int i = 0; i < 30; ++i) {  // dragging upward only lowers the tilt, never below 0
        InputInjector::TouchMove(0, {110, 110.0f + 10 * i});
        Frames(1);
        EXPECT_GE(controller->rotationXAxis, 0.0f);
        EXPECT_LE(controller->rotationXAxis, 20.0f);
    }
    EXPECT_FLOAT_EQ(controller->rotationXAxis, 0.0f);
}

TEST_F(Orbit, AutorotateTurnsEveryFrame) {
    controller->SetAutorotate(true);
    Frames(1);
    float y = controller->rotationYAxis;
    Frames(10);
    // Ten frames give 3 degrees, which makes 0.3 degrees a frame; the next test counts on the same
    // step.
    EXPECT_NEAR(controller->rotationYAxis - y, 3.0f, 1e-4);
    // The camera looks at the target from (0, 0, -distance) turned by the angles.
    Quaternion r = Quaternion::Euler(controller->rotationXAxis, controller->rotationYAxis, 0);
    EXPECT_EQ(controller->transform()->position(),
              target->transform()->position() + r * Vector3(0, 0, -60));
}

TEST_F(Orbit, WhileTurningByItselfDragsOnlyTilt) {
    controller->SetAutorotate(true);
    Frames(1);
    float y = controller->rotationYAxis;
    float tilt = controller->rotationXAxis;
    InputInjector::TouchDown(0, {100, 100});
    Frames(1);
    // The frame that registers the touch also turns the camera by 0.3, so the baseline moves along
    // with it. After that only the nine drag frames count: 9 x 0.3 = 2.7 degrees, with nothing
    // added by the sideways movement.
    y += 0.3f;
    for (int i = 1; i <= 9; ++i) {  // 30-pixel drags, right and down
        InputInjector::TouchMove(0, {100.0f + 30 * i, 100.0f - 30 * i});
        Frames(1);
    }
    EXPECT_NEAR(controller->rotationYAxis - y, 9 * 0.3f, 1e-4);
    EXPECT_GT(controller->rotationXAxis, tilt);  // a drag downward raises the tilt
    // Lifts the finger where the last move left it: 100 + 270 and 100 - 270.
    InputInjector::TouchUp(0, {370, -170});
    Frames(1);
}

TEST_F(Orbit, ObstaclesPullTheCameraIn) {
    Frames(1);  // camera now at (0, 0, -60)
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->position({0, 0, -10.5f});
    wall->AddComponent<BoxCollider>()->size(Vector3(10, 10, 1));
    Frames(1);
    EXPECT_NEAR(controller->distance, 50.0f, 1e-3);
    // The wall has to be gone before the next frame runs. The distance then returns to 60 in that
    // single frame, so the shortening is worked out anew and does not add up from frame to frame.
    DestroyImmediate(wall);
    Frames(1);
    EXPECT_NEAR(controller->distance, 60.0f, 1e-3);
}

// Whole turns are removed before clamping: 370 becomes 10 and -370 becomes -10, both inside their
// ranges. Clamping first would give 20 and -90. An angle of 50 needs no wrapping and stops at the
// upper limit, 20.
TEST(CameraControllerMath, ClampAngle) {
    EXPECT_FLOAT_EQ(CameraController::ClampAngle(370, 0, 20), 10);
    EXPECT_FLOAT_EQ(CameraController::ClampAngle(-370, -90, 90), -10);
    EXPECT_FLOAT_EQ(CameraController::ClampAngle(50, 0, 20), 20);
}

namespace {
class Gestures : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        Camera* c = cam->AddComponent<Camera>();
        c->orthographic(true);
        c->orthographicSize(Screen::height() / 2.0f);  // one world unit a pixel
        // Centring the camera at half the screen size puts world (0, 0) at the screen's lower left
        // corner, so a touch position and a world position have the same x and y. The spinner then
        // sits exactly at Centre().
        cam->transform()->position({Screen::width() / 2.0f, Screen::height() / 2.0f, -10});
        gestures = GameObject::Create("spinner")->AddComponent<GestureController>();
        gestures->transform()->position({Screen::width() / 2.0f, Screen::height() / 2.0f, 0});
    }
    Vector2 Centre() const { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }
    GestureController* gestures = nullptr;
};
}  // namespace

TEST_F(Gestures, APinchSuppressesDragsUntilEveryFingerIsUp) {
    int zooms = 0, drags = 0;
    gestures->OnZoom([&](float) { ++zooms; });
    gestures->OnSlowDrag([&](float, Vector2) { ++drags; });
    InputInjector::TouchDown(0, Centre() + Vector2(100, 0));
    InputInjector::TouchDown(1, Centre() + Vector2(-100, 0));
    Frames(2);
    // Moving one finger from 100 to 80 shrinks the gap between the two from 200 to 180 pixels,
    // which is enough to count as a zoom.
    InputInjector::TouchMove(0, Centre() + Vector2(80, 0));
    Frames(1);
    EXPECT_GE(zooms, 1);
    EXPECT_EQ(gestures->state, game::GestureState::DoingZoom);
    InputInjector::TouchUp(1, Centre() + Vector2(-100, 0));
    Frames(2);
    // One finger is still down and travels a long way. This would be an ordinary drag had no pinch
    // come before it; the state stays at CleaningZoom until that finger lifts as well.
    InputInjector::TouchMove(0, Centre() + Vector2(0, 80));
    Frames(3);
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(gestures->state, game::GestureState::CleaningZoom);
    InputInjector::TouchUp(0, Centre() + Vector2(0, 80));
    Frames(2);
    EXPECT_EQ(gestures->state, game::GestureState::Other);
}

TEST_F(Gestures, AFastFlickGivesItsStrength) {
    float flick = 0.0f;
    bool flicked = false;
    gestures->OnFastSwipe([&](float p) {
        flick = p;
        flicked = true;
    });
    // The finger circles at radius 100, so the zone from 10 to 1000 keeps the whole flick inside
    // it.
    gestures->WorkingZoneMin = 10;
    gestures->WorkingZoneMax = 1000;
    // Counter-clockwise around the centre at radius 100: 60 degrees over 6 frames (0.1 s).
    auto at = [&](float deg) {
        float r = deg * Mathf::Deg2Rad;
        return Centre() + Vector2(std::cos(r), std::sin(r)) * 100.0f;
    };
    InputInjector::TouchDown(0, at(0));
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        InputInjector::TouchMove(0, at(10.0f * i));
        Frames(1);
    }
    InputInjector::TouchUp(0, at(60));
    Frames(1);
    // Stops here if the callback never ran, since flick would still hold its initial 0. The
    // expected strength below is 320 / 540, about 0.593.
    ASSERT_TRUE(flicked);
    // The oldest kept point is the first move: 10 degrees, 6 frames (0.1 s) before the release,
    // so 50 degrees in 0.1 s: 500 degrees a second.
    EXPECT_NEAR(flick, (500.0f - 180.0f) / 540.0f, 1e-3f);
    EXPECT_GT(flick, 0.0f);
}

TEST_F(Gestures, WorkingZones) {
    gestures->ZoneType = game::WorkingZoneType::Square;
    gestures->WorkingZoneMin = 1;
    gestures->WorkingZoneMax = 3;
    gestures->currentPosition = {2, 2};
    EXPECT_TRUE(gestures->IsCurrentPositionInDragZone());
    gestures->currentPosition = {2, 0.5f};
    EXPECT_FALSE(gestures->IsCurrentPositionInDragZone());
    gestures->ZoneType = game::WorkingZoneType::Round;
    // The same point fails as Square and passes as Round. Square tests each coordinate, and 0.5 is
    // below 1; Round tests the length, sqrt(4 + 0.25) = 2.06, which lies between 1 and 3.
    gestures->currentPosition = {2, 0.5f};
    EXPECT_TRUE(gestures->IsCurrentPositionInDragZone());
    gestures->currentPosition = {3, 0};
    EXPECT_FALSE(gestures->IsCurrentPositionInDragZone());  // strict bounds
}
