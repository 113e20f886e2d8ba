// Pictures drawn by the OpenGL backend in SDL's offscreen context, checked pixel by pixel
// against what the scene must look like.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Render.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

namespace {
using namespace platform;

// The window is opened at this size and PixelOf scales by it, so the fixed pixel positions in the
// tests hold only while screenshots have the same size.
constexpr int WIDTH = 120;
constexpr int HEIGHT = 160;
// As bytes this is 51, 102, 153. The three channels differ, so swapped channels would show up in a
// comparison.
const Color CLEAR{0.2f, 0.4f, 0.6f};

// Gives each test an offscreen window, a main camera and one light. A test adds quads or a UI
// overlay, runs Frames to draw, and compares pixels of a screenshot with colours worked out by
// hand.
class GlPictureTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        window = Window::Open({WIDTH, HEIGHT, WindowMode::Offscreen}, &error);
        // Skipping returns from SetUp at once, so no scene is built without a context and the test
        // body does not run. TearDown still runs, and resetting the empty window pointer does
        // nothing.
        if (!window)
            GTEST_SKIP() << "no offscreen OpenGL (EGL) display could be created: " << error;

        GameObject* cam = GameObject::Create("Camera");
        cam->tag("MainCamera");
        cam->AddComponent<Camera>()->backgroundColor(CLEAR);
        // Intensity 0.5 head on plus the ambient 0.2 below gives a lit white quad the grey 0.7
        // that the known scene expects.
        GameObject::Create("Light")->AddComponent<Light>()->intensity(
            0.5f);  // along +Z, into the quads
        RenderSettings::ambientLight(Color(0.2f, 0.2f, 0.2f));
    }
    void TearDown() override {
        // The window goes before the engine state it was opened on top of, the reverse of SetUp.
        window.reset();
        EngineTest::TearDown();
    }

    // A unit quad at `centre` facing the camera.
    MeshRenderer* Quad(Vector3 centre, std::shared_ptr<Material> material) {
        GameObject* go = GameObject::Create("Quad");
        go->transform()->position(centre);
        // The quad reaches 0.6 to each side of its centre. Quads centred at -0.8 and 0.8 cover
        // -1.4 to -0.2 and 0.2 to 1.4, so they never overlap.
        go->transform()->localScale({1.2f, 1.2f, 1});
        return go->AddComponent<MeshRenderer>(Mesh::Quad(), std::move(material));
    }
    // A UI quad in screen pixels (origin bottom-left).
    static UiBatch UiQuad(float x0, float y0, float x1, float y1, Color32 c) {
        UiBatch b;
        b.vertices = {{{x0, y0}, {0, 0}, c},
                      {{x0, y1}, {0, 1}, c},
                      {{x1, y1}, {1, 1}, c},
                      {{x1, y0}, {1, 0}, c}};
        // Two triangles that share the diagonal from corner 0 (bottom left) to corner 2 (top
        // right).
        b.indices = {0, 1, 2, 0, 2, 3};
        return b;
    }
    // Without lighting the material's colour, times its texture if it has one, reaches the picture
    // unchanged, so expected values need no light term.
    static std::shared_ptr<Material> Unlit(Color c) {
        auto m = std::make_shared<Material>(c);
        m->lit(false);
        return m;
    }
    // Where a world point lands in the picture (row 0 at the bottom).
    static std::pair<int, int> PixelOf(Vector3 world) {
        // Uses the matrix of the last drawn frame, so at least one Frames call must come first,
        // and another after the camera changes.
        const Matrix4x4& vp = RenderPipeline::Current().lastFrame().viewProjection;
        float clip[4];
        for (int r = 0; r < 4; ++r)
            clip[r] =
                vp.m[r][0] * world.x + vp.m[r][1] * world.y + vp.m[r][2] * world.z + vp.m[r][3];
        // Divides by w and maps -1..1 to the picture size: an x of 0.5 after the divide becomes
        // (0.5 + 1) * 0.5 * 120 = 90. The cast below drops the fraction.
        float x = (clip[0] / clip[3] + 1) * 0.5f * WIDTH,
              y = (clip[1] / clip[3] + 1) * 0.5f * HEIGHT;
        return {static_cast<int>(x), static_cast<int>(y)};
    }
    static testing::AssertionResult Near(Color32 got, Color want, int tolerance) {
        Color32 w(want);
        // The largest difference among red, green and blue decides. Alpha is ignored, so expected
        // colours may carry any alpha.
        int d = std::max({std::abs(got.r - w.r), std::abs(got.g - w.g), std::abs(got.b - w.b)});
        if (d <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want ("
               << int(w.r) << ", " << int(w.g) << ", " << int(w.b) << ")";
    }

    // Empty when no display could be created; otherwise it lives from SetUp until TearDown resets
    // it.
    std::unique_ptr<Window> window;
};

TEST_F(GlPictureTest, KnownSceneLooksAsItShould) {
    Quad({0.8f, 0.8f, 5}, Unlit(Color::red()));
    Quad({-0.8f, 0.8f, 5}, std::make_shared<Material>(Color::white()));  // lit head on

    // 2 x 2 texture, point sampled: row 0 is the bottom of the picture.
    auto texture = std::make_shared<Texture2D>(2, 2);
    // Point sampling keeps each quarter of the quad one pure texel colour; filtering would mix
    // neighbours and shift the four texel probes.
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, Color::blue());
    texture->SetPixel(1, 0, Color::yellow());
    texture->SetPixel(0, 1, Color::white());
    texture->SetPixel(1, 1, Color(1, 0, 1));
    texture->Apply();
    auto textured = Unlit(Color::white());
    textured->mainTexture(texture);
    Quad({-0.8f, -0.8f, 5}, textured);

    // Half green over the clear colour gives 0.5 * (0, 1, 0) + 0.5 * (0.2, 0.4, 0.6) = (0.1, 0.7,
    // 0.3), the value probed below.
    auto glass = Unlit(Color(0, 1, 0, 0.5f));
    glass->transparent(true);
    Quad({0.8f, -0.8f, 5}, glass);

    // UI: a plain quad in the bottom-left corner; a glyph-like quad whose texture's red channel
    // is coverage (half here); a white quad over the top edge clipped to its left part.
    auto coverage = std::make_shared<Texture2D>(1, 1, Color32(128, 0, 0, 0));
    // The callback runs later, inside Frames, so it holds its own reference to the texture.
    RenderPipeline::Current().AddOverlay([coverage](DrawList2D& list) {
        list.batches.push_back(UiQuad(0, 0, 10, 10, Color32(255, 128, 0, 255)));
        UiBatch glyph = UiQuad(20, 0, 30, 10, Color32(255, 255, 255, 255));
        glyph.texture = coverage;
        // Coverage 128/255 is about 0.5, so white over the clear colour gives roughly (0.6, 0.7,
        // 0.8). Read as an ordinary texture, the same texel would give dark red with no alpha.
        glyph.alphaTexture = true;
        list.batches.push_back(std::move(glyph));
        UiBatch clipped = UiQuad(0, HEIGHT - 10, WIDTH, HEIGHT, Color32(255, 255, 255, 255));
        // The clip is x, y, width, height. Only the first 20 columns of the top strip stay, so the
        // probe at x = 3 is white and the one at x = 117 shows the clear colour.
        clipped.clip = {0, HEIGHT - 10, 20, 10};
        list.batches.push_back(std::move(clipped));
    });

    testsupport::ScratchDir dir;
    ScreenCapture::CaptureScreenshot(dir.File("shot.png"));
    // The file is written after the first frame and the texture is taken after the third, so
    // comparing them at the end also shows that repeated frames of a still scene match.
    Frames(3);
    std::shared_ptr<Texture2D> shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), WIDTH);
    ASSERT_EQ(shot->height(), HEIGHT);

    struct Probe {
        const char* what;
        Vector3 world;  // or a pixel when `pixel` is set
        bool pixel;
        Color want;
        int tolerance;
    };
    const Probe probes[] = {
        {"clear colour in the top corner, right of the UI's clip",
         {WIDTH - 3, HEIGHT - 3, 0},
         true,
         CLEAR,
         2},
        {"clipped UI inside its clip rectangle", {3, HEIGHT - 3, 0}, true, Color::white(), 2},
        {"glyph coverage blends the vertex colour", {25, 5, 0}, true, Color(0.6f, 0.7f, 0.8f), 3},
        {"unlit colour", {0.8f, 0.8f, 5}, false, Color::red(), 2},
        {"lit: ambient plus light head on", {-0.8f, 0.8f, 5}, false, Color(0.7f, 0.7f, 0.7f), 4},
        {"texel (0, 0) at the bottom left", {-0.95f, -0.95f, 5}, false, Color::blue(), 2},
        {"texel (1, 0) at the bottom right", {-0.65f, -0.95f, 5}, false, Color::yellow(), 2},
        {"texel (0, 1) at the top left", {-0.95f, -0.65f, 5}, false, Color::white(), 2},
        {"texel (1, 1) at the top right", {-0.65f, -0.65f, 5}, false, Color(1, 0, 1), 2},
        {"half-transparent green over the clear colour",
         {0.6f, -0.95f, 5},
         false,
         Color(0.1f, 0.7f, 0.3f),
         3},
        {"UI drawn on top, from the bottom-left corner",
         {3, 3, 0},
         true,
         Color32(255, 128, 0, 255),
         2},
    };
    // The texel probes lie 0.15 to each side of the quad's centre at (-0.8, -0.8), one in each
    // quarter. PixelOf is valid here because frames have been drawn.
    for (const Probe& p : probes) {
        auto [x, y] =
            p.pixel ? std::pair<int, int>(int(p.world.x), int(p.world.y)) : PixelOf(p.world);
        EXPECT_TRUE(Near(shot->GetPixel32(x, y), p.want, p.tolerance))
            << p.what << " at " << x << ", " << y;
    }

    // The file written after the first frame shows the same still scene.
    auto saved = Texture2D::LoadPng(dir.File("shot.png"));
    ASSERT_NE(saved, nullptr);
    // PNG loses nothing, so the pixels must be equal with no tolerance.
    EXPECT_EQ(saved->GetPixels32(), shot->GetPixels32());
}

