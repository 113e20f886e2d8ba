// The pipeline without GL: what it gathers, batches and orders, as the null backend sees it.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Render.h"
#include "platform/screen/Screen.h"
#include "support/EngineFixture.h"

namespace {
using namespace platform;

// Runs whole frames through the render pipeline on the null backend and checks what each frame
// gathered: instances, batches, light, camera and UI list. SetUp tags one camera as main and puts
// it at z -10, looking along +z, so an object at z lies z + 10 in front of it. Tests add renderers
// with Add, call Frames, and only then read frame() and backend(), which show the last frame run.
// A change to the scene therefore shows up only after another Frames call.
class NullPipelineTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        GameObject* cam = GameObject::Create("Camera");
        cam->tag("MainCamera");
        cam->AddComponent<Camera>();
        cam->transform()->position({0, 0, -10});
    }
    const RenderFrame& frame() { return RenderPipeline::Current().lastFrame(); }
    // The cast is unchecked, so it holds only while the engine fixture runs the pipeline on a
    // NullRenderBackend.
    NullRenderBackend& backend() {
        return static_cast<NullRenderBackend&>(RenderPipeline::Current().backend());
    }
    // A null mesh is allowed: the renderer exists but draws nothing until it is given one. The
    // material may be left null too.
    MeshRenderer* Add(const std::shared_ptr<Mesh>& mesh, Vector3 position,
                      std::shared_ptr<Material> material = nullptr) {
        GameObject* go = GameObject::Create("Thing");
        go->transform()->position(position);
        return go->AddComponent<MeshRenderer>(mesh, std::move(material));
    }
};

TEST_F(NullPipelineTest, VoxelGridOfOneMeshIsOneBatchWhateverTheColours) {
    // Standing off the grid's centre leaves a single nearest and a single farthest cube: (4, 4, 0)
    // is 0.2 and 0.4 off the axis, (9, 9, 9) is 4.8 and 4.6 off it.
    GameObject::FindWithTag("MainCamera")->transform()->position({4.2f, 4.4f, -30});
    auto cube = Mesh::Cube();
    for (int i = 0; i < 1000; ++i) {
        // The digits of i are the cell: units give x, tens y, hundreds z. So 44 stands at (4, 4,
        // 0) and 999 at (9, 9, 9).
        MeshRenderer* r = Add(cube, {float(i % 10), float(i / 10 % 10), float(i / 100)});
        // material() gives each renderer a copy of its own, so this makes a thousand different
        // materials. They can still share a batch because the colour travels with the instance.
        r->material()->color(Color(i / 1000.0f, 0.5f, 0.5f));
    }
    Frames(2);
    EXPECT_EQ(backend().framesDrawn(), 2);
    ASSERT_EQ(frame().batches.size(), 1u);
    EXPECT_EQ(frame().batches[0].instanceCount, 1000u);
    EXPECT_EQ(backend().lastInstanceCount(), 1000u);
    // Each instance keeps its own colour and placement; the nearest come first.
    const RenderInstance& nearest = frame().instances.front();
    // Elements 3, 7 and 11 of the model matrix hold the translation.
    EXPECT_EQ(Vector3(nearest.model[3], nearest.model[7], nearest.model[11]), Vector3(4, 4, 0));
    const RenderInstance& farthest = frame().instances.back();
    EXPECT_EQ(Vector3(farthest.model[3], farthest.model[7], farthest.model[11]), Vector3(9, 9, 9));
    // The cube at (9, 9, 9) was made with i = 999, hence a red of 999 / 1000.
    EXPECT_FLOAT_EQ(farthest.color[0], 0.999f);
}

