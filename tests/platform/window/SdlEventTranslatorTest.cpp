// SDL events, pushed through SDL's own queue, as the game's input sees them frame by frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/window/backends/SdlEventTranslator.h"
#include "support/EngineFixture.h"

namespace {
using namespace platform;

// SDL counts y from the top and Input from the bottom, so expected positions are H minus the SDL
// y.
constexpr int W = 540, H = 960;

// Drives the translator through SDL's real queue and reads the result from Input. Engine, events
// subsystem and translator are new for each test, so no touch or held key carries over.
class SdlEventTranslatorTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue belongs to the process, not to this fixture. An event still waiting in it
        // would be translated in the first Frame() of the test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        translator.SetSurface(W, H, W, H);
    }
    void TearDown() override {
        // SDL counts how often a subsystem was started, so this pairs with the one
        // SDL_InitSubSystem in SetUp.
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        EngineTest::TearDown();
    }

    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on an error. SDL copies the event, so the address of the parameter is enough.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The left button mask is set even where no button went down before. The hovering step
            // therefore yields no touch only if the press event, not this mask, starts one.
            e.motion = {type, 0, 0, which, SDL_BUTTON_LMASK, x, y, 0, 0};
        } else {
            e.button.type = type;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The id is
    // SDL's own number, unrelated to the small fingerId that Input reports.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        return e;
    }
    // Drains SDL's queue through the translator, then runs one frame.
    std::vector<SdlEventTranslator::Action> Frame() {
        std::vector<SdlEventTranslator::Action> actions;
        SDL_Event e;
        // Everything pushed since the last call falls into the same engine frame, which is how a
        // test puts several events into one. Actions come back in queue order.
        while (SDL_PollEvent(&e)) {
            auto a = translator.Translate(e);
            if (a != SdlEventTranslator::Action::None)
                actions.push_back(a);
        }
        Frames(1);
        return actions;
    }

    SdlEventTranslator translator;
};

TEST_F(SdlEventTranslatorTest, MouseIsTouchZeroThroughItsPhases) {
    struct Step {
        std::vector<SDL_Event> events;
        int touches;
        TouchPhase phase;
        Vector2 position;
    };
    // Each step is one frame and builds on the one before, so their order matters. Of two motions
    // in one frame only the last position shows: SDL's (120, 180) becomes (120, 780). The release
    // has its own position, and the touch is gone one frame later.
    const Step steps[] = {
        {{Mouse(SDL_MOUSEMOTION, 5, 5)}, 0, {}, {}},  // hovering is no touch
        {{Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)}, 1, TouchPhase::Began, {100, H - 200}},
        {{}, 1, TouchPhase::Stationary, {100, H - 200}},
        {{Mouse(SDL_MOUSEMOTION, 110, 190), Mouse(SDL_MOUSEMOTION, 120, 180)},
         1,
         TouchPhase::Moved,
         {120, H - 180}},
        {{Mouse(SDL_MOUSEBUTTONUP, 125, 175)}, 1, TouchPhase::Ended, {125, H - 175}},
        {{}, 0, {}, {}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        for (const SDL_Event& e : steps[i].events)
            Push(e);
        Frame();
        ASSERT_EQ(Input::touchCount(), steps[i].touches) << "step " << i;
        if (steps[i].touches == 0)
            continue;
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0) << "step " << i;
        EXPECT_EQ(t.phase, steps[i].phase) << "step " << i;
        EXPECT_EQ(t.position, steps[i].position) << "step " << i;
    }
}

// Input shows one phase per frame, so a release that arrives together with its press is held over:
// the second frame reports Ended although nothing was pushed for it.
TEST_F(SdlEventTranslatorTest, QuickClickInOneFrameStillBeginsAndEnds) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Push(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlEventTranslatorTest, HighDensityDrawablesScaleMousePositions) {
    // The drawable is twice the window each way, so mouse (100, 200) becomes x 200 and y 1920 -
    // 400 = 1520, in drawable pixels.
    translator.SetSurface(W, H, 2 * W, 2 * H);
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 2 * H - 400));
}

TEST_F(SdlEventTranslatorTest, FingersAreTouchesOfTheirOwnAndMouseCopiesAreIgnored) {
    // The finger is at x 0.25 * 540 = 135 and y 0.25 * 960 = 240 from the top, exactly where the
    // mouse copy is pressed. Only the copy's SDL_TOUCH_MOUSEID tells it from a real click.
    Push(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 135, 240, SDL_TOUCH_MOUSEID));  // SDL's copy of the finger
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0.25f * W, 0.75f * H));

    Push(Finger(SDL_FINGERDOWN, 88, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERMOTION, 77, 0.3f, 0.25f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    // The first finger lifts: its index is free again for the next finger.
    Push(Finger(SDL_FINGERUP, 77, 0.3f, 0.25f));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Finger 88 has moved up to place 0 of the touch list, so the new finger is at place 1 but
    // takes the freed fingerId 0. The place in the list and the fingerId are different things.
    Push(Finger(SDL_FINGERDOWN, 99, 0.9f, 0.9f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlEventTranslatorTest, KeysWheelAndWindowActions) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool back;
        float wheel;
        std::vector<SdlEventTranslator::Action> actions;
    };
    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    // Both the whole and the precise amount are set to the same value, so the expected -2 holds
    // whichever of them is read.
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event resized{};
    resized.window.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    using A = SdlEventTranslator::Action;
    const Case cases[] = {
        {"Escape is the back key", Key(SDL_KEYDOWN, SDLK_ESCAPE), true, 0, {}},
        {"Backspace is the back key", Key(SDL_KEYDOWN, SDLK_BACKSPACE), true, 0, {}},
        {"a letter is nothing", Key(SDL_KEYDOWN, SDLK_a), false, 0, {}},
        {"the wheel scrolls", wheel, false, -2, {}},
        {"F11 asks for full screen", Key(SDL_KEYDOWN, SDLK_F11), false, 0, {A::ToggleFullScreen}},
        {"closing the window quits", quit, false, 0, {A::Quit}},
        {"a new size is passed on", resized, false, 0, {A::Resized}},
    };
    for (const Case& c : cases) {
        Push(c.event);
        EXPECT_EQ(Frame(), c.actions) << c.what;
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), c.back) << c.what;
        EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, c.wheel) << c.what;
        // The cases share one translator and one Input. A key left down would still be held in the
        // next case, so it is released before the next press.
        if (c.event.type == SDL_KEYDOWN)
            Push(Key(SDL_KEYUP, c.event.key.keysym.sym));
        Frame();
        Frame();  // the back key is let go a frame after it was pressed
    }
}

}  // namespace
