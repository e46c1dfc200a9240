#pragma once

#include "engine/java/JavaProxy.h"

namespace brisklane::engine {

/// A handle to a Java class. Calls are synchronous, on the calling thread, and every failure is a `JavaError`.
class JavaClass {
public:
    /// Takes the fully qualified name, and raises when the Java side has no such class.
    explicit JavaClass(std::string name);

    [[nodiscard]] const std::string& Name() const { return name; }

    /// `R` is `void` or anything that `JavaValue::As` gives.
    template <class R = void>
    R CallStatic(std::string_view method, const JavaArguments& arguments = {}) const {
        [[maybe_unused]] const JavaValue result = Call(method, arguments);
        if constexpr (!std::is_void_v<R>)
            return result.As<R>();
    }

    /// Reads a static field, which a stand-in defines as a method without parameters.
    template <class R>
    [[nodiscard]] R GetStatic(std::string_view field) const {
        return CallStatic<R>(field);
    }

private:
    [[nodiscard]] JavaValue Call(std::string_view method, const JavaArguments& arguments) const;

    std::string name;
};

/// Attaches the current thread to the Java VM for a scope; any thread but the main one needs that to call Java.
/// Scopes nest, and the thread is detached when the outermost ends.
class JavaThreadAttachment {
public:
    JavaThreadAttachment();
    JavaThreadAttachment(const JavaThreadAttachment&) = delete;
    JavaThreadAttachment& operator=(const JavaThreadAttachment&) = delete;
    ~JavaThreadAttachment();

    /// Whether the current thread is inside such a scope.
    [[nodiscard]] static bool IsActive();
};

} // namespace brisklane::engine
