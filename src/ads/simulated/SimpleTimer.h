#pragma once

#include "base/Delegate.h"
#include "engine/math/Math.h"

namespace brisklane::ads {

/// A countdown that its owner advances. It calls back once, on reaching 0; at once for a duration of 0 or less.
class SimpleTimer {
public:
    explicit SimpleTimer(float duration = 0, Action<> callback = {}) { ResetTimer(duration, std::move(callback)); }

    [[nodiscard]] float RemainingTime() const { return remainingTime; }
    void SetRemainingTime(float value) { remainingTime = value; }

    void ResetTimer(float duration, Action<> callback = {}) {
        remainingTime = Approximately(duration, 0) ? 0 : std::max(duration, 0.0f);
        completeCallback = std::move(callback);
        if (remainingTime == 0)
            completeCallback();
    }

    void CustomUpdate(float delay) {
        if (remainingTime <= 0)
            return;
        remainingTime = std::max(remainingTime - delay, 0.0f);
        if (remainingTime == 0)
            completeCallback();
    }

private:
    float remainingTime = 0;
    Action<> completeCallback;
};

} // namespace brisklane::ads
