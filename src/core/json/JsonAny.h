#pragma once

#include "base/OrderedMap.h"
#include "base/Type.h"

#include <variant>

namespace brisklane::core {

/// A value whose type only the text knows. A whole number is an `int` if it fits and one with a point a `float`; the
/// wider types serve for the rest. An `ObjectRef` holds what a converter made, or any described object to be written.
struct JsonAny {
    using Array = std::vector<JsonAny>;
    using Map = OrderedMap<std::string, JsonAny>;

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Array, Map, ObjectRef> value;

    [[nodiscard]] bool IsNull() const { return value.index() == 0; }
    /// Null for a value of another type.
    template <class T>
    [[nodiscard]] const T* As() const {
        return std::get_if<T>(&value);
    }

    bool operator==(const JsonAny&) const = default;
};

} // namespace brisklane::core
