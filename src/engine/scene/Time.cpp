/*
 * Keeps the frame's times in one shared `State`, which `BeginFrame` advances once per call and the
 * other functions read, apart from `SetScale`, which only stores the factor for the next frame.
 */
#include "engine/scene/Time.h"

#include "base/Clock.h"
#include "base/Global.h"

#include <algorithm>

namespace brisklane::engine::Time {
namespace {

struct State {
    double clockAtStart = Clock::Seconds();
    double sinceStart = 0;
    std::int64_t frameCount = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float scale = 1;
};

} // namespace

float DeltaTime() {
    return Global<State>().deltaTime;
}

float UnscaledDeltaTime() {
    return Global<State>().unscaledDeltaTime;
}

double SinceStart() {
    return Global<State>().sinceStart;
}

double RealtimeSinceStart() {
    const double start = Global<State>().clockAtStart;
    return Clock::Seconds() - start;
}

std::int64_t FrameCount() {
    return Global<State>().frameCount;
}

float Scale() {
    return Global<State>().scale;
}

void SetScale(float scale) {
    Global<State>().scale = std::max(scale, 0.0f);
}

void BeginFrame(float unscaledDeltaTime) {
    State& state = Global<State>();
    state.unscaledDeltaTime = unscaledDeltaTime;
    // The cap applies before the scale: a frame of 0.5 s at scale 2 gives 1/3 * 2, about 0.67 s,
    // while the unscaled time stays 0.5.
    state.deltaTime = std::min(unscaledDeltaTime, MaxDeltaTime) * state.scale;
    state.sinceStart += state.deltaTime;
    ++state.frameCount;
}

} // namespace brisklane::engine::Time
