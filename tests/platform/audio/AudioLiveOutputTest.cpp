// The live path, through SDL's disk driver (a sound device that writes its stream to a file), in
// a process of its own: the device thread renders our mixer and moves the voices.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"
#include "platform/time/Clock.h"
#include "support/ScratchDir.h"

namespace {

int Fail(const char* why) {
    std::fprintf(stderr, "live output: %s\n", why);
    return 1;
}

int PlayToDisk(const std::string& rawFile) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", rawFile.c_str(), 1);
    {
        platform::Engine engine(platform::MakeSteadyClock());
        if (platform::AudioSystem::Current().silent())
            return Fail("the disk driver did not open");
        auto* go = platform::GameObject::Create("voice");
        auto* s = go->AddComponent<platform::AudioSource>();
        s->clip(platform::AudioClip::Create("dc", std::vector<float>(5 * 44100, 0.5f), 1, 44100));
        s->volume(0.5f);
        s->Play();
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600)) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!s->isPlaying())
            return Fail("the voice stopped");
        if (s->time() < 0.1f || s->time() > 2.0f)  // generous: a busy machine mixes late
            return Fail("the device thread did not move it");
        s->Stop();
    }

    std::ifstream in(rawFile, std::ios::binary);
    std::vector<float> stream;
    float v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v))
        stream.push_back(v);
    size_t heard = 0;
    for (size_t i = 0; i + 1 < stream.size(); i += 2) {
        if (std::fabs(stream[i] - 0.25f) < 1e-4f && std::fabs(stream[i + 1] - 0.25f) < 1e-4f)
            ++heard;
    }
    if (heard < 44100 / 10)
        return Fail("the stream does not hold the voice at its volume");
    return 0;
}

}  // namespace

TEST(AudioLiveOutput, TheDeviceThreadRendersTheMixAndMovesTheVoices) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the device is not open
    EXPECT_EXIT(
        {
            testsupport::ScratchDir dir;
            const int code = PlayToDisk(dir.File("stream.raw"));
            std::filesystem::remove_all(dir.path());
            std::exit(code);
        },
        ::testing::ExitedWithCode(0), "");
}
