/*
 * Lets one object take several types of event: an event's type is matched to one of the object's
 * handlers, and the event goes to that handler alone. The test for a match and the call use the
 * same search, so they agree.
 */
#include "core/events/EventSubscriber.h"

#include "base/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisklane::core {

const IAnyEventSubscriber::Handler* IAnyEventSubscriber::FindHandler(const Type& eventType) const {
    auto found = std::ranges::find(handlers, &eventType, &Handler::eventType);
    // Only without an exact match does the order of the handlers count. With handlers for `IEvent`
    // and then for `T`, an event published as `T` still goes to the second.
    if (found == handlers.end())
        found = std::ranges::find_if(handlers, [&](const Handler& handler) {
            return *handler.eventType == TypeOf<IEvent>() || eventType.Is(*handler.eventType);
        });
    return found == handlers.end() ? nullptr : &*found;
}

SubscriptionToken ComplexSubscriberDescriptor::Of(std::shared_ptr<IAnyEventSubscriber> subscriber) {
    return subscriber ? std::make_shared<ComplexSubscriberDescriptor>(std::move(subscriber)) : nullptr;
}

bool ComplexSubscriberDescriptor::HandlesEvent(const Type& eventType) const {
    return subscriber->FindHandler(eventType) != nullptr;
}

Task<> ComplexSubscriberDescriptor::PublishEventAsync(const Type& eventType, const IEvent& event) const {
    if (const auto* handler = subscriber->FindHandler(eventType))
        return handler->call(*subscriber, event);
    // `EventAggregator` asks `HandlesEvent` first, so this is reached by a direct call for a type
    // without a handler.
    Log::Warning(fmt::format("Failed to pass an event of type '{}' to subscriber of type '{}' because the subscriber "
                             "doesn't inherit interface IEventSubscriber",
                             eventType.FullName(), ObjectRef(subscriber).GetType().FullName()));
    return {};
}

bool ComplexSubscriberDescriptor::Equals(const ISubscriberDescriptor& other) const {
    const auto* same = dynamic_cast<const ComplexSubscriberDescriptor*>(&other);
    return same && same->subscriber == subscriber;
}

} // namespace brisklane::core
