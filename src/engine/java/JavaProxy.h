#pragma once

#include "engine/java/JavaValue.h"

namespace brisklane::engine {

/// An object of ours that implements a Java interface. It is passed to the Java side as a `shared_ptr`, lives for as
/// long as that side holds it, and is called on whichever thread that side likes.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : interfaceName(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;

    [[nodiscard]] const std::string& InterfaceName() const { return interfaceName; }

    /// Serves one call of the interface. An override passes methods that it does not know to this one, which raises
    /// `JavaError`.
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments);

private:
    std::string interfaceName;
};

} // namespace brisklane::engine
