// The game's sound set through SDL's disk driver (a sound device that writes its stream to a
// file), in processes of their own: streamed music and effects are heard, and nothing at all
// with the sound off.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "game/progress/RubblexAudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/time/Clock.h"
#include "support/ScratchDir.h"

namespace {

using game::RubblexAudioManager;

// Plays the level's music and a crunch a few times for 0.8 s; the loudest sample of the stream
// (negative when the device did not open).
float PlayToDisk(const std::string& rawFile, bool soundEnabled) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", rawFile.c_str(), 1);
    {
        platform::Engine engine(platform::MakeSteadyClock());
        platform::Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        if (platform::AudioSystem::Current().silent())
            return -1.0f;
        auto* manager = platform::GameObject::Create("Audio")->AddComponent<RubblexAudioManager>();
        framework::MireloAudioAppLink link;
        link.soundEnabled = [soundEnabled] { return soundEnabled; };
        manager->SetAppLink(link);
        manager->InitializeAudio();
        RubblexAudioManager::PlayBackgroundLevel();
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0;
             std::chrono::steady_clock::now() - start < std::chrono::milliseconds(800); ++step) {
            if (step % 40 == 0)
                RubblexAudioManager::PlayVoxelCrash();
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::ifstream in(rawFile, std::ios::binary);
    float v = 0.0f, peak = 0.0f;
    size_t n = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) {
        peak = std::max(peak, std::fabs(v));
        ++n;
    }
    return n < 44100 ? -2.0f : peak;  // at least half a second of stereo
}

void PlayAndJudge(bool soundEnabled) {
    testsupport::ScratchDir dir;
    const float peak = PlayToDisk(dir.File("stream.raw"), soundEnabled);
    std::filesystem::remove_all(dir.path());
    if (peak < 0.0f) {
        std::fprintf(stderr, "disk stream: %s\n", peak == -1.0f ? "no device" : "too short");
        std::exit(2);
    }
    std::fprintf(stderr, "peak %.4f\n", peak);
    const bool heard = peak > 0.05f && peak < 0.9f;
    std::exit(soundEnabled == heard && (soundEnabled || peak == 0.0f) ? 0 : 1);
}

}  // namespace

TEST(AudioManagerDisk, MusicAndEffectsAreHeardAndNothingWithTheSoundOff) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // fresh processes: the device is not open
    EXPECT_EXIT(PlayAndJudge(true), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(PlayAndJudge(false), ::testing::ExitedWithCode(0), "");
}
