/*
 * Creates a bridge's Java class on first use and keeps it for later calls.
 */
#include "platform/bridge/QvAndroidJavaSingletone.h"

#include "base/Text.h"

namespace brisklane::platform::detail {

void JavaClassSlot::SetName(std::string name) {
    const std::scoped_lock lock(mutex);
    className = std::move(name);
}

const JavaClass& JavaClassSlot::Get(const std::string& defaultName) {
    const std::scoped_lock lock(mutex);
    // The lock is held through creation, so threads that arrive together get the same object. For
    // QvActivity the name becomes com.quorvex.QvActivity.QvActivity. If creation throws, the slot
    // stays empty and the next call tries again.
    if (!instance)
        ThreadDispatcher::CheckThreadAttach(
            [&] { instance.emplace(fmt::format("com.quorvex.{0}.{0}", className.empty() ? defaultName : className)); });
    return *instance;
}

} // namespace brisklane::platform::detail
