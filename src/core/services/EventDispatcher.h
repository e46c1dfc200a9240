#pragma once

#include "core/events/EventAggregator.h"

/// The process's one event aggregator. Subscribers run on the dispatching thread, inside the aggregator's lock.
namespace brisklane::core::EventDispatcher {

[[nodiscard]] IEventAggregator& Aggregator();

/// Does not wait for the subscribers' tasks.
template <std::derived_from<IEvent> T>
void Dispatch(const T& event) {
    Aggregator().PublishEventAsync<T>(event);
}

template <std::derived_from<IEvent> T>
SubscriptionToken Subscribe(std::type_identity_t<Action<const T&>> callback) {
    return Aggregator().AddSubscriber<T>([callback = std::move(callback)](const T& event) {
        callback(event);
        return Task<>();
    });
}

template <std::derived_from<IEvent> T>
SubscriptionToken SubscribeAsync(std::type_identity_t<EventHandler<T>> callback) {
    return Aggregator().AddSubscriber<T>(std::move(callback));
}

inline void Unsubscribe(const SubscriptionToken& token) {
    Aggregator().RemoveSubscriber(token);
}

} // namespace brisklane::core::EventDispatcher
