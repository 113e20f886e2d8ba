// What one device buffer (1024 frames, 23 ms at 44.1 kHz) costs the mixer, with clips in memory
// and with the music streamed from its file; what decoding a music loop whole would cost at load,
// and what opening it for streaming (its headers only) costs instead.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace {

std::shared_ptr<platform::AudioClip> Tone(float seconds, int channels) {
    const int frames = static_cast<int>(seconds * 44100);
    std::vector<float> s(static_cast<size_t>(frames * channels));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.3f * std::sin(static_cast<float>(i) * 0.031f);
    return platform::AudioClip::Create("tone", std::move(s), channels, 44100);
}

// args: voices, pitched (0: every voice at pitch 1, 1: pitches spread over 0.75 .. 1.4)
void BM_MixerRender1024(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    const bool pitched = state.range(1) != 0;
    platform::AudioMixer mixer(44100);
    auto mono = Tone(2.0f, 1);
    auto stereo = Tone(2.0f, 2);
    for (int v = 0; v < voices; ++v) {
        const float pitch = pitched ? 0.75f + 0.65f * v / std::max(1, voices - 1) : 1.0f;
        mixer.Start(v, v % 4 == 0 ? stereo : mono, 0.0, pitch, 0.5f, true, 1);
    }
    std::vector<float> out(2 * 1024);
    std::vector<platform::AudioMixer::VoiceStatus> status;
    for (auto _ : state) {
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    mixer.Collect(status);
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixerRender1024)->Args({1, 0})->Args({12, 0})->Args({12, 1})->Args({64, 1});

std::string MusicLoop() {
    return std::string(RUBBLEX_BENCH_SOURCE_DIR) + "/assets/Sounds/Music/World.ogg";
}

// The world's music streamed at pitch 1 and (the ball machine's) 1.2, beside 8 effect voices.
void BM_MixerRenderStreamedMusic1024(benchmark::State& state) {
    const float pitch = static_cast<float>(state.range(0)) / 100.0f;
    platform::AudioMixer mixer(44100);
    auto music = platform::AudioClip::Open(MusicLoop(), platform::AudioClipLoad::Streamed);
    if (!music) {
        state.SkipWithError("World.ogg does not open");
        return;
    }
    mixer.Start(0, music, 0.0, pitch, 0.5f, true, 1, music->OpenStream());
    auto effect = Tone(2.0f, 1);
    for (int v = 1; v <= 8; ++v)
        mixer.Start(v, effect, 0.0, 1.0f, 0.5f, true, 1);
    std::vector<float> out(2 * 1024);
    std::vector<platform::AudioMixer::VoiceStatus> status;
    for (auto _ : state) {
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    mixer.Collect(status);
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixerRenderStreamedMusic1024)->Arg(100)->Arg(120);

void BM_OpenMusicForStreaming(benchmark::State& state) {
    for (auto _ : state) {
        auto clip = platform::AudioClip::Open(MusicLoop(), platform::AudioClipLoad::Streamed);
        if (!clip) {
            state.SkipWithError("World.ogg does not open");
            break;
        }
        benchmark::DoNotOptimize(clip->samples());
    }
}
BENCHMARK(BM_OpenMusicForStreaming)->Unit(benchmark::kMicrosecond);

void BM_DecodeMusicLoop(benchmark::State& state) {
    const std::string path = MusicLoop();
    for (auto _ : state) {
        auto clip = platform::AudioClip::Load(path);
        if (!clip) {
            state.SkipWithError("World.ogg does not load");
            break;
        }
        benchmark::DoNotOptimize(clip->data().data());
    }
}
BENCHMARK(BM_DecodeMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace
