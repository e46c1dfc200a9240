#pragma once

#include "base/Namespace.h"

namespace brisklane::core {

/// The base of every event that travels through an aggregator.
struct IEvent {
    virtual ~IEvent() = default;
};

} // namespace brisklane::core
