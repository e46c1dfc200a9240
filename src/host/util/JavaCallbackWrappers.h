/*
 * Lets C++ code receive results from Java by implementing callback interfaces as proxies. A Java
 * call reaches Invoke, which hands the typed arguments of onComplete to the virtual method of that
 * name. CallbackWrapper forwards them to a stored function, and JsonCallbackWrapper has that
 * function read a value from JSON first. Code that wants to override a method instead derives from
 * CallbackWrapperBase.
 */
#pragma once

#include "engine/java/JavaProxy.h"
#include "host/util/JsonCallback.h"

/// Objects that the Java side calls back through. The callback runs on the calling Java thread, and its errors reach
/// that caller.
namespace brisklane::host::jni {

// The general case names the void interface, and argument lists without a specialisation below get
// it too. Those need their interface name passed to the constructor.
template <class... Args>
inline constexpr const char* CallbackInterface = "org.corvane.foundation.callbacks.EngineVoidCallback";
template <>
inline constexpr const char* CallbackInterface<bool> = "org.corvane.foundation.callbacks.EngineBooleanCallback";
template <>
inline constexpr const char* CallbackInterface<int> = "org.corvane.foundation.callbacks.EngineInt32Callback";
template <>
inline constexpr const char* CallbackInterface<std::optional<std::string>> =
    "org.corvane.foundation.callbacks.EngineStringCallback";

/// Implements a Java interface whose one method is `onComplete`.
template <class... Args>
class CallbackWrapperBase : public JavaProxy {
public:
    explicit CallbackWrapperBase(std::string interfaceName = CallbackInterface<Args...>)
        : JavaProxy(std::move(interfaceName)) {}

    virtual void onComplete(Args... arguments) = 0;

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        if (method != "onComplete")
            return JavaProxy::Invoke(method, arguments);
        // The parameter types of the lambda tell MakeJavaMethod what the Java arguments have to
        // become. The result is called at once, so it does not outlive the captured object.
        return MakeJavaMethod([this](Args... typed) { onComplete(std::move(typed)...); })(arguments);
    }
};

template <class... Args>
class CallbackWrapper : public CallbackWrapperBase<Args...> {
public:
    explicit CallbackWrapper(Action<Args...> callback) : callback(std::move(callback)) {}
    CallbackWrapper(std::string interfaceName, Action<Args...> callback)
        : CallbackWrapperBase<Args...>(std::move(interfaceName)), callback(std::move(callback)) {}

    // The function is kept after a call, so Java may call back more than once.
    void onComplete(Args... arguments) override { callback(std::move(arguments)...); }

private:
    Action<Args...> callback;
};

using BooleanCallbackWrapperBase = CallbackWrapperBase<bool>;
using Int32CallbackWrapperBase = CallbackWrapperBase<int>;
using StringCallbackWrapperBase = CallbackWrapperBase<std::optional<std::string>>;
using VoidCallbackWrapperBase = CallbackWrapperBase<>;

using BooleanCallbackWrapper = CallbackWrapper<bool>;
using Int32CallbackWrapper = CallbackWrapper<int>;
using StringCallbackWrapper = CallbackWrapper<std::optional<std::string>>;
using VoidCallbackWrapper = CallbackWrapper<>;

template <class T>
class JsonCallbackWrapper final : public StringCallbackWrapper {
public:
    // The JSON arrives as a string, hence the string wrapper as the base, but under an interface
    // name of its own. ReadingJson adapts the function for a T to one that takes that string.
    explicit JsonCallbackWrapper(Action<T> callback)
        : StringCallbackWrapper("org.corvane.foundation.callbacks.EngineJsonCallback",
                                ReadingJson(std::move(callback))) {}
};

} // namespace brisklane::host::jni
