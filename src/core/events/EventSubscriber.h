#pragma once

#include "base/Task.h"
#include "base/Type.h"
#include "core/events/IEvent.h"

namespace brisklane::core {

/// An object that handles some types of event: one for each `IEventSubscriber` that it derives from.
class IAnyEventSubscriber {
public:
    struct Handler {
        const Type* eventType;
        Task<> (*call)(IAnyEventSubscriber& subscriber, const IEvent& event);
    };

    virtual ~IAnyEventSubscriber() = default;

    /// The handler of exactly that type, else the first for `IEvent` or for a base that the type describes; or null.
    [[nodiscard]] const Handler* FindHandler(const Type& eventType) const;

private:
    template <std::derived_from<IEvent>>
    friend class IEventSubscriber;

    std::vector<Handler> handlers;
};

template <std::derived_from<IEvent> T>
class IEventSubscriber : public virtual IAnyEventSubscriber {
public:
    /// The event lasts until the handler returns or first waits. With nothing to wait for, return `{}`.
    virtual Task<> OnHandleEventAsync(const T& event) = 0;

protected:
    IEventSubscriber() {
        handlers.push_back({&TypeOf<T>(), [](IAnyEventSubscriber& self, const IEvent& event) {
                                return dynamic_cast<IEventSubscriber&>(self).OnHandleEventAsync(
                                    dynamic_cast<const T&>(event));
                            }});
    }
};

template <class T>
using EventHandler = Delegate<Task<>(const T&)>;

/// One subscription, and its own token. Two are equal when they were made in the same way for the same handler.
class ISubscriberDescriptor {
public:
    virtual ~ISubscriberDescriptor() = default;

    [[nodiscard]] virtual bool HandlesEvent(const Type& eventType) const = 0;
    [[nodiscard]] virtual Task<> PublishEventAsync(const Type& eventType, const IEvent& event) const = 0;
    [[nodiscard]] virtual bool Equals(const ISubscriberDescriptor& other) const = 0;
};

using SubscriptionToken = std::shared_ptr<const ISubscriberDescriptor>;

/// Takes events published as exactly `T`. `Subscriber` is an `EventHandler<T>` or points to an `IEventSubscriber<T>`.
template <class T, class Subscriber>
class SingleEventSubscriberDescriptor final : public ISubscriberDescriptor {
public:
    /// Null for a null subscriber.
    static SubscriptionToken Of(Subscriber subscriber) {
        return subscriber ? std::make_shared<SingleEventSubscriberDescriptor>(std::move(subscriber)) : nullptr;
    }
    explicit SingleEventSubscriberDescriptor(Subscriber subscriber) : subscriber(std::move(subscriber)) {}

    bool HandlesEvent(const Type& eventType) const override { return eventType == TypeOf<T>(); }
    Task<> PublishEventAsync(const Type&, const IEvent& event) const override {
        if constexpr (std::same_as<Subscriber, EventHandler<T>>)
            return subscriber(dynamic_cast<const T&>(event));
        else
            return subscriber->OnHandleEventAsync(dynamic_cast<const T&>(event));
    }
    bool Equals(const ISubscriberDescriptor& other) const override {
        const auto* same = dynamic_cast<const SingleEventSubscriberDescriptor*>(&other);
        return same && same->subscriber == subscriber;
    }

private:
    Subscriber subscriber;
};

template <class T>
using SimpleSubscriberDescriptor = SingleEventSubscriberDescriptor<T, std::shared_ptr<IEventSubscriber<T>>>;
template <class T>
using DelegateSubscriberDescriptor = SingleEventSubscriberDescriptor<T, EventHandler<T>>;

/// Takes every event that its object has a handler for, derived events included.
class ComplexSubscriberDescriptor final : public ISubscriberDescriptor {
public:
    /// Null for a null subscriber.
    static SubscriptionToken Of(std::shared_ptr<IAnyEventSubscriber> subscriber);
    explicit ComplexSubscriberDescriptor(std::shared_ptr<IAnyEventSubscriber> subscriber)
        : subscriber(std::move(subscriber)) {}

    bool HandlesEvent(const Type& eventType) const override;
    Task<> PublishEventAsync(const Type& eventType, const IEvent& event) const override;
    bool Equals(const ISubscriberDescriptor& other) const override;

private:
    std::shared_ptr<IAnyEventSubscriber> subscriber;
};

} // namespace brisklane::core
