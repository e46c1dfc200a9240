#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace brisklane::engine {

/// A stream of random numbers that is the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// In 0..1, never 1.
    float Value();
    /// Includes `min` and excludes `max`; gives `min` for an empty range.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vector3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The run's own stream, seeded by the runtime. Safe on any thread.
namespace Random {

void Seed(std::uint64_t seed);
/// A separate stream, for an effect whose many draws should not shift everyone else's.
RandomStream Fork();
float Value();
int Range(int min, int max);
float Range(float min, float max);

} // namespace Random
} // namespace brisklane::engine
