#pragma once

#include "core/services/IScheduler.h"
#include "core/services/StartupContracts.h"
#include "engine/scene/Component.h"

#include <unordered_set>

namespace brisklane::core {

/// Runs scheduled calls in its update. A callback's error is logged, and the frame goes on.
class Scheduler final : public Component, public IScheduler, public IRegisterable {
public:
    /// The bound scheduler, or else a new one; the same from then on. Only the main thread may cause one to be made.
    static IScheduler& Instance();

    void ScheduleMethod(const void* target, Action<> selector, float interval = 0,
                        bool isNeedUnscaledDeltaTime = false) override;
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(const void* target, Action<> selector, float delay,
                                                       bool isNeedUnscaledDeltaTime = false) override;
    void UnscheduleAllMethodForTarget(const void* target) override { Unschedule(target, nullptr); }
    void UnscheduleMethod(const void* target, const Action<>& selector) override { Unschedule(target, &selector); }
    void UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) override;
    void PauseMethod(const void* target, const Action<>& selector) override { SetPaused(target, &selector, true); }
    void UnpauseMethod(const void* target, const Action<>& selector) override { SetPaused(target, &selector, false); }
    void PauseAllMethodForTarget(const void* target) override { SetPaused(target, nullptr, true); }
    void UnpauseAllMethodForTarget(const void* target) override { SetPaused(target, nullptr, false); }

    int Order() const override { return -250; }
    int ServiceId() const override { return -250; }
    void Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback onErrorCallback) override;

protected:
    void OnUpdate() override;

private:
    using Tasks = std::vector<std::shared_ptr<SchedulerTask>>;

    /// A null selector stands for every callback of the target.
    void Unschedule(const void* target, const Action<>* selector);
    void SetPaused(const void* target, const Action<>* selector, bool paused);
    /// The caller holds the lock.
    [[nodiscard]] Tasks Matching(const void* target, const Action<>* selector) const;

    void ApplyChanges();
    /// Whether the task is due.
    bool Advance(const std::shared_ptr<SchedulerTask>& task, float deltaTime);

    std::mutex mutex;
    /// Only the update changes this list, so it may read it without the lock.
    Tasks schedulers;
    Tasks addList;
    std::unordered_set<std::shared_ptr<SchedulerTask>> removeList;
};

} // namespace brisklane::core
