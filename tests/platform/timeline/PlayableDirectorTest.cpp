#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/timeline/Timeline.h"
#include "platform/tween/Operations.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Like the intro's event components: acts when the timeline activates its object.
class OnActivated : public Component {
  public:
    std::vector<std::string>* log = nullptr;

  protected:
    void OnEnable() override {
        if (log)
            log->push_back(name() + "@" + std::to_string(Time::frameCount()));
    }
};

class TimelineTest : public testsupport::EngineTest {
  protected:
    GameObject* Eventful(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<OnActivated>()->log = &log;
        return go;
    }
    // A director built active with play on awake, switched off before the first frame as the
    // intro scene does, so it waits for its activation.
    PlayableDirector* Director(std::shared_ptr<TimelineAsset> asset) {
        GameObject* go = GameObject::Create("Timeline");
        PlayableDirector* director = nullptr;
        {
            ConstructionScope building;  // the scene's builder wires fields before OnEnable
            director = go->AddComponent<PlayableDirector>();
            director->playableAsset(asset);
            director->stopped = [this](PlayableDirector&) {
                log.push_back("stopped@" + std::to_string(Time::frameCount()));
            };
        }
        go->SetActive(false);
        return director;
    }
    std::vector<std::string> log;
};

TEST_F(TimelineTest, ActivatesObjectsAtTheirTimesOnceItsObjectIsActivated) {
    GameObject* wand = Eventful("Wand");
    GameObject* magic = Eventful("Magic");
    GameObject* gate = Eventful("Gate");
    GameObject* cover = GameObject::Create("Cover");
    auto asset = std::make_shared<TimelineAsset>("Intro");
    asset->Activate(0.0f, wand)
        .Activate(0.5f, magic)
        .Deactivate(1.0f, cover)
        .Activate(1.0f, gate)
        .duration(2.0f);
    PlayableDirector* director = Director(asset);
    Frames(10);  // nothing plays while the timeline's object is off
    EXPECT_TRUE(log.empty());

    director->gameObject()->SetActive(true);  // between frames 10 and 11
    EXPECT_TRUE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->duration(), 2.0);
    Frames(120);
    // Frame 11 plays 0 .. 1/60, so the step at 0.5 s falls in frame 40 and the one at 1 s in 70.
    EXPECT_EQ(log, (std::vector<std::string>{"Wand@11", "Magic@40", "Gate@70", "stopped@130"}));
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(director->isPlaying());

    // Activating it again plays it again from its start.
    log.clear();
    director->gameObject()->SetActive(false);
    magic->SetActive(false);
    director->gameObject()->SetActive(true);
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"Magic@160"}));
    // Switching its object off stops it quietly.
    director->gameObject()->SetActive(false);
    Frames(100);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TimelineTest, MovesAnObjectAlongItsPathOverTheStepsTime) {
    GameObject* cam = GameObject::Create("Camera");
    auto asset = std::make_shared<TimelineAsset>();
    asset->Move(1.0f, 2.0f, cam, {{0, 0, 0}, {10, 0, 0}}, EaseType::Linear, Vector3{5, 0, 10});
    PlayableDirector* director = Director(asset);
    director->gameObject()->SetActive(true);
    Frames(30);
    EXPECT_EQ(cam->transform()->position(), Vector3::zero());  // not started yet
    Frames(90);                                                // t = 2 s: halfway
    EXPECT_EQ(cam->transform()->position(), Vector3(5, 0, 0));
    EXPECT_NEAR(Vector3::Angle(cam->transform()->forward(), Vector3::forward()), 0.0f, 0.1f);
    Frames(60);
    EXPECT_EQ(cam->transform()->position(), Vector3(10, 0, 0));
    EXPECT_FALSE(director->isPlaying());

    // Jumping into the middle of a move puts the object where the move is then.
    director->time(1.5);
    EXPECT_EQ(cam->transform()->position(), Vector3(2.5f, 0, 0));
}

TEST_F(TimelineTest, CallsRunInTimeOrderAndACallMaySwitchTheTimelineOff) {
    GameObject* receiver = GameObject::Create("Receiver");
    auto* owner = receiver->AddComponent<OnActivated>();
    Operations::Register(*owner, "OnWizardGotWand", [this] { log.push_back("wand"); });
    auto asset = std::make_shared<TimelineAsset>();
    PlayableDirector* director = nullptr;
    asset->Call(1.0f, [this] { log.push_back("b"); })
        .Call(0.5f, receiver, "OnWizardGotWand")
        .Call(1.0f, [this] { log.push_back("c"); })
        .Call(1.5f, [&director] { director->gameObject()->SetActive(false); })
        .Call(1.5f, [this] { log.push_back("never"); })
        .Call(1.2f, receiver, "NoSuchOperation");
    director = Director(asset);
    director->gameObject()->SetActive(true);
    Frames(200);
    EXPECT_EQ(log, (std::vector<std::string>{"wand", "b", "c"}));
}

TEST_F(TimelineTest, HoldStaysOnTheLastFrame) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->duration(1.0f);
    PlayableDirector* director = Director(asset);
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->gameObject()->SetActive(true);
    Frames(120);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    EXPECT_TRUE(log.empty());
    director->Stop();
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
