// Cameras: which one is the main camera, and how taps, viewport points and world points convert
// into one another, with the matrices the renderer draws with.
#include "platform/camera/Camera.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/screen/Screen.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Checks how cameras are chosen and how they map between pixels, viewport fractions and world
// positions. The fixture starts an engine and fixes the screen at 540 by 960, so expected pixels
// can be worked out by hand. The parameterised tests send points from the screen into the world
// and back for several projections and poses, then compare the conversions with the projection and
// view matrices; the later tests pin directions, units and screen resizing to fixed numbers. This
// helper compares each axis on its own, so a failure names the one that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class CameraTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        // The base fixture goes first; the size is set once its setup is done, so every test
        // starts from the same screen.
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
    }
    // The tag is set before the camera is added, and defaults to the one that makes a camera
    // eligible as main.
    Camera* MakeCamera(const std::string& tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->tag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), nullptr) << "a camera without the tag is never main";
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);

    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->enabled(true);
    // Disabling and enabling again does not send a camera to the back of the queue.
    EXPECT_EQ(Camera::main(), first) << "creation order, not the order of enabling";

    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // Takes effect within the call, so the next line already finds no eligible camera: the first
    // is inactive and the other remaining one is untagged.
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), first);
    // The list ignores tags, which is why the untagged camera is in it, and it too keeps creation
    // order.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, first}));
}

// One projection and pose. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct ProjectionCase {
    const char* name;
    bool orthographic;
    Rect viewport;  // normalised
    Vector3 position;
    Vector3 euler;
};

class CameraConversions : public CameraTest,
                          public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(CameraConversions, ScreenRaysRoundTripAtCornersAndCentre) {
    const ProjectionCase& c = GetParam();
    Camera* cam = MakeCamera();
    cam->orthographic(c.orthographic);
    cam->fieldOfView(50);
    cam->orthographicSize(6);
    cam->rect(c.viewport);
    cam->transform()->position(c.position);
    cam->transform()->eulerAngles(c.euler);
    // The viewport in pixels: {0.25, 0.1, 0.5, 0.6} of a 540 by 960 screen starts at 135, 96 and
    // measures 270 by 576.
    Rect px = cam->pixelRect();
    // The last point is off centre by a different amount on each axis, so swapped or flipped axes
    // show up.
    const Vector2 points[] = {
        {px.xMin(), px.yMin()},
        {px.xMax(), px.yMin()},
        {px.xMin(), px.yMax()},
        {px.xMax(), px.yMax()},
        px.center(),
        {px.x + 0.25f * px.width, px.y + 0.9f * px.height},
    };
    for (Vector2 p : points) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << ", " << p.y);
        Ray ray = cam->ScreenPointToRay(p);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        // Distance 0 is the start of the ray itself; the others test that points further along it
        // still land on the same pixel.
        for (float along : {0.0f, 7.0f, 80.0f}) {
            Vector3 world = ray.GetPoint(along);
            Vector3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, p.x, 2e-2f);
            EXPECT_NEAR(back.y, p.y, 2e-2f);
            // z is the distance along the view, not along the ray.
            float depth =
                Vector3::Dot(world - cam->transform()->position(), cam->transform()->forward());
            EXPECT_NEAR(back.z, depth, 1e-3f);
            // back carries the view depth in z, which is what ScreenToWorldPoint needs to find the
            // same point again.
            ExpectNear(cam->ScreenToWorldPoint(back), world, 2e-3f);
        }
        EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane(), 1e-4f)
            << "rays start on the near plane";
    }
    // In either projection, the ray through the middle of the viewport runs along the camera's
    // forward direction.
    Ray centre = cam->ScreenPointToRay(px.center());
    ExpectNear(centre.direction, cam->transform()->forward(), 1e-5f);
}

TEST_P(CameraConversions, MatricesAgreeWithTheConversions) {
    const ProjectionCase& c = GetParam();
    Camera* cam = MakeCamera();
    cam->orthographic(c.orthographic);
    cam->rect(c.viewport);
    cam->transform()->position(c.position);
    cam->transform()->eulerAngles(c.euler);
    // Applied right to left: world to camera first, then projection.
    Matrix4x4 viewProjection = cam->projectionMatrix() * cam->worldToCameraMatrix();
    for (Vector3 v :
         {Vector3{0.5f, 0.5f, 10}, Vector3{0, 0, 3}, Vector3{1, 0.2f, 50}, Vector3{0.9f, 1, 999}}) {
        Vector3 world = cam->ViewportToWorldPoint(v);
        Vector4 clip = viewProjection * Vector4(world, 1);
        // Must hold before the divisions below; a point in front of the camera has a positive w.
        ASSERT_GT(clip.w, 0.0f);
        // After the division, x and y run from -1 to 1, and this maps them to the viewport's 0 to
        // 1: the middle, 0, becomes 0.5.
        EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, v.x, 1e-3f);
        EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, v.y, 1e-3f);
        // Depth also has to lie between -1 and 1; the upper bound leaves a little room for
        // rounding at large distances.
        EXPECT_GT(clip.z / clip.w, -1.0f);
        EXPECT_LT(clip.z / clip.w, 1.0f + 1e-4f);
    }
    EXPECT_TRUE(cam->cameraToWorldMatrix() * cam->worldToCameraMatrix() == Matrix4x4::identity());
}

