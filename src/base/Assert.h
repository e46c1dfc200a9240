#pragma once

#include "base/Errors.h"

#include <source_location>
#include <string_view>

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

void IsTrue(bool condition, std::string_view message = {}, Caller caller = Caller::current());
void IsNull(const void* object, std::string_view message = {}, Caller caller = Caller::current());
void IsNotNull(const void* object, std::string_view message = {}, Caller caller = Caller::current());
void AreEquals(int actual, int expected, std::string_view message = {}, Caller caller = Caller::current());
void Throw(std::string_view message = {}, Caller caller = Caller::current());

} // namespace Assert
} // namespace brisklane::base

/// `BRISKLANE_ASSERT(AreEquals(Count(), 3))` does not even evaluate the arguments outside debug builds.
#define BRISKLANE_ASSERT(...) (::brisklane::IsDebugBuild ? ::brisklane::base::Assert::__VA_ARGS__ : void())
