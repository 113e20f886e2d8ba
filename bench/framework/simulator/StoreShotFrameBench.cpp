// Cost of one store shot's framing (the game's picture shrunk with a filter into the shot) and
// of writing it as RGB PNG, at each store size: the simulator pays both for every screenshot.
#include <benchmark/benchmark.h>

#include "framework/simulator/StoreShotFrame.h"

namespace {

platform::Texture2D Screen(int w, int h, uint8_t seed) {
    platform::Texture2D t(w, h);
    std::vector<platform::Color32> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)  // blocks of colour, as a voxel scene has
            px[static_cast<size_t>(y) * w + x] = {uint8_t((x / 24) * 37 + seed),
                                                  uint8_t((y / 24) * 53), uint8_t(x ^ y), 255};
    t.SetPixels32(std::move(px));
    return t;
}

void BM_FrameStoreShot(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    platform::Texture2D caption(w, h, {180, 80, 40, 255});
    platform::Texture2D game = Screen(w, h, 7);
    framework::StoreShotLayout layout = framework::LayOutStoreShot(w, h);
    for (auto _ : state) {
        platform::Texture2D shot = framework::FrameStoreShot(caption, game, layout);
        benchmark::DoNotOptimize(shot.GetPixels32().data());
    }
}
BENCHMARK(BM_FrameStoreShot)
    ->Args({1080, 1920})
    ->Args({1242, 2688})
    ->Args({2048, 2732})
    ->Unit(benchmark::kMillisecond);

void BM_EncodeStoreShotRgb(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    platform::Texture2D shot = Screen(w, h, 3);
    for (auto _ : state) {
        std::vector<uint8_t> png = shot.EncodeToPNG(platform::PngChannels::Rgb);
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_EncodeStoreShotRgb)
    ->Args({1080, 1920})
    ->Args({2048, 2732})
    ->Unit(benchmark::kMillisecond);

}  // namespace
