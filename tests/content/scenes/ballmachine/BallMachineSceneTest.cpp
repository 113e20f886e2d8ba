// The daily reward played from the outside: the gift boxes of the world's UI by start count and
// clock, a tap on a due box, the machine's draw with its payout, and the balls in the globe.
#include <gtest/gtest.h>

#include <set>

#include "content/scenes/ballmachine/BallMachineScene.h"
#include "game/progress/RewardManager.h"
#include "game/progress/RubblexApp.h"
#include "game/shell/InterfaceBallMachine.h"
#include "game/shell/UiBallMachineController.h"
#include "game/shell/UiController.h"
#include "platform/animation/Animator.h"
#include "platform/app/Runner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace game;
namespace bm = content::ballmachine;

namespace {
// The fixed moment the tests start from: 1798200000 with an offset of 3600 seconds is 13:00 on 25
// December 2026 at +01:00, the text a draw taken now leaves in the store.
const LocalDateTime NOW{1798200000, 3600, 0};

// Tests set the stored start count, open one of two scenes, then act through taps and frames. Both
// pointers belong to the scene that is open: after a scene change or a TearDown they must be found
// again before use.
class Machine : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        // The engine comes up first, since the settings below act on it. The fixed seed makes
        // draws repeat from run to run; a test that wants another seed sets it after SetUp, or
        // this one would replace it.
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Random::InitState(5);
        Screen::SetSize(540, 960);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        WallClock::Set(NOW);
        ProgressStore().SetMadeTutorial("Move", true);
    }
    // The world's UI (the developer scene that shows it) on the given start of the app.
    void OpenWorldUi(int start) {
        // One less than the wanted start, because the application counts itself when it starts:
        // for start 3 the store holds 2 beforehand.
        Prefs::SetInt("misc/numappstarts", start - 1);
        SceneManager::LoadScene("DevRewards");
        // Lets the scene build and its components wake before anything is looked up.
        Frames(25);
        ui = GameObject::FindObjectOfType<UiController>();
        ASSERT_NE(ui, nullptr);
    }
    void OpenMachine() {
        // Well past the first two starts, which offer no reward.
        Prefs::SetInt("misc/numappstarts", 5);
        SceneManager::LoadScene("Ballmachine");
        Frames(25);
        machine = GameObject::FindObjectOfType<InterfaceBallMachine>();
        ui = GameObject::FindObjectOfType<UiController>();
        ASSERT_NE(machine, nullptr);
    }
    // Presses and releases at the point where the named UI element stands. Press and release each
    // get two frames, so the UI sees them apart, and a tap moves the game on by four frames. An
    // ASSERT that fails here leaves only this helper; the test body goes on.
    void Tap(const std::string& path) {
        std::optional<Vector2> p = TapPoint(path);
        ASSERT_TRUE(p) << path;
        InputInjector::TouchDown(0, *p);
        Frames(2);
        InputInjector::TouchUp(0, *p);
        Frames(2);
    }
    UiBallmachineRewardController* Box(bool start) {
        return (start ? ui->uiGiftBoxStart : ui->uiGiftBoxWorld).Get();
    }
    bool Shown(UiBallmachineRewardController* box) {
        // Asks the whole hierarchy, so a box under a switched-off parent counts as hidden even if
        // its own flag is on.
        return box->animatorGift->gameObject()->activeInHierarchy();
    }
    // The balls in child order. The replay test relies on that order to compare the same ball
    // across runs.
    std::vector<Transform*> Balls() {
        std::vector<Transform*> out;
        Transform* container = machine->BallsContainer->transform();
        for (int i = 0; i < container->childCount(); ++i)
            out.push_back(container->GetChild(i));
        return out;
    }
    UiController* ui = nullptr;
    InterfaceBallMachine* machine = nullptr;
};
}  // namespace

