#pragma once

#include "desktop/phone/JavaThread.h"
#include "engine/java/JavaVm.h"

namespace brisklane::desktop {

/// The base of what stands in for a Java class. Its constructor defines the static methods, and it is a member of
/// `Phone`. Calls come from any thread, so it guards its state with `mutex`. For an answer that a stand-in has no
/// setter for, a test replaces the method with `JavaVm::Define`.
class JavaStandIn {
protected:
    JavaStandIn(JavaThread& thread, std::string className) : thread(thread), className(std::move(className)) {}
    ~JavaStandIn() = default;

    /// `body` has typed parameters, and runs with `mutex` held.
    template <class F>
    void Define(std::string_view method, F body) {
        JavaVm::DefineUntyped(className, method,
                              [this, call = MakeJavaMethod(std::move(body))](const JavaArguments& arguments) {
                                  const std::scoped_lock lock(mutex);
                                  return call(arguments);
                              });
    }

    /// For a stand-in of several classes: the class that the following definitions belong to.
    void BeginClass(std::string name) { className = std::move(name); }

    /// Keeps arguments that hold keys out of the trace; they count from 0.
    void MaskInTrace(std::string_view method, std::vector<size_t> arguments) const;

    JavaThread& thread;
    mutable std::mutex mutex;

private:
    std::string className;
};

} // namespace brisklane::desktop
