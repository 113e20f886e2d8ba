// Scene changes with fades: the transition record, the fade rule, the overlays that report their
// end, the registration of scene controllers, and the back key with the pop-up stack.
#include <gtest/gtest.h>

#include <memory>

#include "TestApp.h"
#include "framework/app/InterfaceScene.h"
#include "framework/app/MireloAnimationController.h"
#include "framework/app/PopUpController.h"
#include "framework/app/Scenes.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace platform;
using framework::InterfaceScene;
using framework::MireloApp;
using framework::SceneTransition;

namespace {

// A scene controller that registers at its start, as every scene's does.
class TestScene : public InterfaceScene {
  public:
    int backs = 0;
    void OnSceneBack() override { ++backs; }

  protected:
    void Start() override {
        // Registering is what makes this the app's current controller, which a later fade-out
        // depends on.
        if (MireloApp* app = MireloApp::Instance())
            app->OnSceneStarted(this);
    }
};

// A pop-up whose answer to the back key is set by the test and which records how it was closed.
class Answering : public framework::PopUpController {
  public:
    bool cancelable = true;
    // -1 while it has not been closed, 0 after a cancel, 1 after OK.
    int closedOk = -1;
    bool IsCancelablePopUp() const override { return cancelable; }
    void OnBeforePopUpClosed(bool ok) override { closedOk = ok; }
};

// An overlay whose animation lasts 0.1 s and reports its end.
Template Overlay() {
    // The clip holds nothing but the event at 0.1 s. The object's name matters as well: a test
    // looks for "Overlay" to see that it has been removed.
    return {"Overlay", [](GameObject& go) {
                go.AddComponent<RectTransform>();
                go.AddComponent<framework::MireloAnimationController>();
                auto clip = std::make_shared<AnimationClip>("Fade");
                clip->Event(0.1f, "OnAnimationFinished");
                auto controller = std::make_shared<AnimatorController>();
                controller->AddState("Fade", clip);
                go.AddComponent<Animator>()->controller(controller);
            }};
}

// Both scenes share this builder and differ only by name; each load brings a new TestScene that
// registers itself.
void BuildTestScene() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject::Create("Controller")->AddComponent<TestScene>();
}
// Registered as statics, so the names are known before the first test runs.
SceneRegistration a("FlowA", &BuildTestScene);
SceneRegistration b("FlowB", &BuildTestScene);

class SceneFlow : public testsupport::EngineTest {
  protected:
    // The overlays are set before the first frame, because the app's start-up runs in that frame.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("App");
        app = object->AddComponent<testapp::TestApp>();
        app->fadeInTemplate = Overlay();
        app->fadeOutTemplate = Overlay();
        Frames(1);
    }
    // Belongs to the current engine, so a test that replaces the engine has to set it again.
    testapp::TestApp* app = nullptr;
};

TEST(Scenes, NamesOfWorldAndLevelScenes) {
    EXPECT_EQ(framework::Scenes::GetWorldSceneName(0), "World_00");
    EXPECT_EQ(framework::Scenes::GetWorldSceneName(7), "World_07");
    EXPECT_EQ(framework::Scenes::GetWorldSceneName(12), "World_12");
    EXPECT_EQ(framework::Scenes::GetLevelSceneName(3), "Level_03");
}

TEST(Scenes, TransitionsMatchInEitherDirection) {
    SceneTransition t("Universe", "World_01");
    EXPECT_TRUE(t.Matches(&t));
    SceneTransition back("World_01", "Universe");
    EXPECT_TRUE(t.Matches(&back));
    // Sharing one end is not enough: both names have to agree, in the same or the reverse order.
    SceneTransition other("World_01", "Level_01");
    EXPECT_FALSE(t.Matches(&other));
    EXPECT_FALSE(t.Matches(nullptr));
}

TEST_F(SceneFlow, TheFadeRule) {
    SceneManager::LoadScene("FlowA");
    Frames(2);
    EXPECT_FALSE(app->ShouldFade());  // no list, not all transitions
    app->fadeAll = true;
    EXPECT_TRUE(app->ShouldFade());
    app->fadeAll = false;
    app->fades = {SceneTransition("FlowB", "FlowA")};
    // The list is read at start-up: a fresh application object reads it.
    engine.reset();
    // The old engine is gone before the new one is made, and app is stale until the next line sets
    // it.
    engine = std::make_unique<Engine>();
    app = GameObject::Create("App")->AddComponent<testapp::TestApp>();
    // Set between creating the component and its first frame, the last moment at which start-up
    // still sees it.
    app->fades = {SceneTransition("FlowB", "FlowA")};
    // A fade-out overlay is enough, since the test ends while the old scene is fading out.
    app->fadeOutTemplate = Overlay();
    Frames(1);
    SceneManager::LoadScene("FlowA");
    Frames(2);
    EXPECT_FALSE(app->ShouldFade());   // no transition under way
    MireloApp::LoadAppScene("FlowB");  // FlowA -> FlowB matches the entry backwards
    EXPECT_TRUE(app->ShouldFade());
    EXPECT_TRUE(app->IsFading());
}