TEST_F(Machine, TheFirstTwoStartsShowNoGiftBox) {
    for (int start : {1, 2}) {
        OpenWorldUi(start);
        EXPECT_EQ(RewardManager::Instance()->GetRewardBallMachine(), nullptr);
        EXPECT_FALSE(Shown(Box(true))) << start;
        // The map's box can show only in the map's own state, so without this switch its absence
        // would say nothing about the start count.
        ui->SetUiState(UiState::WorldDefault);
        EXPECT_FALSE(Shown(Box(false))) << start;
        // Each pass needs a fresh store and engine. Ending on SetUp leaves the fixture standing
        // for the TearDown that GoogleTest runs after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(Machine, TheThirdStartShowsTheBoxDue) {
    OpenWorldUi(3);
    UiBallmachineRewardController* box = Box(true);
    ASSERT_TRUE(Shown(box));
    EXPECT_EQ(box->imageGiftTop->color.a, 1.0f);
    EXPECT_EQ(box->imageGiftBottom->color.a, 1.0f);
    EXPECT_TRUE(box->animatorGift->GetBool("Move"));
    EXPECT_EQ(box->giftTimeLeft->text, "");
    EXPECT_FALSE(Shown(Box(false)));  // the map's box waits for the map's own state
    ui->SetUiState(UiState::WorldDefault);
    EXPECT_FALSE(Shown(Box(true)));
    EXPECT_TRUE(Shown(Box(false)));
    ui->SetUiState(UiState::WorldMenu);
    EXPECT_FALSE(Shown(Box(false)));
}

TEST_F(Machine, ABoxNotDueCountsDownEverySecondAndIgnoresTaps) {
    // A draw stored as taken at NOW makes the next one due 24 hours later.
    Prefs::SetString("rewards/BallMachine", WallClock::Format(NOW));
    // The 300 is a fraction of a second past NOW, so just under 24 hours remain and the text, cut
    // to whole seconds, reads 23:59:59 rather than 24:00:00.
    WallClock::Set(LocalDateTime{NOW.unixSeconds, NOW.utcOffsetSeconds, 300});
    OpenWorldUi(3);
    UiBallmachineRewardController* box = Box(true);
    EXPECT_EQ(box->giftTimeLeft->text, "23:59:59");
    EXPECT_NEAR(box->imageGiftTop->color.a, 102 / 255.0f, 1e-4f);
    EXPECT_FALSE(box->animatorGift->GetBool("Move"));
    WallClock::Set(LocalDateTime{NOW.unixSeconds + 61, NOW.utcOffsetSeconds, 300});
    // At 60 frames a second, 61 frames pass a full second and so reach the refresh. By then 61
    // seconds and a fraction have gone: 86400 - 61 = 86339, less the fraction, shows as 23:58:58.
    Frames(61);  // the next refresh
    EXPECT_EQ(box->giftTimeLeft->text, "23:58:58");
    // With no fraction this time, exactly 90 seconds are left, hence 00:01:30.
    WallClock::Set(LocalDateTime{NOW.unixSeconds + 86400 - 90, NOW.utcOffsetSeconds, 0});
    Frames(61);
    EXPECT_EQ(box->giftTimeLeft->text, "00:01:30");
    Tap("CommonUi/GiftBoxStart/Box");
    Frames(30);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "DevRewards");
    ui->SetUiState(UiState::WorldDefault);
    EXPECT_FALSE(Shown(Box(false)));  // not due: the map's box stays shut
}

// The box opens the machine; the day's draw is taken with its coins, so a game ended on the way
// keeps it due.
TEST_F(Machine, ADueBoxOpensTheMachineAndTheDrawIsTakenWithItsCoins) {
    OpenWorldUi(3);
    Tap("CommonUi/GiftBoxStart/Box");
    // The tap alone must not store a draw; the key stays empty until the coins are paid.
    EXPECT_EQ(Prefs::GetString("rewards/BallMachine", ""), "");
    Tap("CommonUi/GiftBoxStart/Box");  // a second tap during the fade opens nothing more
    Frames(40);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Ballmachine");
    ui = GameObject::FindObjectOfType<UiController>();  // the machine's own UI now
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetUiState(), UiState::BallMachineDefault);
    EXPECT_EQ(Prefs::GetString("rewards/BallMachine", ""), "");  // still due
    Tap("CommonUi/BallMachineStart/Play");
    // Five seconds, enough for the extraction to play through to the payout.
    Frames(60 * 5);
    EXPECT_GT(Prefs::GetInt("statistics/coinsearned", 0), 0);
    EXPECT_EQ(Prefs::GetString("rewards/BallMachine", ""), "2026-12-25T13:00:00+01:00");
}

TEST_F(Machine, ADrawPaysTenFifteenOrTwentyCoinsOnce) {
    OpenMachine();
    EXPECT_EQ(ui->GetUiState(), UiState::BallMachineDefault);
    Tap("CommonUi/BallMachineStart/Play");
    EXPECT_EQ(ui->GetUiState(), UiState::BallMachineReward);
    machine->StartRewardAnimation();  // pressed again: one extraction per visit
    Frames(60 * 5);
    EXPECT_EQ(ui->GetUiState(), UiState::BallMachineExit);
    auto* capsule = GameObject::FindObjectOfType<BallMachineResultController>();
    ASSERT_NE(capsule, nullptr);
    // The amount is random, so the test reads it from the capsule and checks store, statistics and
    // label against it.
    int paid = capsule->Coins();
    EXPECT_TRUE(paid == 10 || paid == 15 || paid == 20) << paid;
    // A fresh store starts with 10 coins: a draw of 15 leaves 25 in the inventory but 15 in the
    // earned statistic.
    EXPECT_EQ(Prefs::GetInt("inventory/numcoins", -1), 10 + paid);
    EXPECT_EQ(Prefs::GetInt("statistics/coinsearned", -1), paid);
    EXPECT_EQ(ui->uiBallMachineController->textRewardCoins->text, "x" + std::to_string(paid));
    // both halves of the capsule hold the same ball
    EXPECT_EQ(capsule->leftHalf->childCount(), 1);
    EXPECT_EQ(capsule->rightHalf->childCount(), 1);
    capsule->OnShowAnimationReward();  // the event again: nothing more is paid
    Frames(120);
    EXPECT_EQ(Prefs::GetInt("inventory/numcoins", -1), 10 + paid);
    EXPECT_EQ(Prefs::GetInt("statistics/coinsearned", -1), paid);
}

