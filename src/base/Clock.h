#pragma once

#include "base/DateTime.h"

namespace brisklane::base {

/// The source of all time: the machine's, or a virtual one that moves only when told. Safe on any thread.
namespace Clock {

/// Monotonic seconds from an arbitrary start.
[[nodiscard]] double Seconds();
[[nodiscard]] DateTime UtcNow();

[[nodiscard]] bool IsVirtual();
void UseVirtual(DateTime utcStart);
void UseReal();
/// Moves the virtual clock forward.
void Advance(double seconds);

} // namespace Clock
} // namespace brisklane::base
