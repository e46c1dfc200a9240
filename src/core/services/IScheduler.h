#pragma once

#include "base/Delegate.h"

#include <algorithm>
#include <atomic>

namespace brisklane::core {

/// A scheduled call. Its scheduler changes it; anyone may read it, on any thread.
struct SchedulerTask {
    SchedulerTask(const void* target, Action<> method, float interval, bool isNeedUnscaledDeltaTime,
                  bool autoRemove = false)
        : target(target), method(std::move(method)), autoRemove(autoRemove),
          isNeedUnscaledDeltaTime(isNeedUnscaledDeltaTime), interval(interval) {}

    [[nodiscard]] float GetRemainingTime() const {
        const float whole = interval;
        return std::max(0.0f, std::min(whole - elapsed, whole));
    }

    const void* const target;
    const Action<> method;
    const bool autoRemove;
    const bool isNeedUnscaledDeltaTime;
    std::atomic<float> interval;
    std::atomic<float> elapsed{0};
    std::atomic<bool> paused{false};
};

/// Timers and the hand-off to the main thread. Any thread may call it; callbacks run in the frame's update.
///
/// A target is only a key: it is never dereferenced, its tasks outlive it, and a task without one never runs. Bind the
/// callback to its owner, `{this, &Door::Close}`, so that it falls silent when the owner goes.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    /// Calls every `interval` seconds, at most once a frame. Scheduling an equal callback again restarts it.
    virtual void ScheduleMethod(const void* target, Action<> selector, float interval = 0,
                                bool isNeedUnscaledDeltaTime = false) = 0;
    /// Calls once; with a delay of 0, at the next update.
    virtual std::shared_ptr<SchedulerTask> CallMethodWithDelay(const void* target, Action<> selector, float delay,
                                                               bool isNeedUnscaledDeltaTime = false) = 0;

    /// Unscheduling takes effect at the start of the next update.
    virtual void UnscheduleAllMethodForTarget(const void* target) = 0;
    virtual void UnscheduleMethod(const void* target, const Action<>& selector) = 0;
    virtual void UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) = 0;

    /// Pausing takes effect at once.
    virtual void PauseMethod(const void* target, const Action<>& selector) = 0;
    virtual void UnpauseMethod(const void* target, const Action<>& selector) = 0;
    virtual void PauseAllMethodForTarget(const void* target) = 0;
    virtual void UnpauseAllMethodForTarget(const void* target) = 0;
};

} // namespace brisklane::core
