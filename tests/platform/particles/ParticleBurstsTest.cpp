// Bursts of one effect share one particle system: the first burst builds it, every burst emits
// into it at its own place and facing, and it outlives its particles for the next burst.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/particles/Particles.h"
#include "platform/random/Random.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ParticleBurstsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Particles take random places and directions within the cone; a fixed seed gives every
        // test the same ones.
        Random::InitState(7);
    }
    // A burst that destroys its own object when done, as a one-off effect would.
    static Template Spark() {
        return {"Spark", [](GameObject& go) {
                    auto* ps = go.AddComponent<ParticleSystem>();
                    ps->main.startLifetime = 0.5f;
                    ps->main.startSpeed = 2.0f;
                    // Room for exactly one burst, so a second one fits only if the shared system
                    // makes more room than its template asks for.
                    ps->main.maxParticles = 12;
                    ps->main.stopAction = ParticleStopAction::Destroy;
                    ps->emission.burstCount = 12;
                    // This stream would keep adding particles after the burst; the tests expect
                    // the shared system to leave it out.
                    ps->emission.rateOverTime = 30.0f;
                    ps->shape.shapeType = ParticleShapeType::Cone;
                    ps->shape.angle = 10.0f;
                    ps->shape.radius = 0.1f;
                    go.AddComponent<ParticleSystemRenderer>();
                    // The template's object ends up inactive, yet a played burst has to show its
                    // particles at once, so the shared copy cannot simply stay in this state.
                    go.SetActive(false);
                }};
    }
    // Looks at root objects of the active scene only; a copy placed under a parent would not be
    // counted.
    static int ObjectsNamed(const std::string& name) {
        int n = 0;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
            n += root->name() == name;
        return n;
    }
};

TEST_F(ParticleBurstsTest, BurstsOfOneEffectShareOneSystemAtTheirOwnPlaces) {
    ParticleBursts& bursts = ParticleBursts::Current();
    EXPECT_EQ(bursts.SystemOf("Spark"), nullptr);
    ASSERT_TRUE(bursts.Play(Spark(), {10, 0, 0}, Quaternion::identity()));
    // Facing +x: the cone's particles fly along it.
    ASSERT_TRUE(bursts.Play(Spark(), {-10, 0, 0}, Quaternion::LookRotation({1, 0, 0})));
    ParticleSystem* shared = bursts.SystemOf("Spark");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(ObjectsNamed("Spark (shared)"), 1);
    ASSERT_EQ(shared->particleCount(), 24) << "two bursts, past the template's own room";
    // Relies on particles being kept in emission order: 0 to 11 belong to the first burst and 12
    // to 23 to the second.
    for (int i = 0; i < 24; ++i) {
        const Particle& p = shared->particles()[i];
        Vector3 place = i < 12 ? Vector3(10, 0, 0) : Vector3(-10, 0, 0);
        Vector3 way = i < 12 ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
        // The emitter's radius is 0.1, and the extra 0.0001 allows for float rounding.
        EXPECT_LE((p.position - place).magnitude(), 0.1001f) << i;
        // The cone opens 10 degrees from its axis, and cos 10 is about 0.985, so every particle in
        // it passes a limit of 0.98.
        EXPECT_GT(Vector3::Dot(p.velocity.normalized(), way), 0.98f) << i;
    }
    // The particles live out their time; no stream follows, and the copy stays for more.
    Frames(1);
    EXPECT_EQ(shared->particleCount(), 24);
    // These frames have to outlast the lifetime of 0.5 s. At 30 particles a second a running
    // stream would still have some alive, so a count of 0 also shows that none was started.
    Frames(40);
    EXPECT_EQ(shared->particleCount(), 0);
    // The template asks for its object to be destroyed when it stops. Getting the same pointer
    // back after running empty shows that the shared copy does not follow that.
    ASSERT_EQ(bursts.SystemOf("Spark"), shared);
    EXPECT_TRUE(bursts.Play(Spark(), {0, 0, 0}, Quaternion::identity()));
    EXPECT_EQ(shared->particleCount(), 12);
    EXPECT_EQ(ObjectsNamed("Spark (shared)"), 1);
    Frames(1);
    // The system had run empty before this burst, so the frame checks that it is still stepping
    // and does not drop the new particles.
    EXPECT_GT(shared->particleCount(), 0);
}

