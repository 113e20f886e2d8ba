// The game's sound set: what is registered under which id, and what each play operation asks.
#include <gtest/gtest.h>

#include "framework/audio/AmbientSound.h"
#include "framework/audio/AudioManagerTestSupport.h"
#include "game/progress/RubblexAudioManager.h"
#include "platform/resources/Resources.h"

using framework::BackgroundMusicState;
using game::RubblexAudioManager;
using Ops = RubblexAudioManager;

// Checks the sound set at three levels: what the manager registers, what each static play
// operation requests, and how the music moves between tracks over time. Effects start at once on a
// common channel, while music is first noted as the next clip and then faded in over the following
// frames. Effects and music requests can therefore be checked without running a frame, but the
// fades need frames counted with FramesUntil. The base fixture supplies the manager and an app
// whose sound can be switched off.
class RubblexAudioManagerTest : public audiotest::ManagerTest<RubblexAudioManager> {
  protected:
    void SetUp() override {
        audiotest::ManagerTest<RubblexAudioManager>::SetUp();
        // Points to the real assets of the source tree, so the registered clips are looked up
        // among the game's own files.
        platform::Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    }
    // Frames until the music reaches `state` (at most 200).
    int FramesUntil(BackgroundMusicState state) {
        // A frame runs before the first look, so the smallest result is 1, even if the state was
        // already reached. A state that does not come within 200 frames gives -1, which fails the
        // comparisons that use it.
        for (int n = 1; n <= 200; ++n) {
            Frames(1);
            if (manager->MusicState() == state)
                return n;
        }
        return -1;
    }
    // Counts the common channels only; the music has a channel of its own and is checked through
    // MusicState.
    int PlayingEffects() {
        int n = 0;
        for (const auto& c : manager->CommonAudioChannels())
            n += c.IsPlaying() ? 1 : 0;
        return n;
    }
};

TEST_F(RubblexAudioManagerTest, TheGameRegistersItsEffectsAndTracksInOrderWithTheirPitches) {
    MakeManager();
    struct Row {
        const char* id;
        bool music;
        const char* clip;
        float pitch;
    };
    // Rows are compared by position, so a sound registered in another place fails here even if
    // nothing else changed. "BallMachine" is an effect and "Ballmachine" a music track; the two
    // ids differ in one letter's case.
    const Row rows[] = {
        {"Click", false, "Click", 1.0f},
        {"VoxelCrash", false, "VoxelCrash", 1.0f},
        {"CoinCollect", false, "CoinCollect", 1.0f},
        {"TreasureOk", false, "TreasureOk", 1.1f},
        {"TreasureError", false, "TreasureError", 1.0f},
        {"Reward", false, "Reward", 1.0f},
        {"Goto", false, "Goto", 1.0f},
        {"Whoosh", false, "Whoosh", 1.0f},
        {"WhooshCoin", false, "Whoosh", 1.4f},
        {"VendingMachine", false, "VendingMachine", 1.0f},
        {"BallMachine", false, "BallMachine", 1.0f},
        {"Intro", true, "Intro", 1.0f},
        {"World", true, "World", 1.0f},
        {"WorldShop", true, "World", 0.75f},
        {"Ballmachine", true, "World", 1.2f},
        {"Sculptor", true, "Sculptor", 1.0f},
        {"Level", true, "Level", 1.0f},
        {"Universe", true, "Universe", 1.0f},
        {"End", true, "End", 1.0f},
        {"Key", false, "Key", 1.0f},
        {"GateOpen", false, "GateOpen", 1.0f},
        {"MissingKeys", false, "MissingKeys", 1.0f},
        {"HammerWorn", false, "HammerWorn", 1.0f},
        {"Walk", false, "Walk", 1.0f},
    };
    const auto& all = manager->GetAudioCollection();
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(all.size(), std::size(rows));
    for (size_t i = 0; i < all.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(all[i]->Id(), r.id);
        EXPECT_EQ(all[i]->FriendlyName(), r.id);
        EXPECT_TRUE(all[i]->IsLoadTypeStatic());
        EXPECT_EQ(all[i]->Type(), r.music ? framework::eAudioType::BackgroundMusic
                                          : framework::eAudioType::SoundEffect);
        EXPECT_FLOAT_EQ(all[i]->Pitch(), r.pitch);
        ASSERT_NE(all[i]->GetClip(), nullptr);
        EXPECT_EQ(all[i]->GetClip()->name(), r.clip);
        // Music streams from its file; effects wait for their first play. Headless, neither
        // has decoded anything.
        EXPECT_EQ(all[i]->GetClip()->streamed(), r.music);
        EXPECT_FALSE(all[i]->GetClip()->ready());
    }
    // Both ids share one clip object and differ just in pitch, 1.0 against 1.4.
    EXPECT_EQ(manager->FindAudioElementById("Whoosh")->GetClip(),
              manager->FindAudioElementById("WhooshCoin")->GetClip());
    // The lookup has to respect upper and lower case, otherwise one of these two would hide the
    // other.
    EXPECT_NE(manager->FindAudioElementById("BallMachine"),
              manager->FindAudioElementById("Ballmachine"));
}

