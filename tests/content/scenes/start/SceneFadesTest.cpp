// The fades between scenes on a clock that, like a real one, counts the long first frame of a
// new scene (it builds the scene and sends it to the GPU): each scene is seen whole before it
// fades out, and a new scene fades in from its first frame on, never held black longer than
// that one frame and never cut in at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/app/ApplicationObject.h"
#include "framework/app/MireloAnimationController.h"
#include "game/progress/RubblexApp.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/screen/Screen.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// 60 frames a second, but the two frames after a scene load take 0.3 s more each.
class HitchClock : public Clock {
  public:
    double Now() override {
        now += 1.0 / 60.0;
        if (hitches > 0) {
            now += 0.3;
            --hitches;
        }
        return now;
    }
    double now = 0.0;
    int hitches = 0;
};

class SceneFades : public ::testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<HitchClock>();
        clock = owned.get();
        engine = std::make_unique<Engine>(std::move(owned));
        AudioSystem::UseSilentOutput(true);
        Screen::SetSize(540, 960);
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        Prefs::SetString("gdpr/consent", "personalized");
        Prefs::SetInt("gdpr/privacyversion", 2);
        Prefs::SetString("misc/introplayed", "yes");
        for (const char* id : {"Move", "Break", "SelectSolution"})
            Prefs::SetString(std::string("tutorials/") + id, "yes");
    }
    void TearDown() override { engine.reset(); }

    // How much of the scene shows through the fade overlays (1: all of it, 0: black).
    static float Shown() {
        float shown = 1.0f;
        for (auto* fade : GameObject::FindObjectsOfType<framework::MireloAnimationController>())
            if (auto* image = fade->GetComponent<Image>())
                shown *= 1.0f - image->color.a;
        return shown;
    }
    // Frames until `scene` is the active one (its load happened at the end of the last frame),
    // the most shown of the scenes drawn on the way (a frame that began and ended with the same
    // scene); then the hitch of its first frames.
    float UntilLoaded(const std::string& scene) {
        float most = 0.0f;
        for (int i = 0; i < 600 && SceneManager::GetActiveScene().name() != scene; ++i) {
            std::string drawn = SceneManager::GetActiveScene().name();
            engine->Step();
            if (SceneManager::GetActiveScene().name() == drawn)
                most = std::max(most, Shown());
        }
        EXPECT_EQ(SceneManager::GetActiveScene().name(), scene);
        clock->hitches = 2;
        return most;
    }
    // The new scene's frames from its first on, as much of it as shows in each.
    std::vector<float> FadeIn() {
        std::vector<float> shown;
        for (int i = 0; i < 30; ++i) {
            engine->Step();
            shown.push_back(Shown());
        }
        return shown;
    }
    static void ExpectFadesInFromItsFirstFrame(const std::vector<float>& shown) {
        ASSERT_GE(shown.size(), 3u);
        // The first frame is at most a step into the fade, the next one shows more.
        EXPECT_LE(shown[0], 0.25f) << "cut in without a fade";
        EXPECT_GT(shown[1], 0.01f) << "held black after the first frame";
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_GE(shown[i], shown[i - 1] - 1e-4f) << "frame " << i;
            EXPECT_LE(shown[i] - shown[i - 1], 0.25f) << "frame " << i;
        }
        EXPECT_GT(shown.back(), 0.99f);  // and then wholly
    }

    HitchClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
};

}  // namespace

TEST_F(SceneFades, AResumedStartShowsTheCoverWholeThenFadesIntoTheMap) {
    SceneManager::LoadScene("Start");
    float cover = UntilLoaded("World_00");
    EXPECT_GT(cover, 0.99f) << "the cover was never seen whole";
    ExpectFadesInFromItsFirstFrame(FadeIn());
}

TEST_F(SceneFades, ALevelFadesOutAndTheMapFadesIn) {
    content::CreateApplicationObject();
    game::RubblexApp::Instance()->EnsureInitialized();
    SceneManager::LoadScene("Level_00");
    for (int i = 0; i < 60; ++i)
        engine->Step();
    EXPECT_GT(Shown(), 0.99f);
    game::RubblexApp::Instance()->Flow().LoadWorldScene();
    float level = UntilLoaded("World_00");
    EXPECT_GT(level, 0.9f);  // the level fades out from whole
    ExpectFadesInFromItsFirstFrame(FadeIn());
}
