/*
 * Checks when a requested scene load takes effect, in what order component callbacks run, and
 * which objects outlive a load. Two builder functions are registered as scenes before each test:
 * one makes a parent and a child whose probes write to a shared log, the other a single plain
 * object. A test requests a load, lets frames pass through the fixture, then finds objects by name
 * or reads the log.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;
using testsupport::HookLog;
using testsupport::Probe;

namespace {
HookLog g_log;

// The log and id are set after AddComponent returns, yet the expected log includes "a:Awake", so
// during a load Awake has to wait until these assignments are done.
void BuildFirst() {
    GameObject* a = GameObject::Create("first-a");
    auto* p = a->AddComponent<Probe>();
    p->log = &g_log;
    p->id = "a";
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
        // The log outlives a single test, so lines left by an earlier one would shift the prefix
        // compared below.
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
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestSecond");
}

TEST_F(Scenes, EveryComponentStartsBeforeTheFirstUpdate) {
    SceneManager::LoadScene("TestFirst");
    Frames(2);
    std::vector<std::string> expected{"a:Awake",      "a:OnEnable",  "b:Awake",  "b:OnEnable",
                                      "a:Start",      "b:Start",     "a:Update", "b:Update",
                                      "a:LateUpdate", "b:LateUpdate"};
    // Two frames log more than the ten expected lines, so only the front of the log is compared;
    // the size check keeps that range valid.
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
    // The Ref turns false once its object is destroyed. The later load makes a new "first-a", so
    // finding that name again says nothing about this one.
    Ref<GameObject> firstA = GameObject::Find("first-a");
    SceneManager::LoadScene("TestSecond");
    Frames(1);
    SceneManager::LoadScene("TestFirst");
    Frames(1);
    EXPECT_FALSE(firstA);
    EXPECT_EQ(GameObject::Find("App"), app);
    EXPECT_EQ(GameObject::Find("AppChild"), child);
    EXPECT_EQ(app->scene()->name(), "DontDestroyOnLoad");
    EXPECT_NE(GameObject::Find("first-a"), nullptr);
}
