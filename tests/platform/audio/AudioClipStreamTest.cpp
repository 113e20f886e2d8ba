// Clips that wait for their first play and clips streamed from their file: they sound exactly
// as the clip decoded whole, and with silent output nothing of them is decoded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "support/ScratchDir.h"

using audiotest::AudioTest;
using platform::AudioClip;
using platform::AudioClipLoad;
using platform::AudioMixer;

namespace {
std::string GameSound(const std::string& name) {
    return std::string(RUBBLEX_SOURCE_DIR) + "/assets/Sounds/" + name + ".ogg";
}

// `buffers` renders of 1024 frames of one looping voice at `pitch`, with a seek to `seekTo`
// (frames) before the render numbered `seekAt`.
std::vector<float> Render(const std::shared_ptr<AudioClip>& clip, float pitch, int buffers,
                          int seekAt = -1, double seekTo = 0.0) {
    AudioMixer mixer(44100);
    mixer.Start(0, clip, 0.0, pitch, 1.0f, true, 1,
                clip->streamed() ? clip->OpenStream() : nullptr);
    std::vector<float> out(2 * 1024 * static_cast<size_t>(buffers));
    for (int b = 0; b < buffers; ++b) {
        if (b == seekAt)
            mixer.Seek(0, seekTo, 2);
        mixer.Render(out.data() + 2 * 1024 * b, 1024);
    }
    return out;
}
}  // namespace

TEST_F(AudioTest, AStreamedClipSoundsAsTheDecodedOneThroughLoopsSeeksAndPitch) {
    struct Case {
        const char* sound;
        float pitch;
        int buffers;
        int seekAt;
        double seekTo;
    };
    // The click is shorter than a stream window: its loop wraps inside the window many times.
    const Case cases[] = {
        {"Effects/Click", 1.0f, 40, -1, 0.0},
        {"Effects/Whoosh", 1.4f, 60, 20, 100.5},
        {"Music/World", 3.0f, 30, 10, 44100.0 * 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        auto decoded = AudioClip::Load(GameSound(c.sound));
        auto streamed = AudioClip::Open(GameSound(c.sound), AudioClipLoad::Streamed);
        ASSERT_NE(decoded, nullptr);
        ASSERT_NE(streamed, nullptr);
        EXPECT_TRUE(streamed->streamed());
        EXPECT_FALSE(streamed->ready());
        EXPECT_TRUE(streamed->data().empty()) << "never decoded whole";
        EXPECT_EQ(streamed->samples(), decoded->samples());
        EXPECT_EQ(streamed->channels(), decoded->channels());
        const auto a = Render(decoded, c.pitch, c.buffers, c.seekAt, c.seekTo);
        const auto b = Render(streamed, c.pitch, c.buffers, c.seekAt, c.seekTo);
        float largest = 0.0f;
        size_t differ = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            largest = std::max(largest, std::fabs(a[i]));
            differ += std::fabs(a[i] - b[i]) > 1e-6f;
        }
        EXPECT_GT(largest, 0.01f) << "something was heard";
        EXPECT_EQ(differ, 0u);
    }
}

TEST_F(AudioTest, AClipOpenedForItsFirstPlayDecodesOnlyWhenHeard) {
    const std::string path = GameSound("Effects/Reward");
    auto decoded = AudioClip::Load(path);
    auto lazy = AudioClip::Open(path, AudioClipLoad::OnFirstPlay);
    ASSERT_NE(lazy, nullptr);
    EXPECT_FALSE(lazy->ready());
    EXPECT_EQ(lazy->samples(), decoded->samples()) << "the length is known from the headers";

    // Silent output (this fixture): the voice keeps the clip's time and nothing is decoded.
    platform::AudioSource* s = NewSource(lazy);
    s->Play();
    const int expected = static_cast<int>(std::ceil(decoded->length() * 60.0f));
    EXPECT_NEAR(FramesUntilStopped(s), expected, 1);
    EXPECT_FALSE(lazy->ready());
    EXPECT_TRUE(lazy->data().empty());

    // With sound the voice prepares it: the same samples as the clip decoded whole.
    EXPECT_TRUE(lazy->Prepare());
    EXPECT_TRUE(lazy->ready());
    EXPECT_EQ(lazy->data(), decoded->data());
}

TEST_F(AudioTest, OpeningAFileChecksItAndAFileThatGoesLaterIsLoggedOnceAndSilent) {
    testsupport::ScratchDir dir;
    std::ofstream(dir.File("notes.ogg")) << "not a sound";
    for (AudioClipLoad load : {AudioClipLoad::OnFirstPlay, AudioClipLoad::Streamed}) {
        std::string error;
        EXPECT_EQ(AudioClip::Open(dir.File("missing.ogg"), load, &error), nullptr);
        EXPECT_FALSE(error.empty());
        audiotest::LogCapture log;
        EXPECT_EQ(AudioClip::Open(dir.File("notes.ogg"), load), nullptr);
        EXPECT_TRUE(log.Has("notes.ogg"));
    }

    // A wave file does not stream: it waits for its first play instead.
    audiotest::WriteWav(dir.File("tone.wav"), 44100, std::vector<int16_t>(4410, 500));
    auto wave = AudioClip::Open(dir.File("tone.wav"), AudioClipLoad::Streamed);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->loadType(), AudioClipLoad::OnFirstPlay);
    EXPECT_EQ(wave->samples(), 4410);

    std::filesystem::copy_file(GameSound("Effects/Click"), dir.File("click.ogg"));
    auto lazy = AudioClip::Open(dir.File("click.ogg"), AudioClipLoad::OnFirstPlay);
    auto streamed = AudioClip::Open(dir.File("click.ogg"), AudioClipLoad::Streamed);
    ASSERT_NE(lazy, nullptr);
    ASSERT_NE(streamed, nullptr);
    std::filesystem::remove(dir.File("click.ogg"));
    audiotest::LogCapture log;
    EXPECT_FALSE(lazy->Prepare());
    EXPECT_FALSE(lazy->Prepare());
    EXPECT_EQ(streamed->OpenStream(), nullptr);
    EXPECT_EQ(streamed->OpenStream(), nullptr);
    EXPECT_EQ(log.lines.size(), 2u) << "one line for each clip";
    // Such a clip still keeps time in the mixer, silently.
    const auto out = Render(lazy, 1.0f, 2);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
}
