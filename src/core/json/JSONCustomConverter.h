#pragma once

#include "core/json/JsonAny.h"

namespace brisklane::core {

/// Gives dates, animation curves and key frames their forms as JSON objects.
struct JSONCustomConverter {
    /// The value of the member "__type" that marks such an object.
    std::string_view name;
    TypeGetter type;
    JsonAny::Map (*serialize)(const void* source);
    /// Raises an `Error` for a missing or unsuitable member.
    void (*deserialize)(const JsonAny::Map& members, void* target);

    /// Null when there is none.
    static const JSONCustomConverter* For(const Type& type);
    static const JSONCustomConverter* MarkedIn(const JsonAny::Map& members);
};

} // namespace brisklane::core
