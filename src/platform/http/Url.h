#pragma once

#include "base/OrderedMap.h"

#include <string>
#include <string_view>

namespace brisklane::platform {

/// Makes any text safe as one segment of a path, and puts a slash before it.
[[nodiscard]] std::string PathSegment(std::string_view text);
/// Adds the pairs, percent-encoded, to whatever query the address already has.
[[nodiscard]] std::string AppendQuery(std::string_view url, const OrderedMap<std::string, std::string>& parameters);

} // namespace brisklane::platform
