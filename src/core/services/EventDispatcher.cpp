/*
 * Reaches the one aggregator that publishing, subscribing and unsubscribing all share.
 */
#include "core/services/EventDispatcher.h"

#include "base/Global.h"

namespace brisklane::core {

IEventAggregator& EventDispatcher::Aggregator() {
    return Global<EventAggregator>();
}

} // namespace brisklane::core
