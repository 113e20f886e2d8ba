// Opening the window's headless forms and reading window sizes.
#include <gtest/gtest.h>

#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderPipeline.h"
#include "platform/screen/Screen.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"

namespace {
using namespace platform;

TEST(ParseWindowSize, ReadsWidthByHeight) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> want;
    };
    // A size is two positive whole numbers joined by one x or X. A missing half, zero, a minus
    // sign, a blank, a second x or a number as large as 99999 gives nullopt, not a partly read
    // size.
    const Case cases[] = {
        {"540x960", std::pair{540, 960}}, {"1080X1920", std::pair{1080, 1920}},
        {"1x1", std::pair{1, 1}},         {"540", std::nullopt},
        {"x960", std::nullopt},           {"540x", std::nullopt},
        {"0x960", std::nullopt},          {"-5x960", std::nullopt},
        {"540x960x2", std::nullopt},      {"99999x960", std::nullopt},
        {"54 0x960", std::nullopt},       {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseWindowSize(c.text), c.want) << c.text;
}

class WindowTest : public testsupport::EngineTest {};

TEST_F(WindowTest, WithoutPicturesThereIsNoGlAndTheScreenHasTheWindowSize) {
    std::string error;
    auto window = Window::Open({300, 500, WindowMode::NoPictures}, &error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 500);
    EXPECT_STREQ(RenderPipeline::Current().backend().name(), "null");
    Frames(2);
    // The cast is not checked at run time: it holds only while NoPictures leaves a
    // NullRenderBackend in place, as the name says.
    EXPECT_EQ(static_cast<NullRenderBackend&>(RenderPipeline::Current().backend()).framesDrawn(),
              2);
}

TEST_F(WindowTest, OffscreenHasGlUntilItCloses) {
    std::string error;
    auto window = Window::Open({200, 320, WindowMode::Offscreen}, &error);
    if (!window)
        GTEST_SKIP() << "no offscreen OpenGL (EGL) display could be created: " << error;
    EXPECT_STREQ(RenderPipeline::Current().backend().name(), "OpenGL");
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 320);
    Frames(1);
    // A frame has to run first, so that there is a picture to read back.
    auto picture = RenderPipeline::Current().ReadLastFrame();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 200);
    // Destroying the window takes the OpenGL backend away; the frame run afterwards shows that the
    // engine can outlive its window.
    window.reset();
    // The engine goes on with the null renderer.
    EXPECT_STREQ(RenderPipeline::Current().backend().name(), "null");
    Frames(1);
}

TEST_F(WindowTest, OffscreenHandsEveryFrameToTheDriver) {
    // Without a swap nothing else makes the driver work off its queue, which then grows.
    struct Counting : NullRenderBackend {
        // The pipeline takes over the backend, so the count is kept outside it, where the test can
        // read it.
        int* finishes;
        explicit Counting(int* f) : finishes(f) {}
        void Finish() override { ++*finishes; }
    };
    std::string error;
    auto window = Window::Open({64, 64, WindowMode::Offscreen}, &error);
    if (!window)
        GTEST_SKIP() << "no offscreen OpenGL (EGL) display could be created: " << error;
    int finishes = 0;
    // The backend is replaced only after the window opened offscreen, so the five frames run in
    // that mode and each must call Finish() once.
    RenderPipeline::Current().backend(std::make_unique<Counting>(&finishes));
    Frames(5);
    EXPECT_EQ(finishes, 5);
}

}  // namespace
