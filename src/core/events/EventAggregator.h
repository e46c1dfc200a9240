#pragma once

#include "core/events/EventSubscriber.h"

namespace brisklane::core {

/// A set of subscriptions, safe on any thread. Adding one that is there already changes nothing, and either token
/// removes it. Null subscribers and tokens are refused quietly. Subscriber objects are kept alive.
class ISubscribersCollection {
public:
    virtual ~ISubscribersCollection() = default;

    [[nodiscard]] virtual int SubscribersCount() const = 0;

    template <class T>
    SubscriptionToken AddSubscriber(std::type_identity_t<std::shared_ptr<IEventSubscriber<T>>> subscriber) {
        return Add(SimpleSubscriberDescriptor<T>::Of(std::move(subscriber)));
    }
    template <class T>
    SubscriptionToken AddSubscriber(std::type_identity_t<EventHandler<T>> handler) {
        return Add(DelegateSubscriberDescriptor<T>::Of(std::move(handler)));
    }
    SubscriptionToken AddSubscriber(std::shared_ptr<IAnyEventSubscriber> subscriber) {
        return Add(ComplexSubscriberDescriptor::Of(std::move(subscriber)));
    }

    bool RemoveSubscriber(const SubscriptionToken& token) { return token && Erase(*token); }
    template <class T>
    bool RemoveSubscriber(std::type_identity_t<std::shared_ptr<IEventSubscriber<T>>> subscriber) {
        return RemoveSubscriber(SimpleSubscriberDescriptor<T>::Of(std::move(subscriber)));
    }
    template <class T>
    bool RemoveSubscriber(std::type_identity_t<EventHandler<T>> handler) {
        return RemoveSubscriber(DelegateSubscriberDescriptor<T>::Of(std::move(handler)));
    }
    bool RemoveSubscriber(std::shared_ptr<IAnyEventSubscriber> subscriber) {
        return RemoveSubscriber(ComplexSubscriberDescriptor::Of(std::move(subscriber)));
    }

protected:
    virtual void Insert(const SubscriptionToken& token) = 0;
    virtual bool Erase(const ISubscriberDescriptor& descriptor) = 0;

private:
    SubscriptionToken Add(SubscriptionToken token) {
        if (token)
            Insert(token);
        return token;
    }
};

/// Remembers the subscriptions made through it. They end at `Dispose`, not with the scope, which stays usable.
class IEventAggregatorScope : public ISubscribersCollection {
public:
    virtual void Dispose() = 0;
};

class IEventAggregator : public ISubscribersCollection {
public:
    /// Calls the subscribers of `T` (not of the event's own class) on this thread, inside the aggregator's lock, and
    /// gives a task over their tasks. A handler's error ends the publication and reaches the caller. So does an
    /// `InvalidOperationError` when a handler changes the subscriptions.
    template <std::derived_from<IEvent> T>
    Task<> PublishEventAsync(const T& event) {
        return Publish(TypeOf<T>(), event);
    }
    template <std::derived_from<IEvent> T>
    Task<> PublishEventAsync(const std::shared_ptr<T>& event) {
        return event ? PublishEventAsync<T>(*event) : Task<>();
    }

    [[nodiscard]] virtual std::shared_ptr<IEventAggregatorScope> CreateScope() = 0;

protected:
    virtual Task<> Publish(const Type& eventType, const IEvent& event) = 0;
};

/// Publish and subscribe by event type. Subscribers are called in the order of adding, but a new one takes the place
/// that was freed last.
class EventAggregator final : public IEventAggregator {
public:
    EventAggregator();
    EventAggregator(const EventAggregator&) = delete;
    EventAggregator& operator=(const EventAggregator&) = delete;

    [[nodiscard]] int SubscribersCount() const override;
    [[nodiscard]] std::shared_ptr<IEventAggregatorScope> CreateScope() override;

private:
    class SubscriberSet;
    class Scope;

    void Insert(const SubscriptionToken& token) override;
    bool Erase(const ISubscriberDescriptor& descriptor) override;
    Task<> Publish(const Type& eventType, const IEvent& event) override;

    std::shared_ptr<SubscriberSet> subscribers;
};

} // namespace brisklane::core
