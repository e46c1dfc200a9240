/*
 * Implements the tween handle and the nodes that animate values, rotations and shakes. The
 * factories in `Tweens` build a node and pass it to `TweenNode::Start`; the setters then write
 * options into it through `With`, which ignores a node that is no longer active. A node reads its
 * start value in `Begin`, not when it is built, so it sets out from wherever the property is by
 * then. `Apply` then writes the value for a position in time.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenNode.h"

#include <numbers>

namespace brisklane::engine {
namespace {

using detail::TweenNode;

class ValueNode final : public TweenNode {
public:
    ValueNode(const Trackable& target, Delegate<Vector4()> get, Action<Vector4> set, Vector4 end, float duration)
        : TweenNode(target.Lifetime(), duration), get(std::move(get)), set(std::move(set)), end(end) {}

    void Redirect(Vector4 newEnd, float newDuration) {
        // `relative` is cleared because the new end is absolute, and `begun` so that the start is
        // read afresh from the current value. The old delay does not apply again. A duration of 0
        // or less keeps the present one.
        end = newEnd;
        relative = begun = false;
        delay = 0;
        Rewind();
        if (newDuration > 0)
            duration = newDuration;
    }

private:
    void Begin() override {
        start = get();
        // The end becomes absolute once: from 2, a relative 3 ends at 5.
        if (relative)
            end += start;
    }
    void Apply(double position) override { set(Lerp(start, end, EasedShare(position))); }
    void Restart() override { set(start); }

    Delegate<Vector4()> get;
    Action<Vector4> set;
    Vector4 start;
    Vector4 end;
};

class RotationNode final : public TweenNode {
public:
    RotationNode(Transform& transform, bool local, Vector3 eulerAngles, float duration)
        : TweenNode(transform.Lifetime(), duration), transform(transform), local(local), end(FromEuler(eulerAngles)) {}

private:
    void Begin() override {
        start = local ? transform.LocalRotation() : transform.Rotation();
        if (relative)
            end = start * end;
    }
    void Apply(double position) override {
        const float share = EasedShare(position);
        // The full share takes the end itself, free of the rounding in `slerp`.
        const Quaternion rotation = share == 1 ? end : glm::slerp(start, end, share);
        local ? transform.SetLocalRotation(rotation) : transform.SetRotation(rotation);
    }

    Transform& transform;
    bool local;
    Quaternion start;
    Quaternion end;
};

/// Adds its offset to the position in place of setting it, so that it composes with other motion.
class ShakeNode final : public TweenNode {
public:
    ShakeNode(Transform& transform, float duration, Vector3 strength, int vibrato)
        : TweenNode(transform.Lifetime(), duration), transform(transform), strength(strength), vibrato(vibrato) {}

private:
    void Apply(double position) override {
        // The test also keeps a duration of 0 from being divided by.
        const double fade = position >= duration ? 0 : 1 - position / duration;
        // `vibrato` counts half swings per second. With 10 of them, a strength of 2 and a duration
        // of 1 s, the offset at 0.05 s is 2 * 0.95 * sin(pi / 2) = 1.9.
        SetOffset(strength * static_cast<float>(fade * std::sin(std::numbers::pi * vibrato * position)));
    }
    // A shake that is killed midway takes its last offset back here.
    void OnEnded() override { SetOffset({}); }
    void SetOffset(Vector3 value) {
        // Takes out the offset added last and puts in the new one: at 6 with an old offset of 1, a
        // new one of 0.5 gives 5.5. Whatever else moved the object in between is kept.
        transform.SetLocalPosition(transform.LocalPosition() - std::exchange(offset, value) + value);
    }

    Transform& transform;
    Vector3 strength;
    int vibrato;
    Vector3 offset;
};

Tween TweenProperty(Transform& transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                    Vector3 end, float duration) {
    return Tweens::To(transform, std::bind_front(get, &transform), std::bind_front(set, &transform), end, duration);
}

Tween LocalMoveAlong(Transform& transform, int axis, float end, float duration) {
    // The position is read again for each write, so tweens on different axes of one transform can
    // run together without undoing each other.
    const auto set = [&transform, axis](float value) {
        Vector3 position = transform.LocalPosition();
        position[axis] = value;
        transform.SetLocalPosition(position);
    };
    return Tweens::To(
        transform, [&transform, axis] { return transform.LocalPosition()[axis]; }, set, end, duration);
}

// Sets one option by its member pointer. The handle comes back even when nothing was set, so a
// chain of calls works on an empty or ended tween.
template <class Member, class Value>
Tween With(const std::shared_ptr<TweenNode>& node, Member TweenNode::*member, Value value) {
    if (node && node->IsActive())
        (*node).*member = std::move(value);
    return Tween(node);
}

} // namespace

bool Tween::IsActive() const {
    return node && node->IsActive();
}

float Tween::Elapsed() const {
    // The node's time includes the delay: with a delay of 1, a time of 0.4 gives 0 and a time of
    // 1.5 gives 0.5.
    return IsActive() ? static_cast<float>(std::max(node->time - node->delay, 0.0)) : 0;
}

float Tween::Duration() const {
    return IsActive() ? node->duration : 0;
}

Tween Tween::SetEase(Ease ease) const {
    // An empty curve replaces one set earlier, so the latest choice of ease is not left beside an
    // old curve.
    SetEase(AnimationCurve());
    return With(node, &TweenNode::ease, ease);
}

Tween Tween::SetEase(AnimationCurve curve) const {
    return With(node, &TweenNode::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return With(node, &TweenNode::delay, seconds);
}

Tween Tween::SetLoops(int count) const {
    // Any negative count means endless, which `Kill` compares with by value.
    return With(node, &TweenNode::loops, count < 0 ? Endless : count);
}

Tween Tween::SetRelative() const {
    return With(node, &TweenNode::relative, true);
}

Tween Tween::SetUnscaledTime() const {
    return With(node, &TweenNode::unscaled, true);
}

Tween Tween::OnUpdate(Action<> callback) const {
    return With(node, &TweenNode::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(Action<> callback) const {
    return With(node, &TweenNode::onComplete, std::move(callback));
}

Tween Tween::RedirectTo(Vector4 end, float duration) const {
    // Only a `ValueNode` can be redirected. For rotations, shakes and sequences the call changes
    // nothing.
    if (auto* value = IsActive() ? dynamic_cast<ValueNode*>(node.get()) : nullptr)
        value->Redirect(end, duration);
    return *this;
}

void Tween::Kill(bool complete) const {
    // A callback may reassign this very handle.
    const auto killed = node;
    if (!killed)
        return;
    // An endless tween has no last position to seek, so it stops where it is even when completion
    // is asked for.
    if (complete && killed->loops != Endless)
        killed->Seek(killed->Length());
    // Comes after the seek, which needs the node still running to write its final value.
    killed->End();
}

Tween Tweens::ToVector(const Trackable& target, Delegate<Vector4()> get, Action<Vector4> set, Vector4 end,
                       float duration) {
    return TweenNode::Start(std::make_shared<ValueNode>(target, std::move(get), std::move(set), end, duration));
}

Tween Tweens::Move(Transform& transform, Vector3 position, float duration) {
    // Start and end are both world positions. `SetPosition` converts each step with the parent's
    // pose of that moment, so the path holds in the world even if the parent moves.
    return TweenProperty(transform, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 position, float duration) {
    return TweenProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween Tweens::LocalMoveY(Transform& transform, float y, float duration) {
    return LocalMoveAlong(transform, 1, y, duration);
}

Tween Tweens::LocalMoveZ(Transform& transform, float z, float duration) {
    return LocalMoveAlong(transform, 2, z, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 eulerAngles, float duration) {
    return TweenNode::Start(std::make_shared<RotationNode>(transform, false, eulerAngles, duration));
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 eulerAngles, float duration) {
    return TweenNode::Start(std::make_shared<RotationNode>(transform, true, eulerAngles, duration));
}

Tween Tweens::Scale(Transform& transform, Vector3 scale, float duration) {
    return TweenProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato) {
    return TweenNode::Start(std::make_shared<ShakeNode>(transform, duration, strength, vibrato));
}

} // namespace brisklane::engine
