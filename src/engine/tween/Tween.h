#pragma once

#include "base/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace brisklane::engine {

class Transform;

namespace detail {

class TweenNode;

inline Vector4 Widen(float value) {
    return {value, 0, 0, 0};
}
inline Vector4 Widen(Vector2 value) {
    return {value, 0, 0};
}
inline Vector4 Widen(Vector3 value) {
    return {value, 0};
}
inline Vector4 Widen(Color value) {
    return value.ToVector();
}

template <class T>
T Narrow(Vector4 value) {
    if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {value.x, value.y, value.z, value.w};
    else
        return T(value);
}

} // namespace detail

/// A handle to a motion over time. A tween runs from the frame in which it is made, in scaled time, eases out
/// quadratically unless told otherwise, and reads its start value when it begins. It ends, silently, with its target.
/// The handle turns false once the tween has completed or been killed, and every call on it then does nothing.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node(std::move(node)) {}

    [[nodiscard]] bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// The seconds that it has run, without its delay.
    [[nodiscard]] float Elapsed() const;
    /// The length of one loop.
    [[nodiscard]] float Duration() const;

    Tween SetEase(Ease ease) const;
    /// The curve is run from 0 to its last key. With an empty one the named easing holds.
    Tween SetEase(AnimationCurve curve) const;
    Tween SetDelay(float seconds) const;
    /// Runs it that many times, or `Endless`ly, each time from its beginning.
    Tween SetLoops(int count) const;
    /// The end value becomes an offset from the start value.
    Tween SetRelative() const;
    Tween SetUnscaledTime() const;

    /// Each replaces the callback that was set before.
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;
    template <class Owner, class F>
    Tween OnUpdate(const Owner& owner, F callback) const {
        return OnUpdate(Action<>(owner, std::move(callback)));
    }
    template <class Owner, class F>
    Tween OnComplete(const Owner& owner, F callback) const {
        return OnComplete(Action<>(owner, std::move(callback)));
    }

    /// Starts again from the current value, towards a new end. A duration of 0 or less keeps the old one.
    template <class T>
    Tween Redirect(T end, float duration = 0) const {
        return RedirectTo(detail::Widen(end), duration);
    }

    /// Stops it where it is; with `complete` it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false) const;

    bool operator==(const Tween&) const = default;

protected:
    friend class Sequence;

    Tween RedirectTo(Vector4 end, float duration) const;

    std::shared_ptr<detail::TweenNode> node;
};

/// Tweens on one timeline, which is linear. It takes over the tweens given to it; set those up before adding them.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Alongside what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;
    Sequence InsertCallback(float time, Action<> callback) const;
};

namespace Tweens {

/// The general forms. The functions are called only while `target` lives, so they may capture it.
Tween ToVector(const Trackable& target, Delegate<Vector4()> get, Action<Vector4> set, Vector4 end, float duration);

/// For a float, a 2D or 3D vector or a colour.
template <class T, class Get, class Set>
Tween To(const Trackable& target, Get get, Set set, T end, float duration) {
    return ToVector(
        target, [get] { return detail::Widen(T(get())); }, [set](Vector4 value) { set(detail::Narrow<T>(value)); },
        detail::Widen(end), duration);
}

template <class T, class Set>
Tween FromTo(const Trackable& target, T start, T end, float duration, Set set) {
    return To(
        target, [start] { return start; }, std::move(set), end, duration);
}

/// An empty sequence that ends with `target`.
Sequence MakeSequence(const Trackable& target);

Tween Move(Transform& transform, Vector3 position, float duration);
Tween LocalMove(Transform& transform, Vector3 position, float duration);
/// These leave the other two axes to whoever else moves them.
Tween LocalMoveY(Transform& transform, float y, float duration);
Tween LocalMoveZ(Transform& transform, float z, float duration);
/// Rotations take the shortest way.
Tween Rotate(Transform& transform, Vector3 eulerAngles, float duration);
Tween LocalRotate(Transform& transform, Vector3 eulerAngles, float duration);
Tween Scale(Transform& transform, Vector3 scale, float duration);
/// Swings the local position along `strength`, `vibrato` swings a second, dying away. However it ends, and however
/// many shakes overlap, the position is put back.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato);

/// Kills the tweens and sequences of that target, but for those inside a sequence.
void Kill(const Trackable& target, bool complete = false);

} // namespace Tweens
} // namespace brisklane::engine
