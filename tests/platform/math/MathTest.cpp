// Scalars, vectors, matrices, rectangles, colours and planes: the conventions the game's
// numbers rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Math.h"

using namespace platform;

namespace {

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

TEST(Mathf, AnglesInDegrees) {
    struct Case {
        float current, target, delta;
    };
    // The result is the shortest signed turn, above -180 and up to +180. Half a turn comes out
    // positive either way, so 0 to -180 gives 180, while 0 to 181 is shorter backwards and gives
    // -179.
    const Case cases[] = {
        {0, 180, 180}, {0, -180, 180}, {10, 350, -20}, {350, 10, 20},
        {0, 720, 0},   {-90, 90, 180}, {30, 29, -1},   {0, 181, -179},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta)
            << c.current << " -> " << c.target;
    }
    // The shortest turn from 350 to 10 is +20, and half of it gives 350 + 10 = 360. The result is
    // not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // A step of 50 covers the whole gap of 20, so the target is returned as it was given: 10, not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
}

TEST(Mathf, RoundingRepeatingAndClamping) {
    struct Case {
        float v;
        int rounded;
    };
    // Halves go to the even neighbour.
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{2.51f, 3}, Case{-0.4f, 0}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.v), c.rounded) << c.v;
    }
    // Negative input tells floor and ceiling apart from cutting off the fraction, which would give
    // 0 for both.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // Negative input wraps up into the range instead of keeping its sign as fmod would; 725 loses
    // two full turns of 360.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
    // The value climbs to 2 and comes back, with a period of 4: 3 is one past the peak, giving 1,
    // and 5 is one into the next climb, also 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4) << "clamped";
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0) << "empty range";
    EXPECT_FLOAT_EQ(Mathf::Clamp(-3.0f, 0.0f, 20.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(25, 0, 20), 20);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // Zero counts as positive, so the result is never 0 and can be used as a direction factor.
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
    float v = 0, velocity = 0;
    float previous = v;
    for (int frame = 0; frame < 600; ++frame) {
        // The velocity is passed by reference and carries over from frame to frame, so it must
        // live outside the loop. 600 steps of 1/60 s make 10 s, far beyond the smoothing time of
        // 0.3 s.
        v = Mathf::SmoothDamp(v, 10, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(v, 10.0f);
        // Together with the upper limit this demands a climb that never turns back, so even a
        // small swing around the target fails.
        ASSERT_GE(v, previous);
        previous = v;
    }
    EXPECT_NEAR(v, 10.0f, 1e-3f);
}

TEST(Vector3, LeftHandedCrossAndSignedAngles) {
    ExpectNear(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    ExpectNear(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    // The sign follows Quaternion::AngleAxis: +90 about up takes forward to right.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90,
                1e-4f);
    Vector3 turned = Quaternion::AngleAxis(37, Vector3::up()) * Vector3{1, 0, 2};
    EXPECT_NEAR(Vector3::SignedAngle({1, 0, 2}, turned, Vector3::up()), 37, 1e-3f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 instead of the NaN a division by
    // its length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(Vector3, ProjectionsAndLengths) {
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0});
    ExpectNear(Vector3::Project({2, 3, 4}, {0, 2, 0}), {0, 3, 0});
    ExpectNear(Vector3::ProjectOnPlane({2, 3, 4}, Vector3::up()), {2, 0, 4});
    // The length of (3, 4, 0) is 5, so a limit of 2.5 halves every component; a limit of 10 leaves
    // the vector alone.
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0});
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 10), {3, 4, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4});
    // The step of 4 is longer than the distance of 1, so the move stops at the target.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 1}, 4), {0, 0, 1});
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // Equality allows for rounding: a difference of about 0.000001 still counts as equal, 0.001
    // does not.
    EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1, 2, 3.000001f}));
    EXPECT_FALSE((Vector3{1, 2, 3} == Vector3{1, 2, 3.001f}));
}

TEST(Vector2, SignedAngleIsCounterClockwisePositive) {
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 1}, {-1, 1}), 90, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), (Vector2{0, 1}));
    EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5), (Vector2{3, 4}));
}

TEST(Matrix4x4, TransformsAndInverts) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    // The expected value spells out the order: scale (1, 0, 0) to (2, 0, 0), rotate it, then add
    // the translation.
    ExpectNear(m.MultiplyPoint3x4({1, 0, 0}),
               Vector3{1, 2, 3} + Quaternion::Euler(10, 20, 30) * Vector3{2, 0, 0});
    EXPECT_TRUE(m * m.inverse() == Matrix4x4::identity());
    // The rotation contributes a factor of 1, which leaves the product of the scales, 2 * 3 * 4 =
    // 24.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
    // A single negative scale mirrors space, and the sign of the determinant shows it: -1 * 2 * 1
    // = -2.
    EXPECT_NEAR(Matrix4x4::Scale({-1, 2, 1}).determinant(), -2.0f, 1e-6f);
    Vector4 h = m * Vector4({1, 0, 0}, 1);
    ExpectNear(h.xyz(), m.MultiplyPoint({1, 0, 0}));
    // Directions are scaled and rotated but not translated, so (1, 2, 3) does not appear in the
    // expected value.
    ExpectNear(m.MultiplyVector({0, 0, 1}), Quaternion::Euler(10, 20, 30) * Vector3{0, 0, 4});

    float cm[16];
    m.ToColumnMajor(cm);
    // In column-major order the fourth column starts at index 3 * 4 = 12; a row-major copy would
    // put the translation at 3, 7 and 11.
    EXPECT_EQ(cm[12], 1.0f) << "translation in the fourth column";
    EXPECT_EQ(cm[13], 2.0f);
    EXPECT_EQ(cm[14], 3.0f);
}

