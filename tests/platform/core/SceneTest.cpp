/*
 * Checks how scenes replace each other, which objects survive a load, and how one scene can be set
 * aside and brought back. Requests to the scene manager take effect only at the end of a frame, so
 * the tests ask, step a frame and then look. The first scene holds two probes that write their
 * hooks to a shared log; the second has none, so logged lines come from the first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Probe.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

using namespace platform;
using testsupport::HookLog;
using testsupport::Probe;

namespace {
// Global because the scene builders are plain functions and cannot reach a member of the fixture.
HookLog g_log;

void BuildFirst() {
    GameObject* a = GameObject::Create("first-a");
    // The log is set after AddComponent, yet the tests see Awake in it: during a scene's build the
    // hooks wait until the builder is done.
    auto* p = a->AddComponent<Probe>();
    p->log = &g_log;
    p->id = "a";
    // b is a child of a, so whatever happens to the root a has to reach b too.
    auto* q = GameObject::Create("first-b", a->transform())->AddComponent<Probe>();
    q->log = &g_log;
    q->id = "b";
}

void BuildSecond() {
    GameObject::Create("second");
}

class Scenes : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is shared by all tests of the file, so lines from the test before are dropped
        // here.
        g_log.Clear();
        SceneManager::RegisterScene("TestFirst", &BuildFirst);
        SceneManager::RegisterScene("TestSecond", &BuildSecond);
    }
};
}  // namespace

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    GameObject::Create("before");
    EXPECT_TRUE(SceneManager::LoadScene("TestSecond"));
    EXPECT_NE(GameObject::Find("before"), nullptr);  // nothing changes until the frame ends
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestSecond");
    EXPECT_EQ(GameObject::Find("before"), nullptr);
    EXPECT_NE(GameObject::Find("second"), nullptr);
    // An unknown name is refused at once and leaves the running scene in place.
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestSecond");
}

TEST_F(Scenes, EveryComponentStartsBeforeTheFirstUpdate) {
    SceneManager::LoadScene("TestFirst");
    // The scene is put in at the end of the first frame; its first updates come in the second.
    Frames(2);
    // Awake and OnEnable run as a pair for each component, but every Start comes before the first
    // Update. Only the beginning of the log is compared, so later lines do not matter.
    std::vector<std::string> expected{"a:Awake",      "a:OnEnable",  "b:Awake",  "b:OnEnable",
                                      "a:Start",      "b:Start",     "a:Update", "b:Update",
                                      "a:LateUpdate", "b:LateUpdate"};
    ASSERT_GE(g_log.lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(g_log.lines.begin(), g_log.lines.begin() + expected.size()),
              expected);
}

TEST_F(Scenes, KeptObjectsSurviveLoads) {
    SceneManager::LoadScene("TestFirst");
    Frames(1);
    GameObject* app = GameObject::Create("App");
    GameObject* child = GameObject::Create("AppChild", app->transform());
    DontDestroyOnLoad(child);  // the whole root is kept
    Ref<GameObject> firstA = GameObject::Find("first-a");
    SceneManager::LoadScene("TestSecond");
    Frames(1);
    // Going back builds the first scene anew: the old Ref is empty although an object of the same
    // name is there again.
    SceneManager::LoadScene("TestFirst");
    Frames(1);
    EXPECT_FALSE(firstA);
    EXPECT_EQ(GameObject::Find("App"), app);
    EXPECT_EQ(GameObject::Find("AppChild"), child);
    // Kept objects move into a scene of their own, which the loads do not replace.
    EXPECT_EQ(app->scene()->name(), "DontDestroyOnLoad");
    EXPECT_NE(GameObject::Find("first-a"), nullptr);
}

TEST_F(Scenes, AKeptSceneComesBackAsItWasUnderTheSceneLoadedOverIt) {
    SceneManager::LoadScene("TestFirst");
    Frames(2);
    GameObject* hidden = GameObject::Create("first-hidden");
    // Inactive before the scene is set aside, so that the return can be shown not to switch on
    // everything.
    hidden->SetActive(false);
    Ref<GameObject> firstA = GameObject::Find("first-a");
    firstA->transform()->position({1, 2, 3});
    g_log.Clear();
    EXPECT_TRUE(SceneManager::LoadSceneOver("TestSecond"));
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestSecond");
    ASSERT_NE(SceneManager::KeptScene(), nullptr);
    EXPECT_EQ(SceneManager::KeptScene()->name(), "TestFirst");
    EXPECT_FALSE(SceneManager::KeptScene()->isLoaded());
    ASSERT_TRUE(firstA);  // kept, inactive, and out of every search
    EXPECT_FALSE(firstA->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("first-a"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), nullptr);
    ASSERT_GE(g_log.lines.size(), 2u);  // after the frame's updates
    EXPECT_EQ(std::vector<std::string>(g_log.lines.end() - 2, g_log.lines.end()),
              (std::vector<std::string>{"a:OnDisable", "b:OnDisable"}));
    g_log.Clear();
    Frames(3);
    EXPECT_TRUE(g_log.lines.empty());  // no updates while kept

    // A scene loaded in between replaces the one on top; the kept one stays kept.
    SceneManager::LoadScene("TestSecond");
    Frames(1);
    ASSERT_NE(SceneManager::KeptScene(), nullptr);
    EXPECT_TRUE(SceneManager::ReturnToKeptScene());
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestFirst");
    EXPECT_EQ(SceneManager::KeptScene(), nullptr);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
    // The very same object as before, not one built again, so its changed position is still there.
    EXPECT_EQ(GameObject::Find("first-a"), firstA.Get());
    EXPECT_EQ(firstA->transform()->position(), Vector3(1, 2, 3));
    EXPECT_FALSE(hidden->activeSelf());  // what was inactive stays so
    Frames(1);
    // enabled again, then updated; no second Start
    EXPECT_EQ(std::vector<std::string>(g_log.lines.begin(), g_log.lines.begin() + 4),
              (std::vector<std::string>{"a:OnEnable", "b:OnEnable", "a:Update", "b:Update"}));
    // Start ran before the scene was set aside and must not run again for components that are
    // merely enabled once more.
    for (const std::string& line : g_log.lines)
        EXPECT_EQ(line.find("Start"), std::string::npos) << line;
    EXPECT_FALSE(SceneManager::ReturnToKeptScene());  // nothing kept any more
}

TEST_F(Scenes, AKeptSceneIsDroppedOnRequestOrByTheNextOneKept) {
    SceneManager::LoadScene("TestFirst");
    Frames(1);
    Ref<GameObject> firstA = GameObject::Find("first-a");
    SceneManager::LoadSceneOver("TestSecond");
    Frames(1);
    Ref<GameObject> second = GameObject::Find("second");
    // Only one scene is kept at a time: setting this one aside destroys the one kept before.
    SceneManager::LoadSceneOver("TestFirst");  // the second is kept now, the first goes
    Frames(1);
    EXPECT_FALSE(firstA);
    ASSERT_TRUE(second);
    EXPECT_EQ(SceneManager::KeptScene()->name(), "TestSecond");
    SceneManager::DropKeptScene();
    EXPECT_NE(SceneManager::KeptScene(), nullptr);  // at the end of the frame
    Frames(1);
    EXPECT_EQ(SceneManager::KeptScene(), nullptr);
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestFirst");
}

TEST_F(Scenes, AKeptSceneGoesWithTheEngine) {
    SceneManager::LoadScene("TestFirst");
    Frames(1);
    SceneManager::LoadSceneOver("TestSecond");
    Frames(1);
    g_log.Clear();
    engine.reset();
    // The scene on top has no probes, so this line can only come from the kept one, whose objects
    // get their OnDestroy when the engine ends.
    EXPECT_NE(std::find(g_log.lines.begin(), g_log.lines.end(), "a:OnDestroy"), g_log.lines.end());
}
