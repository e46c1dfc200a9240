#pragma once

#include "base/Namespace.h"

#include <string_view>

namespace brisklane::engine {

/// A component that hears the events of the clips that play on its object.
class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

/// A clip writes a component's described fields directly. A component that caches what follows from them implements
/// this, and is told after each change.
class IAnimationTarget {
public:
    virtual void OnFieldAnimated() = 0;

protected:
    ~IAnimationTarget() = default;
};

} // namespace brisklane::engine
