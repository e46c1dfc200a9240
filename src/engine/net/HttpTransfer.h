#pragma once

#include "engine/net/WebRequest.h"

#include <stop_token>

namespace brisklane::engine {

/// The blocking half of a `WebRequest`. It returns promptly once a stop is requested, and never raises.
[[nodiscard]] WebResponse RunHttpTransfer(const WebRequestOptions& options, const std::stop_token& stop);

} // namespace brisklane::engine
