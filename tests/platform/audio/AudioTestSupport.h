#pragma once
// Clips and files for the audio tests, and a fixture whose engine plays silently (SDL's dummy
// driver), so voices follow the fixed 1/60 s frame clock.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace audiotest {

constexpr float FRAME = 1.0f / 60.0f;

// A clip whose sample i is i / frames (a ramp), so positions can be read off the output.
inline std::shared_ptr<platform::AudioClip> Ramp(int frames, int frequency = 44100,
                                                 int channels = 1) {
    std::vector<float> s(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>(i * channels + c)] = (c == 0 ? 1.0f : -1.0f) * i / frames;
    }
    return platform::AudioClip::Create("ramp", std::move(s), channels, frequency);
}

inline std::shared_ptr<platform::AudioClip> Seconds(float seconds, int frequency = 44100) {
    return Ramp(static_cast<int>(seconds * frequency + 0.5f), frequency);
}

// A 16-bit PCM wave file; `right` empty means mono.
inline void WriteWav(const std::string& path, int rate, const std::vector<int16_t>& left,
                     const std::vector<int16_t>& right = {}) {
    const int channels = right.empty() ? 1 : 2;
    const uint32_t dataBytes = static_cast<uint32_t>(left.size() * 2 * channels);
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2 * channels));
    u16(static_cast<uint16_t>(2 * channels));
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (size_t i = 0; i < left.size(); ++i) {
        u16(static_cast<uint16_t>(left[i]));
        if (channels == 2)
            u16(static_cast<uint16_t>(right[i]));
    }
}

// Collects the log lines written while it lives.
class LogCapture {
  public:
    LogCapture() {
        id_ = platform::Log::AddSink(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { platform::Log::RemoveSink(id_); }
    bool Has(const std::string& text) const {
        for (const auto& l : lines) {
            if (l.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::vector<std::string> lines;

  private:
    int id_ = 0;
};

class AudioTest : public testsupport::EngineTest {
  protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    platform::AudioSource* NewSource(std::shared_ptr<platform::AudioClip> clip, bool loop = false) {
        auto* go = platform::GameObject::Create("voice");
        auto* s = go->AddComponent<platform::AudioSource>();
        s->playOnAwake(false);
        s->clip(std::move(clip));
        s->loop(loop);
        return s;
    }
    // Frames until the source stops, at most `limit`.
    int FramesUntilStopped(platform::AudioSource* s, int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (!s->isPlaying())
                return n;
        }
        return -1;
    }
};

}  // namespace audiotest
