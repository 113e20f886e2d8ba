// Voices on scene objects, played silently on the frame clock: what a game reads back from them.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

using audiotest::AudioTest;
using audiotest::FRAME;
using platform::AudioListener;
using platform::AudioSource;

// Plays clips through sources on game objects and checks what a game can read back: whether a
// source is playing and at what time. The dummy driver makes no sound, so voices advance only when
// a test steps the engine, by 1/60 s per frame, and times can be worked out exactly. Sources
// borrow voices from a pool of MAX_VOICES; several tests run through that pool to show that ended,
// stopped and destroyed sounds hand theirs back. The listener's volume and pause apply to all of
// them at once.
TEST_F(AudioTest, TheDummyDriverPlaysSilentlyOnTheFrameClock) {
    EXPECT_TRUE(platform::AudioSystem::Current().silent());
    EXPECT_EQ(platform::AudioSystem::Current().sampleRate(), 44100);
}

TEST_F(AudioTest, PlayRunsTheClipForItsLengthOverPitch) {
    // The expected count is 60 / pitch for a one-second clip, whatever the clip's own rate. Pitch
    // 8 is held at 3, which gives 60 / 3 = 20 frames.
    struct Case {
        const char* name;
        int clipRate;
        float pitch;
        int frames;  // of 1/60 s until a one-second clip has ended
    };
    const Case cases[] = {
        {"pitch 1", 44100, 1.0f, 60},
        {"pitched up ends sooner", 44100, 2.0f, 30},
        {"pitched down ends later", 44100, 0.5f, 120},
        {"a clip at another rate still lasts its seconds", 22050, 1.0f, 60},
        {"pitch is capped at 3", 44100, 8.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* s = NewSource(audiotest::Seconds(1.0f, c.clipRate));
        s->pitch(c.pitch);
        s->Play();
        EXPECT_TRUE(s->isPlaying()) << "at once, before any frame";
        EXPECT_EQ(FramesUntilStopped(s), c.frames);
        EXPECT_FLOAT_EQ(s->time(), 0.0f) << "a clip that ended reads from its start";
    }
}

TEST_F(AudioTest, TimeFollowsTheFramesAndThePitch) {
    AudioSource* s = NewSource(audiotest::Seconds(2.0f));
    s->Play();
    Frames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->pitch(2.0f);
    // Fifteen frames at pitch 2 cover 0.5 s of the clip, on top of the 0.5 s already played at
    // pitch 1.
    Frames(15);
    EXPECT_NEAR(s->time(), 1.0f, 1e-4);
}

TEST_F(AudioTest, StopPauseAndPlayAgain) {
    AudioSource* s = NewSource(audiotest::Seconds(2.0f));
    s->Play();
    Frames(30);
    s->Pause();
    // Unlike a voice's status in the mixer, the source reports false while it is paused.
    EXPECT_FALSE(s->isPlaying());
    Frames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4) << "a pause holds the place";
    s->UnPause();
    // Six frames are 0.1 s, so the time goes from the held 0.5 to 0.6; the pause itself adds
    // nothing.
    Frames(6);
    EXPECT_NEAR(s->time(), 0.6f, 1e-4);
    s->Pause();
    // Play on a paused source carries on from its place, whereas Play on a running one, further
    // down, goes back to the start.
    s->Play();  // resumes too
    EXPECT_TRUE(s->isPlaying());
    Frames(6);
    EXPECT_NEAR(s->time(), 0.7f, 1e-4);

    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // Frames that pass while the source is stopped must not move its time.
    Frames(3);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->Play();
    Frames(6);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4) << "after a stop, from the start";

    s->Play();  // while playing: from the start again
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    Frames(6);
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);
}

TEST_F(AudioTest, TimeSetBeforePlayIsWherePlayStarts) {
    // The music channel sets the position, pitch and volume first and the clip last.
    AudioSource* s = NewSource(nullptr);
    auto clip = audiotest::Seconds(3.0f);
    s->Stop();
    s->clip(clip);
    // A time set on a stopped source is kept, and Play begins there instead of at 0.
    s->time(1.5f);
    s->pitch(1.0f);
    s->volume(0.0f);
    s->Play();
    EXPECT_NEAR(s->time(), 1.5f, 1e-4);
    Frames(6);
    EXPECT_NEAR(s->time(), 1.6f, 1e-4);

    s->time(2.9f);  // a seek while playing
    Frames(1);
    EXPECT_NEAR(s->time(), 2.9f + FRAME, 1e-4);
    // From 2.9 s, 0.1 s or 6 frames remain of the 3 s clip. One has already run, so 5 are left.
    EXPECT_EQ(FramesUntilStopped(s), 5);

    s->time(99.0f);  // clamped to the end: Play then starts over
    s->Play();
    // If the clamped end were used as the start, the voice would finish at once. Play goes back to
    // 0 instead, and one frame later the time is 1/60 s.
    Frames(1);
    EXPECT_NEAR(s->time(), FRAME, 1e-4);
}

TEST_F(AudioTest, ALoopKeepsPlayingAndWraps) {
    AudioSource* s = NewSource(audiotest::Seconds(0.5f), true);
    s->Play();
    Frames(75);  // 1.25 s
    EXPECT_TRUE(s->isPlaying());
    // 1.25 s is two full rounds of 0.5 s and 0.25 s into the third.
    EXPECT_NEAR(s->time(), 0.25f, 1e-4);
    s->loop(false);  // the loop turned off: ends at the clip's end
    // Turning the loop off lets the current round finish: the remaining 0.25 s is 15 frames.
    EXPECT_EQ(FramesUntilStopped(s), 15);
}

