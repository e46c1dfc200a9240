#pragma once

#include "base/Event.h"
#include "engine/java/JavaClass.h"
#include "host/app/AppHostPluginsHub.h"

namespace brisklane::host {

/// Turns the engine's notifications into launch, resume, pause and quit. Held by `shared_ptr`; once it runs, its scene
/// object "CorvaneAppHost" keeps it alive, and destroying that object is the quit.
class CommonAppHost : public IAppHost, public std::enable_shared_from_this<CommonAppHost> {
public:
    /// Registers the host in the container, for as long as it lives.
    CommonAppHost(std::shared_ptr<IServiceContainer> serviceContainer,
                  std::shared_ptr<IEventAggregator> eventAggregator,
                  std::shared_ptr<host::AppLifecycleDispatcher> appLifecycleDispatcher,
                  std::shared_ptr<AppHostPluginsHub> plugins);
    ~CommonAppHost() override;

    /// Launch and resume are raised after the handlers; pause and quit before them. A launch ends with a resume, and
    /// a quit begins with a pause.
    Event<> AppLaunch;
    Event<> AppResume;
    Event<> AppPause;
    Event<> AppQuit;

    IServiceContainer& ServiceContainer() const override { return *serviceContainer; }
    IEventAggregator& EventAggregator() const override { return *eventAggregator; }
    IAppLifecycleDispatcher& AppLifecycleDispatcher() const override { return *appLifecycleDispatcher; }
    IStorageService& StorageService() override;
    Task<> RunAsync() override;

    /// For the host's component. A launch or resume stops at the first error. A pause reaches every handler, so that
    /// the data is saved, and then raises the first error; a quit finishes and raises all of them.
    void ProcessAppLaunch();
    void ProcessAppResume();
    void ProcessAppPause();
    void ProcessAppQuit();
    void ProcessUpdate() {}

protected:
    /// The platform's start step.
    virtual Task<> RunAsyncImpl() = 0;
    virtual void OnAppLaunch() { AppLaunch.Raise(); }
    virtual void OnAppResume() { AppResume.Raise(); }
    virtual void OnAppPause() { AppPause.Raise(); }
    virtual void OnAppQuit() { AppQuit.Raise(); }

private:
    Task<> RunPlugins();
    /// Raises the event, then walks the handlers backward, whatever fails.
    void Depart(void (CommonAppHost::*raise)(), void (IAppLifecycleHandler::*notify)(),
                std::vector<std::exception_ptr>& errors);

    std::shared_ptr<IServiceContainer> serviceContainer;
    std::shared_ptr<IEventAggregator> eventAggregator;
    std::shared_ptr<host::AppLifecycleDispatcher> appLifecycleDispatcher;
    std::shared_ptr<AppHostPluginsHub> plugins;
    ServiceDescriptor registration;
    std::shared_ptr<IStorageService> storageService;
    bool isLaunched = false;
    bool isPaused = true;
};

class CommonAppHostAndroid final : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Task<> RunAsyncImpl() override;

    std::optional<JavaClass> appHostClass;
};

/// For a platform that has no start step.
class CommonAppHostDummy final : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Task<> RunAsyncImpl() override { return {}; }
};

} // namespace brisklane::host
