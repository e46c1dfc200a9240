#pragma once

#include "base/Event.h"

namespace brisklane::engine {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

namespace Haptics {

/// Rumbles the first force-feedback device, if there is one. Main thread only.
void Play(HapticKind kind);
/// Raised for every haptic but `None`, with or without a device.
Event<HapticKind>& OnPlayed();

} // namespace Haptics
} // namespace brisklane::engine