TEST_F(AudioTest, ChangingTheClipStopsItButSettingTheSameOneDoesNot) {
    AudioSource* s = NewSource(audiotest::Seconds(1.0f));
    s->Play();
    Frames(10);
    s->clip(s->clip());
    EXPECT_TRUE(s->isPlaying());
    // A separate clip with equal samples still counts as another clip, so it stops the source and
    // resets the time.
    s->clip(audiotest::Seconds(1.0f));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, NothingToPlay) {
    AudioSource* none = NewSource(nullptr);
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    EXPECT_FLOAT_EQ(none->time(), 0.0f);

    AudioSource* off = NewSource(audiotest::Seconds(1.0f));
    // Play on a disabled source is ignored rather than remembered.
    off->enabled(false);
    off->Play();
    EXPECT_FALSE(off->isPlaying()) << "a disabled source stays quiet";
}

TEST_F(AudioTest, MuteAndVolumeLeaveTheVoicePlaying) {
    AudioSource* s = NewSource(audiotest::Seconds(1.0f));
    // Volume is limited to 1 at the top, and the value read back is the limited one.
    s->volume(3.0f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->Play();
    s->mute(true);
    s->volume(0.0f);
    // Silence does not stop the clock: after 30 frames the time is 0.5 s, just as if it could be
    // heard.
    Frames(30);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
}

TEST_F(AudioTest, PlayOnAwakeAndDisabling) {
    platform::GameObject* go;
    AudioSource* s;
    {
        // The clip and loop have to be set before the scope closes, because the hook that starts
        // playback runs then and needs a clip. playOnAwake is left at its default, which is on.
        platform::ConstructionScope scope;  // how scenes are built: fields first, hooks after
        go = platform::GameObject::Create("ambient");
        s = go->AddComponent<AudioSource>();
        s->clip(audiotest::Seconds(1.0f));
        s->loop(true);
    }
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // With playOnAwake off, making the object active again leaves the source stopped.
    s->playOnAwake(false);
    go->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndGiveTheirVoicesBack) {
    AudioSource* s = NewSource(audiotest::Seconds(0.05f));
    // Many more one-shots than the mixer has voices: finished ones must return theirs.
    for (int round = 0; round < 3 * platform::AudioMixer::MAX_VOICES / 10; ++round) {
        for (int k = 0; k < 10; ++k)
            s->PlayOneShot(audiotest::Seconds(0.02f), 0.5f);
        Frames(3);
    }
    EXPECT_FALSE(s->isPlaying()) << "one-shots are not the source's clip";
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    for (int k = 0; k < 10; ++k)
        s->PlayOneShot(audiotest::Seconds(5.0f));
    // The one-shots last 5 s, so only Stop can end them here.
    s->Stop();  // ends them too: their voices are free again at once
    AudioSource* other = NewSource(audiotest::Seconds(1.0f));
    other->Play();
    Frames(1);
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioTest, DestroyedSourcesGiveTheirVoicesBack) {
    auto clip = audiotest::Seconds(10.0f);
    // Each source loops and would hold its voice for good, so going past MAX_VOICES works only if
    // destroying the object frees it.
    for (int i = 0; i < platform::AudioMixer::MAX_VOICES + 20; ++i) {
        AudioSource* s = NewSource(clip, true);
        s->Play();
        ASSERT_TRUE(s->isPlaying()) << "source " << i;
        platform::Destroy(s->gameObject());
        // Gives the destroyed source a frame to go before the next one asks for a voice.
        Frames(1);
    }
}

TEST_F(AudioTest, WhenEveryVoiceIsLentANewSourceStaysQuietAndSaysSo) {
    audiotest::LogCapture log;
    auto clip = audiotest::Seconds(10.0f);
    // The clips last 10 s, so none ends during the test and frees a voice.
    for (int i = 0; i < platform::AudioMixer::MAX_VOICES; ++i)
        NewSource(clip)->Play();
    AudioSource* extra = NewSource(clip);
    extra->Play();
    // No playing voice is taken away for a newcomer: Play does nothing but log.
    EXPECT_FALSE(extra->isPlaying());
    EXPECT_TRUE(log.Has("voices are in use"));
    Frames(2);
}

TEST_F(AudioTest, TheListenerPausesEveryVoiceInPlaceAndSetsTheMasterVolume) {
    AudioSource* a = NewSource(audiotest::Seconds(2.0f));
    AudioSource* b = NewSource(audiotest::Seconds(2.0f), true);
    a->Play();
    b->Play();
    Frames(6);
    AudioListener::pause(true);
    EXPECT_TRUE(AudioListener::pause());
    Frames(60);
    // A pause by the listener leaves isPlaying true, while a source's own Pause makes it false.
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(a->time(), 0.1f, 1e-4);
    EXPECT_NEAR(b->time(), 0.1f, 1e-4);
    AudioListener::pause(false);
    Frames(6);
    // Only the frames before and after the pause count: 0.1 s and 0.1 s.
    EXPECT_NEAR(a->time(), 0.2f, 1e-4);

    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::volume(0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
    // Negative volume is clamped to 0.
    AudioListener::volume(-2.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioTest, TheListenerStartsAfreshWithEachEngine) {
    AudioListener::volume(0.2f);
    AudioListener::pause(true);
    // The old engine has to be gone before the new one is built. Assigning directly would
    // construct the second while the first still lived.
    engine.reset();
    engine = std::make_unique<platform::Engine>();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}
