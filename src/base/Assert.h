#pragma once

#include "base/Errors.h"

#include <fmt/format.h>

#include <source_location>
#include <string_view>
#include <typeinfo>

namespace brisklane::base {

class AssertionException : public Error {
public:
    AssertionException(const std::string& message, std::source_location caller) : Error(message), caller(caller) {}

    /// The function and line that asserted.
    [[nodiscard]] std::string StackTrace() const;

private:
    std::source_location caller;
};

/// Checks that raise `AssertionException` in debug builds and do nothing in others. An empty message stands for the
/// default one.
namespace Assert {

using Caller = std::source_location;

namespace detail {
void FailIsNull(std::string_view actual, std::string_view message, Caller caller);
[[nodiscard]] std::string NameOf(const std::type_info& type);
} // namespace detail

void IsTrue(bool condition, std::string_view message = {}, Caller caller = Caller::current());
/// Of a pointer, a smart pointer or a C string. What it points to is reported as text where it can be written as
/// text, and otherwise by its type's name.
template <class Pointer>
void IsNull(const Pointer& object, std::string_view message = {}, Caller caller = Caller::current()) {
    if constexpr (std::is_convertible_v<const Pointer&, const char*>) {
        if (const char* text = object)
            detail::FailIsNull(text, message, caller);
    } else if (object) {
        const auto& value = *object;
        if constexpr (fmt::is_formattable<std::remove_cvref_t<decltype(value)>>::value)
            detail::FailIsNull(fmt::to_string(value), message, caller);
        else
            detail::FailIsNull(detail::NameOf(typeid(value)), message, caller);
    }
}
void IsNotNull(const void* object, std::string_view message = {}, Caller caller = Caller::current());
void AreEquals(int actual, int expected, std::string_view message = {}, Caller caller = Caller::current());
void Throw(std::string_view message = {}, Caller caller = Caller::current());

} // namespace Assert
} // namespace brisklane::base

/// `BRISKLANE_ASSERT(AreEquals(Count(), 3))` does not even evaluate the arguments outside debug builds.
#define BRISKLANE_ASSERT(...) (::brisklane::IsDebugBuild ? ::brisklane::base::Assert::__VA_ARGS__ : void())
