#pragma once

#include "host/ioc/Ioc.h"
#include "host/util/JsonCallback.h"

/// Callbacks for native code, as a context and a plain function. The callback runs on the calling thread, and its
/// errors reach that caller.
namespace brisklane::host::native {

enum class CallbackWrapperOptions {
    None = 0,
    Transient = 1, ///< The wrapper serves one call.
    Default = Transient,
};

/// Made with `make_shared`. Handing out its context keeps it alive until it is disposed or, if transient, called. A
/// context is a number that is never reused, so a late or repeated call finds nothing.
class CallbackWrapper : public IDisposable, public std::enable_shared_from_this<CallbackWrapper> {
public:
    explicit CallbackWrapper(CallbackWrapperOptions options) : options(options) {}

    [[nodiscard]] CallbackWrapperOptions Options() const { return options; }
    [[nodiscard]] bool IsTransient() const { return options == CallbackWrapperOptions::Transient; }
    void Dispose() override;

protected:
    std::intptr_t ToIntPtr();

    /// The wrapper of a context, or null. A transient wrapper, or one of another kind, loses its context here.
    template <class T>
    static std::shared_ptr<T> FromIntPtr(std::intptr_t ptr) {
        return std::static_pointer_cast<T>(
            Claim(ptr, [](CallbackWrapper& wrapper) { return dynamic_cast<T*>(&wrapper) != nullptr; }));
    }

private:
    static std::shared_ptr<CallbackWrapper> Claim(std::intptr_t ptr, bool (*isExpectedKind)(CallbackWrapper&));

    CallbackWrapperOptions options;
    std::intptr_t handle = 0;
};

template <class... Args>
class CallbackWrapperBase;

/// What native code keeps, to call `callback(ptr, arguments...)` later.
template <class... Args>
struct Callback {
    using Function = void (*)(std::intptr_t ptr, Args...);

    std::intptr_t ptr;
    Function callback;

    Callback(std::intptr_t ptr, Function callback) : ptr(ptr), callback(callback) {}
    template <std::derived_from<CallbackWrapperBase<Args...>> Wrapper>
    Callback(const std::shared_ptr<Wrapper>& wrapper)
        : Callback(wrapper ? wrapper->GetCallback() : throw ArgumentNullError("wrapper")) {}

    static Callback ForStaticMethod(Function staticMethod) { return {0, staticMethod}; }
};

template <class... Args>
class CallbackWrapperBase : public CallbackWrapper {
public:
    using CallbackWrapper::CallbackWrapper;

    [[nodiscard]] Callback<Args...> GetCallback() { return {ToIntPtr(), &Invoke}; }

    static void Invoke(std::intptr_t ptr, Args... arguments) {
        if (const auto wrapper = FromIntPtr<CallbackWrapperBase>(ptr))
            wrapper->OnInvoke(arguments...);
    }

protected:
    virtual void OnInvoke(Args... arguments) = 0;
};

template <class... Args>
class ActionCallbackWrapper : public CallbackWrapperBase<Args...> {
public:
    explicit ActionCallbackWrapper(Action<Args...> callback,
                                   CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : CallbackWrapperBase<Args...>(options), callback(std::move(callback)) {}

private:
    void OnInvoke(Args... arguments) override { callback(arguments...); }

    Action<Args...> callback;
};

using BooleanCallback = Callback<bool>;
using Int32Callback = Callback<std::int32_t>;
using StringCallback = Callback<const char*>;
using VoidCallback = Callback<>;

using BooleanCallbackWrapperBase = CallbackWrapperBase<bool>;
using Int32CallbackWrapperBase = CallbackWrapperBase<std::int32_t>;
using StringCallbackWrapperBase = CallbackWrapperBase<const char*>;
using VoidCallbackWrapperBase = CallbackWrapperBase<>;

using BooleanCallbackWrapper = ActionCallbackWrapper<bool>;
using Int32CallbackWrapper = ActionCallbackWrapper<std::int32_t>;
using StringCallbackWrapper = ActionCallbackWrapper<const char*>;
using VoidCallbackWrapper = ActionCallbackWrapper<>;

template <class T>
class JsonCallbackWrapper final : public StringCallbackWrapper {
public:
    explicit JsonCallbackWrapper(Action<T> callback, CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapper([read = ReadingJson(std::move(callback))](const char* text) { read(text ? text : ""); },
                                options) {}
};

} // namespace brisklane::host::native
