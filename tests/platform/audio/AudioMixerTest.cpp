// The mixer on its own: what it writes to the stream, how far voices move, what it hands back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioTestSupport.h"

using platform::AudioMixer;

namespace {

// Drives a mixer by hand: commands such as Start, Seek, Pause and Stop are queued for a voice,
// Render applies them and writes interleaved stereo, and Collect reads back each voice's status.
// Because commands wait for Render, the tests render at least once before they expect a position
// or serial to change. The output buffer is filled with 99 first, so a sample that Render leaves
// unwritten cannot pass for silence. Most clips are ramps whose value gives away the position it
// was read from.
std::vector<float> RenderFrames(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(2 * frames), 99.0f);
    m.Render(out.data(), frames);
    return out;
}

// Goes through Collect, which also lets go of clips that voices have finished with, so calling it
// can change use counts. The voice number indexes the list unchecked.
AudioMixer::VoiceStatus StatusOf(AudioMixer& m, int voice) {
    std::vector<AudioMixer::VoiceStatus> st;
    m.Collect(st);
    return st[static_cast<size_t>(voice)];
}

}  // namespace

TEST(AudioMixer, MonoClipReachesBothChannelsAtItsGainAndSilenceElsewhere) {
    AudioMixer m(44100);
    auto clip = audiotest::Ramp(100);
    // The arguments are voice, clip, start position in clip frames, pitch, gain, loop and the
    // serial that the status reports back.
    m.Start(3, clip, 0.0, 1.0f, 0.5f, false, 1);
    auto out = RenderFrames(m, 120);
    for (int i = 0; i < 100; ++i) {
        // Frame 50 of the ramp is 0.5, so at gain 0.5 both channels hold 0.25.
        ASSERT_FLOAT_EQ(out[2 * i], 0.5f * i / 100) << i;
        ASSERT_FLOAT_EQ(out[2 * i + 1], 0.5f * i / 100) << i;
    }
    // Frames 100 to 119 lie past the clip, and Render has to overwrite the 99 there with zeros.
    for (int i = 100; i < 120; ++i)
        ASSERT_EQ(out[2 * i], 0.0f) << "after the end, frame " << i;
    EXPECT_FALSE(StatusOf(m, 3).playing);
}

TEST(AudioMixer, StereoClipKeepsItsChannelsApartAndVoicesAddUp) {
    AudioMixer m(44100);
    auto stereo = audiotest::Ramp(50, 44100, 2);  // left rises, right falls
    m.Start(0, stereo, 0.0, 1.0f, 1.0f, false, 1);
    m.Start(1, stereo, 0.0, 1.0f, 1.0f, false, 1);
    auto out = RenderFrames(m, 10);
    // Frame 9 of a 50-frame ramp is 0.18, and two equal voices add up to 0.36 on the left and
    // -0.36 on the right.
    EXPECT_FLOAT_EQ(out[2 * 9], 2.0f * 9 / 50);
    EXPECT_FLOAT_EQ(out[2 * 9 + 1], -2.0f * 9 / 50);
}

