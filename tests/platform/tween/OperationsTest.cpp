/*
 * Checks that operations registered by components under a name are called through their object, in
 * order of registration, and vanish with their component. Listener writes its tag and the
 * operation's name to a shared log, which shows who answered and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/Operations.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Listener : public Component {
  public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Listen(const std::string& name) {
        // The name is copied into the callback, but tag and log are read through this when it
        // runs. Both must be set before the call, not before Listen.
        Operations::Register(*this, name, [this, name] { log->push_back(tag + ":" + name); });
    }
};

using OperationsTest = testsupport::EngineTest;

TEST_F(OperationsTest, CallsEveryRegisteredOperationOfThatNameInOrder) {
    std::vector<std::string> log;
    GameObject* go = GameObject::Create("Panel");
    auto* a = go->AddComponent<Listener>();
    auto* b = go->AddComponent<Listener>();
    a->log = b->log = &log;
    a->tag = "a";
    b->tag = "b";
    a->Listen("OnShow");
    b->Listen("OnShow");
    a->Listen("OnHide");

    EXPECT_TRUE(Operations::Call(go, "OnShow"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnShow", "b:OnShow"}));
    // Names are exact.
    EXPECT_FALSE(Operations::Call(go, "onshow"));
    EXPECT_FALSE(Operations::Call(go, "Missing"));
    EXPECT_FALSE(Operations::Call(nullptr, "OnShow"));

    // A destroyed component's operations go with it.
    DestroyImmediate(a);
    log.clear();
    EXPECT_FALSE(Operations::Call(go, "OnHide"));
    EXPECT_TRUE(Operations::Call(go, "OnShow"));
    EXPECT_EQ(log, (std::vector<std::string>{"b:OnShow"}));
}

TEST_F(OperationsTest, AnOperationMayDestroyItsObject) {
    GameObject* go = GameObject::Create("Coin");
    auto* l = go->AddComponent<Listener>();
    int after = 0;
    // Destroys the object, and l with it, while Call is still working through the operations; Call
    // still answers true.
    Operations::Register(*l, "Collect", [go] { DestroyImmediate(go); });
    Operations::Register(*l, "Collect", [&after] { ++after; });
    EXPECT_TRUE(Operations::Call(go, "Collect"));
    // The second operation belonged to a component that is gone by then.
    EXPECT_EQ(after, 0);
}

}  // namespace
