#pragma once

#include "base/Namespace.h"

#include <atomic>
#include <mutex>

namespace brisklane::base {
namespace detail {

std::recursive_mutex& GlobalsMutex();
void AddGlobalReset(void (*reset)());

template <class T>
inline std::atomic<T*> globalInstance{nullptr};

} // namespace detail

/// The process's one `T`, made on first use on any thread and destroyed by `ResetGlobals`. All mutable static state
/// lives here, usually in a private struct of the file that needs it. `T` guards its own members.
template <class T>
T& Global() {
    auto& instance = detail::globalInstance<T>;
    if (T* existing = instance.load(std::memory_order_acquire))
        return *existing;
    const std::scoped_lock lock(detail::GlobalsMutex());
    if (!instance.load()) {
        instance.store(new T());
        detail::AddGlobalReset([] { delete detail::globalInstance<T>.exchange(nullptr); });
    }
    return *instance.load();
}

/// For destructors, which must not bring a global back to life.
template <class T>
T* GlobalIfExists() {
    return detail::globalInstance<T>.load(std::memory_order_acquire);
}

/// Destroys every global, newest first. No other thread may be using one; `ResetProcessState` sees to that.
void ResetGlobals();

} // namespace brisklane::base