TEST_F(Machine, TheExitGoesThroughTheStartScene) {
    // a player who has consented: the start scene goes on to the map, not to the consent screen
    Prefs::SetString("gdpr/consent", "personalized");
    Prefs::SetInt("gdpr/privacyversion", 2);
    OpenMachine();
    if (!SceneManager::HasScene("Start"))
        GTEST_SKIP() << "no start scene in this build";
    Tap("CommonUi/BallMachineStart/Play");
    Frames(60 * 5);
    std::string loaded;
    Tap("CommonUi/BallMachineExit/Exit");
    Frames(20);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start");
}

TEST_F(Machine, DrawsAreEvenOverTenFifteenAndTwenty) {
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[BallMachineResultController::DrawCoins()];
    // Three distinct values rule out any other amount. Checked before the loop, because indexing
    // the map there would add a missing amount with a count of 0.
    ASSERT_EQ(counts.size(), 3u);
    for (int coins : {10, 15, 20})
        EXPECT_NEAR(counts[coins], 1000, 120) << coins;
}

TEST_F(Machine, BallsNeverLeaveTheGlobe) {
    // The balls go without sweeps between steps: the walls alone must hold them, through a shake
    // every frame for as long as a player could keep one up.
    struct Shake {
        const char* name;
        uint64_t seed;
        int frames;
    };
    const Shake shakes[] = {{"ten seconds", 5, 600},
                            {"a minute, another draw", 11, 3600},
                            {"five minutes, a third draw", 23, 18000}};
    for (const Shake& shake : shakes) {
        SCOPED_TRACE(shake.name);
        TearDown();
        SetUp();
        // After SetUp, which seeds with 5, and before the machine opens, so that everything drawn
        // from the opening on follows this seed.
        Random::InitState(shake.seed);
        OpenMachine();
        const Vector3 center(bm::GLOBE_X, bm::GLOBE_Y, bm::GLOBE_Z);
        std::vector<Transform*> balls = Balls();
        ASSERT_EQ(balls.size(), size_t(bm::NUMBER_OF_BALLS));
        float farthest = 0;
        int frameOfFarthest = 0;
        for (int frame = 0; frame < shake.frames; ++frame) {
            // The key is released before the next pass, so each frame gets a new press instead of
            // one long hold.
            InputInjector::KeyDown(KeyCode::Space);
            Frames(1);
            InputInjector::KeyUp(KeyCode::Space);
            for (Transform* ball : balls) {
                float d = (ball->position() - center).magnitude();
                if (d > farthest) {
                    farthest = d;
                    frameOfFarthest = frame;
                }
            }
        }
        // The distances are to ball centres; adding the radius gives how far the surface reached.
        // Checking the maximum once per shake gives one failure with its frame instead of
        // thousands.
        EXPECT_LE(farthest + bm::BALL_RADIUS, bm::GLOBE_RADIUS) << "frame " << frameOfFarthest;
        EXPECT_GT(farthest, 1.0f);  // they did tumble
    }
}

TEST_F(Machine, TheSameSeedReplaysTheSameTumble) {
    // Rebuilds the whole engine for each seed, shakes 20 times at 6 frames apart (two seconds),
    // and returns positions by value, since the balls are gone after the next TearDown.
    auto run = [this](uint64_t seed) {
        TearDown();
        SetUp();
        Random::InitState(seed);
        OpenMachine();
        for (int i = 0; i < 20; ++i) {
            machine->ShakeMachine(true);
            Frames(6);
        }
        std::vector<Vector3> out;
        for (Transform* ball : Balls())
            out.push_back(ball->position());
        return out;
    };
    std::vector<Vector3> first = run(9), again = run(9), other = run(10);
    ASSERT_EQ(first.size(), again.size());
    bool differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality on purpose: a replay has to match to the last bit, as tiny differences
        // grow with each collision.
        EXPECT_EQ(first[i].x, again[i].x) << i;
        EXPECT_EQ(first[i].y, again[i].y) << i;
        EXPECT_EQ(first[i].z, again[i].z) << i;
        differs |= (first[i] - other[i]).magnitude() > 1e-3f;
    }
    // Another seed must move at least one ball by more than a thousandth, or the equality above
    // would hold even if the seed had no effect.
    EXPECT_TRUE(differs);
}
