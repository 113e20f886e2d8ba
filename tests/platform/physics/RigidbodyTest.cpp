// Rigid bodies on the engine's dynamics world: they fall and land, take impulses, move the same
// whatever the frame rate, and replay exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Dynamics.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;
using physicstest::ExpectNear;

namespace {
// Builders for the tests below. Each body is put together inside a ConstructionScope, so it joins
// the world only when the builder returns, with its collider and fields already set.
class Bodies : public testsupport::EngineTest {
  protected:
    Rigidbody* Floor() {
        ConstructionScope scope;  // fields are read when the body joins, after the build
        GameObject* go = GameObject::Create("Floor");
        // Centre at -0.5 and height 1 put the top of the floor at y = 0.
        go->transform()->position({0, -0.5f, 0});
        go->AddComponent<BoxCollider>()->size({20, 1, 20});
        auto* body = go->AddComponent<Rigidbody>();
        body->isKinematic = true;
        return body;
    }
    // Colliders first: a body takes its shape when it is enabled.
    Rigidbody* Ball(Vector3 position, float radius = 0.5f) {
        ConstructionScope scope;  // the way scenes and templates build
        GameObject* go = GameObject::Create("Ball");
        go->transform()->position(position);
        go->AddComponent<SphereCollider>()->radius(radius);
        return go->AddComponent<Rigidbody>();
    }
    Dynamics& World() { return Engine::Current().Service<Dynamics>(); }
};
}  // namespace