TEST(Matrix4x4, ProjectionsMapNearAndFarToOpenGLDepths) {
    struct Case {
        const char* name;
        Matrix4x4 p;
    };
    const Case cases[] = {
        {"perspective", Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000)},
        {"orthographic", Matrix4x4::Ortho(-7.5f, 7.5f, -5, 5, 0.3f, 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // View space looks down -Z.
        EXPECT_NEAR(c.p.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
        EXPECT_NEAR(c.p.MultiplyPoint({0, 0, -1000}).z, 1.0f, 1e-4f);
    }
    // The top edge of a 60 degree view at distance 10 lands on NDC y = 1.
    float top = 10 * std::tan(30 * Mathf::Deg2Rad);
    // The 60 degrees span the full height, so the upper half is 30 degrees and top is 10 *
    // tan(30), about 5.77. The width follows from the aspect ratio, hence top * 1.5 in the next
    // check.
    EXPECT_NEAR(cases[0].p.MultiplyPoint({0, top, -10}).y, 1.0f, 1e-4f);
    EXPECT_NEAR(cases[0].p.MultiplyPoint({top * 1.5f, 0, -10}).x, 1.0f, 1e-4f);
    // An orthographic view does not shrink with distance, so the right edge at 7.5 lands on 1 at
    // depth 50 as at any other.
    EXPECT_NEAR(cases[1].p.MultiplyPoint({7.5f, 5, -50}).x, 1.0f, 1e-5f);
}

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r{10, 20, 100, 50};
    EXPECT_FLOAT_EQ(r.xMax(), 110);
    EXPECT_FLOAT_EQ(r.yMax(), 70);
    EXPECT_EQ(r.center(), (Vector2{60, 45}));
    // Lower and left edges in, upper and right edges out.
    EXPECT_TRUE(r.Contains(Vector2{10, 20}));
    EXPECT_FALSE(r.Contains(Vector2{110, 30}));
    EXPECT_FALSE(r.Contains(Vector2{50, 70}));
    EXPECT_TRUE(r.Contains(Vector3{109.9f, 69.9f, -5}));
    // Starts at (110, 70) and runs back to (10, 20), so it covers the same area as r.
    Rect flipped{110, 70, -100, -50};
    EXPECT_TRUE(flipped.Contains(Vector2{50, 30})) << "negative sizes count from the other corner";
    EXPECT_TRUE(r.Overlaps(Rect{100, 60, 20, 20}));
    EXPECT_FALSE(r.Overlaps(Rect{110, 20, 5, 5})) << "touching edges do not overlap";
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), (Rect{1, 2, 3, 6}));
    EXPECT_EQ(Rect::MinMax({1, 2}, {4, 8}), (Rect{1, 2, 3, 6}));
    // The common part runs from x 100 to 110 and from y 60 to 70, which gives a size of 10 by 10.
    EXPECT_EQ(Rect::Intersect(r, Rect{100, 60, 20, 20}), (Rect{100, 60, 10, 10}));
    Rect apart = Rect::Intersect(r, Rect{200, 0, 5, 5});
    EXPECT_EQ(apart.width, 0.0f) << "no common part";
    EXPECT_EQ(apart.height, 0.0f);
    Rect moved = r;
    // Setting xMin moves the left edge only: it goes from 10 to 0 while the right edge stays at
    // 110, so the width grows from 100 to 110.
    moved.xMin(0);
    EXPECT_FLOAT_EQ(moved.width, 110) << "the right edge stays";
    // x is (60 - 10) / 100 = 0.5; y is (100 - 20) / 50 = 1.6, which is cut to 1.
    EXPECT_EQ(r.PointToNormalized({60, 100}), (Vector2{0.5f, 1.0f})) << "clamped";
    EXPECT_EQ(r.NormalizedToPoint({0.5f, 0.5f}), r.center());
}

TEST(Color, ConversionsAndHsv) {
    Color32 c32{255, 128, 0, 64};
    EXPECT_EQ(Color32(Color(c32)), c32) << "8-bit round trip";
    // Channels are rounded, not truncated: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(Color32(Color{2.0f, -1.0f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255})) << "clamped";
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, not degrees. In the last row green is largest at 0.4 and
    // the spread is 0.2, so hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12 and saturation 0.2 / 0.4 =
    // 0.5. Grey has no hue and reports 0.
    const Case cases[] = {
        {{1, 0, 0}, 0, 1, 1},        {{0, 1, 0}, 1.0f / 3, 1, 1},
        {{0, 0, 1}, 2.0f / 3, 1, 1}, {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
        {{1, 0, 1}, 5.0f / 6, 1, 1}, {{0.2f, 0.4f, 0.3f}, 5.0f / 12, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
}

TEST(Plane, SidesAndRays) {
    Plane ground(Vector3::up(), Vector3{0, 2, 0});
    // Distance is signed along the normal: 5 - 2 = 3 above the plane. A point below it, as in the
    // next check, is on the other side.
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 5, 5}), 3);
    EXPECT_FALSE(ground.GetSide({0, 1, 0}));
    ExpectNear(ground.ClosestPointOnPlane({3, 7, 4}), {3, 2, 4});
    float enter;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 0}), enter));
    // The ray starts at height 10 and meets the plane at height 2, so it travels 8 units.
    EXPECT_FLOAT_EQ(enter, 8);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter)) << "plane behind";
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter)) << "parallel";
    // Three corners of the engine's quad, clockwise from the front, give the front normal.
    Plane quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
    // The normal follows the corner order as Cross(b - a, c - a), here (0, 1, 0) x (1, 1, 0) = (0,
    // 0, -1); swapping two corners would flip it.
    ExpectNear(quad.normal, {0, 0, -1});
}

}  // namespace
