/*
 * Words a wrong type or a wrong number of arguments as the Java exception for it.
 */
#include "engine/java/JavaValue.h"

#include <fmt/format.h>

#include <array>

namespace brisklane::engine {

void JavaValue::ThrowNotA(const JavaValue& expected) const {
    // In the order of the alternatives of `Variant`, whose index picks the name: a text read as an
    // int gives "String is not int".
    constexpr std::array<std::string_view, std::variant_size_v<Variant>> Names{
        "null", "boolean", "int", "long", "float", "String", "String[]", "int[]", "Object", "String[] with nulls"};
    throw JavaError(
        fmt::format("java.lang.ClassCastException: {} is not {}", Names[value.index()], Names[expected.value.index()]));
}

void detail::CheckArgumentCount(size_t expected, size_t given) {
    // Checked before `EraseTypes` indexes the arguments.
    if (expected != given)
        throw JavaError(
            fmt::format("java.lang.IllegalArgumentException: expected {} arguments, got {}", expected, given));
}

} // namespace brisklane::engine
