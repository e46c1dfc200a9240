#include "host/util/NativeCallbackWrappers.h"

#include "base/Global.h"

namespace brisklane::host::native {
namespace {

/// Not reset with the process's state: native code may keep a context from an earlier run.
std::atomic<std::intptr_t> lastHandle{0};

struct Handles {
    std::mutex mutex;
    std::unordered_map<std::intptr_t, std::shared_ptr<CallbackWrapper>> wrappers;
};

} // namespace

void CallbackWrapper::Dispose() {
    const auto self = weak_from_this().lock(); // The table's share may be the last.
    auto& handles = Global<Handles>();
    const std::scoped_lock lock(handles.mutex);
    handles.wrappers.erase(handle);
}

std::intptr_t CallbackWrapper::ToIntPtr() {
    auto& handles = Global<Handles>();
    const std::scoped_lock lock(handles.mutex);
    if (!handles.wrappers.contains(handle)) {
        handle = ++lastHandle;
        handles.wrappers.emplace(handle, shared_from_this());
    }
    return handle;
}

std::shared_ptr<CallbackWrapper> CallbackWrapper::Claim(std::intptr_t ptr, bool (*isExpectedKind)(CallbackWrapper&)) {
    std::shared_ptr<CallbackWrapper> wrapper; // Released after the lock.
    auto& handles = Global<Handles>();
    const std::scoped_lock lock(handles.mutex);
    const auto found = handles.wrappers.find(ptr);
    if (found == handles.wrappers.end())
        return nullptr;
    wrapper = found->second;
    const bool isExpected = isExpectedKind(*wrapper);
    if (!isExpected || wrapper->IsTransient())
        handles.wrappers.erase(found);
    return isExpected ? wrapper : nullptr;
}

} // namespace brisklane::host::native
