#pragma once

#include "base/Errors.h"

#include <atomic>
#include <concepts>
#include <memory>

namespace brisklane::base {

/// Tells whether a `Trackable` still lives. A default token watches nothing and never expires.
class LifetimeToken {
public:
    LifetimeToken() = default;

    [[nodiscard]] bool IsExpired() const { return alive && !alive->load(std::memory_order_acquire); }
    bool operator==(const LifetimeToken&) const = default;

private:
    friend class Trackable;
    std::shared_ptr<std::atomic<bool>> alive;
};

/// An object whose end others can detect: its handles turn null, delegates bound to it fall silent and its member
/// coroutines are dropped. It does not keep the object alive during a call from another thread; bind a `shared_ptr`
/// for that.
class Trackable {
public:
    Trackable() { token.alive = std::make_shared<std::atomic<bool>>(true); }
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { Expire(); }

    [[nodiscard]] const LifetimeToken& Lifetime() const { return token; }

protected:
    /// Ends the lifetime ahead of the destructor.
    void Expire() { token.alive->store(false, std::memory_order_release); }

private:
    LifetimeToken token;
};

/// A pointer to a `Trackable` that reads as null once its target is gone. Dereferencing null raises an error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), token(target ? target->Lifetime() : LifetimeToken()) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : target(other.Get()), token(other.token) {}
    /// For an interface that is not itself trackable.
    Handle(T* target, const Trackable& owner) : target(target), token(owner.Lifetime()) {}

    [[nodiscard]] T* Get() const { return token.IsExpired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* alive = Get())
            return *alive;
        throw NullReferenceError(target ? "The object has been destroyed." : "The reference is not set.");
    }

private:
    template <class>
    friend class Handle;

    T* target = nullptr;
    LifetimeToken token;
};

} // namespace brisklane::base
