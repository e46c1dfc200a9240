#pragma once

#include "engine/json/JsonMapper.h"

namespace brisklane::game {

/// Reads an A/B value that is itself JSON text. "null" gives nothing; a faulty text raises `JsonError`.
template <class T>
[[nodiscard]] std::optional<T> ParseRemoteText(std::string_view text) {
    return FromJson<std::optional<T>>(JsonValue::Parse(text));
}

} // namespace brisklane::game
