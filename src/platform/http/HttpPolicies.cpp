/*
 * Logs a repeater's pause outside the templates, whose header thus needs no log include.
 */
#include "platform/http/HttpPolicies.h"

#include "base/Log.h"
#include "base/Text.h"

namespace brisklane::platform {

void detail::LogRetry(int delay) {
    Log::Info(fmt::format("[BaseRepeater] Retry to perform operation in {} milliseconds.", delay));
}

} // namespace brisklane::platform
