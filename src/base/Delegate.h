#pragma once

#include "base/Lifetime.h"

#include <array>
#include <cstring>
#include <functional>

namespace brisklane::base {
namespace detail {

/// What two delegates must share to be equal. All zero for a closure, which equals only its own copies.
struct DelegateIdentity {
    const void* object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> function{};

    template <class F>
    static DelegateIdentity Of(const void* object, F function) {
        DelegateIdentity identity{object};
        static_assert(sizeof function <= sizeof identity.function);
        std::memcpy(identity.function.data(), &function, sizeof function);
        return identity;
    }
    bool operator==(const DelegateIdentity&) const = default;
};

struct DelegateBinding {
    DelegateIdentity identity;
    LifetimeToken owner;
    std::weak_ptr<const void> sharedOwner;
    bool hasSharedOwner = false;
};

} // namespace detail

template <class Signature>
class Delegate;

/// A comparable callback, cheap to copy.
///
///     Action<int> a{this, &Hud::Show};              // equal to any other {this, &Hud::Show}
///     Action<int> b{this, [this](int n) { ... }};   // a closure that ends with its owner
///     Action<int> c{shared_from_this(), &Ads::Run}; // held weakly, kept alive while it runs on any thread
///
/// Calling a delegate that is empty, or whose owner is gone, does nothing and gives a default value.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F function) {
        detail::DelegateBinding binding;
        if constexpr (std::is_constructible_v<bool, F> && !std::is_empty_v<F>) {
            if (!function)
                return;
        }
        if constexpr (std::is_pointer_v<F>)
            binding.identity = detail::DelegateIdentity::Of(nullptr, function);
        Store(std::move(binding), std::move(function));
    }

    template <std::derived_from<Trackable> T, class F>
    Delegate(T* owner, F function) {
        Bind({.owner = owner->Lifetime()}, owner, std::move(function));
    }

    template <class T, class F>
    Delegate(const std::shared_ptr<T>& owner, F function) {
        detail::DelegateBinding binding{.sharedOwner = owner, .hasSharedOwner = true};
        if constexpr (std::derived_from<T, Trackable>)
            binding.owner = owner->Lifetime();
        Bind(std::move(binding), owner.get(), std::move(function));
    }

    R operator()(Args... args) const {
        // The copy lets a callback replace the very delegate that is running it.
        const auto running = target;
        const auto pinned = running ? running->sharedOwner.lock() : nullptr;
        if (running && !running->owner.IsExpired() && (pinned || !running->hasSharedOwner))
            return running->Call(std::forward<Args>(args)...);
        if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>)
            return R();
        else
            throw NullReferenceError("The delegate has no target.");
    }

    explicit operator bool() const { return target != nullptr; }

    [[nodiscard]] bool IsExpired() const {
        return target && (target->owner.IsExpired() || (target->hasSharedOwner && target->sharedOwner.expired()));
    }

    bool operator==(const Delegate& other) const {
        return target == other.target ||
               (target && other.target && target->identity != detail::DelegateIdentity() &&
                target->identity == other.target->identity && IsExpired() == other.IsExpired());
    }

private:
    struct Target : detail::DelegateBinding {
        explicit Target(detail::DelegateBinding binding) : DelegateBinding(std::move(binding)) {}
        virtual ~Target() = default;
        virtual R Call(Args... args) = 0;
    };

    template <class F>
    struct TargetOf final : Target {
        TargetOf(detail::DelegateBinding binding, F function)
            : Target(std::move(binding)), function(std::move(function)) {}
        R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
        F function;
    };

    template <class F>
    void Store(detail::DelegateBinding binding, F function) {
        target =
            std::shared_ptr<Target>(static_cast<Target*>(new TargetOf<F>(std::move(binding), std::move(function))));
    }

    template <class T, class F>
    void Bind(detail::DelegateBinding binding, T* owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            binding.identity = detail::DelegateIdentity::Of(owner, function);
            Store(std::move(binding),
                  [owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); });
        } else {
            Store(std::move(binding), std::move(function));
        }
    }

    std::shared_ptr<Target> target;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

} // namespace brisklane::base
