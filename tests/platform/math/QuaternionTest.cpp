// Rotations as the game uses them: Euler turns of the cube and the orbit camera, look
// rotations, and the angles read back from a rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/math/Math.h"

using platform::Quaternion;
using platform::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

bool SameRotation(Quaternion a, Quaternion b) {
    // Compare by what they do to the three axes (q and -q are one rotation).
    for (Vector3 v : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        // The limit applies to how far apart the turned unit axes end up, so it also bounds the
        // error for any other unit vector to about the same size.
        if (((a * v) - (b * v)).magnitude() > 2e-4f)
            return false;
    }
    return true;
}

struct TurnCase {
    const char* name;
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionEuler, TurnsVectorsTheEngineWay) {
    const float s20 = std::sin(20.0f * platform::Mathf::Deg2Rad);
    const float c20 = std::cos(20.0f * platform::Mathf::Deg2Rad);
    // For {90, 90, 90} on (1, 0, 0), Z gives (0, 1, 0), X gives (0, 0, 1) and Y gives (1, 0, 0)
    // again; another order ends elsewhere. For the camera tilted 20, (0, 0, -10) rises to y = 10 *
    // sin 20, about 3.42, and keeps z = -9.40; a turn of 90 then moves that to x = -9.40.
    const TurnCase cases[] = {
        {"90 about Y takes forward to right", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {"270 about Y takes forward to left", {0, 270, 0}, {0, 0, 1}, {-1, 0, 0}},
        {"-90 about Y is 270", {0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
        {"180 about Y takes right to left", {0, 180, 0}, {1, 0, 0}, {-1, 0, 0}},
        {"90 about X tilts forward down", {90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"90 about Z takes right to up", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        // Z first, then X, then Y: the roll happens in the object's own frame.
        {"Z then X then Y", {90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {"Z then X then Y on up", {90, 90, 90}, {0, 1, 0}, {0, 0, 1}},
        // The orbit camera: rotation (x, y, 0) applied to (0, 0, -distance).
        {"orbit camera tilted 20, turned 0", {20, 0, 0}, {0, 0, -10}, {0, 10 * s20, -10 * c20}},
        {"orbit camera tilted 20, turned 90", {20, 90, 0}, {0, 0, -10}, {-10 * c20, 10 * s20, 0}},
        {"orbit camera level, turned 270", {0, 270, 0}, {0, 0, -60}, {60, 0, 0}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuaternionEuler, OrbitCameraLooksAtItsTarget) {
    // Target at the origin, camera at rotation * (0, 0, -d): its forward must point back at
    // the target for every tilt and turn the orbit camera can take.
    for (float x : {0.0f, 10.0f, 20.0f}) {
        for (float y : {0.0f, 45.0f, 90.0f, 200.0f, 270.0f, -30.0f}) {
            Quaternion q = Quaternion::Euler(x, y, 0);
            Vector3 position = q * Vector3{0, 0, -60};
            ExpectNear(q * Vector3::forward(), (Vector3::zero() - position).normalized());
            // The up vector's height is the cosine of the tilt, and cos 20 is about 0.94, so the
            // limit of 0.9 holds for the largest tilt used here.
            EXPECT_GE((q * Vector3::up()).y, 0.9f) << "stays upright";
        }
    }
}

TEST(QuaternionEuler, EqualsAxisTurnsComposedYXZ) {
    // A product applies its rightmost factor first, so this rolls about Z, then tilts about X,
    // then turns about Y. Euler takes the same angles in x, y, z order.
    Quaternion composed = Quaternion::AngleAxis(35, Vector3::up()) *
                          Quaternion::AngleAxis(-20, Vector3::right()) *
                          Quaternion::AngleAxis(70, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(-20, 35, 70), composed));
}

struct AnglesCase {
    const char* name;
    Vector3 euler;
    Vector3 expected;  // what eulerAngles reads back
};

TEST(QuaternionEulerAngles, ReadsBackTheSameTurnInZeroTo360) {
    // A tilt of 100 is past vertical, so it reads back as 180 - 100 = 80 with yaw and roll turned
    // by 180. When looking straight down or up, yaw and roll share one axis and only their
    // combination survives: 30 - 20 = 10 down, 30 + 20 = 50 up, with roll reported as 0.
    const AnglesCase cases[] = {
        {"identity", {0, 0, 0}, {0, 0, 0}},
        {"camera start angles", {10, 30, 0}, {10, 30, 0}},
        {"negative angles wrap", {-10, -30, 0}, {350, 330, 0}},
        {"turn of 270", {0, 270, 0}, {0, 270, 0}},
        {"turn of 90", {0, 90, 0}, {0, 90, 0}},
        {"full turns vanish", {360, 720, -360}, {0, 0, 0}},
        {"all three", {30, 60, 45}, {30, 60, 45}},
        {"tilt past the top flips yaw and roll", {100, 0, 0}, {80, 180, 180}},
        {"straight down folds roll into yaw", {90, 30, 20}, {90, 10, 0}},
        {"straight up folds roll into yaw", {-90, 30, 20}, {270, 50, 0}},
    };
    for (const AnglesCase& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion q = Quaternion::Euler(c.euler);
        Vector3 e = q.eulerAngles();
        ExpectNear(e, c.expected, 2e-3f);
        // The angles read back may differ from those put in, so they must also rebuild the same
        // rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

TEST(QuaternionEulerAngles, RoundTripsEveryRotation) {
    // A fixed seed repeats the same sequence on every run with a given library, so the case number
    // in a failure message can be followed up.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
    // Near the poles yaw and roll almost merge, which is where reading angles back loses accuracy;
    // fully random tilts would seldom land there.
    std::uniform_real_distribution<float> nearPole(-0.5f, 0.5f);
    for (int i = 0; i < 2000; ++i) {
        // Every fourth case lies within half a degree of looking straight up or down.
        float x = i % 4 == 0 ? (i % 8 == 0 ? 90.0f : -90.0f) + nearPole(rng) : angle(rng);
        Quaternion q = Quaternion::Euler(x, angle(rng), angle(rng));
        Vector3 e = q.eulerAngles();
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(e[k], 0.0f);
            // The range is half open: an angle that rounds up to 360 has to come back as 0.
            EXPECT_LT(e[k], 360.0f);
        }
        // Stops at the first bad rotation rather than repeating the failure for up to 2000 cases.
        ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q)) << "case " << i << " x " << x;
    }
}

struct LookCase {
    const char* name;
    Vector3 forward;
    Vector3 up;
    Vector3 expectedEuler;
};

TEST(QuaternionLookRotation, MatchesTheEulerTurns) {
    // Up is only a hint and is made square to forward. For up (0.3, 1, 0.2) with forward +x, the
    // 0.3 along forward drops out and (0, 1, 0.2) remains, a roll of atan(0.2), about 11.31
    // degrees. Where up is zero or parallel to forward it cannot fix the roll, and the rows pin
    // the fallback: zero up acts like world up, straight up and down give a pure tilt.
    const LookCase cases[] = {
        {"forward", {0, 0, 1}, {0, 1, 0}, {0, 0, 0}},
        {"right is a turn of 90", {1, 0, 0}, {0, 1, 0}, {0, 90, 0}},
        {"left is a turn of 270", {-1, 0, 0}, {0, 1, 0}, {0, 270, 0}},
        {"back is a turn of 180", {0, 0, -1}, {0, 1, 0}, {0, 180, 0}},
        {"down and forward is a tilt of 45", {0, -1, 1}, {0, 1, 0}, {45, 0, 0}},
        {"length does not matter", {0, 0, 5}, {0, 3, 0}, {0, 0, 0}},
        {"up given as right rolls", {0, 0, 1}, {1, 0, 0}, {0, 0, 270}},
        {"up not square to forward", {1, 0, 0}, {0.3f, 1, 0.2f}, {0, 90, 11.3099325f}},
        {"straight up", {0, 1, 0}, {0, 1, 0}, {270, 0, 0}},
        {"straight down", {0, -1, 0}, {0, 1, 0}, {90, 0, 0}},
        {"zero up", {1, 0, 0}, {0, 0, 0}, {0, 90, 0}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // Checked apart from the Euler comparison, so a failure shows whether the facing itself is
        // wrong or just the roll.
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.expectedEuler)))
            << "reads back as " << q.eulerAngles().x << ", " << q.eulerAngles().y << ", "
            << q.eulerAngles().z;
    }
}

TEST(QuaternionLookRotation, KeepsUpAsCloseToTheGivenUpAsItCan) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> c(-1.0f, 1.0f);
    for (int i = 0; i < 500; ++i) {
        Vector3 f{c(rng), c(rng), c(rng)};
        Vector3 up{c(rng), c(rng), c(rng)};
        // Very short vectors are skipped, because rounding would decide much of their direction.
        if (f.magnitude() < 0.1f || up.magnitude() < 0.1f)
            continue;
        // Within 5 degrees of parallel the cross product used below gets small and the roll is
        // poorly defined. Those poses are covered by the fixed table above instead.
        if (Vector3::Angle(f, up) < 5.0f || Vector3::Angle(f, up) > 175.0f)
            continue;
        Quaternion q = Quaternion::LookRotation(f, up);
        ExpectNear(q * Vector3::forward(), f.normalized());
        // The rotated up lies in the plane of forward and the given up, on up's side.
        Vector3 u = q * Vector3::up();
        // The cross product is the normal of the plane through forward and the given up, so a dot
        // product of 0 keeps u in that plane. The next check rules out the upside-down solution,
        // which lies in it too.
        EXPECT_NEAR(Vector3::Dot(u, Vector3::Cross(f, up).normalized()), 0.0f, 1e-4f);
        EXPECT_GT(Vector3::Dot(u, up), 0.0f);
    }
}

TEST(QuaternionLookRotation, ZeroForwardIsTheIdentity) {
    // A zero forward gives no direction to look in, and the up argument is left to its default.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(Quaternion, InverseAngleAxisAndBlends) {
    Quaternion q = Quaternion::Euler(15, 250, -40);
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
    // A quaternion that lost its unit length still inverts.
    Quaternion scaled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    // The product is normalised before comparing, so only its rotation counts here, not any length
    // that remains.
    EXPECT_TRUE(
        SameRotation((Quaternion::Inverse(scaled) * scaled).normalized(), Quaternion::identity()));

    float angle;
    Vector3 axis;
    // The axis goes in with length sqrt(14) and is expected back with length 1, while the angle
    // stays at 130.
    Quaternion::AngleAxis(130, Vector3{1, 2, 3}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 130.0f, 1e-3f);
    ExpectNear(axis, Vector3{1, 2, 3}.normalized());

    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 110, 0);
    // The two turns share the Y axis, so halfway between 10 and 110 degrees is 60.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b)) << "t is clamped";
    EXPECT_NEAR(Quaternion::Angle(a, b), 100.0f, 1e-2f);
    // Moves at most 30 degrees towards b: 10 + 30 = 40. A limit of 500 exceeds the gap of 100, so
    // the next check ends at b without passing it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 40, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 500.0f), b));
}

TEST(Quaternion, FromToRotationIncludingOppositeDirections) {
    // For opposite directions the cross product is zero and many axes would do, so a separate way
    // of choosing one is needed. The last pair differs only in length and calls for no turn at
    // all.
    const Vector3 pairs[][2] = {
        {{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 1, 0}, {0, -1, 0}},
        {{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 2}, {0, 0, 5}},
    };
    for (const auto& p : pairs) {
        // Checks just where the start direction ends up, because the roll about it is left open
        // when the directions are opposite.
        ExpectNear(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized());
    }
}

}  // namespace
