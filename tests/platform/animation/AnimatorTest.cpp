/*
 * Checks how an Animator moves a game object through an AnimatorController: parameters and exit
 * times pick the state, the state's clip poses the object and its children, and clip events call
 * operations registered on components. The tests build clips and a controller, attach them,
 * advance the engine with Frames(n) and then read the pose, the state or an EventLog. The expected
 * numbers rest on 1/60 s a frame, so 15 frames are 0.25 s. A start state is posed as soon as an
 * active object gets its controller; a state reached by a transition shows its time 0 on the frame
 * that takes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Operations.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Records the operations the clips' events call, with the frame they came in.
class EventLog : public Component {
  public:
    // One entry per call in order of arrival, written as name@frame, for example "OnHalfway@19".
    std::vector<std::string> calls;
    // Must run before the frames whose events are to be recorded; an event nobody listens for
    // leaves no entry here.
    void Listen(const std::string& name) {
        // The lambda holds its own copy of the name, because callers pass string literals and the
        // reference then points to a temporary that is gone once Listen returns.
        Operations::Register(*this, name, [this, name] {
            calls.push_back(name + "@" + std::to_string(Time::frameCount()));
        });
    }
};

class AnimatorTest : public testsupport::EngineTest {
  protected:
    // Builds the usual setup on one object and leaves its EventLog in `log`. Tests that need
    // children in place first, or an object that starts inactive, build theirs by hand.
    Animator* Animated(const std::string& name, std::shared_ptr<AnimatorController> controller) {
        GameObject* go = GameObject::Create(name);
        log = go->AddComponent<EventLog>();
        auto* animator = go->AddComponent<Animator>();
        // Set last, since this already enters the first state and poses the object.
        animator->controller(std::move(controller));
        return animator;
    }
    // Points to a component of the object under test and is null until a test sets it.
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, BoolsSwitchStatesBothWays) {
    auto walk = std::make_shared<AnimationClip>("Walk");
    walk->loop = true;
    // Up and down again within one second; the first and last keys are equal, so the loop has no
    // jump.
    walk->LocalPosition("", {{0.0f, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1.0f, {0, 0, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    // The first state added, "Idle", is the one the animator starts in. Its null clip means that
    // nothing is posed there.
    controller->AddBool("walking")
        .AddState("Idle", nullptr)
        .AddState("Walk", walk)
        .AddTransition("Idle", "Walk", {AnimatorCondition::If("walking")})
        .AddTransition("Walk", "Idle", {AnimatorCondition::IfNot("walking")});
    Animator* animator = Animated("Player", controller);
    Frames(5);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetBool("walking", true);
    EXPECT_TRUE(animator->GetBool("walking"));
    // One frame is enough to take the transition, and the clip stands at time 0 after it.
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Walk"));
    Frames(15);  // 0.25 s into the walk clip
    // 0.25 s is halfway between the keys at 0 s (y = 0) and 0.5 s (y = 1), hence 0.5.
    EXPECT_NEAR(animator->transform()->localPosition().y, 0.5f, 1e-4f);
    // 60 frames are exactly one cycle, so the same pose comes back; the tolerance is wider for the
    // rounding that adds up over the steps.
    Frames(60);  // the clip loops
    EXPECT_NEAR(animator->transform()->localPosition().y, 0.5f, 1e-3f);

    animator->SetBool("walking", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetBool("walking"));
    // Unknown names change nothing.
    animator->SetBool("running", true);
    // "walking" exists but is a bool, so setting it as a trigger must not start the walk.
    animator->SetTrigger("walking");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

// The start panel: the trigger "Hide" plays the hide clip, whose last event reports its end.
std::shared_ptr<AnimatorController> PanelController(std::vector<float>* alphas) {
    // The alpha track gets its own setter, which notes the values instead of applying them. The
    // clip keeps the raw pointer, so the vector must live for as long as the clip is being played.
    auto hide = std::make_shared<AnimationClip>("Hide");
    // The events are added latest first on purpose: they have to come in order of time, not in the
    // order they were added.
    hide->Alpha("", {{0.0f, 1.0f}, {0.5f, 0.0f}},
                [alphas](GameObject&, float a) { alphas->push_back(a); })
        .Event(0.5f, "OnFinishAnimationHide")
        .Event(0.25f, "OnHalfway")
        .Event(0.0f, "OnHideStarted");
    auto controller = std::make_shared<AnimatorController>();
    // "Hide" leads on to "Hidden" without a condition, by exit time alone: 1.0 is the clip's full
    // length, so the state is left once the clip is through.
    controller->AddTrigger("Hide")
        .AddState("Shown", nullptr)
        .AddState("Hide", hide)
        .AddState("Hidden", nullptr)
        .AddTransition("Shown", "Hide", {AnimatorCondition::If("Hide")})
        .AddTransition("Hide", "Hidden", {}, 1.0f);
    return controller;
}

TEST_F(AnimatorTest, TriggerPlaysItsClipOnceAndItsEventsComeInOrder) {
    std::vector<float> alphas;
    Animator* animator = Animated("StartPanel", PanelController(&alphas));
    for (const char* name : {"OnHideStarted", "OnHalfway", "OnFinishAnimationHide"})
        log->Listen(name);
    // Without the trigger the panel rests in "Shown", which has no clip and so no events.
    Frames(3);
    EXPECT_TRUE(log->calls.empty());

    animator->SetTrigger("Hide");  // between frames 3 and 4
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Hide"));
    // The frame that takes the transition samples the clip at time 0, where alpha is 1.
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f);
    Frames(60);
    // "Hide" is entered on frame 4. Its event at time 0 comes with the first step after that, on
    // frame 5; 0.25 s is 15 frames, 4 + 15 = 19; 0.5 s is 30 frames, 4 + 30 = 34.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnHideStarted@5", "OnHalfway@19",
                                                    "OnFinishAnimationHide@34"}));
    EXPECT_TRUE(animator->IsInState("Hidden"));
    EXPECT_FLOAT_EQ(alphas.back(), 0.0f);

    // The trigger was used up: nothing plays again until it is set again.
    Frames(30);
    EXPECT_EQ(log->calls.size(), 3u);
    // Set and reset before a frame can use it. Play then goes back to "Shown", the one state that
    // waits for this trigger, so a trigger still set would show up as a move to "Hide".
    animator->SetTrigger("Hide");
    animator->ResetTrigger("Hide");
    animator->Play("Shown");
    Frames(30);
    EXPECT_TRUE(animator->IsInState("Shown"));
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsAndTransitions) {
    std::vector<float> alphas;
    Animator* animator = Animated("StartPanel", PanelController(&alphas));
    log->Listen("OnFinishAnimationHide");
    animator->SetTrigger("Hide");
    Frames(10);
    // One frame enters "Hide" and nine more bring it to 0.15 s, so this is about 0.7, well clear
    // of both ends of the track.
    float held = alphas.back();
    animator->speed(0.0f);
    animator->speed(NAN);  // ignored: still frozen
    Frames(120);
    EXPECT_FLOAT_EQ(alphas.back(), held);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_TRUE(animator->IsInState("Hide"));
    animator->speed(1.0f);
    // 0.35 s of the clip are left, which is 21 frames; the rest leave room for the transition to
    // "Hidden".
    Frames(30);
    EXPECT_EQ(log->calls.size(), 1u);
    EXPECT_TRUE(animator->IsInState("Hidden"));

    // Frozen right at a state's start: its start event waits, then comes once.
    log->Listen("OnHideStarted");
    log->calls.clear();
    // The speed is set to zero before Play, so the state is entered but its time never gets going.
    animator->speed(0.0f);
    animator->Play("Hide");
    Frames(30);
    EXPECT_TRUE(log->calls.empty());
    animator->speed(1.0f);
    Frames(2);
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(log->calls.size(), 1u);
    // rfind with position 0 tests for a prefix, which leaves the frame number open.
    EXPECT_EQ(log->calls[0].rfind("OnHideStarted@", 0), 0u);
}

TEST_F(AnimatorTest, LoopingEventsFireEveryCycleEvenWhenAFrameSpansSeveral) {
    auto spin = std::make_shared<AnimationClip>("Train");
    spin->loop = true;
    // "Wheel" is the path of a child, seen from the object that carries the animator.
    spin->LocalEulerAngles("Wheel", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 90}}})
        .Event(0.0f, "OnAnimationStart")
        .length(1.0f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Run", spin);
    GameObject* train = GameObject::Create("Train");
    GameObject* wheel = GameObject::Create("Wheel", train->transform());
    log = train->AddComponent<EventLog>();
    log->Listen("OnAnimationStart");
    auto* animator = train->AddComponent<Animator>();
    animator->controller(controller);
    Frames(30);
    // 30 frames are 0.5 s, half of the turn to 90 degrees.
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 45.0f, 0.01f);
    EXPECT_EQ(log->calls.size(), 1u);
    // The time goes from 0.5 s to 1.5 s and passes one cycle start, at 1 s.
    Frames(60);
    EXPECT_EQ(log->calls.size(), 2u);
    // From 1.5 s to 4.5 s the step passes the cycle starts at 2, 3 and 4 s. Each must be reported,
    // although just one pose is sampled at the end, so the count goes from 2 to 5.
    animator->Step(3.0f);  // three whole cycles in one step
    EXPECT_EQ(log->calls.size(), 5u);
}

TEST_F(AnimatorTest, ActivationReplaysTheShowClipAndReportsItsEnd) {
    // A reward panel: its show clip scales it up from nothing and reports the end.
    auto show = std::make_shared<AnimationClip>("Show");
    show->LocalScale("Content", {{0.0f, {0, 0, 0}}, {0.4f, {1.2f, 1.2f, 1.2f}}, {0.5f, {1, 1, 1}}})
        .Event(0.5f, "OnRewardAnimationFinished");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", show);

    GameObject* panel = GameObject::Create("PanelReward");
    GameObject* content = GameObject::Create("Content", panel->transform());
    // Inactive before the animator is added, so the clip waits for SetActive(true) instead of
    // starting when the controller is set.
    panel->SetActive(false);
    log = panel->AddComponent<EventLog>();
    log->Listen("OnRewardAnimationFinished");
    panel->AddComponent<Animator>()->controller(controller);

    panel->SetActive(true);
    EXPECT_EQ(content->transform()->localScale(), Vector3::zero());  // first pose at once
    Frames(12);
    // 12 frames are 0.2 s, halfway to the key at 0.4 s, so half of 1.2.
    EXPECT_NEAR(content->transform()->localScale().x, 0.6f, 1e-3f);
    // Now at 0.7 s, past the end: the clip does not loop, so it holds its last pose and reports
    // its end once.
    Frames(30);
    EXPECT_EQ(log->calls.size(), 1u);
    EXPECT_EQ(content->transform()->localScale(), Vector3::one());

    // Switching off and on rewinds to time 0; 30 frames then reach the event at 0.5 s again.
    panel->SetActive(false);
    panel->SetActive(true);
    Frames(30);
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(AnimatorTest, ColourAndAlphaTracksUseTheInstalledBindings) {
    struct Fade : Component {
        // Outside the 0 to 1 range of the tracks, so a value that was never set cannot pass for an
        // animated one.
        float alpha = -1.0f;
        Color tint;
    };
    // A setter returns whether the object had something to take the value.
    AnimationBindings::SetAlphaSetter([](GameObject& g, float a) {
        Fade* f = g.GetComponent<Fade>();
        if (f)
            f->alpha = a;
        return f != nullptr;
    });
    AnimationBindings::SetColorSetter([](GameObject& g, Color c) {
        Fade* f = g.GetComponent<Fade>();
        if (f)
            f->tint = c;
        return f != nullptr;
    });
    auto fadeOut = std::make_shared<AnimationClip>("FadeOut");
    fadeOut->Alpha("", {{0.0f, 0.0f}, {0.5f, 1.0f}})
        .ColorTrack("", {{0.0f, Color::black()}, {0.5f, Color::white()}});
    auto fadeIn = std::make_shared<AnimationClip>("FadeIn");
    fadeIn->Alpha("", {{0.0f, 1.0f}, {0.5f, 0.0f}});
    auto controller = std::make_shared<AnimatorController>();
    // The transition needs both the trigger and the exit time, and the trigger stays set while it
    // waits.
    controller->AddTrigger("In")
        .AddState("Out", fadeOut)
        .AddState("In", fadeIn)
        .AddTransition("Out", "In", {AnimatorCondition::If("In")}, 1.0f);

    GameObject* overlay = GameObject::Create("FadeOverlay");
    auto* fade = overlay->AddComponent<Fade>();
    auto* animator = overlay->AddComponent<Animator>();
    animator->controller(controller);
    Frames(15);
    EXPECT_NEAR(fade->alpha, 0.5f, 1e-4f);
    // Halfway from black to white; both are opaque, so alpha stays 1.
    EXPECT_EQ(fade->tint, Color(0.5f, 0.5f, 0.5f, 1.0f));
    animator->SetTrigger("In");
    Frames(15);  // the exit time holds the fade-in back until the fade-out is through
    EXPECT_NEAR(fade->alpha, 1.0f, 1e-4f);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("In"));
    Frames(30);
    EXPECT_NEAR(fade->alpha, 0.0f, 1e-4f);
    // The setters are static and outlive this test. Empty functions take these two out again, so
    // that later tests get the default bindings for the UI.
    AnimationBindings::SetAlphaSetter({});
    AnimationBindings::SetColorSetter({});
}

TEST_F(AnimatorTest, BrokenControllerPiecesAreLeftOut) {
    auto controller = std::make_shared<AnimatorController>();
    // The faulty calls are dropped as they are added and the chain goes on, so the good pieces
    // around them still work.
    controller->AddBool("open")
        .AddState("A", nullptr)
        .AddState("B", nullptr)
        .AddState("A", nullptr)                                             // twice
        .AddTransition("A", "Nowhere", {AnimatorCondition::If("open")})     // unknown state
        .AddTransition("A", "B", {AnimatorCondition::If("closed")})         // unknown parameter
        .AddTransition("A", "B", {})                                        // nothing to wait for
        .AddTransition("A", "B", {AnimatorCondition::Greater("open", 1)});  // a bool is no number
    EXPECT_EQ(controller->states().size(), 2u);
    EXPECT_TRUE(controller->transitions().empty());
    Animator* animator = Animated("Thing", controller);
    // "open" is the condition of a dropped transition, so setting it would move the animator if
    // that one had been kept.
    animator->SetBool("open", true);
    animator->Play("Missing");
    Frames(2);
    EXPECT_TRUE(animator->IsInState("A"));
}

}  // namespace

namespace {

TEST_F(AnimatorTest, FadeOverlaysDriveTheUiByDefault) {
    auto fade = std::make_shared<AnimationClip>("FadeOut");
    fade->Alpha("", {{0.0f, 0.0f}, {0.5f, 1.0f}})
        .Alpha("Picture", {{0.0f, 1.0f}, {0.5f, 0.0f}})
        .ColorTrack("Picture", {{0.0f, Color::red()}, {0.5f, Color::blue()}})
        .Event(0.5f, "OnAnimationFinished");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("FadeOut", fade);

    GameObject* overlay = GameObject::Create("FadeOut");
    auto* group = overlay->AddComponent<CanvasGroup>();
    GameObject* picture = GameObject::Create("Picture", overlay->transform());
    auto* image = picture->AddComponent<Image>();
    log = overlay->AddComponent<EventLog>();
    log->Listen("OnAnimationFinished");
    overlay->AddComponent<Animator>()->controller(controller);
    // No frame has run yet: setting the controller has already applied the pose at time 0.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Frames(15);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    // The colour track comes after the alpha track on the same picture: it sets all four.
    EXPECT_EQ(image->color, Color(0.5f, 0, 0.5f, 1));
    // 30 frames in all reach 0.5 s, where the last key and the event fall together.
    Frames(15);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(log->calls.size(), 1u);
}

}  // namespace

namespace {

TEST_F(AnimatorTest, EventsCanCallAChildsOperations) {
    // The ball machine: "Extract" plays the extraction, whose events reach the capsule inside.
    auto extract = std::make_shared<AnimationClip>("Extract");
    // The third argument names the child whose operations are called. This clip has no tracks and
    // still runs to its last event at 0.6 s; the event for a child that does not exist is passed
    // over without stopping the later one.
    extract->Event(0.2f, "OnPlayRotateHandler", "Capsule")
        .Event(0.6f, "OnShowAnimationReward", "Capsule")
        .Event(0.4f, "OnPlayWhooshSound", "Capsule")
        .Event(0.5f, "OnLost", "NoSuchChild");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Extract")
        .AddState("Idle", nullptr)
        .AddState("Extract", extract)
        .AddTransition("Idle", "Extract", {AnimatorCondition::If("Extract")});
    Animator* machine = Animated("BallMachine", controller);
    // Created after the controller was set, so the child's name must be looked up later than that.
    GameObject* capsule = GameObject::Create("Capsule", machine->transform());
    auto* capsuleLog = capsule->AddComponent<EventLog>();
    for (const char* name : {"OnPlayRotateHandler", "OnPlayWhooshSound", "OnShowAnimationReward"})
        capsuleLog->Listen(name);
    machine->SetTrigger("Extract");
    Frames(60);
    ASSERT_EQ(capsuleLog->calls.size(), 3u);
    // The entries end in "@" and the frame; comparing just the length of the name (19, 17 and 21
    // characters) checks the order by time, 0.2, 0.4 and 0.6 s, without fixing the frames.
    EXPECT_EQ(capsuleLog->calls[0].substr(0, 19), "OnPlayRotateHandler");
    EXPECT_EQ(capsuleLog->calls[1].substr(0, 17), "OnPlayWhooshSound");
    EXPECT_EQ(capsuleLog->calls[2].substr(0, 21), "OnShowAnimationReward");
    EXPECT_TRUE(log->calls.empty());
}

}  // namespace
