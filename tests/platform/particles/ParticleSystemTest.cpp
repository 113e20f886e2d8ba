/*
 * Runs particle effects on a test engine one sixtieth of a second at a time and compares counts,
 * positions and colours with values worked out by hand. Most tests configure a system first,
 * advance it with Frames, then read the living particles, so the number of frames run so far is
 * the clock behind each expected value. The last two tests turn particles into camera-facing
 * quads: one calls the mesh builder directly with a given viewer, the other goes through the
 * renderer component and a real camera.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/particles/Particles.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ParticleSystemTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes random directions and start points the same on every run, so bounds
        // that depend on a sample, such as the widest cone angle, cannot pass one day and fail the
        // next.
        Random::InitState(7);
    }
};

// The voxel's hit effect: one burst that removes itself when its particles are gone.
Template HitEffect(int* stoppedCalls) {
    // The lambda keeps the pointer and writes through it when the system stops, so the caller's
    // counter must outlive the effect.
    return {"HitEffect", [stoppedCalls](GameObject& go) {
                auto* ps = go.AddComponent<ParticleSystem>();
                ps->main.startLifetime = 1.0f;
                ps->main.duration = 1.0f;
                ps->main.startSpeed = 5.0f;
                ps->main.stopAction = ParticleStopAction::Destroy;
                ps->emission.burstCount = 20;
                ps->shape.radius = 0.1f;
                ps->stopped = [stoppedCalls](ParticleSystem&) { ++*stoppedCalls; };
            }};
}

TEST_F(ParticleSystemTest, ABurstIsDestroyedAfterItsLifetime) {
    int stoppedCalls = 0;
    GameObject* effect =
        Instantiate(HitEffect(&stoppedCalls), Vector3{3, 4, 5}, Quaternion::identity());
    // The effect destroys itself later in the test. The Ref can be asked whether it is still
    // there, while the raw pointer must not be used after that.
    Ref<GameObject> ref = effect;
    auto* ps = effect->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    Frames(1);
    ASSERT_EQ(ps->particleCount(), 20);
    // 30 frames are now done, half a second. At speed 5 each particle has flown 2.5 from a start
    // at most 0.1 off the centre, which gives the range 2.5 to 2.6.
    Frames(29);
    for (const Particle& p : ps->particles()) {
        float d = Vector3::Distance(p.position, {3, 4, 5});
        EXPECT_GE(d, 2.5f - 1e-3f);
        EXPECT_LE(d, 2.6f + 1e-3f);
    }
    // Frame 59 is the last one before the 1 s lifetime is up, so the whole burst must still be
    // alive.
    Frames(29);
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_TRUE(ref);
    Frames(1);  // 1 s of game time
    EXPECT_FALSE(ref);
    EXPECT_EQ(stoppedCalls, 1);
}

TEST_F(ParticleSystemTest, ColourOverLifeAndConeShape) {
    GameObject* go = GameObject::Create("Effect");
    go->transform()->rotation(Quaternion::Euler(0, 90, 0));  // the cone opens along +X
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 2.0f;
    ps->main.startColor = Color(1, 0.5f, 0, 1);
    ps->emission.burstCount = 50;
    ps->shape.shapeType = ParticleShapeType::Cone;
    ps->shape.angle = 20.0f;
    ps->shape.radius = 0.5f;
    ps->colorOverLifetime = Gradient({{0.0f, Color(1, 1, 1, 1)}, {1.0f, Color(1, 1, 1, 0)}});
    Frames(1);
    // Two bounds are needed: above 20 degrees a particle would leave the cone, while without the
    // lower bound a system that shot everything straight ahead would pass as well.
    float widest = 0.0f;
    for (const Particle& p : ps->particles()) {
        widest = std::max(widest, Vector3::Angle(p.velocity, Vector3::right()));
        EXPECT_NEAR(p.position.x, p.velocity.x / 60.0f,
                    1e-5f);  // the cone's base is its object's plane
    }
    EXPECT_LE(widest, 20.0f + 1e-3f);
    EXPECT_GT(widest, 10.0f);
    // With the first frame this makes 60, so 1 s of the 2 s lifetime. The gradient is multiplied
    // with the start colour: alpha 1 x 0.5 = 0.5, and green 0.5 x 1 stays 0.5.
    Frames(59);  // half of the lifetime
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
        EXPECT_FLOAT_EQ(p.color.g, 0.5f);
    }
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    GameObject* go = GameObject::Create("Fountain");
    go->transform()->rotation(Quaternion::Euler(-90, 0, 0));  // forward is up
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 3.0f;
    ps->main.gravityModifier = 1.0f;
    ps->emission.burstCount = 1;
    ps->shape.shapeType = ParticleShapeType::Cone;
    // No angle and no radius leave nothing to chance: the one particle starts at the origin and
    // flies straight up at the default speed of 5.
    ps->shape.angle = 0.0f;
    ps->shape.radius = 0.0f;
    Frames(60);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles().front();
    EXPECT_NEAR(p.velocity.y, 5.0f - 9.81f, 1e-3f);
    // The exact fall after 1 s gives 5 - 4.905 = 0.095. Moving in steps of a sixtieth can differ
    // from that by about 9.81 / 120 = 0.08, hence the wide tolerance.
    EXPECT_NEAR(p.position.y, 5.0f - 9.81f / 2.0f, 0.1f);
}

TEST_F(ParticleSystemTest, PlayStopClearAndSwitchingTheObject) {
    GameObject* go = GameObject::Create("Glow");
    ParticleSystem* ps = nullptr;
    {
        ConstructionScope building;
        ps = go->AddComponent<ParticleSystem>();
        ps->main.looping = true;
        ps->main.startLifetime = 0.5f;
        ps->emission.rateOverTime = 60.0f;
        ps->main.maxParticles = 25;
    }
    Frames(60);
    EXPECT_TRUE(ps->isPlaying());
    // 30 would be alive at 60 a second; the cap holds them to 25 (less this frame's deaths).
    EXPECT_LE(ps->particleCount(), 25);
    EXPECT_GE(ps->particleCount(), 24);

    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // the living particles still count
    // 30 frames are the full 0.5 s lifetime, so even a particle emitted just before Stop has died.
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(go->activeSelf());  // no stop action

    // The effect switch: off clears it, on plays it again.
    ps->Play();
    Frames(10);
    EXPECT_GT(ps->particleCount(), 0);
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Frames(10);
    // 10 frames at 60 a second emit 10, give or take one at the edge of a frame. About 20 would
    // mean that the particles from before the switch had survived.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    // Without play on awake, activation does not start it.
    go->SetActive(false);
    // Set while the object is off, because the flag matters at the moment of activation.
    ps->main.playOnAwake = false;
    go->SetActive(true);
    Frames(10);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, DisableStopActionSwitchesTheEffectOff) {
    GameObject* go = GameObject::Create("Sparkle");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 0.25f;
    ps->main.duration = 0.1f;
    ps->emission.burstCount = 3;
    ps->main.stopAction = ParticleStopAction::Disable;
    // The 0.25 s lifetime ends on frame 15, while the 0.1 s duration is over after 6. Still being
    // active at frame 14 shows that the stop action waits for the last particle, not for the
    // duration.
    Frames(14);
    EXPECT_TRUE(go->activeSelf());
    Frames(1);
    EXPECT_FALSE(go->activeSelf());
}

TEST(ParticleMeshTest, QuadsFaceTheViewerWithTheParticlesSizeAndColour) {
    Particle a;
    a.position = {1, 2, 3};
    a.size = 2.0f;
    a.color = Color(1, 0, 0, 0.5f);
    Particle b;
    b.position = {-1, 0, 0};
    b.size = 1.0f;
    Mesh mesh;
    // Taken before building, so that the comparison below shows that Build marks the mesh as
    // changed.
    uint64_t version = mesh.version();
    // A viewer looking along +X: its right is -Z, its up is +Y.
    Vector3 right{0, 0, -1}, up{0, 1, 0};
    ParticleMesh::Build({a, b}, right, up, Matrix4x4::Translate({-1, 0, 0}), mesh);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.triangles.size(), 12u);
    EXPECT_NE(mesh.version(), version);
    // Corners of the first quad, in the drawing object's space (shifted by -1 in x).
    EXPECT_EQ(mesh.vertices[0], Vector3(0, 1, 4));
    // Vertex 2 is the corner opposite vertex 0: centre (1, 2, 3) plus half the size along right
    // and up gives (1, 3, 2), then x is shifted to 0.
    EXPECT_EQ(mesh.vertices[2], Vector3(0, 3, 2));
    EXPECT_EQ(mesh.vertices[4], Vector3(-2, -0.5f, 0.5f));
    // Alpha 0.5 x 255 = 127.5 is rounded up to 128. Vertices 4 to 7 belong to the second particle,
    // which keeps the default white.
    EXPECT_EQ(mesh.colors[1], Color32(255, 0, 0, 128));
    EXPECT_EQ(mesh.colors[5], Color32(255, 255, 255, 255));
    // Each triangle winds clockwise seen from the viewer (its normal points at the viewer).
    for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
        Vector3 p0 = mesh.vertices[mesh.triangles[t]], p1 = mesh.vertices[mesh.triangles[t + 1]],
                p2 = mesh.vertices[mesh.triangles[t + 2]];
        Vector3 n = Vector3::Cross(p1 - p0, p2 - p0);
        EXPECT_LT(Vector3::Dot(n, Vector3::right()), 0.0f);
    }
    EXPECT_EQ(mesh.normals[0], Vector3(-1, 0, 0));
    // An empty list must empty the mesh too, or the quads of dead particles would stay on screen.
    ParticleMesh::Build({}, right, up, Matrix4x4::identity(), mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.triangles.empty());
}

TEST_F(ParticleSystemTest, RendererDrawsTheParticlesThroughAMeshRenderer) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->rotation(Quaternion::Euler(0, 90, 0));
    GameObject* go = GameObject::Create("Effect");
    go->transform()->position({5, 0, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emission.burstCount = 4;
    auto* renderer = go->AddComponent<ParticleSystemRenderer>();
    // Only the particle renderer was added; it has to bring the MeshRenderer along itself.
    auto* meshRenderer = go->GetComponent<MeshRenderer>();
    ASSERT_NE(meshRenderer, nullptr);
    EXPECT_FALSE(meshRenderer->sharedMaterial()->lit());
    EXPECT_TRUE(meshRenderer->sharedMaterial()->transparent());
    // Round particles: the default texture is opaque in the middle and clear at the corners.
    const auto& disc = meshRenderer->sharedMaterial()->mainTexture();
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->GetPixel32(disc->width() / 2, disc->height() / 2).a, 255);
    EXPECT_EQ(disc->GetPixel32(0, 0).a, 0);
    EXPECT_EQ(meshRenderer->mesh(), renderer->mesh());
    Frames(1);
    // Four particles with four corners each.
    EXPECT_EQ(renderer->mesh()->vertices.size(), 16u);
    // The quads lie across the camera's view: their normals point back at it.
    EXPECT_EQ(renderer->mesh()->normals[0], Vector3(-1, 0, 0));
}

}  // namespace
