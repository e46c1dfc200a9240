/*
 * Checks a clip's keys while it loads and evaluates its curves afterwards. OnLoaded sorts the
 * events, checks the curves and settles the duration; Evaluate has no checks of its own and relies
 * on keys that are present, equally long and in rising time.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

namespace brisklane::engine {
namespace {

constexpr size_t MaxComponents = 4;

float TimeOf(const std::vector<float>& key) {
    return key.front();
}

Vector4 ValueOf(const std::vector<float>& key) {
    Vector4 value;
    // Fills x, y, z and w in turn; the limit in CheckKeys keeps the copy inside the vector.
    std::copy(key.begin() + 1, key.end(), &value.x);
    return value;
}

void CheckKeys(const ClipCurve& curve) {
    const auto fail = [&](std::string_view fault) {
        throw ContentError(fmt::format("the curve of \"{}\": {}", curve.property, fault));
    };
    if (curve.keys.empty())
        fail("it has no keys");
    for (const auto& key : curve.keys)
        if (key.size() < 2 || key.size() > MaxComponents + 1 || key.size() != curve.keys.front().size())
            fail("each key must be a time and the same one to four numbers");
    if (!std::ranges::is_sorted(curve.keys, {}, TimeOf))
        fail("the keys are not in rising time");
    if (!curve.eases.empty() && curve.eases.size() != curve.keys.size() - 1)
        fail("there must be one ease fewer than keys");
}

} // namespace

void ClipCurve::Describe(TypeBuilder<ClipCurve>& type) {
    type.Field("path", &ClipCurve::path)
        .Field("component", &ClipCurve::component)
        .Field("property", &ClipCurve::property, Required())
        .Field("keys", &ClipCurve::keys, Required())
        .Field("ease", &ClipCurve::ease)
        .Field("eases", &ClipCurve::eases);
}

Vector4 ClipCurve::Evaluate(float time, bool stepped) const {
    // The index of the first key later than `time`. With keys at 0, 1 and 2, a time of 1 gives 2,
    // so the key at 1 is the previous one; a time before the first key gives 0.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, TimeOf) - keys.begin());
    if (next == 0)
        return ValueOf(keys.front());
    const auto& previous = keys[next - 1];
    if (next == keys.size() || stepped)
        return ValueOf(previous);
    const float share = InverseLerp(TimeOf(previous), TimeOf(keys[next]), time);
    // The ease at an index belongs to the stretch from that key to the next.
    return Lerp(ValueOf(previous), ValueOf(keys[next]),
                engine::Evaluate(eases.empty() ? ease : eases[next - 1], share));
}

void ClipEvent::Describe(TypeBuilder<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time, Required()).Field("name", &ClipEvent::name, Required());
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Base<Asset>()
        .Field("duration", &AnimationClip::duration)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
}

void AnimationClip::OnLoaded() {
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    const float lastEvent = events.empty() ? 0 : events.back().time;
    float end = lastEvent;
    for (const ClipCurve& curve : curves) {
        CheckKeys(curve);
        end = std::max(end, TimeOf(curve.keys.back()));
    }
    // A duration of 0 counts as not given: with a last key at 1.5 and a last event at 2 it becomes
    // 2.
    if (duration == 0)
        duration = end;
    if (duration < lastEvent)
        throw ContentError("events: one comes after the end");
    // ClipPlayer::Advance subtracts the duration once for each pass, so a loop of length 0 would
    // never leave it.
    if (loop && duration < 0.001f)
        throw ContentError("duration: a loop needs one");
}

} // namespace brisklane::engine
