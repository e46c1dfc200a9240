#pragma once

#include "base/Event.h"
#include "engine/java/JavaProxy.h"

/// The other end of `JavaClass`: where there is no Java VM, a stand-in defines the static methods here. Safe on any
/// thread; a method runs outside every lock.
namespace brisklane::engine::JavaVm {

/// Adds a method, and with it its class, or replaces the one of that name.
void DefineUntyped(std::string_view className, std::string_view method, JavaMethod body);

///     JavaVm::Define("com.example.Toasts", "show", [](const std::string& text, bool isLong) { ... });
template <class F>
void Define(std::string_view className, std::string_view method, F body) {
    DefineUntyped(className, method, MakeJavaMethod(std::move(body)));
}

/// Raised with the class, the method and the arguments before each static call, on the calling thread.
[[nodiscard]] Event<std::string_view, std::string_view, const JavaArguments&>& Calling();

} // namespace brisklane::engine::JavaVm