TEST_F(NullPipelineTest, OnlyVisibleRenderersAreDrawn) {
    auto cube = Mesh::Cube();
    MeshRenderer* shown = Add(cube, {0, 0, 0});
    MeshRenderer* disabled = Add(cube, {1, 0, 0});
    MeshRenderer* inactiveParent = Add(cube, {2, 0, 0});
    MeshRenderer* destroyed = Add(cube, {3, 0, 0});
    MeshRenderer* noMesh = Add(nullptr, {4, 0, 0});
    GameObject* parent = GameObject::Create("Parent");
    inactiveParent->transform()->SetParent(parent->transform());
    Frames(1);
    EXPECT_EQ(backend().lastInstanceCount(), 4u);  // all with a mesh

    disabled->enabled(false);
    parent->SetActive(false);
    Destroy(destroyed->gameObject());
    // Destroy takes effect at the end of a frame, so a second frame is needed to be gathered
    // without the object.
    Frames(2);
    EXPECT_EQ(backend().lastInstanceCount(), 1u);
    // Each object has its own x, so an x of 0 proves that the one left is `shown`.
    EXPECT_FLOAT_EQ(frame().instances[0].model[3], 0.0f);

    disabled->enabled(true);
    parent->SetActive(true);
    noMesh->mesh(cube);
    Frames(1);
    // The destroyed cube stays gone, and the renderer that had no mesh takes its place in the
    // count.
    EXPECT_EQ(backend().lastInstanceCount(), 4u);

    // What the camera cannot see is left out: behind it, far to the side, past the far plane;
    // an object that only reaches into the view stays.
    struct Placement {
        const char* what;
        Vector3 position;
        float scale;
        bool drawn;
    };
    // The scale 4 cube at x 6.5 spans 4.5 to 8.5, so a test of its centre alone would wrongly drop
    // it.
    const Placement placements[] = {
        {"behind the camera", {0, 0, -12}, 1, false},
        {"far to the side", {40, 0, 0}, 1, false},
        {"past the far plane", {0, 0, 2000}, 1, false},
        {"centre just outside, edge inside", {6.5f, 0, 0}, 4, true},
        {"in front", {0, 0, 0}, 1, true},
    };
    for (const Placement& p : placements) {
        shown->transform()->position(p.position);
        // Set for every row, or the scale of 4 would carry over into the next one.
        shown->transform()->localScale(Vector3::one() * p.scale);
        Frames(1);
        // The three other cubes stay in view throughout; only the fourth depends on the row.
        EXPECT_EQ(backend().lastInstanceCount(), p.drawn ? 4u : 3u) << p.what;
    }

    // The camera draws only the layers in its culling mask.
    shown->gameObject()->layer(5);
    // Clears bit 5 alone, so the other three stay drawn. The last placement left `shown` in view,
    // which means only the mask can remove it.
    Camera::main()->cullingMask(~(1 << 5));
    Frames(1);
    EXPECT_EQ(backend().lastInstanceCount(), 3u);
}

TEST_F(NullPipelineTest, BatchesSplitByMeshTextureAndLighting) {
    auto cube = Mesh::Cube();
    auto quad = Mesh::Quad();
    auto texture = std::make_shared<Texture2D>(2, 2);
    auto textured = std::make_shared<Material>();
    textured->mainTexture(texture);
    auto unlit = std::make_shared<Material>();
    unlit->lit(false);
    Add(cube, {0, 0, 0});
    Add(quad, {0, 0, 0});
    Add(cube, {1, 0, 0}, textured);
    Add(cube, {2, 0, 0}, unlit);
    Add(cube, {3, 0, 0});
    Add(cube, {4, 0, 0}, textured);
    Frames(1);
    ASSERT_EQ(frame().batches.size(), 4u);
    std::vector<size_t> counts;
    for (const RenderBatch& b : frame().batches)
        counts.push_back(b.instanceCount);
    // Plain cubes at x 0 and 3, the quad, textured cubes at x 1 and 4, the unlit cube. Equal ones
    // are grouped although others were added between them.
    EXPECT_EQ(counts, (std::vector<size_t>{2, 1, 2, 1}));
    EXPECT_EQ(frame().batches[2].texture, texture);
    EXPECT_FALSE(frame().batches[3].lit);
}

TEST_F(NullPipelineTest, TransparentRenderersComeLastFarthestFirst) {
    auto cube = Mesh::Cube();
    auto glass = std::make_shared<Material>(Color(1, 1, 1, 0.5f));
    glass->transparent(true);
    // Added at distances 15, 30 and 5, so neither the order of adding nor its reverse gives the
    // expected 30, 15, 5.
    Add(cube, {0, 0, 5}, glass);   // 15 from the camera
    Add(cube, {0, 0, 0});          // opaque
    Add(cube, {0, 0, 20}, glass);  // 30
    Add(cube, {0, 0, -5}, glass);  // 5
    Frames(1);
    const RenderFrame& f = frame();
    ASSERT_EQ(f.instances.size(), 4u);
    EXPECT_FALSE(f.batches.front().transparent);
    std::vector<float> zs;
    // Instance 0 is the opaque cube, so the transparent ones start at 1.
    for (size_t i = 1; i < 4; ++i)
        zs.push_back(f.instances[i].model[11]);
    EXPECT_EQ(zs, (std::vector<float>{20, 5, -5}));
    EXPECT_FLOAT_EQ(f.instances[1].color[3], 0.5f);
    // Neighbours in that order with the same mesh and material share one batch.
    EXPECT_EQ(f.batches.size(), 2u);
}

