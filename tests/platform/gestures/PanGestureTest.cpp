/*
 * Drives pan recognisers with injected touches and checks the states and movements they report.
 * Each recogniser is added to the scene's gesture host and reports through a callback that appends
 * to a list. Touches are injected first and take effect when a frame runs, so the tests alternate
 * injection and frames, then compare the list with the expected steps from Began to Ended or
 * Cancelled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/gestures/Gestures.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// A copy of what the recogniser held at the moment of the callback; its own state and delta move
// on with later frames.
struct Update {
    GestureState state;
    Vector2 delta;
};

class PanGestureTest : public testsupport::EngineTest {
  protected:
    // The callback captures the fixture, so the recogniser must not report after the test object
    // is gone. The host and the returned pointer share ownership, which the last test relies on.
    std::shared_ptr<PanGestureRecognizer> MakePan(float threshold, int minTouches = 1,
                                                  int maxTouches = 1) {
        auto pan = std::make_shared<PanGestureRecognizer>();
        pan->threshold(threshold);
        pan->minimumNumberOfTouches(minTouches);
        pan->maximumNumberOfTouches(maxTouches);
        pan->stateUpdated = [this](PanGestureRecognizer& g) {
            updates.push_back({g.state(), g.deltaPosition()});
        };
        GestureHost::Main().AddGesture(pan);
        return pan;
    }
    // Runs one frame per move, so that each position is seen as a separate step instead of being
    // merged with the next.
    void Move(int touch, Vector2 to) {
        InputInjector::TouchMove(touch, to);
        Frames(1);
    }
    std::vector<Update> updates;
};

TEST_F(PanGestureTest, DragAboveTheThresholdBeginsExecutesAndEnds) {
    auto pan = MakePan(10.0f);
    InputInjector::TouchDown(0, {100, 100});
    Frames(1);
    Move(0, {105, 100});  // 5 px: still below the threshold
    EXPECT_EQ(pan->state(), GestureState::Possible);
    EXPECT_TRUE(updates.empty());

    Move(0, {115, 100});
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].state, GestureState::Began);
    EXPECT_EQ(updates[0].delta, Vector2(15, 0));  // all of the movement since the touch-down

    Move(0, {125, 103});
    Frames(3);  // a finger held still reports nothing
    Move(0, {120, 103});
    // The finger lifts 2 px left and 1 px up from its last position, and that last movement
    // arrives with Ended rather than as another Executing.
    InputInjector::TouchUp(0, {118, 104});
    Frames(1);
    ASSERT_EQ(updates.size(), 4u);
    EXPECT_EQ(updates[1].state, GestureState::Executing);
    EXPECT_EQ(updates[1].delta, Vector2(10, 3));
    EXPECT_EQ(updates[2].state, GestureState::Executing);
    EXPECT_EQ(updates[2].delta, Vector2(-5, 0));
    EXPECT_EQ(updates[3].state, GestureState::Ended);
    EXPECT_EQ(updates[3].delta, Vector2(-2, 1));
    EXPECT_EQ(pan->state(), GestureState::Ended);
    EXPECT_EQ(pan->focusPosition(), Vector2(118, 104));

    Vector2 sum;
    for (const Update& u : updates)
        sum += u.delta;
    // The deltas add up to the whole path, (118, 104) - (100, 100) = (18, 4), so the distance
    // spent reaching the threshold is not lost.
    EXPECT_EQ(sum, Vector2(18, 4));

    // The next touch starts over.
    Frames(1);
    // Ended is visible for one frame only; the recogniser is ready again on the following one.
    EXPECT_EQ(pan->state(), GestureState::Possible);
    InputInjector::TouchDown(0, {0, 0});
    Frames(1);
    Move(0, {0, 30});
    EXPECT_EQ(updates.back().state, GestureState::Began);
    EXPECT_EQ(updates.back().delta, Vector2(0, 30));
}

TEST_F(PanGestureTest, MovementWithinTheThresholdIsATapNotAPan) {
    auto pan = MakePan(10.0f);
    InputInjector::TouchDown(0, {50, 50});
    Frames(1);
    // The offset is (6, 8), and the square root of 36 + 64 is 10, so this catches a comparison
    // that includes the threshold itself.
    Move(0, {56, 58});  // exactly 10 px away: not further than the threshold
    InputInjector::TouchUp(0, {56, 58});
    Frames(2);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(pan->state(), GestureState::Possible);
}

TEST_F(PanGestureTest, ATinyThresholdBeginsOnTheFirstPixel) {
    auto pan = MakePan(0.1f);
    InputInjector::TouchDown(0, {50, 50});
    Frames(1);
    Move(0, {51, 50});
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].state, GestureState::Began);
}

TEST_F(PanGestureTest, TouchCountsOutsideTheRangeDoNotPanAndEndAPan) {
    auto twoFinger = MakePan(5.0f, 2, 2);
    std::vector<Update> oneFinger;
    auto single = std::make_shared<PanGestureRecognizer>();
    single->threshold(5.0f);
    single->stateUpdated = [&](PanGestureRecognizer& g) {
        oneFinger.push_back({g.state(), g.deltaPosition()});
    };
    GestureHost::Main().AddGesture(single);

    InputInjector::TouchDown(0, {100, 100});
    Frames(1);
    Move(0, {120, 100});
    EXPECT_TRUE(updates.empty());  // one finger is not enough for the two-finger pan
    ASSERT_EQ(oneFinger.size(), 1u);

    // A second finger: too many for the single pan, which ends; the two-finger pan tracks from
    // the new centre without a jump.
    InputInjector::TouchDown(1, {140, 100});
    Frames(1);
    EXPECT_EQ(oneFinger.back().state, GestureState::Ended);
    EXPECT_TRUE(updates.empty());
    // Both fingers move before the frame runs, so the centre goes from (130, 100) to (130, 110) in
    // one step. Measuring from the first finger's old position (120, 100) would wrongly add 10 px
    // in x.
    InputInjector::TouchMove(0, {120, 110});
    InputInjector::TouchMove(1, {140, 110});
    Frames(1);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].state, GestureState::Began);
    EXPECT_EQ(updates[0].delta, Vector2(0, 10));
    EXPECT_EQ(twoFinger->focusPosition(), Vector2(130, 110));
    EXPECT_EQ(twoFinger->touchCount(), 2);

    // One finger remains down, but that is below the minimum of two, so the pan ends without
    // waiting for the last lift.
    InputInjector::TouchUp(1, {140, 110});
    Frames(1);
    EXPECT_EQ(updates.back().state, GestureState::Ended);
}

TEST_F(PanGestureTest, TheHostGoesWithItsSceneAndADisabledRecogniserCancels) {
    auto pan = MakePan(1.0f);
    InputInjector::TouchDown(0, {0, 0});
    Frames(1);
    Move(0, {10, 0});
    ASSERT_EQ(pan->state(), GestureState::Began);
    // Nothing is reported at the assignment itself; the next frame notices it and sends Cancelled.
    // The later move adds nothing, which leaves Began and Cancelled as the two updates.
    pan->enabled = false;
    Frames(1);
    EXPECT_EQ(updates.back().state, GestureState::Cancelled);
    Move(0, {20, 0});
    EXPECT_EQ(updates.size(), 2u);

    GestureHost* host = &GestureHost::Main();
    EXPECT_EQ(&GestureHost::Main(), host);  // one host a scene
    Destroy(host->gameObject());
    Frames(1);
    // Destroying the host's object must release its share of the recogniser, leaving the local
    // pointer as the only owner.
    EXPECT_EQ(pan.use_count(), 1);
}

}  // namespace
