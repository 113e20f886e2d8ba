#pragma once
// The program's one random generator. `--seed N` makes every run with the same input the same.
#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Random {
    static void InitState(uint64_t seed);
    // A seed from the operating system, for runs without --seed.
    static uint64_t FreshSeed();
    // Whole number from `minInclusive` up to but not including `maxExclusive`
    // (returns `minInclusive` when the range is empty).
    static int Range(int minInclusive, int maxExclusive);
    // Real number between both bounds, both included.
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1], both included
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static uint32_t NextUInt();
};

}  // namespace platform
