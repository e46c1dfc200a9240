#pragma once

#include "base/Assert.h"

namespace brisklane::core::ExceptionExtensions {

/// Where an assertion failed, without the assertion's own functions. No other error records a place, so for any other
/// the text is empty.
[[nodiscard]] inline std::string GetStackTraceWithoutHiddenMethods(const std::exception& error) {
    const auto* assertion = dynamic_cast<const AssertionException*>(&error);
    return assertion ? assertion->StackTrace() : "";
}

} // namespace brisklane::core::ExceptionExtensions
