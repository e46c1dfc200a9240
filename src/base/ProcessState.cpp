#include "base/ProcessState.h"

#include "base/Clock.h"
#include "base/Global.h"
#include "base/Task.h"

namespace brisklane::base {

void ResetProcessState() {
    MainThread::Adopt();
    detail::JoinWorkers();
    detail::AbandonAllTasks();
    MainThread::DropAll();
    ResetGlobals();
    // The destructors of the globals may have left more of both behind.
    detail::AbandonAllTasks();
    MainThread::DropAll();
    ResetGlobals();
    Clock::UseReal();
}

} // namespace brisklane::base
