#pragma once

#include "base/Namespace.h"

namespace brisklane::base {

/// Returns the process to how it started: joins the workers, drops queued calls and suspended tasks, destroys every
/// `Global` and goes back to the real clock. The calling thread becomes the main thread.
void ResetProcessState();

} // namespace brisklane::base
