/*
 * Keeps an aggregator's subscriptions in one set, shared with its scopes, and calls the matching
 * ones when an event is published. A scope writes each change to the shared set first and then to
 * a set of its own, which tells it later what to end. The tasks that the handlers give are
 * gathered in slot order and joined into one.
 */
#include "core/events/EventAggregator.h"

#include <algorithm>

namespace brisklane::core {

/// Descriptors by equality, in slots, with a lock of their own.
class EventAggregator::SubscriberSet {
public:
    // Reads an atomic without the lock, so it doesn't wait for a publication on another thread.
    [[nodiscard]] int Count() const { return count; }

    void Insert(const SubscriptionToken& token) {
        const std::scoped_lock lock(mutex);
        if (Find(*token) != slots.end())
            return;
        if (freedSlots.empty()) {
            slots.push_back(token);
        } else {
            slots[freedSlots.back()] = token;
            freedSlots.pop_back();
        }
        ++count;
        ++version;
    }

    bool Erase(const ISubscriberDescriptor& descriptor) {
        SubscriptionToken erased; // Released after the lock, as a subscriber's destructor may call back.
        const std::scoped_lock lock(mutex);
        const auto slot = Find(descriptor);
        if (slot == slots.end())
            return false;
        // The move leaves a null in the slot and shifts nothing, so the other indexes in
        // `freedSlots` stay right.
        erased = std::move(*slot);
        freedSlots.push_back(slot - slots.begin());
        ++version;
        // When the last one goes, the nulls and the freed indexes must go together: an index kept
        // past this point would lie outside the emptied slots.
        if (--count == 0)
            TakeAll();
        return true;
    }

    std::vector<SubscriptionToken> TakeAll() {
        const std::scoped_lock lock(mutex);
        std::erase(slots, nullptr);
        freedSlots.clear();
        count = 0;
        return std::exchange(slots, {});
    }

    std::vector<Task<>> Publish(const Type& eventType, const IEvent& event) {
        std::vector<Task<>> tasks;
        const std::scoped_lock lock(mutex);
        const auto versionAtStart = version;
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const SubscriptionToken subscriber = slots[slot]; // A copy, since its handler may erase it.
            if (subscriber && subscriber->HandlesEvent(eventType))
                tasks.push_back(subscriber->PublishEventAsync(eventType, event));
            // A handler that adds or erases a subscription raises the version, and the loop ends
            // before it reads another slot. Adding a duplicate, erasing an unknown descriptor or
            // publishing again leaves the version alone.
            if (version != versionAtStart)
                throw InvalidOperationError("The subscriptions were changed while an event was being published.");
        }
        return tasks;
    }

private:
    std::vector<SubscriptionToken>::iterator Find(const ISubscriberDescriptor& descriptor) {
        return std::ranges::find_if(slots, [&](const auto& slot) { return slot && slot->Equals(descriptor); });
    }

    // Recursive, because a handler may use the set while `Publish` holds the lock on the same
    // thread, and `Erase` calls `TakeAll` under it.
    std::recursive_mutex mutex;
    std::vector<SubscriptionToken> slots;
    std::vector<size_t> freedSlots;
    std::atomic<int> count{0};
    unsigned version = 0;
};

/// It never holds its own lock and the aggregator's together, because a handler that uses it holds the aggregator's.
class EventAggregator::Scope final : public IEventAggregatorScope {
public:
    explicit Scope(std::shared_ptr<SubscriberSet> subscribers) : subscribers(std::move(subscribers)) {}

    int SubscribersCount() const override { return tokens.Count(); }

    void Dispose() override {
        for (const SubscriptionToken& token : tokens.TakeAll())
            subscribers->Erase(*token);
    }

private:
    void Insert(const SubscriptionToken& token) override {
        subscribers->Insert(token);
        tokens.Insert(token);
    }

    bool Erase(const ISubscriberDescriptor& descriptor) override {
        // The answer comes from the shared set, so a scope can also remove a subscription made
        // elsewhere. Its own set then has nothing to erase.
        const bool wasSubscribed = subscribers->Erase(descriptor);
        tokens.Erase(descriptor);
        return wasSubscribed;
    }

    std::shared_ptr<SubscriberSet> subscribers;
    SubscriberSet tokens;
};

EventAggregator::EventAggregator() : subscribers(std::make_shared<SubscriberSet>()) {}

int EventAggregator::SubscribersCount() const {
    return subscribers->Count();
}

std::shared_ptr<IEventAggregatorScope> EventAggregator::CreateScope() {
    return std::make_shared<Scope>(subscribers);
}

void EventAggregator::Insert(const SubscriptionToken& token) {
    subscribers->Insert(token);
}

bool EventAggregator::Erase(const ISubscriberDescriptor& descriptor) {
    return subscribers->Erase(descriptor);
}

Task<> EventAggregator::Publish(const Type& eventType, const IEvent& event) {
    return WhenAll(subscribers->Publish(eventType, event));
}

} // namespace brisklane::core
