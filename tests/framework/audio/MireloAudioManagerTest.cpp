// The audio manager: the silence rule, the effect pool, the music's fades and states, ambient
// sounds.
#include <gtest/gtest.h>

#include "AudioManagerTestSupport.h"
#include "framework/audio/AmbientSound.h"

using framework::BackgroundMusicState;
using framework::MireloAudioManager;
using State = BackgroundMusicState;

class AudioManagerTest : public audiotest::ManagerTest<> {
  protected:
    // Call it after MakeManager. The effect lasts 2 s (120 frames) and the tracks 30 s, longer
    // than the tests that play them run, so a track does not end by itself there.
    void Register() {
        manager->RegisterStockStaticSoundEffect("Fx", audiotest::Clip(2.0f, "fx"), 1.0f);
        manager->RegisterBackgroundMusic("A", audiotest::Clip(30.0f, "a"), 1.0f);
        manager->RegisterBackgroundMusic("B", audiotest::Clip(30.0f, "b"), 1.0f);
    }
    // Counts the pool's channels only; music and ambience play on channels of their own.
    int PlayingEffects() {
        int n = 0;
        for (const auto& c : manager->CommonAudioChannels())
            n += c.IsPlaying() ? 1 : 0;
        return n;
    }
    // Leaves the source's playOnAwake as it was created, so that the manager has to deal with it.
    // Create these before OnSceneStarted, which gathers them. The 5 s clip lasts 300 frames.
    framework::AmbientSound* Ambient(const std::string& id, bool loop) {
        auto* go = platform::GameObject::Create("ambient " + id);
        auto* source = go->AddComponent<platform::AudioSource>();
        source->clip(audiotest::Clip(5.0f, id));
        auto* a = go->AddComponent<framework::AmbientSound>();
        a->audioSource = source;
        a->id = id;
        a->loop = loop;
        return a;
    }
};

