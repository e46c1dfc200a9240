/*
 * Runs timed callbacks from a component's update. Requests to add or remove a task wait in two
 * side lists under a mutex; each update first merges them into the running list, then advances
 * every task and calls those that are due. Callbacks run without the lock and never alter the list
 * being walked, so they may schedule and unschedule freely; such changes take effect at the next
 * update.
 */
#include "core/scheduling/Scheduler.h"

#include "base/Global.h"
#include "core/services/Services.h"
#include "core/util/CustomDebug.h"
#include "engine/scene/Time.h"

namespace brisklane::core {
namespace {

struct StoredScheduler {
    // Recursive, so that a nested call to Instance on the same thread during the lookup or
    // creation does not block on itself.
    std::recursive_mutex mutex;
    std::shared_ptr<IScheduler> instance;
};

} // namespace

IScheduler& Scheduler::Instance() {
    auto& stored = Global<StoredScheduler>();
    const std::scoped_lock lock(stored.mutex);
    // The lookup stops once an instance is stored, so a scheduler bound after that is not picked
    // up here.
    if (!stored.instance)
        stored.instance = Services::GetService<IScheduler>();
    if (!stored.instance) {
        SceneObject& host = SceneObject::Create("Scheduler");
        // The stored pointer is never replaced, so the host must outlast the scene in which it
        // happens to be made.
        host.KeepAcrossScenes();
        stored.instance = Share(&host.AddComponent<Scheduler>());
    }
    return *stored.instance;
}

void Scheduler::Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback) {
    container.CreateService<IScheduler>(*this).BindTo<IScheduler>().AsSingleton();
    onCompleteCallback();
}

void Scheduler::ScheduleMethod(const void* target, Action<> selector, float interval, bool isNeedUnscaledDeltaTime) {
    const std::scoped_lock lock(mutex);
    Tasks existing = Matching(target, &selector);
    // A task awaiting removal does not count as existing. Unscheduling a method and scheduling it
    // again before the next update therefore makes a new task, instead of refreshing one that is
    // about to be dropped.
    std::erase_if(existing, [this](const auto& task) { return removeList.contains(task); });
    for (const auto& task : existing) {
        CustomDebug::LogFormat("Scheduler: update interval for method of {0} from: {1} to: {2}", target,
                               task->interval.load(), interval);
        task->interval = interval;
        task->elapsed = 0;
    }
    if (existing.empty())
        addList.push_back(
            std::make_shared<SchedulerTask>(target, std::move(selector), interval, isNeedUnscaledDeltaTime));
}

std::shared_ptr<SchedulerTask> Scheduler::CallMethodWithDelay(const void* target, Action<> selector, float delay,
                                                              bool isNeedUnscaledDeltaTime) {
    auto task = std::make_shared<SchedulerTask>(target, std::move(selector), delay, isNeedUnscaledDeltaTime, true);
    const std::scoped_lock lock(mutex);
    // The task joins the running list at the next merge, so even a delay of 0 never calls back
    // from inside this method.
    addList.push_back(task);
    return task;
}

void Scheduler::UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) {
    const std::scoped_lock lock(mutex);
    removeList.insert(task);
}

void Scheduler::Unschedule(const void* target, const Action<>* selector) {
    const std::scoped_lock lock(mutex);
    for (const auto& task : Matching(target, selector))
        removeList.insert(task);
}

void Scheduler::SetPaused(const void* target, const Action<>* selector, bool paused) {
    const std::scoped_lock lock(mutex);
    for (const auto& task : Matching(target, selector))
        task->paused = paused;
}

// Searches the waiting additions too, so that a task can be paused, rescheduled or removed before
// its first update.
Scheduler::Tasks Scheduler::Matching(const void* target, const Action<>* selector) const {
    Tasks matches;
    for (const Tasks* list : {&schedulers, &addList})
        for (const auto& task : *list)
            if (task->target == target && (!selector || task->method == *selector))
                matches.push_back(task);
    return matches;
}

void Scheduler::OnUpdate() {
    ApplyChanges();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Advance releases the mutex before the callback runs. The mutex is not recursive, so a
    // callback that schedules something would otherwise deadlock.
    for (const auto& task : schedulers)
        if (Advance(task, task->isNeedUnscaledDeltaTime ? unscaled : scaled))
            Guarded(task->method);
}

void Scheduler::ApplyChanges() {
    decltype(removeList) removed; // Released after the lock, as a closure's destructor may call back.
    const std::scoped_lock lock(mutex);
    // Additions go in before removals, so a task scheduled and unscheduled between two updates is
    // dropped without running.
    schedulers.insert(schedulers.end(), addList.begin(), addList.end());
    addList.clear();
    removed.swap(removeList);
    // The swapped-out set still holds a reference to each erased task, so erasing destroys none of
    // them under the lock.
    if (!removed.empty())
        std::erase_if(schedulers, [&](const auto& task) { return removed.contains(task); });
}

bool Scheduler::Advance(const std::shared_ptr<SchedulerTask>& task, float deltaTime) {
    const std::scoped_lock lock(mutex);
    // A paused task returns before its elapsed time changes, and so resumes from where it stopped.
    if (!task->target || !task->method || task->paused)
        return false;
    const float elapsed = task->elapsed + deltaTime;
    const bool isDue = elapsed + Time::Tolerance >= task->interval;
    // Carrying the remainder keeps a repeating task from drifting: with interval 1, elapsed 0.9
    // and a delta of 0.25, the sum 1.15 is due and 0.15 is kept. A long frame still gives one call
    // per update, and the surplus counts towards the next.
    task->elapsed = isDue ? elapsed - task->interval : elapsed;
    // Queued rather than erased, because OnUpdate is walking the list. The next merge drops it
    // before it can run twice.
    if (isDue && task->autoRemove)
        removeList.insert(task);
    return isDue;
}

} // namespace brisklane::core
