/*
 * Carries calls from any thread to the main one and tracks work that still owes an answer. `Post`
 * and `PostAfter` fill two queues under `queueMutex`; `Pump` takes what is due from both and runs
 * it on the calling thread. Separately, a `BackgroundWork` keeps a deadline in a table under
 * `workMutex`, and `WaitForAll` sleeps until that table is empty or its latest deadline has
 * passed.
 */
#include "base/MainThread.h"

#include "base/Clock.h"
#include "base/Log.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace brisklane::base {
namespace {

/// Sums of frame times fall a hair short of the round delays that they are meant to reach.
constexpr double DueTolerance = 1e-6;

std::atomic<std::thread::id> mainThreadId{std::this_thread::get_id()};

std::mutex queueMutex;
std::vector<Action<>> posted;
// Keyed by due time on `Clock`; calls with equal times keep the order in which they were added.
std::multimap<double, Action<>> timed;

std::mutex workMutex;
std::condition_variable workEnded;
std::map<std::uint64_t, std::chrono::steady_clock::time_point> workDeadlines;
std::uint64_t lastWorkId = 0;

} // namespace

bool MainThread::IsCurrent() {
    return mainThreadId.load() == std::this_thread::get_id();
}

void MainThread::Adopt() {
    mainThreadId = std::this_thread::get_id();
}

void MainThread::Post(Action<> call) {
    const std::scoped_lock lock(queueMutex);
    posted.push_back(std::move(call));
}

void MainThread::PostAfter(double seconds, Action<> call) {
    const std::scoped_lock lock(queueMutex);
    timed.emplace(Clock::Seconds() + seconds, std::move(call));
}

void MainThread::Pump() {
    std::vector<Action<>> due;
    {
        const std::scoped_lock lock(queueMutex);
        due.swap(posted);
        const double now = Clock::Seconds() + DueTolerance;
        while (!timed.empty() && timed.begin()->first <= now)
            due.push_back(std::move(timed.extract(timed.begin()).mapped()));
    }
    // The lock is released by now, so a call may post again without a deadlock. Posted calls run
    // before timed ones.
    for (const auto& call : due)
        Guarded(call);
}

void MainThread::DropAll() {
    // Declared before the lock, so that the closures are destroyed after it.
    decltype(posted) droppedPosted;
    decltype(timed) droppedTimed;
    const std::scoped_lock lock(queueMutex);
    droppedPosted.swap(posted);
    droppedTimed.swap(timed);
}

BackgroundWork::BackgroundWork(std::chrono::milliseconds patience) {
    const std::scoped_lock lock(workMutex);
    id = ++lastWorkId;
    workDeadlines[id] = std::chrono::steady_clock::now() + patience;
}

// Ids start at 1, so 0 marks a moved-from object, whose destructor finds nothing to erase.
BackgroundWork::BackgroundWork(BackgroundWork&& other) noexcept : id(std::exchange(other.id, 0)) {}

BackgroundWork& BackgroundWork::operator=(BackgroundWork&& other) noexcept {
    // The work held here before passes to `other` and stays pending until that object ends.
    std::swap(id, other.id);
    return *this;
}

BackgroundWork::~BackgroundWork() {
    const std::scoped_lock lock(workMutex);
    if (workDeadlines.erase(id))
        workEnded.notify_all();
}

void BackgroundWork::WaitForAll() {
    std::unique_lock lock(workMutex);
    // Work may come and go during the wait, so each round finds the latest deadline anew. With
    // deadlines at 5 s and 7 s it gives up at 7 s.
    while (!workDeadlines.empty()) {
        const auto deadline =
            std::ranges::max_element(workDeadlines, {}, [](auto& work) { return work.second; })->second;
        if (deadline <= std::chrono::steady_clock::now())
            return;
        workEnded.wait_until(lock, deadline);
    }
}

} // namespace brisklane::base