TEST_F(NullPipelineTest, LightCameraAndOverlaysReachTheFrame) {
    GameObject* lightObject = GameObject::Create("Light");
    // A quarter turn about x takes the forward axis from +z to (0, -1, 0).
    lightObject->transform()->rotation(Quaternion::Euler(90, 0, 0));  // pointing down
    auto* light = lightObject->AddComponent<Light>();
    light->color(Color(1, 0.5f, 0.25f));
    light->intensity(2.0f);
    RenderSettings::ambientLight(Color(0.1f, 0.2f, 0.3f));
    int overlay =
        RenderPipeline::Current().AddOverlay([](DrawList2D& list) { list.batches.emplace_back(); });
    Frames(1);
    EXPECT_TRUE(frame().hasCamera);
    ASSERT_TRUE(frame().hasLight);
    EXPECT_EQ(frame().lightDirection, Vector3(0, -1, 0));
    // The intensity of 2 multiplies all four channels of (1, 0.5, 0.25, 1), alpha included.
    EXPECT_EQ(frame().lightColor, Color(2, 1, 0.5f, 2));
    EXPECT_EQ(frame().ambientLight, Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(backend().lastUiBatchCount(), 1u);

    light->enabled(false);
    RenderPipeline::Current().RemoveOverlay(overlay);
    Destroy(GameObject::FindWithTag("MainCamera"));
    // The second frame is for the destroyed camera, which goes only at the end of the first.
    Frames(2);
    EXPECT_FALSE(frame().hasLight);
    EXPECT_FALSE(frame().hasCamera);
    EXPECT_EQ(backend().lastUiBatchCount(), 0u);
}

// The frame's UI list keeps its batches' storage from frame to frame; a batch made again
// starts empty, whatever the batch in that storage held before.
TEST_F(NullPipelineTest, UiBatchesMadeAgainStartEmpty) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    int frameNumber = 0;
    // The lambda captures by reference: it adds no owner to the texture, which the use count below
    // relies on, and it must be removed before these locals go.
    int overlay = RenderPipeline::Current().AddOverlay([&](DrawList2D& list) {
        ++frameNumber;
        if (frameNumber == 1) {
            for (int i = 0; i < 2; ++i) {
                UiBatch& b = list.NewBatch();
                b.texture = texture;
                b.alphaTexture = true;
                b.clip = {1, 2, 3, 4};
                b.vertices.resize(4);
                b.indices = {0, 1, 2};
            }
            // Drops the second batch but leaves the first filled, so both storages have held the
            // texture before the next frame.
            list.Truncate(1);
            return;
        }
        // Sets only the vertices; whatever else the batch shows must come from NewBatch.
        UiBatch& b = list.NewBatch();
        b.vertices.resize(1);
    });
    Frames(1);
    ASSERT_EQ(frame().ui.batches.size(), 1u);
    EXPECT_EQ(frame().ui.batches[0].texture, texture);
    Frames(1);
    ASSERT_EQ(frame().ui.batches.size(), 1u);
    const UiBatch& b = frame().ui.batches[0];
    EXPECT_EQ(b.texture, nullptr);
    EXPECT_FALSE(b.alphaTexture);
    EXPECT_EQ(b.clip.width, 0.0f);
    EXPECT_EQ(b.vertices.size(), 1u);
    EXPECT_TRUE(b.indices.empty());
    // The one owner left is this test's own pointer, so neither the batch made again nor the
    // truncated one still holds the texture.
    EXPECT_EQ(texture.use_count(), 1) << "the list holds the texture no longer";
    RenderPipeline::Current().RemoveOverlay(overlay);
}

TEST_F(NullPipelineTest, CapturesFailWithoutPictures) {
    // Capturing starts before the first request and ends after the second, so the message is found
    // whichever of them logs it.
    testing::internal::CaptureStderr();
    ScreenCapture::CaptureScreenshot("/nonexistent-dir/never.png");
    Frames(1);
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture(), nullptr);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("makes no pictures"), std::string::npos) << log;
}

TEST_F(NullPipelineTest, BoundsFollowPlacementRotationAndScale) {
    MeshRenderer* r = Add(Mesh::Cube(), {1, 2, 3});
    r->transform()->localScale({2, 1, 1});
    r->transform()->rotation(Quaternion::Euler(0, 90, 0));  // the long side now along z
    Bounds b = r->bounds();
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    // Half sizes are (1, 0.5, 0.5) after scaling; the quarter turn about y swaps x and z.
    EXPECT_EQ(b.extents, Vector3(0.5f, 0.5f, 1.0f));
    // Without a mesh the bounds have no size, but asking for them still works.
    EXPECT_EQ(Add(nullptr, {4, 5, 6})->bounds().extents, Vector3::zero());
}

TEST_F(NullPipelineTest, MaterialCopiesStayWithTheirRenderer) {
    auto shared = std::make_shared<Material>(Color::red());
    MeshRenderer* a = Add(Mesh::Cube(), {}, shared);
    MeshRenderer* b = Add(Mesh::Cube(), {}, shared);
    // The first material() call replaces a's shared material with a private copy, so the colour
    // set here reaches neither `shared` nor b.
    a->material()->color(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(a->material(), a->material());     // one copy, not one per call
    b->sharedMaterial()->color(Color::green());  // changing the shared one changes every user
    EXPECT_EQ(shared->color(), Color::green());
}

}  // namespace
