#pragma once

#include "base/Event.h"
#include "base/MainThread.h"

namespace brisklane::ads {

/// Raises the owner's event later on the main thread, outside the code that caused it, unless the owner has gone.
template <class... Parameters, class... Args>
void PostEvent(Trackable& owner, const Event<Parameters...>& event, Args... args) {
    if (event.HasSubscribers())
        MainThread::Post({&owner, [&event, args...] { event.RaiseGuarded(args...); }});
}

} // namespace brisklane::ads