TEST_F(RubblexAudioManagerTest, EachPlayOperationAsksForItsSoundAtItsVolume) {
    // Sixteen channels for the sixteen effects below, so each finds a free one.
    MakeManager(16);
    struct Row {
        void (*play)();
        const char* clip;
        float pitch;
        float volume;
    };
    const Row effects[] = {
        {&Ops::PlayClick, "Click", 1.0f, 1.0f},
        {&Ops::PlayVoxelCrash, "VoxelCrash", 1.0f, 1.0f},
        {&Ops::PlayCoinCollect, "CoinCollect", 1.0f, 0.5f},
        {&Ops::PlayTreasureCorrect, "TreasureOk", 1.1f, 1.0f},
        {&Ops::PlayTreasureIncorrect, "TreasureError", 1.0f, 0.5f},
        {&Ops::PlayGoTo, "Goto", 1.0f, 0.5f},
        {&Ops::PlayReward, "Reward", 1.0f, 1.0f},
        {&Ops::PlayWhoosh, "Whoosh", 1.0f, 1.0f},
        {&Ops::PlayWhooshCoin, "Whoosh", 1.4f, 1.0f},
        {&Ops::PlayVendingMachine, "VendingMachine", 1.0f, 1.0f},
        {&Ops::PlayRotateHandler, "BallMachine", 1.0f, 1.0f},
        {&Ops::PlayKey, "Key", 1.0f, 1.0f},
        {&Ops::PlayGateOpen, "GateOpen", 1.0f, 1.0f},
        {&Ops::PlayMissingKeys, "MissingKeys", 1.0f, 0.7f},
        {&Ops::PlayHammerWorn, "HammerWorn", 1.0f, 0.8f},
        {&Ops::PlayWalk, "Walk", 1.0f, 0.35f},
    };
    for (size_t i = 0; i < std::size(effects); ++i) {
        const Row& r = effects[i];
        SCOPED_TRACE(r.clip);
        r.play();
        // No frame runs between the calls, so every earlier effect is still playing and effect i
        // lands on channel i.
        const auto* source = manager->CommonAudioChannels()[i].Source();
        ASSERT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip()->name(), r.clip);
        EXPECT_FLOAT_EQ(source->pitch(), r.pitch);
        EXPECT_FLOAT_EQ(source->volume(), r.volume);
    }
    // Plays are counted by id, not by clip: the Whoosh clip was started twice, but only once under
    // this id.
    EXPECT_EQ(manager->EffectsPlayed("WhooshCoin"), 1);

    // World, shop and ball machine use the same clip, so pitch and volume are what tell their
    // requests apart.
    const Row music[] = {
        {&Ops::PlayBackgroundIntro, "Intro", 1.0f, 0.5f},
        {&Ops::PlayBackgroundWorld, "World", 1.0f, 0.5f},
        {&Ops::PlayBackgroundShop, "World", 0.75f, 0.2f},
        {&Ops::PlayBackgroundBallMachine, "World", 1.2f, 0.2f},
        {&Ops::PlayBackgroundSculptor, "Sculptor", 1.0f, 0.5f},
        {&Ops::PlayBackgroundLevel, "Level", 1.0f, 0.5f},
        {&Ops::PlayBackgroundUniverse, "Universe", 1.0f, 0.5f},
        {&Ops::PlayBackgroundEnd, "End", 1.0f, 0.5f},
    };
    for (const Row& r : music) {
        SCOPED_TRACE(r.clip);
        r.play();
        // With no frames in between, the request stays pending here and each call replaces the one
        // before it.
        const auto& next = manager->NextClipInfo();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->Clip->name(), r.clip);
        EXPECT_FLOAT_EQ(next->Pitch, r.pitch);
        EXPECT_FLOAT_EQ(next->Volume, r.volume);
        EXPECT_FLOAT_EQ(next->Time, 0.0f) << "every track starts from its beginning";
    }
}

