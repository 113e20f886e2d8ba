// Costs of the camera track: the nearest point, asked once a frame while the dolly follows.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/vcam/PathCurve.h"

using namespace platform;

namespace {

// Times two queries on a curve built once before the loop: nearest point to a moving position, and
// evaluation at a moving parameter. Inputs change every iteration, so no single spot on the curve
// decides the result.
void BM_FindClosestNormalized(benchmark::State& state) {
    std::vector<Vector3> points;
    for (int i = 0; i < state.range(0); ++i)
        points.push_back({i * 20.0f, (i % 2) * 5.0f, (i % 3) * 7.0f});
    PathCurve curve(points);
    float x = 0.0f;
    for (auto _ : state) {
        // Sweeps past the last point, at x = 20 for 2 points and 140 for 8, so queries beyond the
        // end count too.
        x = x > 200.0f ? 0.0f : x + 0.37f;
        benchmark::DoNotOptimize(curve.FindClosestNormalized({x, 0, 3}));
    }
}
BENCHMARK(BM_FindClosestNormalized)->Arg(2)->Arg(8)->Unit(benchmark::kNanosecond);

void BM_EvaluateNormalized(benchmark::State& state) {
    PathCurve curve({{0, 0, 0}, {50, 10, 0}, {100, 0, 20}, {150, 5, 0}});
    float p = 0.0f;
    for (auto _ : state) {
        // The reset comes only after p exceeds 1, so each sweep includes one evaluation slightly
        // past the end.
        p = p > 1.0f ? 0.0f : p + 0.001f;
        benchmark::DoNotOptimize(curve.EvaluateNormalized(p));
    }
}
BENCHMARK(BM_EvaluateNormalized)->Unit(benchmark::kNanosecond);

}  // namespace