// Runs the same requests under three settings. The screenshot row tells the two checks apart:
// PlaySoundEffect is silent there, while the bare PlaySound is still heard.
TEST_F(AudioManagerTest, TheSilenceRuleStopsEffectsMusicAndAmbientSounds) {
    struct Case {
        const char* name;
        bool soundEnabled;
        bool screenshot;
        bool heard;      // effects, music, ambient
        bool bareHeard;  // PlaySound checks only the sound setting
    };
    const Case cases[] = {
        {"sound on", true, false, true, true},
        {"sound off", false, false, false, false},
        {"screenshot simulation", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The address comparison is true from the second row on, because the framework has already
        // set up the first. It needs c to be a reference into the array; a copy would have another
        // address.
        if (&c != cases) {  // a fresh engine and manager for each case
            TearDown();
            SetUp();
        }
        MakeManager();
        Register();
        Ambient("Loop", true);
        // Changing the answers after MakeManager works because the link reads them at each
        // question.
        app.soundEnabled = c.soundEnabled;
        app.screenshotSimulation = c.screenshot;
        manager->OnSceneStarted();
        manager->PlaySoundEffect("Fx", 1.0f);
        manager->PlayBackgroundMusic("A", 0.5f, 0.0f);
        EXPECT_EQ(PlayingEffects(), c.heard ? 1 : 0);
        // The request is still waiting here, as no frame has run since PlayBackgroundMusic to take
        // it up.
        EXPECT_EQ(manager->NextClipInfo().has_value(), c.heard) << "dropped, not queued";
        EXPECT_EQ(manager->AmbientAudioChannels()->at(0).second.IsPlaying(), c.heard);
        manager->StopAllSoundEffects();
        // Stopping the effects first leaves the pool empty, so the count that follows belongs to
        // PlaySound alone.
        manager->PlaySound(audiotest::Clip(1.0f), 1.0f, 1.0f);
        EXPECT_EQ(PlayingEffects(), c.bareHeard ? 1 : 0);
        // A request made while silent does not come back when the sound does.
        app.soundEnabled = true;
        app.screenshotSimulation = false;
        Frames(2);
        // Two frames are enough for a kept request to leave NoMusic, so a dropped one shows as
        // NoMusic even with the sound back on.
        EXPECT_EQ(manager->MusicState() != State::NoMusic, c.heard);
    }
}

// Effects and ambience stop within the call, whereas music only begins its fade-out, which needs
// further frames.
TEST_F(AudioManagerTest, TurningTheSoundOffStopsEverySoundAndOnRestartsTheLoopingAmbience) {
    MakeManager();
    Register();
    Ambient("Loop", true);
    Ambient("Once", false);
    manager->OnSceneStarted();
    manager->PlayAmbientSound("Once");
    manager->PlaySoundEffect("Fx", 1.0f);
    manager->PlayBackgroundMusic("A", 0.5f, 0.0f);
    Frames(10);
    manager->OnSoundEnabledChanged(false);
    // The channels stand in the order the sounds were created: index 0 is the loop, index 1 the
    // one-off.
    const auto& ambient = *manager->AmbientAudioChannels();
    EXPECT_FALSE(ambient[0].second.IsPlaying());
    EXPECT_FALSE(ambient[1].second.IsPlaying());
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_EQ(manager->MusicState(), State::FadeOut);
    manager->OnSoundEnabledChanged(true);
    EXPECT_TRUE(ambient[0].second.IsPlaying());
    EXPECT_FALSE(ambient[1].second.IsPlaying()) << "one-off sounds wait to be asked again";
}

// With all channels busy the one with the smallest start time is reused, and a tie goes to the
// lowest index.
TEST_F(AudioManagerTest, AFullPoolGivesANewEffectTheChannelStartedEarliest) {
    MakeManager(3);
    Register();
    // One per frame: channels 0, 1, 2 start at different times.
    for (int i = 0; i < 3; ++i) {
        // The frame after each request matters twice: it gives the channels different start times,
        // and it keeps the three requests from being merged into one sound.
        manager->PlaySoundEffect("Fx", 1.0f);
        Frames(1);
    }
    const auto& pool = manager->CommonAudioChannels();
    EXPECT_EQ(PlayingEffects(), 3);
    const float second = pool[1].LastStartTimestamp();
    // Asking for the channel does not claim it: the next effect still goes to channel 0.
    EXPECT_EQ(manager->GetAvailableCommonAudioChannel(), &pool[0]);
    manager->PlaySoundEffect("Fx", 1.0f);
    // Channel 0 now has the latest start, which makes channel 1 the earliest and next in line.
    EXPECT_GT(pool[0].LastStartTimestamp(), pool[2].LastStartTimestamp());
    EXPECT_EQ(manager->GetAvailableCommonAudioChannel(), &pool[1]);
    EXPECT_EQ(pool[1].LastStartTimestamp(), second);

    // Started in the same frame: equal times, the first channel of the pool goes.
    manager->StopAllSoundEffects();
    Frames(1);
    // Three separate clips are needed, since repeats of one sound within a frame would share a
    // channel and leave the pool partly free.
    manager->RegisterStockStaticSoundEffect("Fx2", audiotest::Clip(2.0f, "fx2"), 1.0f);
    manager->RegisterStockStaticSoundEffect("Fx3", audiotest::Clip(2.0f, "fx3"), 1.0f);
    for (const char* id : {"Fx", "Fx2", "Fx3"})
        manager->PlaySoundEffect(id, 1.0f);
    EXPECT_EQ(PlayingEffects(), 3);
    EXPECT_EQ(manager->GetAvailableCommonAudioChannel(), &pool[0]);
    // A finished sound frees its channel at once for the next.
    Frames(150);
    // 150 frames are 2.5 s, past the end of the 2 s clips.
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_EQ(manager->GetAvailableCommonAudioChannel(), &pool[0]);
}

// Repeats within a frame are matched by clip and pitch, and the loudest volume wins: 0.3, 0.8,
// 0.5, 0.8, 0.2 become one sound at 0.8, and the later 0.2 does not lower it.
TEST_F(AudioManagerTest, OneSoundAskedForManyTimesInAFrameIsHeardOnceAtTheLoudestVolume) {
    MakeManager(8);
    Register();
    manager->RegisterStockStaticSoundEffect("FxHigh",
                                            manager->FindAudioElementById("Fx")->GetClip(), 1.5f);
    // One hammer blow: every broken voxel asks for the crunch.
    for (float volume : {0.3f, 0.8f, 0.5f, 0.8f, 0.2f})
        manager->PlaySoundEffect("Fx", volume);
    manager->PlaySoundEffect("FxHigh", 1.0f);  // the same clip at another pitch is another sound
    // One channel for the five merged requests and one for the higher pitch.
    EXPECT_EQ(PlayingEffects(), 2);
    EXPECT_FLOAT_EQ(manager->CommonAudioChannels()[0].Volume(), 0.8f);
    // The next frame's blow is a sound of its own.
    Frames(1);
    manager->PlaySoundEffect("Fx", 0.4f);
    // The earlier two sounds are still running after one frame, so the new one takes the third
    // channel and leaves the first at its own volume.
    EXPECT_EQ(PlayingEffects(), 3);
    EXPECT_FLOAT_EQ(manager->CommonAudioChannels()[2].Volume(), 0.4f);
}

// Both fades last half a second, so the rate is twice the volume concerned: the target when fading
// in, the current volume when fading out.
TEST_F(AudioManagerTest, MusicFadesInAndOutAtTheRatesOfItsStateMachine) {
    MakeManager();
    Register();
    EXPECT_EQ(manager->MusicState(), State::NoMusic);
    manager->PlayBackgroundMusic("A", 0.5f, 0.0f);
    EXPECT_EQ(manager->MusicState(), State::NoMusic) << "nothing happens at the call";
    // The first frame takes up the request and starts the track at volume 0; the volume rises from
    // the next frame on.
    Frames(1);
    EXPECT_EQ(manager->MusicState(), State::FadeIn);
    EXPECT_EQ(MusicClip(), "a");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    // 15 frames are 0.25 s, and at a rate of 1 a second the volume reaches 0.25, half of the
    // target.
    Frames(15);  // a quarter second at 1 (0.5 in half a second)
    EXPECT_NEAR(MusicVolume(), 0.25f, 1e-4f);
    EXPECT_EQ(manager->MusicState(), State::FadeIn);

    // A request during the fade-in fades out from here at twice this volume a second.
    manager->PlayBackgroundMusic("B", 0.2f, 0.0f);
    Frames(1);
    EXPECT_EQ(manager->MusicState(), State::FadeOut);
    Frames(1);
    // The fade-out rate is 2 x 0.25 = 0.5 a second, so one frame takes off about 0.0083 and leaves
    // about 0.2417.
    EXPECT_NEAR(MusicVolume(), 0.25f - 0.5f / 60.0f, 1e-4f);
    // Starts at 1 because one frame of the fade has already run. The limit of 100 keeps a fade
    // that never ends from hanging the test.
    int frames = 1;
    while (manager->MusicState() == State::FadeOut && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1) << "silence half a second after the fade-out began";
    EXPECT_EQ(MusicClip(), "a") << "the old track goes on silently until the next one starts";
    // Leaving the fade-out and starting the waiting track take separate frames.
    Frames(1);
    EXPECT_EQ(manager->MusicState(), State::FadeIn);
    EXPECT_EQ(MusicClip(), "b");
    // The rate is 0.2 / 0.5 = 0.4 a second, so 30 frames reach 0.2 and one more allows for the
    // step into Normal.
    Frames(31);
    EXPECT_EQ(manager->MusicState(), State::Normal);
    EXPECT_NEAR(MusicVolume(), 0.2f, 0.01f);

    // Stopping reuses the last fade's rate: 0.4 a second from 0.2 takes half a second.
    const float position = manager->StopBackgroundMusic();
    EXPECT_NEAR(position, manager->BackgroundMusicChannel()->GetCurrentTime(), 1e-6f);
    // The position belongs to the track now playing, which has run for 31 frames, or about 0.52 s.
    EXPECT_GT(position, 0.5f);
    EXPECT_EQ(manager->MusicState(), State::FadeOut);
    Frames(31);
    EXPECT_EQ(manager->MusicState(), State::NoMusic);
    // Without music the call still reports the channel's time.
    EXPECT_FLOAT_EQ(manager->StopBackgroundMusic(),
                    manager->BackgroundMusicChannel()->GetCurrentTime());
    EXPECT_EQ(manager->MusicState(), State::NoMusic) << "stopping without music changes nothing";
}

// Follows the single waiting request: a newer one replaces it, and asking for the track already
// playing is not skipped as a repeat.
TEST_F(AudioManagerTest, EveryMusicRequestStartsItsTrackAgainFromTheRequestedPosition) {
    MakeManager();
    Register();
    // Two requests in one frame: only the second plays.
    manager->PlayBackgroundMusic("B", 0.5f, 0.0f);
    manager->PlayBackgroundMusic("A", 0.5f, 0.0f);
    Frames(120);
    EXPECT_EQ(MusicClip(), "a");
    EXPECT_EQ(manager->MusicState(), State::Normal);
    const float before = manager->BackgroundMusicChannel()->GetCurrentTime();
    EXPECT_GT(before, 1.5f);

    // The same track again: it fades out and starts over, here from 3 s.
    manager->PlayBackgroundMusic("A", 0.5f, 3.0f);
    // One frame enters the fade-out, about 30 bring 0.5 down to silence at 1 a second, and one
    // starts the track again.
    Frames(32);
    EXPECT_EQ(manager->MusicState(), State::FadeIn);
    EXPECT_NEAR(manager->BackgroundMusicChannel()->GetCurrentTime(), 3.0f, 0.05f);
    // Asked again as its fade-in begins (at volume 0): the fade-out from silence ends at once,
    // and two frames later the track starts over from 0.
    manager->PlayBackgroundMusic("A", 0.5f, 0.0f);
    // One frame enters the fade-out, one finds the volume already at 0 and ends it, and one starts
    // the track.
    Frames(3);
    EXPECT_EQ(manager->MusicState(), State::FadeIn);
    EXPECT_NEAR(manager->BackgroundMusicChannel()->GetCurrentTime(), 0.0f, 0.02f);
    EXPECT_EQ(MusicClip(), "a");

    // Unknown ids and an app without music are ignored.
    manager->PlayBackgroundMusic("Nope", 0.5f, 0.0f);
    // The earlier request was taken up when its fade-in began, so a value here could only come
    // from the unknown id.
    EXPECT_FALSE(manager->NextClipInfo().has_value());
}

// A track that ends (the ending's) is heard once and the channel falls silent; a looping one
// played after it on the same channel loops again, and so does one that comes before it.
TEST_F(AudioManagerTest, ATrackThatEndsPlaysOnceAndTheLoopsAroundItGoOnLooping) {
    MakeManager();
    manager->RegisterBackgroundMusic("Loop", audiotest::Clip(2.0f, "loop"), 1.0f);
    manager->RegisterBackgroundMusic("Once", audiotest::Clip(2.0f, "once"), 1.0f)->Loops(false);
    auto* channel = manager->BackgroundMusicChannel();
    struct Step {
        const char* id;
        bool playingAfterFourSeconds;
    };
    for (const Step& step : {Step{"Loop", true}, Step{"Once", false}, Step{"Loop", true}}) {
        SCOPED_TRACE(step.id);
        manager->PlayBackgroundMusic(step.id, 0.5f, 0.0f);
        Frames(60);  // the last track's fade-out, then the new one's fade-in
        ASSERT_TRUE(channel->IsPlaying());
        EXPECT_EQ(channel->Source()->loop(), step.playingAfterFourSeconds);
        Frames(180);  // past the 2 s clip's end
        EXPECT_EQ(channel->IsPlaying(), step.playingAfterFourSeconds);
        EXPECT_EQ(MusicClip(), step.playingAfterFourSeconds ? "loop" : "once");
    }
}

// The answers are changed before MakeManager because the channels are made at initialisation. Both
// accessors then return null, and callers have to check for it.
TEST_F(AudioManagerTest, AnAppWithoutMusicOrAmbienceHasNoSuchChannels) {
    app.music = false;
    app.ambient = false;
    MakeManager();
    Register();
    Ambient("Loop", true);
    manager->OnSceneStarted();
    manager->PlayBackgroundMusic("A", 0.5f, 0.0f);
    Frames(5);
    EXPECT_EQ(manager->BackgroundMusicChannel(), nullptr);
    EXPECT_EQ(manager->AmbientAudioChannels(), nullptr);
    EXPECT_EQ(manager->MusicState(), State::NoMusic);
    EXPECT_FLOAT_EQ(manager->StopBackgroundMusic(), 0.0f);
    // Has no expectation after it: the call just has to get through without a music channel.
    manager->StopAllSounds();
}

TEST_F(AudioManagerTest, LoopingAmbientSoundsStartWithTheSceneAndOthersWaitForTheirId) {
    MakeManager();
    auto* loop = Ambient("Waterfall", true);
    auto* once = Ambient("Train", false);
    auto* twin = Ambient("Train", false);
    Frames(1);  // the sources that play by themselves have started
    manager->OnSceneStarted();
    const auto& ambient = *manager->AmbientAudioChannels();
    ASSERT_EQ(ambient.size(), 3u);
    EXPECT_TRUE(loop->audioSource->isPlaying());
    EXPECT_TRUE(loop->audioSource->loop());
    EXPECT_FALSE(once->audioSource->isPlaying()) << "it waits for its id";
    EXPECT_FALSE(once->audioSource->playOnAwake());
    Frames(400);
    EXPECT_TRUE(loop->audioSource->isPlaying()) << "5 s clip, looping";
    manager->PlayAmbientSound("Train");
    EXPECT_TRUE(once->audioSource->isPlaying());
    EXPECT_FALSE(twin->audioSource->isPlaying()) << "only the first of an id plays";
    Frames(310);
    EXPECT_FALSE(once->audioSource->isPlaying()) << "played once";
    manager->StopAllSounds();
    EXPECT_TRUE(loop->audioSource->isPlaying()) << "stopping all sounds leaves the ambience";

    // The next scene's ambience replaces this one.
    platform::Destroy(loop->gameObject());
    platform::Destroy(once->gameObject());
    platform::Destroy(twin->gameObject());
    Frames(1);
    // Until the next scene reports its start, the gone scene's sounds are asked for in vain.
    manager->PlayAmbientSound("Train");
    manager->OnSoundEnabledChanged(false);
    manager->OnSoundEnabledChanged(true);
    manager->OnSceneStarted();
    EXPECT_TRUE(manager->AmbientAudioChannels()->empty());
}

// Ids need not be unique. Lookup returns the earliest entry, while removal takes out both entries
// named X and leaves Y alone.
TEST_F(AudioManagerTest, TheRegistryFindsTheFirstOfAnIdAndRemovesThemAll) {
    MakeManager();
    auto first = manager->RegisterStockStaticSoundEffect("X", "First", audiotest::Clip(1), 1.0f);
    manager->RegisterStockStaticSoundEffect("Y", audiotest::Clip(1), 1.2f);
    manager->RegisterStockStaticSoundEffect("X", "Second", audiotest::Clip(1), 1.0f);
    EXPECT_EQ(manager->FindAudioElementById("X"), first);
    // The shorter overload takes no friendly name and uses the id for it.
    EXPECT_EQ(manager->FindAudioElementById("Y")->FriendlyName(), "Y");
    EXPECT_EQ(manager->FindAudioElementById("x"), nullptr) << "ids are case-sensitive";
    manager->RemoveAudioElement("X");
    ASSERT_EQ(manager->GetAudioCollection().size(), 1u);
    EXPECT_EQ(manager->GetAudioCollection()[0]->Id(), "Y");
    // A removed id is treated like an unknown one: the request is ignored.
    manager->PlaySoundEffect("X", 1.0f);
    EXPECT_EQ(PlayingEffects(), 0);
}

// The manager that came first stays the instance. The frame gives the second one time to start and
// withdraw.
TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    MakeManager();
    auto* other = platform::GameObject::Create("Audio 2");
    other->AddComponent<MireloAudioManager>();
    Frames(1);
    EXPECT_EQ(MireloAudioManager::Instance(), manager);
}