TEST_F(RubblexAudioManagerTest, TheShopFadesTheWorldOutAndReturningStartsTheWorldOver) {
    MakeManager();
    Ops::PlayBackgroundWorld();
    // Two seconds at 60 frames a second, long enough for the world track to finish fading in.
    Frames(120);
    auto* music = manager->BackgroundMusicChannel();
    EXPECT_NEAR(music->Volume(), 0.5f, 0.01f);
    Ops::PlayBackgroundShop();
    // Each FramesUntil goes on from where the last one stopped, so these waits must stay in this
    // order: 1 frame to react, about 31 to fade out, then about 30 to fade in.
    EXPECT_EQ(FramesUntil(BackgroundMusicState::FadeOut), 1);
    EXPECT_NEAR(FramesUntil(BackgroundMusicState::FadeIn), 31, 1) << "half a second out";
    // The new pitch is applied when the fade-in begins, once the old track has faded out.
    EXPECT_FLOAT_EQ(music->Source()->pitch(), 0.75f);
    EXPECT_NEAR(FramesUntil(BackgroundMusicState::Normal), 30, 1) << "half a second in";
    EXPECT_NEAR(music->Volume(), 0.2f, 0.01f);
    Frames(60);
    Ops::PlayBackgroundWorld();
    // This wait covers both the frame to react and the fade-out, 1 + 31 = 32 frames.
    EXPECT_NEAR(FramesUntil(BackgroundMusicState::FadeIn), 32, 1);
    EXPECT_FLOAT_EQ(music->Source()->pitch(), 1.0f);
    // Shop and world play the same clip, so the clip alone would not show a restart. A position
    // below 0.05 seconds, three frames, does.
    EXPECT_LT(music->GetCurrentTime(), 0.05f) << "from its start";
}

TEST_F(RubblexAudioManagerTest, WithSoundOffEveryOperationIsSilent) {
    MakeManager(16);
    auto* go = platform::GameObject::Create("train");
    auto* source = go->AddComponent<platform::AudioSource>();
    // The source must not start by itself, or the check for silence below would fail for the wrong
    // reason.
    source->playOnAwake(false);
    source->clip(audiotest::Clip(3.0f));
    auto* train = go->AddComponent<framework::AmbientSound>();
    train->audioSource = source;
    // This id ties the scene object to the play operation for the train.
    train->id = RubblexAudioManager::AMBIENT_CITY_TRAIN;
    // Called once the object is complete, so that the manager can find its ambient sound.
    manager->OnSceneStarted();
    app.soundEnabled = false;
    for (auto play :
         {&Ops::PlayClick, &Ops::PlayVoxelCrash, &Ops::PlayCoinCollect, &Ops::PlayTreasureCorrect,
          &Ops::PlayTreasureIncorrect, &Ops::PlayGoTo, &Ops::PlayReward, &Ops::PlayWhoosh,
          &Ops::PlayWhooshCoin, &Ops::PlayVendingMachine, &Ops::PlayRotateHandler,
          &Ops::PlayBackgroundIntro, &Ops::PlayBackgroundWorld, &Ops::PlayBackgroundShop,
          &Ops::PlayBackgroundBallMachine, &Ops::PlayBackgroundSculptor, &Ops::PlayBackgroundLevel,
          &Ops::PlayBackgroundUniverse, &Ops::PlayAmbientSoundCityTrain})
        play();
    // A music request takes effect in the frames after the call, so an immediate check could miss
    // a track that is about to start.
    Frames(2);
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_EQ(manager->MusicState(), BackgroundMusicState::NoMusic);
    EXPECT_FALSE(source->isPlaying());
    // The same train now plays, which shows that the silence came from the switch and not from an
    // incomplete set-up.
    app.soundEnabled = true;
    Ops::PlayAmbientSoundCityTrain();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(RubblexAudioManagerTest, WithoutAManagerThePlayOperationsDoNothing) {
    // MakeManager is deliberately not called, so these static operations run while Instance is
    // null and must simply return.
    Ops::PlayClick();
    Ops::PlayBackgroundLevel();
    Ops::PlayAmbientSoundCityTrain();
    EXPECT_EQ(RubblexAudioManager::Instance(), nullptr);
    // A scene that asks before the app initialised the manager still gets its sound.
    auto* go = platform::GameObject::Create("Audio");
    // The component is added without any further set-up, and the request right after it must still
    // find the registered Level track.
    manager = go->AddComponent<RubblexAudioManager>();
    Ops::PlayBackgroundLevel();
    ASSERT_TRUE(manager->NextClipInfo().has_value());
    EXPECT_EQ(manager->NextClipInfo()->Clip->name(), "Level");
}
