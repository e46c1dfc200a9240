/*
 * Plays clips in the animation phase of the frame, through a small state machine or one clip at a
 * time. Outside calls mostly leave a mark, `requested` in an Animator and `needsRewind` in an
 * Animation, and the next Advance acts on it, so the last of several requests before a frame wins.
 * Both classes hear the frame loop only between OnEnable and OnDisable.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace brisklane::engine {

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name, Required())
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("trigger", &AnimatorState::trigger)
        .Field("when", &AnimatorState::when)
        .Field("next", &AnimatorState::next);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("states", &Animator::states)
        .Field("integers", &Animator::integers)
        .Field("useUnscaledTime", &Animator::useUnscaledTime);
}

void Animator::SetTrigger(std::string_view name) {
    const auto state = std::ranges::find(states, name, &AnimatorState::trigger);
    // States without a trigger hold an empty one, so an empty name would match the first of them.
    if (state != states.end() && !name.empty())
        requested = state - states.begin();
}

void Animator::SetInteger(std::string_view name, int value) {
    if (GetInteger(name) == value)
        return;
    integers[std::string(name)] = value;
    // Only states that mention this integer are candidates, so one whose other conditions already
    // hold is not entered again. A state that needs a = 1 and b = 2 is requested by whichever of
    // the two calls completes the pair.
    const auto state = std::ranges::find_if(
        states, [&](const AnimatorState& candidate) { return candidate.when.Contains(name) && Holds(candidate); });
    if (state != states.end())
        requested = state - states.begin();
}

int Animator::GetInteger(std::string_view name) const {
    const int* value = integers.Find(name);
    return value ? *value : 0;
}

std::string_view Animator::StateName() const {
    return current ? states.at(*current).name : std::string_view();
}

void Animator::OnLoaded() {
    for (const AnimatorState& state : states) {
        if (!state.next.empty() && !IndexOf(state.next))
            throw ContentError(fmt::format("states: there is no state \"{}\"", state.next));
        if (state.speed < 0)
            throw ContentError("states: a speed is negative");
    }
}

void Animator::OnEnable() {
    FrameLoop::On(FramePhase::Animation).Subscribe(this, &Animator::Advance);
}

void Animator::OnDisable() {
    FrameLoop::On(FramePhase::Animation).Unsubscribe(this, &Animator::Advance);
    current.reset();
    requested.reset();
}

void Animator::Advance() {
    if (states.empty() || !IsActiveAndEnabled())
        return;
    if (!current)
        Enter(0);
    // Taken out before Enter runs, since posing can run code that requests another state, and that
    // request must survive for the next frame.
    if (requested)
        Enter(*std::exchange(requested, std::nullopt));
    // Posing may have switched this object off, and OnDisable resets `current`.
    if (!current)
        return;

    const AnimatorState& state = states[*current];
    player.Advance((useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * state.speed);
    // A state without a clip is finished at once and passes to its next in the same Advance.
    // `current` is checked again because the player's events may have disabled the animator.
    // OnLoaded has made sure that the name is found.
    if (player.IsFinished() && !state.next.empty() && current)
        Enter(IndexOf(state.next).value());
}

void Animator::Enter(size_t index) {
    // Set before the pose, so that a reset by OnDisable during it is not overwritten.
    current = index;
    player.Start(states[index].clip, Owner());
    player.Sample();
}

bool Animator::Holds(const AnimatorState& state) const {
    return std::ranges::all_of(
        state.when, [this](const auto& condition) { return GetInteger(condition.first) == condition.second; });
}

std::optional<size_t> Animator::IndexOf(std::string_view stateName) const {
    const auto state = std::ranges::find(states, stateName, &AnimatorState::name);
    return state == states.end() ? std::nullopt : std::optional<size_t>(state - states.begin());
}

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Field("clip", &Animation::clip)
        .Field("playOnEnable", &Animation::playOnEnable)
        .Field("speed", &Animation::speed);
}

void Animation::Play() {
    if (!std::exchange(playing, true))
        Rewind();
}

void Animation::Stop() {
    playing = false;
    Rewind();
}

void Animation::Rewind() {
    needsRewind = true;
}

void Animation::Sample() {
    ApplyRewind();
    player.Sample();
}

void Animation::OnEnable() {
    FrameLoop::On(FramePhase::Animation).Subscribe(this, &Animation::Advance);
    if (playOnEnable)
        Play();
}

void Animation::OnDisable() {
    FrameLoop::On(FramePhase::Animation).Unsubscribe(this, &Animation::Advance);
    Stop();
}

void Animation::Advance() {
    if (!playing)
        return;
    ApplyRewind();
    player.Advance(Time::DeltaTime() * speed);
    // If an event rewound the clip during the player's Advance, it goes on from the start in the
    // next frame instead of ending here.
    if (player.IsFinished() && !needsRewind)
        playing = false;
}

void Animation::ApplyRewind() {
    // The mark is cleared first, so a Start that throws is not repeated in each frame. It leaves
    // the player finished, and the next Advance then ends the playing.
    if (std::exchange(needsRewind, false))
        player.Start(clip, Owner());
}

void RegisterAnimationTypes() {
    RegisterTypes<AnimationClip, Animator, Animation>();
}

} // namespace brisklane::engine
