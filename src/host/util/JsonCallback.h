#pragma once

#include "base/Delegate.h"
#include "engine/json/JsonMapper.h"

namespace brisklane::host {

/// Turns a callback of a record into one of that record's JSON text. Without a callback the text is not even read.
template <class T>
Action<std::optional<std::string>> ReadingJson(Action<T> callback) {
    return [callback](const std::optional<std::string>& text) {
        if (callback)
            callback(FromJson<T>(JsonValue::Parse(text.value_or(""))));
    };
}

} // namespace brisklane::host
