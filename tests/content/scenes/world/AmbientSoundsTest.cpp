// The world scenes' ambient sounds, played inside the program: the medieval waterfall loops from
// the scene's start, the city train sounds at each pass, the other worlds are quiet, and nothing
// sounds while the player has the sound off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "framework/app/MireloApp.h"
#include "framework/audio/AmbientSound.h"
#include "framework/audio/MireloAudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace {

class AmbientSounds : public worldtest::GameSceneTest {
  protected:
    // The ambient sounds of the open scene.
    std::vector<framework::AmbientSound*> Ambient() const {
        return GameObject::FindObjectsOfType<framework::AmbientSound>();
    }
    // The first of them with `id`, or none.
    framework::AmbientSound* Find(const std::string& id) const {
        for (framework::AmbientSound* a : Ambient())
            if (a->id == id)
                return a;
        return nullptr;
    }
};

TEST_F(AmbientSounds, TheWaterfallLoopsInTheMedievalWorldOnly) {
    Open("World_00");
    framework::AmbientSound* fall = Find("MedievalWaterfall");
    ASSERT_NE(fall, nullptr);
    ASSERT_NE(fall->audioSource, nullptr);
    ASSERT_NE(fall->audioSource->clip(), nullptr) << "the waterfall's sound file";
    EXPECT_TRUE(fall->loop);
    EXPECT_TRUE(fall->audioSource->isPlaying());
    EXPECT_TRUE(fall->audioSource->loop());
    auto* manager = framework::MireloAudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->AmbientAudioChannels()->size(), 1u);
    Frames(60 * static_cast<int>(fall->audioSource->clip()->length() + 2));
    EXPECT_TRUE(fall->audioSource->isPlaying()) << "past the end of the clip";

    for (const char* other : {"World_01", "World_02", "World_04", "World_05"}) {
        SCOPED_TRACE(other);
        Open(other);
        EXPECT_TRUE(Ambient().empty());
        EXPECT_TRUE(manager->AmbientAudioChannels()->empty());
    }
}

// The city scene takes long to build in a debug build: one load serves the whole train.
TEST_F(AmbientSounds, TheCityTrainSoundsAtEachPassWhileTheSoundIsOn) {
    Open("World_03");
    framework::AmbientSound* train = Find("CityTrain");
    ASSERT_NE(train, nullptr);
    ASSERT_NE(train->audioSource->clip(), nullptr) << "the train's sound file";
    EXPECT_FALSE(train->loop);
    EXPECT_FALSE(train->audioSource->loop());
    EXPECT_EQ(Find("MedievalWaterfall"), nullptr);
    EXPECT_TRUE(train->audioSource->isPlaying()) << "the first pass";
    // Frames until the train's voice starts again (it ends with its clip, before the next pass).
    auto nextStart = [&](int most) {
        bool was = train->audioSource->isPlaying();
        for (int frames = 0; frames < most; frames += 10) {
            Frames(10);
            bool now = train->audioSource->isPlaying();
            if (now && !was)
                return frames + 10;
            was = now;
        }
        return -1;
    };
    int pass = nextStart(60 * 120);
    ASSERT_GT(pass, 60 * train->audioSource->clip()->length()) << "no second pass in two minutes";
    EXPECT_NEAR(nextStart(pass + 60), pass, 20) << "the third pass comes as often";

    // With the sound off the voice stops, and the next passes are quiet.
    framework::MireloApp::Instance()->SoundEnabled(false);
    EXPECT_FALSE(train->audioSource->isPlaying());
    EXPECT_EQ(nextStart(pass * 2 + 60), -1);
}

TEST_F(AmbientSounds, TheWaterfallWaitsForTheSoundToBeOn) {
    framework::MireloApp::Instance()->SoundEnabled(false);
    Open("World_00");
    framework::AmbientSound* fall = Find("MedievalWaterfall");
    ASSERT_NE(fall, nullptr);
    EXPECT_FALSE(fall->audioSource->isPlaying());
    framework::MireloApp::Instance()->SoundEnabled(true);
    EXPECT_TRUE(fall->audioSource->isPlaying());
}

}  // namespace
