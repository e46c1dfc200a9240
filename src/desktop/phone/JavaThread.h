#pragma once

#include "base/Delegate.h"
#include "engine/java/JavaProxy.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace brisklane::desktop {

using Proxy = std::shared_ptr<JavaProxy>;

/// The thread from which the stand-in calls back, in order. Any thread may post.
///
/// On the real clock a job starts at once. On the virtual clock it waits for the start of the next frame, and the frame
/// for it, so that an answer lands at the same point of every run.
class JavaThread final : public Trackable {
public:
    JavaThread();
    ~JavaThread() override;

    /// An error of the job is logged.
    void Post(Action<> job);
    /// Posts a call of the library's `OnCallback`. A null proxy is skipped.
    void Answer(Proxy callback, JavaArguments arguments = {});
    /// Returns when all that is posted has run.
    void Drain();
    /// Lets the running job end, and drops the others and any later one.
    void Stop();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Action<>> jobs;
    bool isReleased = false;
    bool isStopped = false;
    std::thread thread;
};

} // namespace brisklane::desktop
