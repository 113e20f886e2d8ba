/*
 * Runs queued simulations frame by frame with a small script, writing into a scratch folder. A
 * test queues simulations and hands over a start scene; that starts the next one as a routine,
 * which has ended once CurrentSimulation is empty. Another queued one waits for a further
 * hand-over. The fixture shares one simulator and one start scene within a test, and the script
 * records its screenshot paths and video runs for the checks.
 */
#include "framework/simulator/MireloSimulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/AppServices.h"
#include "framework/app/InterfaceScene.h"
#include "platform/core/GameObject.h"
#include "platform/screen/Screen.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

namespace {

using framework::MireloLanguage;
using framework::MireloSimulator;
using framework::SimulationInfo;
using Type = SimulationInfo::_Type;

// A start scene's controller, as the start scene hands itself over.
class FakeStart : public framework::InterfaceScene {
  public:
    bool IsInterfaceStart() const override { return true; }
};
// Keeps the base's answer to IsInterfaceStart, so handing it over must not start anything.
class FakeOther : public framework::InterfaceScene {};

// A script of three unnamed screenshots.
class ThreeShots : public MireloSimulator {
  public:
    // Full paths in the order taken, gathered across simulations and not cleared between them.
    std::vector<std::string> shots;
    int videos = 0;

  protected:
    platform::Routine DoScreenshotsSimulation() override {
        // An empty name leaves the naming to the simulator, which numbers the files. Awaiting each
        // shot finishes it before the next begins.
        for (int i = 0; i < 3; ++i)
            co_await TakeScreenshot("");
    }
    platform::Routine DoVideoSimulation() override {
        // Counts the run and ends after one frame, so the time a video simulation takes is nearly
        // all the simulator's own.
        ++videos;
        co_await platform::NextFrame();
    }
    void Awake() override {
        MireloSimulator::Awake();
        onScreenshot = [this](const std::string& path) { shots.push_back(path); };
    }
};

class Simulator : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The switch and the output folder are set before the simulator is created, so they hold
        // from its Awake on. Setting the switch here also undoes the test that turns it off.
        MireloSimulator::OverrideAvailableForTesting(true);
        MireloSimulator::OutputRoot(dir.path().string());
        sim = platform::GameObject::Create("Simulator")->AddComponent<ThreeShots>();
        start = platform::GameObject::Create("Start")->AddComponent<FakeStart>();
    }
    // Hands the start scene over and runs until the simulation has ended.
    void RunOne() {
        framework::AppServices::Simulator()->OnSceneLoaded(start);
        // Stops after 1200 frames, 20 seconds at 60 a second, so that a simulation that never ends
        // cannot hang the tests. A caller that relies on the end has to check for it.
        for (int i = 0; i < 60 * 20 && sim->CurrentSimulation(); ++i)
            Frames(1);
    }
    testsupport::ScratchDir dir;
    ThreeShots* sim = nullptr;
    FakeStart* start = nullptr;
};

// Keeps the last parts of a path: with 3, "/t/screenshots/v1/en/1242~2688/0.png" gives
// "en/1242~2688/0.png". Each step looks for the slash before the last one found; the test for at >
// 0 keeps at - 1 from wrapping round. A relative path with too few slashes is returned whole.
std::string Tail(const std::string& path, size_t parts) {
    size_t at = path.size();
    for (size_t i = 0; i < parts && at != std::string::npos && at > 0; ++i)
        at = path.rfind('/', at - 1);
    return at == std::string::npos ? path : path.substr(at + 1);
}

TEST_F(Simulator, ResolutionFolderReplacesEveryColon) {
    struct Case {
        const char* name;
        const char* folder;
    } cases[] = {
        {"1242:2688", "1242~2688"}, {"1080:1920", "1080~1920"}, {"", ""}, {"a:b:c", "a~b~c"}};
    for (const Case& c : cases) {
        sim->SetSimulations({SimulationInfo(Type::Screenshots, c.name, MireloLanguage::English)});
        // Started directly, without a scene. The folder is known at once, so no frame is run, and
        // the routine is stopped before the next case.
        sim->RunNextPendingSimulation();
        EXPECT_EQ(sim->GetCurrentResolutionFolder(), c.folder) << c.name;
        sim->StopAllRoutines();
    }
}

TEST_F(Simulator, ScreenshotsAreNumberedFromZeroInEachSimulation) {
    sim->SetSimulations({SimulationInfo(Type::Screenshots, "1242:2688", MireloLanguage::English),
                         SimulationInfo(Type::Screenshots, "1242:2688", MireloLanguage::Spanish)});
    framework::AppServices::Simulator()->OnSceneLoaded(start);
    EXPECT_TRUE(sim->IsRunningSimulation());
    EXPECT_TRUE(sim->IsScreenshotMode());
    EXPECT_FALSE(sim->IsVideoMode());
    for (int i = 0; i < 600 && sim->CurrentSimulation(); ++i)
        Frames(1);
    ASSERT_FALSE(sim->CurrentSimulation());
    // The Spanish simulation does not follow by itself; it waits for the start scene to be handed
    // over again.
    EXPECT_TRUE(sim->HasPendingSimulations());
    RunOne();
    ASSERT_EQ(sim->shots.size(), 6u);
    // Numbers start again with the second simulation: its first file is 0.png, not 3.png. The
    // counter is left at 3, the number after the last one used.
    const char* expected[] = {"en/1242~2688/0.png", "en/1242~2688/1.png", "en/1242~2688/2.png",
                              "es/1242~2688/0.png", "es/1242~2688/1.png", "es/1242~2688/2.png"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Tail(sim->shots[i], 3), expected[i]);
        // Only the start of the version folder's name is checked, so a new version does not break
        // the test.
        EXPECT_EQ(sim->shots[i].rfind(dir.path().string() + "/screenshots/v", 0), 0u)
            << sim->shots[i];
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "screenshots"));
    EXPECT_EQ(sim->ScreenshotCounter(), 3);
    EXPECT_FALSE(sim->HasPendingSimulations());
}