TEST(AudioMixer, PitchAndClipRateSetTheStepThroughTheClip) {
    // The step per output frame is pitch * clipRate / 44100. A 22050 Hz clip at pitch 1 moves 0.5
    // a frame: 5 clip frames after 10, and at output frame 3 it reads position 1.5, halfway
    // between 0.001 and 0.002.
    struct Case {
        const char* name;
        int clipRate;
        float pitch;
        double positionAfter10;  // clip frames
        float sampleAt3;         // output frame 3 of the ramp (of 1000 frames)
    };
    const Case cases[] = {
        {"same rate", 44100, 1.0f, 10.0, 0.003f},
        {"octave up", 44100, 2.0f, 20.0, 0.006f},
        {"octave down interpolates", 44100, 0.5f, 5.0, 0.0015f},
        {"half-rate clip", 22050, 1.0f, 5.0, 0.0015f},
        {"half-rate clip, octave up", 22050, 2.0f, 10.0, 0.003f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer m(44100);
        m.Start(0, audiotest::Ramp(1000, c.clipRate), 0.0, c.pitch, 1.0f, false, 1);
        auto out = RenderFrames(m, 10);
        // Index 6 is the left channel of output frame 3.
        EXPECT_NEAR(out[6], c.sampleAt3, 1e-6);
        EXPECT_NEAR(StatusOf(m, 0).position, c.positionAfter10, 1e-9);
    }
}

TEST(AudioMixer, LoopWrapsAndInterpolatesAcrossTheSeam) {
    AudioMixer m(44100);
    m.Start(0, audiotest::Ramp(100), 0.0, 1.5f, 1.0f, true, 1);
    RenderFrames(m, 66);  // 99 frames in
    auto out = RenderFrames(m, 2);
    // at 99: last sample; at 100.5 -> 0.5: between the first two samples
    EXPECT_FLOAT_EQ(out[0], 0.99f);
    EXPECT_NEAR(out[2], 0.005f, 1e-6);
    auto st = StatusOf(m, 0);
    EXPECT_TRUE(st.playing);
    // Two more steps of 1.5 take 99 to 102, which wraps to 2 in a clip of 100.
    EXPECT_NEAR(st.position, 2.0, 1e-9);
}

TEST(AudioMixer, StartOrSeekPastTheEnd) {
    AudioMixer m(44100);
    auto clip = audiotest::Ramp(100);
    // 250 wraps to 50 in a clip of 100 frames, and the single rendered frame moves it to 51.
    m.Start(0, clip, 250.0, 1.0f, 1.0f, true, 1);   // a loop wraps into the clip
    m.Start(1, clip, 250.0, 1.0f, 1.0f, false, 1);  // anything else has finished
    m.Start(2, clip, 0.0, 1.0f, 1.0f, false, 1);
    // The last frame is 99, so position 100 already counts as past the end. The voice finishes but
    // still reports the serial of the seek.
    m.Seek(2, 100.0, 2);
    RenderFrames(m, 1);
    std::vector<AudioMixer::VoiceStatus> st;
    m.Collect(st);
    EXPECT_TRUE(st[0].playing);
    EXPECT_NEAR(st[0].position, 51.0, 1e-9);
    EXPECT_FALSE(st[1].playing);
    EXPECT_FALSE(st[2].playing);
    EXPECT_EQ(st[2].serial, 2u);
}

TEST(AudioMixer, StatusReportsACommandOnlyOnceTheRenderAppliedIt) {
    AudioMixer m(44100);
    m.Start(0, audiotest::Ramp(1000), 0.0, 1.0f, 1.0f, false, 7);
    // Start alone leaves the serial at 0; a caller can compare serials to tell whether a status is
    // older than its last command.
    EXPECT_EQ(StatusOf(m, 0).serial, 0u);
    RenderFrames(m, 4);
    EXPECT_EQ(StatusOf(m, 0).serial, 7u);
    m.Pause(0, true, 8);
    RenderFrames(m, 4);
    auto st = StatusOf(m, 0);
    EXPECT_EQ(st.serial, 8u);
    // A paused voice still counts as playing, so this flag alone does not tell a pause from
    // motion.
    EXPECT_TRUE(st.playing);
    EXPECT_NEAR(st.position, 4.0, 1e-9) << "a paused voice holds its place";
}

TEST(AudioMixer, ClipsComeBackToTheFrameLoopWhenVoicesLetGo) {
    AudioMixer m(44100);
    auto ends = audiotest::Ramp(10);
    auto stopped = audiotest::Ramp(1000);
    auto replaced = audiotest::Ramp(1000);
    m.Start(0, ends, 0.0, 1.0f, 1.0f, false, 1);
    m.Start(1, stopped, 0.0, 1.0f, 1.0f, true, 1);
    m.Start(2, replaced, 0.0, 1.0f, 1.0f, true, 1);
    // Twenty frames run voice 0 past its 10-frame clip, while the two loops go on.
    RenderFrames(m, 20);
    m.Stop(1, 2);
    // Starting on a voice in use replaces its clip, so the old one has to be given back just like
    // a stopped one.
    m.Start(2, ends, 0.0, 1.0f, 1.0f, true, 2);
    RenderFrames(m, 1);
    // Render has let the voice go, but the mixer keeps the reference until Collect, so the last
    // owner is not dropped inside Render.
    EXPECT_GT(stopped.use_count(), 1) << "held until the frame loop collects";
    std::vector<AudioMixer::VoiceStatus> st;
    m.Collect(st);
    EXPECT_EQ(stopped.use_count(), 1);
    EXPECT_EQ(replaced.use_count(), 1);
    // One reference is the test's own and one belongs to voice 2; the one voice 0 held is gone.
    EXPECT_EQ(ends.use_count(), 2) << "voice 2 still plays it";
}

TEST(AudioMixer, MasterGainScalesAndPauseFreezesEverything) {
    AudioMixer m(44100);
    m.Start(0, audiotest::Ramp(1000), 0.0, 1.0f, 1.0f, true, 1);
    m.masterGain(0.25f);
    auto out = RenderFrames(m, 10);
    EXPECT_FLOAT_EQ(out[2 * 8], 0.25f * 8 / 1000);
    m.paused(true);
    out = RenderFrames(m, 10);
    for (float v : out)
        ASSERT_EQ(v, 0.0f);
    // The silent render must not move the voice: it stays at 10, and the 5 frames after the pause
    // bring it to 15.
    EXPECT_NEAR(StatusOf(m, 0).position, 10.0, 1e-9);
    m.paused(false);
    RenderFrames(m, 5);
    EXPECT_NEAR(StatusOf(m, 0).position, 15.0, 1e-9);
}

TEST(AudioMixer, LoudSumsAreClampedToFullScale) {
    AudioMixer m(44100);
    std::vector<float> ones(64, 0.9f);
    auto loud = platform::AudioClip::Create("loud", ones, 1, 44100);
    // Four voices at 0.9 sum to 3.6, which has to come out as exactly 1.
    for (int v = 0; v < 4; ++v)
        m.Start(v, loud, 0.0, 1.0f, 1.0f, false, 1);
    auto out = RenderFrames(m, 8);
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(out[i], 1.0f);
}

TEST(AudioMixer, VolumeChangesRampOverOneRender) {
    AudioMixer m(44100);
    std::vector<float> ones(10000, 1.0f);
    m.Start(0, platform::AudioClip::Create("dc", ones, 1, 44100), 0.0, 1.0f, 1.0f, false, 1);
    // Plays at full gain first, so the change below has a gain of 1 to ramp down from.
    RenderFrames(m, 4);
    // Set takes the voice, its pitch, its gain and its loop flag, and no serial.
    m.Set(0, 1.0f, 0.0f, false);
    auto out = RenderFrames(m, 100);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    // The ramp spans the 100 frames of this render, so frame 50 is at 1 - 50 / 100 = 0.5. The next
    // render starts at the target.
    EXPECT_NEAR(out[2 * 50], 0.5f, 0.01f) << "half way down, no click";
    out = RenderFrames(m, 4);
    EXPECT_EQ(out[0], 0.0f);
}
