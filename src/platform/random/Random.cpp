/*
 * Keeps one random stream per engine: the draws below go through Gen(), which fetches the running
 * engine's service, and take their bits from its generator. Floats, points and whole numbers share
 * that stream, so an added or dropped draw shifts every later result of a seeded run. Only
 * FreshSeed stands outside it, asking the system instead.
 */
#include "platform/random/Random.h"

#include <cmath>
#include <random>

#include "platform/core/Engine.h"

namespace platform {
namespace {
// xoshiro128** seeded through splitmix64: small, fast and the same on every machine.
struct Generator {
    uint32_t s[4];
    explicit Generator(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed) {
        // Each round yields 64 bits and fills two of the four words. The mixing maps different
        // inputs to different outputs, so the two results cannot both be zero, a state xoshiro
        // would never leave.
        for (int i = 0; i < 2; ++i) {
            uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            z ^= z >> 31;
            s[2 * i] = static_cast<uint32_t>(z);
            s[2 * i + 1] = static_cast<uint32_t>(z >> 32);
        }
    }
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t Next() {
        uint32_t result = Rotl(s[1] * 5, 7) * 9;
        uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

// Each run has its own generator, seeded by the system until InitState seeds it.
struct RandomService : EngineService {
    Generator generator{Random::FreshSeed()};
};

Generator& Gen() {
    return Engine::Current().Service<RandomService>().generator;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    Gen().Seed(seed);
}

uint64_t Random::FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

uint32_t Random::NextUInt() {
    return Gen().Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened before subtracting, since a range from the lowest to the highest int overflows 32
    // bits. For a span of 6 the limit becomes 4294967292, so the top four raw values are drawn
    // again.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = Gen().Next();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::value() {
    return static_cast<float>(Gen().Next() / 4294967295.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    // Returns the bound itself at the top, where the sum above could round past it.
    return t >= 1.0f ? maxInclusive : v;
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Braces evaluate left to right, so x, y and z take their draws in a fixed order.
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f)
            return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        // Points too near the centre are redrawn, as their length is too small to divide by
        // reliably.
        if (p.sqrMagnitude() > 1e-6f)
            return p.normalized();
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f)
            return p;
    }
}

}  // namespace platform