TEST_F(Bodies, FallUnderGravityAndComeToRestOnAFloor) {
    Floor();
    Rigidbody* ball = Ball({0, 5, 0});
    ASSERT_TRUE(ball->IsSimulated());
    ASSERT_EQ(World().bodyCount(), 2);
    // The expected height is 5 - 1.23 = 3.77, and the speed by then is about 9.81 * 0.5 = 4.9
    // downwards.
    Frames(30);  // half a second: about g t^2 / 2 = 1.2 m down, still falling
    EXPECT_NEAR(ball->transform()->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_LT(ball->velocity().y, -4.0f);
    // Five more seconds, while the 4.5 m drop takes about one. The ball's centre rests one radius
    // above the floor's top, at y = 0.5.
    Frames(300);
    ExpectNear(ball->transform()->position(), {0, 0.5f, 0}, 0.05f);
}

TEST_F(Bodies, AnImpulseChangesMomentumAVelocityChangeIgnoresMass) {
    World().gravity({0, 0, 0});
    Rigidbody* heavy = Ball({0, 0, 0});
    heavy->mass = 4;  // read when the body joins: make it again
    // Ball has already returned, so the body joined with its earlier mass. Leaving and rejoining
    // makes the world take the 4, and the impulse then gives 2 / 4 = 0.5, while the velocity
    // change gives the full 2.
    heavy->enabled(false);
    heavy->enabled(true);
    Rigidbody* light = Ball({5, 0, 0});
    heavy->AddForce({2, 0, 0}, ForceMode::Impulse);
    light->AddForce({2, 0, 0}, ForceMode::VelocityChange);
    Frames(1);
    EXPECT_NEAR(heavy->velocity().x, 0.5f, 0.02f);
    EXPECT_NEAR(light->velocity().x, 2.0f, 0.05f);
}

// Engines one after the other (one exists at a time), so no fixture.
TEST(Dynamics, StepsAtAFixedRateWhateverTheFrameRate) {
    // Advance is called directly so that the frame length can be chosen. Positions are copied out
    // before returning, because the engine and its transforms end with this call.
    auto run = [](float frame, int frames) {
        Engine engine;
        std::vector<Transform*> balls;
        {
            ConstructionScope scope;
            GameObject* floor = GameObject::Create("Floor");
            floor->transform()->position({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->size({20, 1, 20});
            floor->AddComponent<Rigidbody>()->isKinematic = true;
            // Neighbouring centres are about 1.15 apart, more than the diameter of 1, so the balls
            // start without touching and meet only as they land.
            for (int i = 0; i < 6; ++i) {
                GameObject* go = GameObject::Create("Ball");
                go->transform()->position({0.3f * i, 2.0f + 1.1f * i, 0.1f * i});
                go->AddComponent<SphereCollider>()->radius(0.5f);
                go->AddComponent<Rigidbody>();
                balls.push_back(go->transform());
            }
        }
        Dynamics& world = engine.Service<Dynamics>();
        for (int i = 0; i < frames; ++i)
            world.Advance(frame);
        std::vector<Vector3> out;
        for (Transform* t : balls)
            out.push_back(t->position());
        return std::make_pair(out, world.stepCount());
    };
    // Each run covers two seconds, 120 steps of 1/60. A frame of 1/45 holds one and a third steps,
    // so the remainder has to carry over: three frames give 1, 1 and 2 steps.
    auto at60 = run(1.0f / 60, 120);
    auto at30 = run(1.0f / 30, 60);
    auto uneven = run(1.0f / 45, 90);
    EXPECT_EQ(at60.second, 120);
    EXPECT_EQ(at30.second, 120);
    EXPECT_EQ(uneven.second, 120);
    // Compared exactly, not within a tolerance: the same number of equal steps from the same start
    // must give identical floats, collisions included.
    for (size_t i = 0; i < at60.first.size(); ++i) {
        EXPECT_EQ(at60.first[i].x, at30.first[i].x) << i;
        EXPECT_EQ(at60.first[i].y, at30.first[i].y) << i;
        EXPECT_EQ(at60.first[i].y, uneven.first[i].y) << i;
    }
}

TEST_F(Bodies, AStalledFrameTakesAtMostTheStepLimit) {
    Ball({0, 100, 0});
    // Five seconds would be 300 steps. Time beyond the limit is discarded rather than carried
    // over, so the next normal frame adds a single step instead of catching up.
    World().Advance(5.0f);
    EXPECT_EQ(World().stepCount(), World().maxStepsPerFrame);
    World().Advance(1.0f / 60);
    EXPECT_EQ(World().stepCount(), World().maxStepsPerFrame + 1);  // the rest was dropped
}

TEST_F(Bodies, WithoutAColliderABodyStaysOutOfTheWorld) {
    GameObject* go = GameObject::Create("Shapeless");
    go->transform()->position({0, 3, 0});
    // No ConstructionScope here, so the body is enabled as it is added and finds no collider to
    // take a shape from. Gravity is left on: a body in the world would fall during the ten frames.
    auto* body = go->AddComponent<Rigidbody>();
    EXPECT_FALSE(body->IsSimulated());
    body->AddForce({0, 10, 0}, ForceMode::Impulse);  // ignored, no crash
    Frames(10);
    ExpectNear(go->transform()->position(), {0, 3, 0});
}

TEST_F(Bodies, AMovedTransformMovesItsBody) {
    World().gravity({0, 0, 0});
    Rigidbody* ball = Ball({0, 0, 0});
    // These frames let the simulation settle on its own pose first. The position written
    // afterwards must win over that pose; otherwise the ball would be put back at the origin.
    Frames(2);
    ball->transform()->position({3, 4, 5});
    Frames(2);
    ExpectNear(ball->transform()->position(), {3, 4, 5}, 1e-3f);
}

TEST_F(Bodies, TheWorldStartsAfreshWhenItsLastBodyLeaves) {
    Rigidbody* ball = Ball({0, 5, 0});
    Frames(10);
    EXPECT_EQ(World().stepCount(), 10);
    // The destroyed body leaves during the next frame. With the world empty the step count starts
    // again, so the new ball's first frame reads 1 rather than carrying on from 10.
    Destroy(ball->gameObject());
    Frames(1);
    EXPECT_EQ(World().bodyCount(), 0);
    Ball({0, 5, 0});
    Frames(1);
    EXPECT_EQ(World().stepCount(), 1);
}

TEST_F(Bodies, BadNumbersChangeNothing) {
    Rigidbody* ball = Ball({0, 5, 0});
    ball->AddForce({NAN, 0, 0}, ForceMode::Impulse);
    ball->velocity({0, INFINITY, 0});
    // A refused step length leaves the previous one in place, here the default.
    World().fixedDeltaTime(-1.0f);
    World().fixedDeltaTime(NAN);
    EXPECT_EQ(World().fixedDeltaTime(), Dynamics::DEFAULT_FIXED_DELTA_TIME);
    // A NaN added to the carried-over time would stay there for good, so it has to be refused
    // before the normal frames that follow.
    World().Advance(NAN);
    Frames(10);
    Vector3 p = ball->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformAndPushes) {
    World().gravity({0, 0, 0});
    Rigidbody* paddle = nullptr;
    {
        ConstructionScope scope;
        GameObject* go = GameObject::Create("Paddle");
        go->transform()->position({-3, 0, 0});
        go->AddComponent<BoxCollider>()->size({1, 2, 2});
        paddle = go->AddComponent<Rigidbody>();
        paddle->isKinematic = true;
    }
    Rigidbody* ball = Ball({0, 0, 0});
    Frames(30);  // both still; the paddle has gone to sleep
    EXPECT_EQ(ball->velocity().magnitude(), 0.0f);
    // The paddle moves 60 * 0.1 = 6, from x = -3 to 3. Its front face starts at -2.5 and the
    // ball's near side at -0.5, so they meet after about 20 frames. Writing the transform must
    // also wake the sleeping paddle, or the ball would stay where it is.
    for (int i = 0; i < 60; ++i) {
        Transform* t = paddle->transform();
        t->position(t->position() + Vector3(0.1f, 0, 0));
        Frames(1);
    }
    EXPECT_GT(ball->transform()->position().x, 2.0f);  // pushed ahead of the paddle
    EXPECT_NEAR(paddle->transform()->position().x, 3.0f, 1e-4f);
}
