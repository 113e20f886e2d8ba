// An engine's services are its run's state: made on first use, gone with the engine, the last
// made first; a class's single live object is held by the run, not by a static.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Single.h"
#include "platform/random/Random.h"

using namespace platform;

namespace {

std::vector<std::string>& Torn() {
    static std::vector<std::string> torn;
    return torn;
}

struct Counter : EngineService {
    int value = 0;
};
struct First : EngineService {
    ~First() override { Torn().push_back("first"); }
};
// Reaches another service while it goes, as a store flushing into a log might.
struct Second : EngineService {
    ~Second() override {
        Torn().push_back("second");
        Engine::Current().Service<Counter>().value++;
    }
};

class Keeper : public Component {
  public:
    bool refused = false;
    void Awake() override {
        if (!Single<Keeper>::Claim(this)) {
            refused = true;
            Destroy(this);
        }
    }
    void OnDestroy() override { Single<Keeper>::Release(this); }
};

}  // namespace

TEST(EngineServices, AServiceLivesAsLongAsItsEngine) {
    Torn().clear();
    {
        Engine engine;
        engine.Service<First>();
        engine.Service<Second>();
        EXPECT_EQ(engine.FindService<Counter>(), nullptr);
        engine.Service<Counter>().value = 7;
        EXPECT_EQ(engine.FindService<Counter>()->value, 7);
    }
    // The last made goes first; one that reaches a service already gone makes it again, and
    // that one goes too.
    EXPECT_EQ(Torn(), (std::vector<std::string>{"second", "first"}));
    Engine next;
    EXPECT_EQ(next.FindService<Counter>(), nullptr);
    EXPECT_EQ(next.Service<Counter>().value, 0);
}

TEST(EngineServices, EachRunHasItsOwnRandomGenerator) {
    std::vector<uint32_t> first, second;
    {
        Engine engine;
        Random::InitState(42);
        for (int i = 0; i < 4; ++i)
            first.push_back(Random::NextUInt());
    }
    {
        Engine engine;
        Random::InitState(42);
        Random::NextUInt();  // a draw of this run does not move the next run's sequence
    }
    Engine engine;
    Random::InitState(42);
    for (int i = 0; i < 4; ++i)
        second.push_back(Random::NextUInt());
    EXPECT_EQ(first, second);
}

TEST(EngineServices, TheSingleLiveObjectBelongsToTheRun) {
    {
        Engine engine;
        EXPECT_EQ(Single<Keeper>::Get(), nullptr);
        auto* keeper = GameObject::Create("Keeper")->AddComponent<Keeper>();
        EXPECT_EQ(Single<Keeper>::Get(), keeper);
        auto* later = GameObject::Create("Later")->AddComponent<Keeper>();
        EXPECT_TRUE(later->refused);
        engine.RunFrames(1);
        EXPECT_EQ(Single<Keeper>::Get(), keeper);
        DestroyImmediate(keeper->gameObject());
        EXPECT_EQ(Single<Keeper>::Get(), nullptr);
        auto* again = GameObject::Create("Again")->AddComponent<Keeper>();
        EXPECT_FALSE(again->refused);
        EXPECT_EQ(Single<Keeper>::Get(), again);
    }
    EXPECT_EQ(Single<Keeper>::Get(), nullptr);  // no engine, nothing held
    Engine next;
    EXPECT_EQ(Single<Keeper>::Get(), nullptr);  // a new run starts empty
}
