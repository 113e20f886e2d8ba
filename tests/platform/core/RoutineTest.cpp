/*
 * Runs coroutines and timers on components and counts the frames until they act, which turns
 * waiting times into whole numbers. The small routines ahead of the tests report by setting a bool
 * that belongs to the test, and the engine resumes them as it is stepped, 1/60 s at a time. Waits
 * in game seconds follow Time::timeScale, while real-time and frame waits do not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class Routines : public testsupport::EngineTest {
  protected:
    Component* Owner(const std::string& name = "owner") {
        return GameObject::Create(name)->AddComponent<Component>();
    }
    // Frames until `done` is true; -1 if it stays false for `limit` frames.
    int FramesUntil(const bool& done, int limit = 2000) {
        // The flag is a reference because the routine changes it during Step. It is read after the
        // step, so 1 means the first frame.
        for (int i = 1; i <= limit; ++i) {
            engine->Step();
            if (done)
                return i;
        }
        return -1;
    }
};

// The reference is held across the wait, so the bool must live until the routine has finished or
// been stopped.
Routine SetAfterSeconds(float s, bool& done) {
    co_await WaitForSeconds(s);
    done = true;
}
Routine SetAfterRealSeconds(float s, bool& done) {
    co_await WaitForSecondsRealtime(s);
    done = true;
}
Routine SetAfterFrames(int n, bool& done) {
    for (int i = 0; i < n; ++i)
        co_await NextFrame();
    done = true;
}
Routine SetWhen(const bool& condition, bool& done) {
    // The condition is read through a reference so that the test can change it during the wait; a
    // copy would stay false.
    co_await WaitUntil([&] { return condition; });
    done = true;
}
}  // namespace

TEST_F(Routines, WaitsUnderEveryTimeScale) {
    struct Row {
        float scale;
        int gameSecondsFrames;  // frames for WaitForSeconds(1)
    };
    // At 1/60 s a frame: 60 frames at scale 1, 6 at scale 10, never at scale 0.
    for (Row row : {Row{1.0f, 60}, Row{10.0f, 6}, Row{0.0f, -1}}) {
        SCOPED_TRACE(row.scale);
        Time::timeScale(row.scale);
        bool game = false, real = false, frames = false;
        Component* c = Owner();
        c->StartRoutine(SetAfterSeconds(1.0f, game));
        // The limit of 200 is well past the 60 frames needed at scale 1 and ends the wait at scale
        // 0, where the result is -1.
        EXPECT_EQ(FramesUntil(game, 200), row.gameSecondsFrames);
        c->StartRoutine(SetAfterRealSeconds(0.5f, real));
        EXPECT_EQ(FramesUntil(real), 30);  // real time ignores the scale
        c->StartRoutine(SetAfterFrames(3, frames));
        EXPECT_EQ(FramesUntil(frames), 3);
    }
}

TEST_F(Routines, StartsAtOnceAndWaitsForConditionsAndChildren) {
    bool condition = false, done = false;
    std::vector<std::string> order;
    Component* c = Owner();
    // Both lambdas are kept in named variables because a coroutine made from a capturing lambda
    // reaches its captures through the lambda object, which must outlive the waits.
    auto child = [&]() -> Routine {
        order.push_back("child begins");
        co_await WaitForSeconds(0.1f);
        order.push_back("child ends");
    };
    auto parent = [&]() -> Routine {
        order.push_back("parent begins");
        co_await child();
        order.push_back("parent goes on");
        co_await EndOfFrame();
        order.push_back("end of frame");
    };
    c->StartRoutine(parent());
    EXPECT_EQ(order, (std::vector<std::string>{"parent begins",
                                               "child begins"}));  // ran to the first wait
    // The child's 0.1 s takes about 6 frames, so 10 are enough for it and the end-of-frame wait
    // after it.
    Frames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                               "parent goes on", "end of frame"}));

    RoutineHandle waiting = c->StartRoutine(SetWhen(condition, done));
    Frames(5);
    EXPECT_TRUE(waiting.IsRunning());
    condition = true;
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(Routines, StopWithTheirObject) {
    bool destroyedDone = false, inactiveDone = false, stoppedDone = false;
    Component* a = Owner("a");
    Component* b = Owner("b");
    Component* c = Owner("c");
    RoutineHandle ha = a->StartRoutine(SetAfterSeconds(0.5f, destroyedDone));
    RoutineHandle hb = b->StartRoutine(SetAfterSeconds(0.5f, inactiveDone));
    RoutineHandle hc = c->StartRoutine(SetAfterSeconds(0.5f, stoppedDone));
    Destroy(a->gameObject());
    b->gameObject()->SetActive(false);
    c->StopAllRoutines();
    // 60 frames are 1 s, twice the wait, so a routine still running would have set its flag by
    // then.
    Frames(60);
    EXPECT_FALSE(destroyedDone);
    EXPECT_FALSE(inactiveDone);
    EXPECT_FALSE(stoppedDone);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_FALSE(hb.IsRunning());
    // An inactive object cannot start routines.
    EXPECT_FALSE(b->StartRoutine(SetAfterSeconds(0.1f, inactiveDone)));
}

TEST_F(Routines, RepeatingTimersRunOnGameTime) {
    Component* c = Owner();
    int ticks = 0, once = 0;
    c->InvokeRepeating([&] { ++ticks; }, 1.0f, 0.5f);
    c->Invoke([&] { ++once; }, 0.25f);
    Frames(60 * 3);  // 3 s: ticks at 1.0, 1.5, 2.0, 2.5, 3.0
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(once, 1);
    Time::timeScale(0.0f);
    Frames(120);
    EXPECT_EQ(ticks, 5);
    // Time runs again before the cancel is checked; at scale 0 the count would stay at 5 whether
    // or not the timer was cancelled.
    Time::timeScale(1.0f);
    c->CancelInvoke();
    Frames(120);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(Routines, TimeAdvancesWithTheFrameLoop) {
    Frames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);
    // Six frames at scale 10 add 6 * 10/60 = 1 s of game time but only 0.1 s unscaled, hence 2.0
    // and 1.1.
    Time::timeScale(10.0f);
    Frames(6);
    EXPECT_NEAR(Time::time(), 2.0, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.1, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 10.0 / 60.0, 1e-6);
}
