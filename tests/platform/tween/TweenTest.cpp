/*
 * Checks how tweens move and turn objects, by running the engine a counted number of frames and
 * then comparing positions, completions and the number of running tweens. A frame is 1/60 s of
 * game time at normal scale, so 90 frames make 1.5 s. Completions arrive as named operations on a
 * component, or as a callback given directly. The last test needs no engine and checks the ease
 * curves by themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Counts the completions it receives under the operation name "Done".
class Receiver : public Component {
  public:
    int completed = 0;
    // Game time of the latest completion; -1 until there is one.
    float completedAt = -1.0f;

  protected:
    void Awake() override {
        Operations::Register(*this, "Done", [this] {
            ++completed;
            completedAt = Time::time();
        });
    }
};

class TweenTest : public testsupport::EngineTest {
  protected:
    // Also points receiver at the new object's component, so a second call in one test loses sight
    // of the first.
    GameObject* MakeMover(Vector3 at = {}) {
        GameObject* go = GameObject::Create("Mover");
        go->transform()->position(at);
        receiver = go->AddComponent<Receiver>();
        return go;
    }
    // Null until MakeMover runs, and stale once the engine is replaced, until MakeMover runs
    // again.
    Receiver* receiver = nullptr;
};

TEST_F(TweenTest, ThirtyUnitsAtTwentyPerSecondArriveAfterOneAndAHalfSecondsAndCompleteOnce) {
    struct Row {
        const char* name;
        TweenArgs args;
    };
    const Vector3 dest{30, 0, 0};
    // Three ways to ask for the same move: 30 units at speed 20 take 30 / 20 = 1.5 s, the second
    // row gives that time outright, and the third gives it as a double with other capitals in the
    // keys and the ease name.
    std::vector<Row> rows = {
        {"speed",
         Tween::Hash("position", dest, "speed", 20.0f, "easetype", "linear", "oncomplete", "Done")},
        {"time",
         Tween::Hash("position", dest, "time", 1.5f, "easetype", "linear", "oncomplete", "Done")},
        {"names in any case",
         Tween::Hash("Position", dest, "TIME", 1.5, "EaseType", "LINEAR", "onComplete", "Done")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The old engine goes first: make_unique builds the new one before the assignment frees
        // the old, so without this line two would exist at once.
        engine.reset();
        engine = std::make_unique<Engine>();
        GameObject* go = MakeMover();
        ASSERT_TRUE(Tween::MoveTo(go, row.args));
        Frames(45);  // 0.75 s: halfway on a linear ease
        EXPECT_NEAR(go->transform()->position().x, 15.0f, 1e-3f);
        // 89 frames in all, one short of 1.5 s: x is about 29.67 and nothing has completed.
        Frames(44);
        EXPECT_LT(go->transform()->position().x, 30.0f);
        EXPECT_EQ(receiver->completed, 0);
        Frames(1);
        EXPECT_EQ(go->transform()->position(), dest);
        EXPECT_EQ(receiver->completed, 1);
        EXPECT_NEAR(receiver->completedAt, 1.5f, 1e-4f);
        // More frames after the arrival would reveal a completion sent twice or a tween left
        // running.
        Frames(30);
        EXPECT_EQ(receiver->completed, 1);
        EXPECT_EQ(Tween::Count(), 0);
    }
}

TEST_F(TweenTest, TimeZeroArrivesInTheNextFrame) {
    GameObject* go = MakeMover({1, 2, 3});
    ASSERT_TRUE(Tween::MoveTo(
        go, Tween::Hash("position", Vector3{5, 5, 5}, "time", 0, "oncomplete", "Done")));
    // MoveTo itself leaves the object where it is, even with a time of 0; the next frame moves it.
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    Frames(1);
    EXPECT_EQ(go->transform()->position(), Vector3(5, 5, 5));
    EXPECT_EQ(receiver->completed, 1);
}

// The walk of the map: each leg's completion starts the next leg, one tween at a time.
class LegWalker : public Component {
  public:
    // Legs still to walk, taken from the front. They must be filled before the first frame,
    // because Start begins the walk.
    std::vector<Vector3> legs;
    std::vector<float> arrivals;

  protected:
    void Awake() override {
        // Registered in Awake, before Start begins the first leg, whose completion calls this
        // operation.
        Operations::Register(*this, "MoveToNextNode", [this] { Next(); });
    }
    void Start() override { Next(); }

  private:
    // Runs once from Start and then once per completed leg. The first call ends no leg, so
    // started_ keeps it out of arrivals. With no legs left it starts no tween, and the walk ends.
    void Next() {
        if (started_)
            arrivals.push_back(Time::time());
        started_ = true;
        if (legs.empty())
            return;
        // Copied before the erase, which would leave a reference to the front pointing at another
        // leg or at none.
        Vector3 dest = legs.front();
        legs.erase(legs.begin());
        float distance = Vector3::Distance(transform()->position(), dest);
        Tween::MoveTo(
            gameObject(),
            Tween::Hash("position", dest, "time", distance / 20.0f, "easetype", "linear",
                        "oncomplete", "MoveToNextNode", "looktarget", dest, "looktime", 1.0f));
    }
    bool started_ = false;
};

TEST_F(TweenTest, CompletionStartsTheNextLegOfAWalk) {
    GameObject* go = GameObject::Create("Player");
    auto* walker = go->AddComponent<LegWalker>();
    walker->legs = {{0, 0, 0}, {30, 0, 0}, {30, 0, 31}};
    // One frame for Start, one for the leg of length 0, 30 / 20 s = 90 frames, 31 / 20 s = 93
    // frames, and 5 to spare.
    Frames(1 + 1 + 90 + 93 + 5);
    ASSERT_EQ(walker->arrivals.size(), 3u);
    // A leg of length 0 takes one frame; the others take distance / speed.
    float leg0 = walker->arrivals[0];
    EXPECT_NEAR(walker->arrivals[1] - leg0, 1.5f, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(walker->arrivals[2] - walker->arrivals[1], 1.55f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(go->transform()->position(), Vector3(30, 0, 31));
    // The figure faces the last leg's direction on arrival.
    EXPECT_NEAR(Vector3::Angle(go->transform()->forward(), Vector3::forward()), 0.0f, 0.5f);
}

TEST_F(TweenTest, LookTargetTurnsTheObjectWithinTheLookTime) {
    GameObject* go = MakeMover();
    ASSERT_TRUE(Tween::MoveTo(go, Tween::Hash("position", Vector3{10, 0, 0}, "time", 2.0f,
                                              "looktarget", Vector3{10, 0, 0}, "looktime", 1.0f)));
    Frames(30);
    // The object starts out facing forward, 90 degrees from the target. Halfway through the look
    // time, 45 are left.
    EXPECT_NEAR(Vector3::Angle(go->transform()->forward(), Vector3::right()), 45.0f, 1.0f);
    // The turn ends after 1 s while the move has another second to run: looktime and time are
    // independent.
    Frames(30);
    EXPECT_NEAR(Vector3::Angle(go->transform()->forward(), Vector3::right()), 0.0f, 0.5f);
    // Facing a target behind: a half turn within the look time, about the vertical axis.
    ASSERT_TRUE(Tween::MoveTo(go, Tween::Hash("position", Vector3{-10, 0, 0}, "time", 1.0f,
                                              "looktarget", Vector3{-20, 0, 0}, "looktime", 0.5f)));
    Frames(30);
    EXPECT_NEAR(Vector3::Angle(go->transform()->forward(), Vector3::left()), 0.0f, 0.5f);
    // An up vector still upright shows that the half turn did not tip the object over.
    EXPECT_NEAR(go->transform()->up().y, 1.0f, 1e-3f);
}

TEST_F(TweenTest, PausedTweensHoldAndResumeWhereTheyStopped) {
    GameObject* go = MakeMover();
    GameObject* other = GameObject::Create("Other");
    ASSERT_TRUE(Tween::MoveTo(
        go, Tween::Hash("position", Vector3{10, 0, 0}, "time", 1.0f, "oncomplete", "Done")));
    ASSERT_TRUE(Tween::MoveTo(other, Vector3{0, 10, 0}, 1.0f));
    Frames(30);
    Tween::Pause();
    // Two seconds of pause, longer than either tween lasts, so a clock still running would have
    // finished both.
    Frames(120);
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(other->transform()->position().y, 5.0f, 1e-3f);
    EXPECT_EQ(receiver->completed, 0);
    Tween::Resume();
    // 30 frames before the pause and 29 after it leave one to go; the paused time does not count.
    Frames(29);
    EXPECT_LT(go->transform()->position().x, 10.0f);
    Frames(1);
    EXPECT_EQ(go->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(other->transform()->position(), Vector3(0, 10, 0));
    EXPECT_EQ(receiver->completed, 1);
}

TEST_F(TweenTest, GameTimeDrivesTweens) {
    GameObject* go = MakeMover();
    ASSERT_TRUE(Tween::MoveTo(go, Vector3{10, 0, 0}, 1.0f));
    // Frames still run at scale 0, but no game time passes.
    Time::timeScale(0.0f);
    Frames(60);
    EXPECT_EQ(go->transform()->position(), Vector3::zero());
    Time::timeScale(2.0f);
    // 15 frames at double speed are 0.5 s of game time, half of the move.
    Frames(15);
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 1e-3f);
}

TEST_F(TweenTest, StopAllAndStopOneEndTweensWithoutCompletion) {
    GameObject* go = MakeMover();
    GameObject* other = GameObject::Create("Other");
    auto* otherReceiver = other->AddComponent<Receiver>();
    auto args = Tween::Hash("position", Vector3{10, 0, 0}, "time", 1.0f, "oncomplete", "Done");
    ASSERT_TRUE(Tween::MoveTo(go, args));
    ASSERT_TRUE(Tween::MoveTo(other, args));
    Frames(30);
    // Stopped halfway, other stays at x = 5 and its Done is not called, while the tween on go runs
    // on to its end.
    Tween::Stop(other);
    EXPECT_EQ(Tween::Count(), 1);
    EXPECT_EQ(Tween::Count(go), 1);
    Frames(60);
    EXPECT_EQ(receiver->completed, 1);
    EXPECT_EQ(otherReceiver->completed, 0);
    EXPECT_NEAR(other->transform()->position().x, 5.0f, 1e-3f);

    ASSERT_TRUE(Tween::MoveTo(
        go, Tween::Hash("position", Vector3{0, 0, 0}, "time", 1.0f, "oncomplete", "Done")));
    // Starts from x = 5, where the stopped tween left it. The same args serve for the third time.
    ASSERT_TRUE(Tween::MoveTo(other, args));
    Frames(10);
    Tween::Stop();
    EXPECT_EQ(Tween::Count(), 0);
    Vector3 held = go->transform()->position();
    Frames(90);
    EXPECT_EQ(go->transform()->position(), held);
    // Still the one completion from the first half of the test.
    EXPECT_EQ(receiver->completed, 1);
    EXPECT_EQ(otherReceiver->completed, 0);
}

TEST_F(TweenTest, ANewMoveReplacesTheRunningOneOnTheSameObject) {
    GameObject* go = MakeMover();
    ASSERT_TRUE(Tween::MoveTo(
        go, Tween::Hash("position", Vector3{10, 0, 0}, "time", 1.0f, "oncomplete", "Done")));
    Frames(30);
    ASSERT_TRUE(Tween::MoveTo(go, Tween::Hash("position", Vector3{5, 10, 0}, "time", 1.0f)));
    EXPECT_EQ(Tween::Count(go), 1);
    // The first move would have ended 30 frames into these 60. Its Done is not called, because the
    // replacement dropped it, and the new move names no completion.
    Frames(60);
    EXPECT_EQ(go->transform()->position(), Vector3(5, 10, 0));
    EXPECT_EQ(receiver->completed, 0);
}

TEST_F(TweenTest, DelayWaitsAndTheCompletionGoesToItsTarget) {
    GameObject* go = GameObject::Create("Coin");
    // The Receiver sits on ui and not on the coin that moves, so a count of 1 shows that
    // oncompletetarget was followed.
    GameObject* ui = MakeMover();
    ASSERT_TRUE(Tween::MoveTo(go, Tween::Hash("position", Vector3{0, 6, 0}, "time", 0.5f, "delay",
                                              0.5f, "oncomplete", "Done", "oncompletetarget", ui)));
    // These 30 frames are the delay; the move takes the 30 after them, and its midpoint is y = 3.
    Frames(30);
    EXPECT_EQ(go->transform()->position(), Vector3::zero());
    Frames(15);
    EXPECT_NEAR(go->transform()->position().y, 3.0f, 0.11f);
    Frames(15);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 6, 0));
    EXPECT_EQ(receiver->completed, 1);
}

TEST_F(TweenTest, IsLocalMovesInTheParentsSpace) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->position({100, 0, 0});
    GameObject* child = GameObject::Create("Child", parent->transform());
    ASSERT_TRUE(Tween::MoveTo(
        child, Tween::Hash("position", Vector3{0, 0, 5}, "time", 0.5f, "islocal", true)));
    Frames(30);
    // Local (0, 0, 5) under a parent at x = 100. Read as a world position, it would have ended at
    // x = 0.
    EXPECT_EQ(child->transform()->position(), Vector3(100, 0, 5));
}

TEST_F(TweenTest, UnusableArgumentsStartNothing) {
    // Placed away from the origin, because most rows ask for a move to the origin, and one wrongly
    // started would show.
    GameObject* go = MakeMover({1, 1, 1});
    struct Row {
        const char* name;
        TweenArgs args;
    };
    std::vector<Row> rows = {
        {"no position", Tween::Hash("time", 1.0f)},
        {"position of the wrong type", Tween::Hash("position", "there")},
        {"time as text", Tween::Hash("position", Vector3{}, "time", "soon")},
        {"negative time", Tween::Hash("position", Vector3{}, "time", -1.0f)},
        {"time not a number", Tween::Hash("position", Vector3{}, "time", NAN)},
        {"speed of zero", Tween::Hash("position", Vector3{}, "speed", 0)},
        {"unknown ease", Tween::Hash("position", Vector3{}, "easetype", "wobbly")},
        {"oncomplete as a number", Tween::Hash("position", Vector3{}, "oncomplete", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A bad argument makes MoveTo answer false at once instead of failing in a later frame.
        EXPECT_FALSE(Tween::MoveTo(go, row.args));
    }
    EXPECT_FALSE(Tween::MoveTo(nullptr, Tween::Hash("position", Vector3{})));
    Frames(10);
    EXPECT_EQ(Tween::Count(), 0);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, ADestroyedObjectDropsItsTweenWithoutCompletion) {
    GameObject* go = MakeMover();
    int calls = 0;
    // The completion can be a callback as well as an operation's name. The object is destroyed 5
    // frames into a tween of 30.
    ASSERT_TRUE(Tween::MoveTo(go, Tween::Hash("position", Vector3{1, 0, 0}, "time", 0.5f,
                                              "oncomplete", [&calls] { ++calls; })));
    Frames(5);
    Destroy(go);
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST(EaseTest, CurvesAtStartMiddleAndEnd) {
    struct Row {
        const char* name;
        float half;
    };
    // Expected values at t = 0.5, worked out from each curve: easeInQuad is 0.5 * 0.5 = 0.25,
    // easeOutQuad its mirror 1 - 0.25 = 0.75, and easeInExpo 2^(10 * (0.5 - 1)) = 1/32.
    const Row rows[] = {
        {"linear", 0.5f},
        {"easeInQuad", 0.25f},
        {"easeOutQuad", 0.75f},
        {"easeInOutQuad", 0.5f},
        {"easeInCubic", 0.125f},
        {"easeOutCubic", 0.875f},
        {"easeInOutCubic", 0.5f},
        {"easeInSine", 1.0f - std::cos(Mathf::PI / 4.0f)},
        {"easeOutSine", std::sin(Mathf::PI / 4.0f)},
        {"easeInOutSine", 0.5f},
        {"easeInExpo", 1.0f / 32.0f},
        {"easeOutBounce", 0.765625f},
        {"easeInOutBack", 0.5f},
        {"easeInOutElastic", 0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto ease = Ease::Parse(row.name);
        ASSERT_TRUE(ease.has_value());
        // Curves must start at 0 almost exactly. The bare formula of easeInExpo gives 2^-10, about
        // 0.001, at t = 0, which is outside this tolerance.
        EXPECT_NEAR(Ease::Evaluate(*ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Ease::Evaluate(*ease, 0.5f), row.half, 1e-4f);
        EXPECT_NEAR(Ease::Evaluate(*ease, 1.0f), 1.0f, 1e-5f);
        // Name gives back the spelling used in the table, so Parse and Name undo each other.
        EXPECT_STREQ(Ease::Name(*ease), row.name);
    }
    EXPECT_EQ(Ease::Parse("EASEINOUTQUAD"), EaseType::EaseInOutQuad);
    // Parsing ignores case but needs the whole name: a known name with more letters after it is
    // refused, and so is empty text.
    EXPECT_FALSE(Ease::Parse("easeInOutQuadratic").has_value());
    EXPECT_FALSE(Ease::Parse("").has_value());
}

}  // namespace