// UI batches that cover what is under them are drawn without blending: only those, and a
// texture that loses its opaque pixels makes its batch blend again.
TEST_F(GlPictureTest, UiBlendsWhereverSomethingShowsThrough) {
    // 2 x 1: an opaque blue texel on the left, a clear one on the right.
    auto texture = std::make_shared<Texture2D>(2, 1, Color32(0, 0, 255, 255));
    // Keeps the edge between the opaque and the clear texel sharp, so the probes on both sides see
    // pure texels.
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(1, 0, Color(1, 0, 0, 0));
    texture->Apply();
    auto opaque = std::make_shared<Texture2D>(1, 1, Color32(0, 255, 0, 255));
    RenderPipeline::Current().AddOverlay([texture, opaque](DrawList2D& list) {
        // The quads stand side by side along the bottom and are 20 pixels high, so one row, y =
        // 10, crosses them all.
        auto quad = [](float x0, float x1, Color32 c) { return UiQuad(x0, 0, x1, 20, c); };
        list.batches.push_back(quad(0, 20, Color32(255, 0, 0, 128)));
        // The quad spans x 30 to 70, so its two texels meet at x = 50: the probe at 40 lies in the
        // opaque one and the probe at 60 in the clear one. One clear texel is enough to make the
        // whole batch blend.
        UiBatch halves = quad(30, 70, Color32(255, 255, 255, 255));
        halves.texture = texture;
        list.batches.push_back(std::move(halves));
        UiBatch green = quad(80, 100, Color32(255, 255, 255, 255));
        green.texture = opaque;
        list.batches.push_back(std::move(green));
        list.batches.push_back(quad(105, 115, Color32(255, 255, 0, 255)));
    });
    auto at = [](int x) { return ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(x, 10); };
    Frames(1);
    struct Case {
        const char* what;
        int x;
        Color want;
    };
    // Works out to about (0.60, 0.20, 0.30). Drawn without blending, the quad would be pure red.
    const Color halfRed = Color::red() * (128.0f / 255) + CLEAR * (127.0f / 255);
    const Case cases[] = {
        {"half-transparent plain colour over the clear colour", 10, halfRed},
        {"opaque texel", 40, Color::blue()},
        {"clear texel of the same batch", 60, CLEAR},
        {"opaque texture", 90, Color::green()},
        {"opaque plain colour", 110, Color(1, 1, 0)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(at(c.x), c.want, 2)) << c.what;

    // Only alpha changes; the texel is still green. If the batch went on being drawn as opaque,
    // the probe at 90 would stay green.
    opaque->SetPixel(0, 0, Color(0, 1, 0, 0));
    opaque->Apply();
    Frames(1);
    EXPECT_TRUE(Near(at(90), CLEAR, 2)) << "the texture made clear shows the clear colour";
}

// Shades over the whole screen dim everything drawn before them (they are folded into its
// drawing), and nothing drawn after them.
TEST_F(GlPictureTest, FullScreenShadesDimWhatIsUnderThem) {
    Quad({0.8f, 0.8f, 5}, Unlit(Color::red()));
    auto glass = Unlit(Color(0, 1, 0, 0.5f));
    glass->transparent(true);
    Quad({0.8f, -0.8f, 5}, glass);
    // Under a texture the tint is split: its scale in the colour, its add after the fetch.
    auto texel = std::make_shared<Texture2D>(1, 1, Color32(128, 255, 64, 255));
    // The texel (128, 255, 64) times this colour is about (0.5, 0.5, 0.25), which is what the
    // shades then dim.
    auto textured = Unlit(Color(1, 0.5f, 1));
    textured->mainTexture(texel);
    Quad({-0.8f, 0.8f, 5}, textured);
    // The alphas are 140/255, about 0.55, and 85/255, exactly one third. As the shade colours
    // differ too, applying them in the wrong order would give another result.
    const Color32 black(0, 0, 0, 140), blue(0, 0, 255, 85);
    const Color32 under(255, 128, 0, 255), over(255, 255, 0, 255);
    // The overlay reads this by reference, so setting it later changes the next frame's list
    // without adding a second overlay.
    bool opaqueShade = false;
    auto coverage = std::make_shared<Texture2D>(1, 1, Color32(128, 0, 0, 0));
    RenderPipeline::Current().AddOverlay([&](DrawList2D& list) {
        list.batches.push_back(UiQuad(0, 0, 10, 10, under));
        UiBatch glyphUnder = UiQuad(10, 0, 20, 10, Color32(0, 255, 0, 255));
        glyphUnder.texture = coverage;
        glyphUnder.alphaTexture = true;
        list.batches.push_back(std::move(glyphUnder));
        UiBatch texturedUnder = UiQuad(30, 0, 40, 10, Color32(255, 255, 128, 255));
        texturedUnder.texture = texel;
        list.batches.push_back(std::move(texturedUnder));
        // Reaches 5 pixels past each edge: a shade need not match the screen exactly, only cover
        // it.
        list.batches.push_back(UiQuad(-5, -5, WIDTH + 5, HEIGHT + 5, black));
        // The second shade and a pop-up's panel over it, in one batch.
        UiBatch shadeAndPanel = UiQuad(0, 0, WIDTH, HEIGHT, blue);
        UiBatch panel = UiQuad(80, 0, 90, 10, Color32(255, 255, 255, 255));
        // The panel's vertices go in behind the shade's four, so its indices 0, 1, 2, 0, 2, 3 must
        // become 4, 5, 6, 4, 6, 7.
        for (uint32_t& i : panel.indices)
            i += 4;
        shadeAndPanel.vertices.insert(shadeAndPanel.vertices.end(), panel.vertices.begin(),
                                      panel.vertices.end());
        shadeAndPanel.indices.insert(shadeAndPanel.indices.end(), panel.indices.begin(),
                                     panel.indices.end());
        list.batches.push_back(std::move(shadeAndPanel));
        list.batches.push_back(UiQuad(20, 0, 30, 10, over));
        UiBatch glyph = UiQuad(40, 0, 50, 10, Color32(255, 255, 255, 255));
        glyph.texture = coverage;
        glyph.alphaTexture = true;
        list.batches.push_back(std::move(glyph));
        // Comes after everything but the last quad, so when it is on, only that quad may still
        // show its own colour.
        if (opaqueShade)
            list.batches.push_back(UiQuad(0, 0, WIDTH, HEIGHT, Color32(51, 102, 153, 255)));
        list.batches.push_back(UiQuad(60, 0, 70, 10, over));
    });
    // Blends the two shades over a colour in drawing order. Red goes to about (0.45, 0, 0) under
    // the black one, then to about (0.30, 0, 0.33) under the blue one.
    auto dim = [&](Color c) {
        for (Color32 shade : {black, blue}) {
            Color s(shade);
            c = Color(s.r, s.g, s.b) * s.a + c * (1 - s.a);
        }
        return c;
    };
    // This glyph is drawn after the shades, so its see-through half shows the dimmed clear colour
    // rather than the plain one.
    const Color halfCoverage = Color::white() * (128.0f / 255) + dim(CLEAR) * (127.0f / 255);
    Frames(1);
    std::shared_ptr<Texture2D> shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    struct Probe {
        const char* what;
        std::pair<int, int> pixel;
        Color want;
    };
    // Built after Frames because PixelOf needs a drawn frame. The textured UI batch is texel times
    // vertex colour before dimming: (128, 255, 64) by (255, 255, 128) is about (0.5, 1, 0.125).
    const Probe probes[] = {
        {"the clear colour", {WIDTH - 3, HEIGHT - 3}, dim(CLEAR)},
        {"an unlit quad", PixelOf({0.8f, 0.8f, 5}), dim(Color::red())},
        {"half-transparent green over the clear colour", PixelOf({0.6f, -0.95f, 5}),
         dim(Color(0.1f, 0.7f, 0.3f))},
        {"a textured quad", PixelOf({-0.8f, 0.8f, 5}), dim(Color(0.5f, 0.5f, 0.25f))},
        {"UI under the shades", {5, 5}, dim(Color(under))},
        {"a glyph under the shades",
         {15, 5},
         dim(Color::green() * (128.0f / 255) + CLEAR * (127.0f / 255))},
        {"a textured batch under the shades", {35, 5}, dim(Color(0.5f, 1, 0.125f))},
        {"UI over the shades", {25, 5}, Color(over)},
        {"a panel in the batch of a shade, after it", {85, 5}, Color::white()},
        {"glyph coverage over the shades", {45, 5}, halfCoverage},
    };
    for (const Probe& p : probes) {
        auto [x, y] = p.pixel;
        EXPECT_TRUE(Near(shot->GetPixel32(x, y), p.want, 2)) << p.what << " at " << x << ", " << y;
    }

    opaqueShade = true;
    Frames(1);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_TRUE(Near(shot->GetPixel32(5, 5), Color(0.2f, 0.4f, 0.6f), 2))
        << "under an opaque shade";
    auto [x, y] = PixelOf({0.8f, 0.8f, 5});
    EXPECT_TRUE(Near(shot->GetPixel32(x, y), Color(0.2f, 0.4f, 0.6f), 2)) << "the scene too";
    EXPECT_TRUE(Near(shot->GetPixel32(65, 5), Color(over), 2)) << "what comes after it";
}

// The scene is left out under a large opaque panel (and drawn around it); a panel that is not
// quite opaque leaves it in.
TEST_F(GlPictureTest, AnOpaquePanelHidesTheSceneAndNothingElse) {
    // Spans -0.6 to 0.6 around the middle of the picture, so the panel's edge at x = 60 cuts
    // across it.
    Quad({0, 0, 5}, Unlit(Color::red()));
    // Captured by reference below, so the new alpha set later reaches the next frame.
    Color32 panel(255, 255, 255, 255);
    RenderPipeline::Current().AddOverlay([&](DrawList2D& list) {
        list.batches.push_back(UiQuad(0, 0, WIDTH / 2.0f, HEIGHT, panel));
    });
    Frames(1);
    const auto left = PixelOf({-0.4f, 0, 5}), right = PixelOf({0.4f, 0, 5});
    // Makes sure the two probes lie on opposite sides of the panel's edge; otherwise the colour
    // checks would prove nothing about it.
    ASSERT_LT(left.first, WIDTH / 2);
    ASSERT_GE(right.first, WIDTH / 2);
    auto at = [](std::pair<int, int> p) {
        return ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(p.first, p.second);
    };
    EXPECT_TRUE(Near(at(left), Color::white(), 1)) << "under the panel";
    EXPECT_TRUE(Near(at(right), Color::red(), 1)) << "beside it";
    EXPECT_TRUE(Near(at({WIDTH - 2, HEIGHT - 2}), CLEAR, 1)) << "the clear colour beside it";

    panel.a = 128;
    Frames(1);
    // Half white over red is (1, 0.5, 0.5). If the scene were still left out here, the clear
    // colour would show through instead, giving about (0.6, 0.7, 0.8).
    EXPECT_TRUE(Near(at(left), Color(1, 0.5f, 0.5f), 2)) << "under a half-transparent panel";
    EXPECT_TRUE(Near(at(right), Color::red(), 1)) << "beside it";
}

// The first UI batch of a frame picks its own program, whatever the one before was.
TEST_F(GlPictureTest, AFrameWhoseUiStartsWithATextureDrawsIt) {
    auto green = std::make_shared<Texture2D>(1, 1, Color32(0, 255, 0, 255));
    RenderPipeline::Current().AddOverlay([&](DrawList2D& list) {
        UiBatch quad = UiQuad(0, 0, 20, 20, Color32(255, 255, 255, 255));
        quad.texture = green;
        list.batches.push_back(std::move(quad));
    });
    // The second frame begins with whatever state the first one left in the context, and must
    // still draw the texture.
    Frames(2);
    EXPECT_TRUE(
        Near(ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(10, 10), Color::green(), 1));
}

TEST_F(GlPictureTest, TexturesUploadAgainWhenTheirVersionMoves) {
    auto texture = std::make_shared<Texture2D>(1, 1, Color32(255, 0, 0, 255));
    // White times the texture is the texel itself, so the probe reads the uploaded texture
    // directly.
    auto material = Unlit(Color::white());
    material->mainTexture(texture);
    Quad({0, 0, 5}, material);
    auto centre = [] {
        auto [x, y] = PixelOf({0, 0, 5});
        return ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(x, y);
    };
    Frames(1);
    EXPECT_TRUE(Near(centre(), Color::red(), 2));

    // Changes only the pixels held in memory. The picture must stay red until Apply is called,
    // even though another frame is drawn.
    texture->SetPixel(0, 0, Color::green());
    Frames(1);
    EXPECT_TRUE(Near(centre(), Color::red(), 2)) << "changed pixels show only after Apply";

    texture->Apply();
    Frames(1);
    EXPECT_TRUE(Near(centre(), Color::green(), 2));

    // A mesh changed in place is uploaded again too.
    GameObject* quad = GameObject::Find("Quad");
    // The renderer's own mesh is edited through this pointer, so no new mesh is assigned that
    // could cause an upload by itself.
    std::shared_ptr<Mesh> mesh = quad->GetComponent<MeshRenderer>()->mesh();
    for (Vector3& v : mesh->vertices)
        v = v * 0.1f;
    // Shrinking by ten takes the quad's half width from 0.6 to 0.06, so the point (0.5, 0.5) falls
    // outside and shows the clear colour while the centre stays green. Like Apply for textures,
    // this call announces the edit.
    mesh->MarkChanged();
    Frames(1);
    EXPECT_TRUE(Near(centre(), Color::green(), 2));
    auto [x, y] = PixelOf({0.5f, 0.5f, 5});
    EXPECT_TRUE(Near(ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(x, y), CLEAR, 2));
}

// A mesh that is only drawn gives up its arrays once uploaded and is still drawn from the GPU's
// copy, with its bounds (culling) and counts as they were; one never drawn keeps them.
TEST_F(GlPictureTest, AnUploadOnlyMeshIsDrawnAfterItsArraysGo) {
    // These are copies, so the flag and the emptied arrays belong to these two meshes and not to
    // the one Mesh::Quad() returned.
    auto drawn = std::make_shared<Mesh>(*Mesh::Quad());
    drawn->releaseAfterUpload = true;
    auto unseen = std::make_shared<Mesh>(*Mesh::Quad());
    unseen->releaseAfterUpload = true;
    // Taken while the vertices still exist, to compare with the bounds reported after they are
    // gone.
    const Bounds before = drawn->bounds();
    Quad({0, 0, 5}, Unlit(Color::red()))->mesh(drawn);
    Quad({0, 0, -5}, Unlit(Color::green()))->mesh(unseen);  // behind the camera
    auto centre = [] {
        auto [x, y] = PixelOf({0, 0, 5});
        return ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(x, y);
    };
    Frames(1);
    EXPECT_TRUE(Near(centre(), Color::red(), 2));
    EXPECT_TRUE(drawn->released());
    EXPECT_TRUE(drawn->vertices.empty() && drawn->triangles.empty() && drawn->uv.empty());
    // The arrays are empty by now, so the counts must have been kept apart from them.
    EXPECT_EQ(drawn->triangleCount(), 2u);
    EXPECT_EQ(drawn->vertexCount(), 4u);
    EXPECT_EQ(drawn->bounds().center, before.center);
    EXPECT_EQ(drawn->bounds().extents, before.extents);
    EXPECT_FALSE(unseen->released());
    EXPECT_EQ(unseen->vertices.size(), 4u);

    Frames(2);
    EXPECT_TRUE(Near(centre(), Color::red(), 2)) << "drawn again from what the GPU holds";
}

// Each mesh keeps its instances in a buffer of its own and sends them when they change: fewer
// of them, others in their place, or new colours all show in the next frame.
TEST_F(GlPictureTest, InstancesThatChangeShowInTheNextFrame) {
    // Both quads start with this one material, yet below the left must turn red and the right
    // green, so a colour set through one renderer's material() must not reach the other.
    auto material = std::make_shared<Material>(Color::white());
    material->lit(false);
    MeshRenderer* left = Quad({-0.8f, 0, 5}, material);
    MeshRenderer* right = Quad({0.8f, 0, 5}, material);
    right->mesh(left->mesh());  // two instances of one mesh
    left->material()->color(Color::red());
    right->material()->color(Color::green());
    Quad({0, 1.2f, 5}, Unlit(Color::blue()));  // a batch of its own before or after them
    auto at = [](Vector3 p) {
        auto [x, y] = PixelOf(p);
        return ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(x, y);
    };
    Frames(1);
    EXPECT_TRUE(Near(at({-0.8f, 0, 5}), Color::red(), 2));
    EXPECT_TRUE(Near(at({0.8f, 0, 5}), Color::green(), 2));
    EXPECT_TRUE(Near(at({0, 1.2f, 5}), Color::blue(), 2));

    // If the old instance data were drawn again, the left quad would still show red.
    left->enabled(false);
    Frames(1);
    EXPECT_TRUE(Near(at({-0.8f, 0, 5}), CLEAR, 2)) << "one instance fewer";
    EXPECT_TRUE(Near(at({0.8f, 0, 5}), Color::green(), 2));

    right->material()->color(Color::yellow());
    // One instance was drawn last frame and one is drawn now, so a check of the count alone would
    // miss this change of place and colour.
    right->transform()->position({-0.8f, 0, 5});
    Frames(1);
    EXPECT_TRUE(Near(at({-0.8f, 0, 5}), Color::yellow(), 2)) << "moved and recoloured";
    EXPECT_TRUE(Near(at({0.8f, 0, 5}), CLEAR, 2));
    EXPECT_TRUE(Near(at({0, 1.2f, 5}), Color::blue(), 2));
}

TEST_F(GlPictureTest, CameraViewportAndClearFlagsShapeThePicture) {
    Camera* camera = Camera::main();
    // The values are x, y, width and height as fractions of the picture: the viewport covers
    // columns 60 to 119, so the probe at 30 is outside and 90 is its centre.
    camera->rect({0.5f, 0, 0.5f, 1});  // the right half only
    camera->clearFlags(CameraClearFlags::SolidColor);
    Quad({0, 0, 5}, Unlit(Color::red()));
    Frames(1);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    // Tolerance 0: the area no camera draws to must be exactly black, not the camera's clear
    // colour.
    EXPECT_TRUE(Near(shot->GetPixel32(WIDTH / 4, HEIGHT / 2), Color::black(), 0))
        << "outside the viewport";
    EXPECT_TRUE(Near(shot->GetPixel32(WIDTH * 3 / 4, HEIGHT / 2), Color::red(), 2))
        << "centre of the viewport";
    EXPECT_TRUE(Near(shot->GetPixel32(WIDTH - 2, HEIGHT - 2), CLEAR, 2))
        << "corner of the viewport";

    // A camera that clears only depth still starts from a defined (black) picture.
    camera->rect({0, 0, 1, 1});
    camera->clearFlags(CameraClearFlags::Depth);
    // With the full viewport back, the corner must be exactly black, neither the background colour
    // nor a remnant of the last frame, while the quad is still drawn in the middle.
    Frames(1);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_TRUE(Near(shot->GetPixel32(2, 2), Color::black(), 0));
    EXPECT_TRUE(Near(shot->GetPixel32(WIDTH / 2, HEIGHT / 2), Color::red(), 2));
}

}  // namespace
