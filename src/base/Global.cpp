#include "base/Global.h"

#include <vector>

namespace brisklane::base {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

std::recursive_mutex& detail::GlobalsMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::AddGlobalReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetGlobals() {
    std::unique_lock lock(detail::GlobalsMutex());
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        // A destructor may join a thread that is itself asking for a global.
        lock.unlock();
        reset();
        lock.lock();
    }
}

} // namespace brisklane::base