// Each case runs through both parameterised tests above.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversions,
    ::testing::Values(
        ProjectionCase{"perspective_whole_screen", false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        ProjectionCase{"perspective_orbit", false, {0, 0, 1, 1}, {3, 8, -20}, {15, 250, 0}},
        ProjectionCase{
            "perspective_viewport", false, {0.25f, 0.1f, 0.5f, 0.6f}, {1, 2, 3}, {-30, 40, 10}},
        ProjectionCase{"orthographic", true, {0, 0, 1, 1}, {0, 10, 0}, {90, 0, 0}},
        ProjectionCase{
            "orthographic_viewport", true, {0.5f, 0.5f, 0.5f, 0.5f}, {2, 3, -4}, {10, 20, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ScreenFollowsYUpAndPixelsFromTheBottomLeft) {
    Camera* cam = MakeCamera();
    cam->transform()->eulerAngles({0, 90, 0});  // looking along +X
    Vector3 centre = cam->WorldToScreenPoint({10, 0, 0});
    // The point straight ahead lands in the middle of the screen, 540 / 2 and 960 / 2, with its
    // distance of 10 in z.
    ExpectNear(centre, {270, 480, 10}, 1e-3f);
    Vector3 above = cam->WorldToScreenPoint({10, 1, 0});
    EXPECT_GT(above.y, centre.y) << "up in the world is up on the screen";
    // Looking along +X, the camera's right is -Z.
    Vector3 right = cam->WorldToScreenPoint({10, 0, -1});
    EXPECT_GT(right.x, centre.x);
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
    // Vertical field of view: the top edge of a 60 degree view at distance 10.
    float top = 10 * std::tan(30 * Mathf::Deg2Rad);
    // Half of 60 degrees is 30, so the top edge at distance 10 is 10 * tan(30°), about 5.77 up,
    // and maps to the full height of 960. This relies on the camera's default field of view.
    EXPECT_NEAR(cam->WorldToScreenPoint({10, top, 0}).y, 960, 1e-2f);
    // The sign of z is what tells a point behind the camera from one ahead.
    EXPECT_LT(cam->WorldToScreenPoint({-10, 0, 0}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, ViewportFollowsTheScreenSize) {
    Camera* cam = MakeCamera();
    cam->rect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(cam->pixelRect(), (Rect{270, 0, 270, 960}));
    EXPECT_FLOAT_EQ(cam->aspect(), 270.0f / 960.0f);
    // x is 270 + 0.5 * 270 = 405 and y is 0.25 * 960 = 240, since the viewport begins at half the
    // width. z passes through unchanged.
    ExpectNear(cam->ViewportToScreenPoint({0.5f, 0.25f, 3}), {405, 240, 3}, 1e-4f);
    ExpectNear(cam->ScreenToViewportPoint({405, 240, 3}), {0.5f, 0.25f, 3}, 1e-6f);
    Screen::SetSize(1080, 1920);
    // The stored rect is a fraction, so the pixel rect follows a new screen size without touching
    // the camera.
    EXPECT_EQ(cam->pixelRect(), (Rect{540, 0, 540, 1920}));
    EXPECT_EQ(cam->pixelWidth(), 540);
    // Setting pixels works the other way and stores fractions of the current screen: 960 of 1920
    // becomes 0.5.
    cam->pixelRect({0, 0, 1080, 960});
    EXPECT_EQ(cam->rect(), (Rect{0, 0, 1, 0.5f}));
    // A set aspect overrides the one from the viewport until ResetAspect, which brings back 1080 /
    // 960.
    cam->aspect(2.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 960.0f);
}

TEST_F(CameraTest, NearPlaneAtZeroStillGivesARay) {
    Camera* cam = MakeCamera();
    // With the near plane at 0, the near points of a perspective view all fall together in the
    // camera's position, so a direction cannot be derived from such a point alone.
    cam->nearClipPlane(0);
    Ray ray = cam->ScreenPointToRay(Vector2{100, 100});
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    // z is compared with the same expression, so only x and y are really tested: the ray has to
    // come back to pixel 100, 100.
    ExpectNear(cam->WorldToScreenPoint(ray.GetPoint(5)),
               {100, 100, cam->WorldToScreenPoint(ray.GetPoint(5)).z}, 1e-2f);
}

}  // namespace
