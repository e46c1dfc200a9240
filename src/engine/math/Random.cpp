/*
 * Each stream is a 64-bit counter that is stepped and then mixed, so its whole state is one
 * integer. The process-wide functions share one stream behind a mutex, and each draw there first
 * forks a stream, so the lock covers a single step.
 */
#include "engine/math/Random.h"

#include "base/Global.h"

#include <numbers>

namespace brisklane::engine {
namespace {

struct SharedStream {
    std::mutex mutex;
    RandomStream stream;
};

} // namespace

/// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and rounding
    // cannot reach 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomStream::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // For 3 to 7 the span is 4, and a raw 10 gives 3 + 10 % 4 = 5. The span is 64-bit because `max
    // - min` can overflow an int.
    return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vector3 RandomStream::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

void Random::Seed(std::uint64_t seed) {
    auto& shared = Global<SharedStream>();
    const std::scoped_lock lock(shared.mutex);
    shared.stream = RandomStream(seed);
}

RandomStream Random::Fork() {
    auto& shared = Global<SharedStream>();
    const std::scoped_lock lock(shared.mutex);
    return RandomStream(shared.stream.Next());
}

float Random::Value() {
    return Fork().Value();
}

int Random::Range(int min, int max) {
    return Fork().Range(min, max);
}

float Random::Range(float min, float max) {
    return Fork().Range(min, max);
}

} // namespace brisklane::engine
