/*
 * Drives tweens through time: once a frame a global system moves each running node on by scaled or
 * unscaled time, and the node turns its total time into loops, updates and completion. Nodes that
 * belong to a sequence are passed over and dropped from the list. Ending a node only marks it and
 * clears its callbacks; the list is swept after the visits.
 */
#include "engine/tween/TweenNode.h"

#include "base/Global.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace brisklane::engine {
namespace {

using detail::TweenNode;

struct TweenSystem final : Trackable {
    std::vector<std::shared_ptr<TweenNode>> nodes;

    TweenSystem() { FrameLoop::On(FramePhase::Tweens).Subscribe(this, &TweenSystem::Advance); }

    /// Visits the running tweens, but not those that the visits themselves start.
    template <class F>
    void ForEach(F visit) {
        // The count is fixed and each pointer copied, since a visit may start a tween and so move
        // the vector's storage.
        for (size_t i = 0, count = nodes.size(); i < count; ++i)
            if (const auto node = nodes[i]; node->IsActive() && !node->inSequence)
                visit(node);
    }

    void Advance() {
        ForEach([](const auto& node) {
            if (!Guarded(
                    [&] { node->Seek(node->time + (node->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime())); }))
                node->End();
        });
        std::erase_if(nodes, [](const auto& node) { return !node->IsActive() || node->inSequence; });
    }
};

} // namespace

Tween TweenNode::Start(std::shared_ptr<TweenNode> node) {
    Global<TweenSystem>().nodes.push_back(node);
    return Tween(std::move(node));
}

void TweenNode::Seek(double newTime) {
    time = newTime;
    if (completed || !IsActive() || time + Time::Tolerance < delay)
        return;
    if (!std::exchange(begun, true))
        Begin();

    const double position = std::max(time - delay, 0.0);
    const bool isLast = (loops != Tween::Endless || inSequence || duration == 0) && time + Time::Tolerance >= Length();
    // Passes skipped by a long frame are still finished one by one. With a duration of 2 and 3
    // loops, position 5 gives 2 due passes and then shows second 1 of the third. A duration of 0
    // is always last here, so it never divides.
    for (const int due = isLast ? std::max(loops, 1) - 1 : static_cast<int>(position / duration);
         loop < due && IsActive(); ++loop) {
        Apply(duration);
        if (IsActive())
            Restart();
    }
    if (IsActive())
        Apply(isLast ? duration : position - double{duration} * loop);
    if (IsActive())
        onUpdate();
    if (!isLast || !IsActive())
        return;

    completed = true;
    // Copied because `End` clears it. The node ends first, so the callback already sees a dead
    // handle.
    const Action<> callback = onComplete;
    if (!inSequence)
        End();
    callback();
}

void TweenNode::Rewind() {
    // `begun` stays set, so the next pass does not call `Begin` again.
    if (begun && IsActive())
        Restart();
    time = 0;
    loop = 0;
    completed = false;
}

void TweenNode::End() {
    if (std::exchange(ended, true))
        return;
    // Callbacks often hold the tween's own handle.
    onUpdate = onComplete = nullptr;
    if (!target.IsExpired())
        OnEnded();
}

float TweenNode::EasedShare(double position) const {
    // The comparison also covers a duration of 0, which would otherwise divide by zero.
    const float t = position >= duration ? 1 : static_cast<float>(position / duration);
    return curve.keys.empty() ? Evaluate(ease, t) : curve.Evaluate(t * curve.keys.back().time);
}

void Tweens::Kill(const Trackable& target, bool complete) {
    if (auto* system = GlobalIfExists<TweenSystem>())
        system->ForEach([&](const auto& node) {
            if (node->target == target.Lifetime())
                Tween(node).Kill(complete);
        });
}

} // namespace brisklane::engine