TEST_F(Simulator, OnlyTheStartSceneStartsASimulation) {
    sim->SetSimulations({SimulationInfo(Type::Screenshots, "1:1", MireloLanguage::English)});
    FakeOther* other = platform::GameObject::Create("Other")->AddComponent<FakeOther>();
    framework::AppServices::Simulator()->OnSceneLoaded(other);
    EXPECT_FALSE(sim->IsRunningSimulation());
    // The scene is still noted as the current one, although it starts nothing.
    EXPECT_EQ(sim->SceneInterface(), other);
    framework::AppServices::Simulator()->OnSceneLoaded(start);
    EXPECT_TRUE(sim->IsRunningSimulation());
    // while one runs, another start scene starts nothing more
    framework::AppServices::Simulator()->OnSceneLoaded(start);
    EXPECT_TRUE(sim->CurrentSimulation()->Language == MireloLanguage::English);
}

TEST_F(Simulator, OnlyTheFirstVideoSimulationSetsTheScreen) {
    // A size unlike the video's, so a change can be seen. It is set again before the second run,
    // where it must stay.
    platform::Screen::SetSize(540, 960);
    sim->AddVideoSimulations({MireloLanguage::English, MireloLanguage::Polish});
    float before = platform::Time::unscaledTime();
    RunOne();
    float firstSeconds = platform::Time::unscaledTime() - before;
    EXPECT_EQ(platform::Screen::width(), MireloSimulator::RESOLUTION_VIDEO_WIDTH);
    EXPECT_EQ(platform::Screen::height(), MireloSimulator::RESOLUTION_VIDEO_HEIGHT);
    // The first video waits after changing the screen. The second skips both the change and the
    // wait, and so takes less than a second.
    EXPECT_GE(firstSeconds, MireloSimulator::VIDEO_SCREEN_WAIT_SECONDS);
    EXPECT_FALSE(MireloSimulator::IsFirstVideoSimulation());
    platform::Screen::SetSize(540, 960);
    before = platform::Time::unscaledTime();
    RunOne();
    EXPECT_LT(platform::Time::unscaledTime() - before, 1.0f);
    EXPECT_EQ(platform::Screen::width(), 540);
    EXPECT_EQ(sim->videos, 2);
}

TEST_F(Simulator, AnUnknownTypeEndsAtOnce) {
    // A value outside the enumeration runs neither script, but must still end, or the queue would
    // be stuck behind it.
    sim->SetSimulations({SimulationInfo(static_cast<Type>(9), "1:1", MireloLanguage::English)});
    RunOne();
    EXPECT_FALSE(sim->CurrentSimulation());
    EXPECT_TRUE(sim->shots.empty());
}

TEST_F(Simulator, WaitForNextSceneEndsWithTheSceneHandOver) {
    bool done = false;
    // The simulator and the flag are passed as parameters, which the routine copies into its own
    // frame. Captures would live in the lambda object, which is gone after this statement while
    // the routine runs on.
    sim->StartRoutine([](MireloSimulator* s, bool* d) -> platform::Routine {
        co_await s->WaitForNextScene();
        *d = true;
    }(sim, &done));
    Frames(30);
    EXPECT_FALSE(done);
    EXPECT_TRUE(sim->IsWaitingForSceneLoad());
    sim->OnSceneLoaded(start);
    Frames(5);
    EXPECT_TRUE(done);
}

TEST_F(Simulator, WithTheSwitchOffNothingRuns) {
    MireloSimulator::OverrideAvailableForTesting(false);
    sim->SetSimulations({SimulationInfo(Type::Screenshots, "1:1", MireloLanguage::English)});
    framework::AppServices::Simulator()->OnSceneLoaded(start);
    Frames(60);
    EXPECT_FALSE(sim->IsRunningSimulation());
    EXPECT_FALSE(sim->IsScreenshotMode());
    EXPECT_FALSE(sim->IsVideoMode());
    EXPECT_TRUE(sim->shots.empty());
    // The hand-over leaves the queue untouched, and asking for the next simulation directly starts
    // nothing either.
    EXPECT_TRUE(sim->HasPendingSimulations());
    sim->RunNextPendingSimulation();
    EXPECT_FALSE(sim->CurrentSimulation());
}

TEST_F(Simulator, ASecondSimulatorDestroysItself) {
    MireloSimulator* second = platform::GameObject::Create("Second")->AddComponent<ThreeShots>();
    // Turns empty when the component is destroyed. The plain pointer would not show it and must
    // not be used after the frame.
    platform::Ref<MireloSimulator> ref = second;
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(MireloSimulator::Instance(), sim);
    EXPECT_EQ(framework::AppServices::Simulator(), sim);
}

}  // namespace