TEST_F(ParticleBurstsTest, AGoneCopyIsBuiltAgainAndAnEffectWithoutParticlesIsRefused) {
    ParticleBursts& bursts = ParticleBursts::Current();
    ASSERT_TRUE(bursts.Play(Spark(), {}, Quaternion::identity()));
    // The object goes at once, without waiting for the end of a frame, so the next lookup has to
    // notice that the remembered system is gone.
    DestroyImmediate(bursts.SystemOf("Spark")->gameObject());
    EXPECT_EQ(bursts.SystemOf("Spark"), nullptr);
    ASSERT_TRUE(bursts.Play(Spark(), {}, Quaternion::identity()));
    EXPECT_EQ(bursts.SystemOf("Spark")->particleCount(), 12);

    std::vector<std::string> errors;
    // The sink captures errors by reference and must be removed before that vector goes out of
    // scope. It stores only error lines, so other output does not affect the count.
    int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error)
            errors.push_back(line);
    });
    Template empty{"Nothing", [](GameObject&) {}};
    EXPECT_FALSE(bursts.Play(empty, {}, Quaternion::identity()));
    EXPECT_FALSE(bursts.Play(Template{}, {}, Quaternion::identity()));
    Log::RemoveSink(sink);
    // Two calls were refused but one line is expected: the template without a builder is turned
    // down without an error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Nothing' has no particle system"), std::string::npos);
    // The object made for the refused effect must be cleaned up again, not left behind in the
    // scene.
    EXPECT_EQ(ObjectsNamed("Nothing"), 0);
}

// Facing along a direction turns a burst as LookRotation of that direction would.
TEST_F(ParticleBurstsTest, FacingAlongADirectionIsTheLookRotation) {
    auto make = [] {
        auto* ps = GameObject::Create("burst")->AddComponent<ParticleSystem>();
        // Keeps the system from emitting by itself, so the counts come from the explicit calls
        // below.
        ps->main.playOnAwake = false;
        ps->shape.shapeType = ParticleShapeType::Cone;
        ps->shape.radius = 0.5f;
        ps->shape.angle = 40.0f;
        return ps;
    };
    ParticleSystem* along = make();
    ParticleSystem* turned = make();
    // Straight up and down are included because a look rotation has to choose its own roll there,
    // and (0, -2, 0) also checks that length is ignored.
    const Vector3 ways[] = {{1, 0, 0}, {0, 0, -1}, {0.3f, 0.8f, -0.2f}, {0, 1, 0}, {0, -2, 0}};
    for (Vector3 way : ways) {
        Random::InitState(3);
        along->Clear();
        along->EmitAlong(8, {1, 2, 3}, way);
        // Seeding again gives both systems the same random numbers, so particle i of one can be
        // compared with particle i of the other. This holds only while both calls draw the same
        // numbers in the same order.
        Random::InitState(3);
        turned->Clear();
        turned->EmitAt(8, {1, 2, 3}, Quaternion::LookRotation(way));
        ASSERT_EQ(along->particleCount(), 8);
        ASSERT_EQ(turned->particleCount(), 8);
        for (int i = 0; i < 8; ++i) {
            const Particle &a = along->particles()[i], &b = turned->particles()[i];
            EXPECT_LT((a.position - b.position).magnitude(), 1e-4f) << way.x << way.y << way.z;
            EXPECT_LT((a.velocity - b.velocity).magnitude(), 1e-4f) << way.x << way.y << way.z;
        }
    }
}

}  // namespace
