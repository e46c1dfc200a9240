#pragma once

#include "base/Delegate.h"

#include <vector>

namespace brisklane::host {

/// Higher layers start first and stop last.
enum class AppHostLayer { Application = 0, PreApplication = 10, PostInternal = 90, Internal = 100, Default = 0 };

class IAppLifecycleHandler {
public:
    virtual ~IAppLifecycleHandler() = default;

    virtual void OnAppLaunch() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppQuit() = 0;
};

/// A handler's place in the walk: by falling layer, then by rising order. Descriptors compare by identity.
struct AppLifecycleHandlerDescriptor {
    std::shared_ptr<IAppLifecycleHandler> handler;
    AppHostLayer layer = AppHostLayer::Application;
    int order = 0;
};

/// The handlers of a host. A change made during a walk waits for its end, removals first. Main thread only.
class IAppLifecycleDispatcher {
public:
    using Descriptor = std::shared_ptr<const AppLifecycleHandlerDescriptor>;

    virtual ~IAppLifecycleDispatcher() = default;

    [[nodiscard]] virtual int Count() const = 0;
    /// A handler's first registration stands. No descriptor, or no handler, raises `ArgumentNullError`.
    virtual void Add(Descriptor descriptor) = 0;
    virtual void Remove(const Descriptor& descriptor) = 0;
    [[nodiscard]] virtual bool Contains(const Descriptor& descriptor) const = 0;
    /// Null for a handler that is not registered.
    [[nodiscard]] virtual Descriptor TryGetDescriptor(const IAppLifecycleHandler& handler) const = 0;

    Descriptor Add(std::shared_ptr<IAppLifecycleHandler> handler, AppHostLayer layer, int order = 0);
    Descriptor Add(std::shared_ptr<IAppLifecycleHandler> handler, int order = 0) {
        return Add(std::move(handler), AppHostLayer::Application, order);
    }
    void Remove(const IAppLifecycleHandler& handler) { Remove(TryGetDescriptor(handler)); }
    [[nodiscard]] bool Contains(const IAppLifecycleHandler& handler) const {
        return TryGetDescriptor(handler) != nullptr;
    }
};

class AppLifecycleDispatcher final : public IAppLifecycleDispatcher {
public:
    using Visit = std::function<void(IAppLifecycleHandler&)>;
    using IAppLifecycleDispatcher::Add;
    using IAppLifecycleDispatcher::Contains;
    using IAppLifecycleDispatcher::Remove;

    int Count() const override { return static_cast<int>(descriptors.size()); }
    void Add(Descriptor descriptor) override;
    void Remove(const Descriptor& descriptor) override;
    bool Contains(const Descriptor& descriptor) const override;
    Descriptor TryGetDescriptor(const IAppLifecycleHandler& handler) const override;

    /// A handler's error ends these two walks and reaches the caller.
    void EnumerateForward(const Visit& action) { Walk(action, false); }
    void EnumerateBackward(const Visit& action) { Walk(action, true); }
    void EnumerateBackwardSafely(const Visit& action, std::vector<std::exception_ptr>& errors);

private:
    void Walk(const Visit& action, bool backward);
    void ApplyDefferedChanges();

    /// Always in the forward order; equals stay in the order added.
    std::vector<Descriptor> descriptors;
    std::vector<Descriptor> descriptorsToAdd;
    std::vector<Descriptor> descriptorsToRemove;
    int walkDepth = 0;
};

} // namespace brisklane::host