// Uses no link from the fixture: the application object initialises the manager and answers it.
// The local app hides the fixture's member of the same name.
TEST_F(AudioManagerTest, TheApplicationObjectDrivesTheManagerAndAnswersItsQuestions) {
    auto* app = platform::GameObject::Create("App")->AddComponent<audiotest::TestApp>();
    // Has to be set before the first frame, because initialisation asks about music to decide
    // whether to make the channel.
    app->music = true;
    auto* go = platform::GameObject::Create("Audio");
    manager = go->AddComponent<MireloAudioManager>();
    // The manager can be found as soon as the component is added, before a frame has run.
    EXPECT_EQ(framework::AppServices::Audio(), manager);
    Frames(1);  // the app's first start-up initialises the manager
    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_NE(manager->BackgroundMusicChannel(), nullptr);
    EXPECT_EQ(manager->AmbientAudioChannels(), nullptr) << "the framework's app has none";
    Register();

    manager->PlaySoundEffect("Fx", 1.0f);
    manager->PlayBackgroundMusic("A", 0.5f, 0.0f);
    Frames(10);
    // Goes through the application's setter, not the manager's handler, to show that the change is
    // passed on.
    app->SoundEnabled(false);  // the player switches the sound off: everything stops
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_EQ(manager->MusicState(), State::FadeOut);
    manager->PlaySoundEffect("Fx", 1.0f);
    EXPECT_EQ(PlayingEffects(), 0);
    app->SoundEnabled(true);
    manager->PlaySoundEffect("Fx", 1.0f);
    EXPECT_EQ(PlayingEffects(), 1);

    manager->AddNewSoundToExternalGallery("Mine", "/s/mine.ogg", "m");
    // The manager reports the new count to the application, which also stores it in the
    // preferences.
    EXPECT_EQ(app->NumExternalAddedSounds(), 1);
    EXPECT_EQ(platform::Prefs::GetInt("misc/numexternaladdedsounds"), 1);

    platform::Destroy(go);
    Frames(1);
    // Destroying the manager clears the service entry, so no pointer to a dead component is left
    // behind.
    EXPECT_EQ(framework::AppServices::Audio(), nullptr);
}