TEST_F(SceneFlow, AFadingChangeFadesOutLoadsThenFadesIn) {
    app->fadeAll = true;
    SceneManager::LoadScene("FlowA");
    Frames(2);
    // The first scene fades in when it registers (every transition fades here).
    EXPECT_TRUE(app->IsFading());
    // At 60 frames a second ten frames are about 0.17 s, longer than the overlay's 0.1 s.
    Frames(10);
    ASSERT_FALSE(app->IsFading());
    InterfaceScene* first = app->CurrentInterfaceScene();
    // Without a registered controller the next load would skip its fade-out, and the checks below
    // would mean nothing.
    ASSERT_NE(first, nullptr);

    MireloApp::LoadAppScene("FlowB");
    EXPECT_TRUE(app->IsFading());
    ASSERT_NE(app->CurrentSceneTransition(), nullptr);
    EXPECT_EQ(app->CurrentSceneTransition()->SceneFrom(), "FlowA");
    EXPECT_EQ(app->CurrentSceneTransition()->SceneTo(), "FlowB");
    // Three frames are about 0.05 s, half of the fade-out, so the load must not have happened yet.
    Frames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "FlowA");  // still fading out
    int frames = 0;
    // The limit of 30 frames ends the loop if the scene never changes; the assertion after it then
    // fails.
    while (SceneManager::GetActiveScene().name() != "FlowB" && frames < 30) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "FlowB");
    // Gives the new scene's controller time to start and register, which begins the fade-in.
    Frames(2);
    EXPECT_TRUE(app->IsFading());  // fading in
    // The transition record is dropped once the new scene has registered, while the fade-in still
    // runs.
    EXPECT_EQ(app->CurrentSceneTransition(), nullptr);
    EXPECT_NE(app->CurrentInterfaceScene(), nullptr);
    Frames(10);
    EXPECT_FALSE(app->IsFading());
    // The fade-in overlay is gone.
    EXPECT_EQ(GameObject::Find("Overlay"), nullptr);
}

TEST_F(SceneFlow, WithoutARegisteredControllerTheLoadIsImmediate) {
    // With every transition set to fade, only the absent controller can explain a load without
    // one.
    app->fadeAll = true;
    // From the very first scene, before any controller registered: no fade-out.
    MireloApp::LoadAppScene("FlowA");
    EXPECT_FALSE(app->IsFading());
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "FlowA");
}

TEST_F(SceneFlow, TheBackKeyClosesOnlyTheTopPopUpAndSkipsOneThatCannotBeCancelled) {
    SceneManager::LoadScene("FlowA");
    Frames(2);
    auto* scene = GameObject::FindObjectOfType<TestScene>();
    auto* lower = GameObject::Create("Lower")->AddComponent<Answering>();
    auto* upper = GameObject::Create("Upper")->AddComponent<Answering>();
    lower->destroyWhenClosed = upper->destroyWhenClosed = false;  // read after they close
    // The order of showing makes the stack: the pop-up shown last is on top and gets the back key
    // first.
    lower->ShowPopUp();
    upper->ShowPopUp();
    ASSERT_TRUE(scene->IsPopUpVisible());

    InputInjector::Back();
    Frames(3);
    EXPECT_EQ(upper->closedOk, 0);  // cancelled
    EXPECT_EQ(lower->closedOk, -1);
    EXPECT_TRUE(scene->IsPopUpVisible());
    EXPECT_EQ(scene->backs, 0);

    // The lower pop-up is now on top. It swallows the key instead of passing it on, which the
    // final count of one scene back confirms.
    lower->cancelable = false;
    InputInjector::Back();
    Frames(3);
    EXPECT_EQ(lower->closedOk, -1);
    EXPECT_TRUE(scene->IsPopUpVisible());

    // OK closes it even though it cannot be cancelled, and does so at once, with no frame in
    // between.
    lower->OnPopUpOk();
    EXPECT_EQ(lower->closedOk, 1);
    EXPECT_FALSE(scene->IsPopUpVisible());
    InputInjector::Back();
    Frames(3);
    EXPECT_EQ(scene->backs, 1);  // no pop-up: the scene's own back
}

}  // namespace

namespace {
TEST_F(SceneFlow, AnUnknownSceneIsRefusedWithoutFadingOut) {
    app->fadeAll = true;
    SceneManager::LoadScene("FlowA");
    // Long enough for the load and the first scene's fade-in, so a fade seen after the next call
    // could only come from that call.
    Frames(20);
    MireloApp::LoadAppScene("NoSuchScene");
    EXPECT_FALSE(app->IsFading());
    EXPECT_EQ(app->CurrentSceneTransition(), nullptr);
    // Would bring out a load that was merely delayed.
    Frames(20);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "FlowA");
}
}  // namespace
