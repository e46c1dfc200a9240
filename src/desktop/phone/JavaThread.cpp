/*
 * Runs posted jobs one at a time on a single worker thread. `isReleased` is the gate: on the real
 * clock `Post` opens it, on the virtual clock `Drain` does, and `Run` closes it when the queue is
 * empty, which is what `Drain` waits for.
 */
#include "desktop/phone/JavaThread.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "engine/java/JavaClass.h"

#include <utility>

namespace brisklane::desktop {

JavaThread::JavaThread() : thread(&JavaThread::Run, this) {}

JavaThread::~JavaThread() {
    Stop();
}

void JavaThread::Post(Action<> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    if (Clock::IsVirtual()) {
        MainThread::Post({this, &JavaThread::Drain});
    } else {
        isReleased = true;
        changed.notify_all();
    }
}

void JavaThread::Answer(Proxy callback, JavaArguments arguments) {
    if (callback)
        Post([callback = std::move(callback), arguments = std::move(arguments)] {
            callback->Invoke("OnCallback", arguments);
        });
}

void JavaThread::Drain() {
    std::unique_lock lock(mutex);
    isReleased = true;
    changed.notify_all();
    // A stopped worker no longer closes the gate, so without `isStopped` this wait would never
    // end.
    changed.wait(lock, [this] { return !isReleased || isStopped; });
}

void JavaThread::Stop() {
    {
        const std::scoped_lock lock(mutex);
        isStopped = true;
    }
    changed.notify_all();
    // `Stop` may run on quit and again in the destructor; the second time there is nothing to
    // join.
    if (thread.joinable())
        thread.join();
}

void JavaThread::Run() {
    const JavaThreadAttachment attachment;
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return isReleased || isStopped; });
        if (isStopped)
            return;
        if (jobs.empty()) {
            isReleased = false;
            changed.notify_all();
            continue;
        }
        Action<> job = std::move(jobs.front());
        jobs.pop_front();
        // The job runs unlocked so that it can itself call `Post`.
        lock.unlock();
        // The exchange makes the job's captures die in this statement, while the mutex is still
        // free, and not at the end of the loop body.
        Guarded(std::exchange(job, nullptr));
        lock.lock();
    }
}

} // namespace brisklane::desktop
