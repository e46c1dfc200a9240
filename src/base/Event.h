#pragma once

#include "base/Delegate.h"
#include "base/Log.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace brisklane::base {

/// A multicast event, safe on any thread. Raising it calls a snapshot of the subscribers in order, outside the lock,
/// and allocates nothing. A subscription made with an owner ends with that owner.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribing the same handler twice calls it twice.
    void Subscribe(Action<Args...> handler) {
        if (handler)
            Edit([&](Handlers& edited) { edited.push_back(std::move(handler)); });
    }
    template <class Owner, class F>
    void Subscribe(const Owner& owner, F function) {
        Subscribe(Action<Args...>(owner, std::move(function)));
    }

    /// Removes the latest equal subscription, if there is one.
    void Unsubscribe(const Action<Args...>& handler) {
        Edit([&](Handlers& edited) {
            if (const auto found = std::find(edited.rbegin(), edited.rend(), handler); found != edited.rend())
                edited.erase(std::next(found).base());
        });
    }
    template <class Owner, class F>
    void Unsubscribe(const Owner& owner, F member) {
        Unsubscribe(Action<Args...>(owner, member));
    }

    void Clear() {
        Edit([](Handlers& edited) { edited.clear(); });
    }

    [[nodiscard]] bool HasSubscribers() const {
        const auto snapshot = Snapshot();
        return snapshot && !std::ranges::all_of(*snapshot, &Action<Args...>::IsExpired);
    }

    /// A handler's error reaches the caller, and the later handlers are not called. A handler may destroy the event.
    void Raise(Args... args) const {
        if (const auto snapshot = Snapshot())
            for (const auto& handler : *snapshot)
                handler(args...);
    }

    /// Logs a handler's error and goes on with the next.
    void RaiseGuarded(Args... args) const {
        if (const auto snapshot = Snapshot())
            for (const auto& handler : *snapshot)
                Guarded([&] { handler(args...); });
    }

private:
    using Handlers = std::vector<Action<Args...>>;

    std::shared_ptr<const Handlers> Snapshot() const {
        const std::scoped_lock lock(mutex);
        return handlers;
    }

    template <class F>
    void Edit(F edit) {
        std::shared_ptr<const Handlers> previous; // Released after the lock, as closures' destructors may call back.
        const std::scoped_lock lock(mutex);
        auto edited = handlers ? std::make_shared<Handlers>(*handlers) : std::make_shared<Handlers>();
        std::erase_if(*edited, [](const auto& handler) { return handler.IsExpired(); });
        edit(*edited);
        previous = std::exchange(handlers, std::move(edited));
    }

    mutable std::mutex mutex;
    std::shared_ptr<const Handlers> handlers;
};

} // namespace brisklane::base
