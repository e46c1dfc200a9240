/*
 * Implements the checks on top of two helpers: Expect compares and words the message, and Throw
 * alone decides whether a failure raises anything. The caller's location is handed down unchanged,
 * so the exception names the line that asserted and not one in here.
 */
#include "base/Assert.h"

#include "base/Type.h"

#include <fmt/format.h>

namespace brisklane::base {
namespace {

template <class Expected, class Actual>
void Expect(bool holds, Expected expected, Actual actual, std::string_view message, Assert::Caller caller) {
    if (holds)
        return;
    // Built only on failure, and kept in a local because Throw receives a view of it. AreEquals(2,
    // 3) gives "Expected: '3'" and "But was: '2'".
    const auto fallback = fmt::format("Assertion exception.\nExpected: '{}'\nBut was: '{}'", expected, actual);
    Assert::Throw(message.empty() ? fallback : message, caller);
}

} // namespace

std::string AssertionException::StackTrace() const {
    return fmt::format("at {} in {}:{}\n", caller.function_name(), caller.file_name(), caller.line());
}

void Assert::IsTrue(bool condition, std::string_view message, Caller caller) {
    Expect(condition, "true", "false", message, caller);
}

// The IsNull template has already found the object not null, so this fails unconditionally.
void Assert::detail::FailIsNull(std::string_view actual, std::string_view message, Caller caller) {
    Expect(false, "null", actual, message, caller);
}

std::string Assert::detail::NameOf(const std::type_info& type) {
    return Type::Of(type).FullName();
}

void Assert::IsNotNull(const void* object, std::string_view message, Caller caller) {
    Expect(object, "not null", "null", message, caller);
}

void Assert::AreEquals(int actual, int expected, std::string_view message, Caller caller) {
    // Expect takes the expected value first, the reverse of this method's order.
    Expect(actual == expected, expected, actual, message, caller);
}

void Assert::Throw(std::string_view message, Caller caller) {
    // In other builds this returns normally, so the code after a failed check still runs.
    if (IsDebugBuild)
        throw AssertionException(message.empty() ? "Assertion exception was thrown explicitly." : std::string(message),
                                 caller);
}

} // namespace brisklane::base
