#pragma once

#include "base/Global.h"
#include "base/Type.h"
#include "engine/java/JavaClass.h"
#include "platform/bridge/ThreadDispatcher.h"

namespace brisklane::platform {
namespace detail {

class JavaClassSlot {
public:
    void SetName(std::string name);
    const JavaClass& Get(const std::string& defaultName);

private:
    std::mutex mutex;
    std::string className;
    std::optional<JavaClass> instance;
};

} // namespace detail

/// The Java class `com.quorvex.X.X` of the bridge `T`, where X is `T`'s simple name unless another was registered.
/// Calls are synchronous and may come from any thread; a failure raises `JavaError`.
///
///     using Java = QvAndroidJavaSingletone<QvActivity>;
///     Java::CallStatic("QvActivityShowToast", {text});
///     return Java::CallStatic<bool>("QvActivityIsNeedToUpdate");
template <class T>
class QvAndroidJavaSingletone {
public:
    [[nodiscard]] static const JavaClass& Instance() { return Global<Slot>().Get(TypeOf<T>().Name()); }

    /// Has no effect after the bridge's first call.
    static void RegisterClassName(std::string name) { Global<Slot>().SetName(std::move(name)); }

    template <class R = void>
    static R CallStatic(std::string_view methodName, const JavaArguments& arguments = {}) {
        return ThreadDispatcher::CheckThreadAttach(
            [&] { return Instance().template CallStatic<R>(methodName, arguments); });
    }

private:
    struct Slot : detail::JavaClassSlot {};
};

} // namespace brisklane::platform
