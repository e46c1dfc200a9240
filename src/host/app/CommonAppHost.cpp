/*
 * Carries a host from its start to its quit. RunAsync attaches the host, puts a component on a
 * lasting scene object, awaits the platform step and the plugins, and then launches. From then on
 * the component forwards the engine's pause, resume and destroy calls to the Process methods.
 * Those share two flags, isLaunched and isPaused, which drop notifications that come too early or
 * twice.
 */
#include "host/app/CommonAppHost.h"

#include "engine/scene/SceneObject.h"
#include "host/storage/StorageService.h"

namespace brisklane::host {
namespace {

class CommonAppHostBehaviour final : public Component {
public:
    explicit CommonAppHostBehaviour(std::shared_ptr<CommonAppHost> appHost) : appHost(std::move(appHost)) {}

private:
    void OnPause(bool paused) override { paused ? appHost->ProcessAppPause() : appHost->ProcessAppResume(); }
    void OnUpdate() override { appHost->ProcessUpdate(); }
    void OnDestroy() override { appHost->ProcessAppQuit(); }

    std::shared_ptr<CommonAppHost> appHost;
};

} // namespace

CommonAppHost::CommonAppHost(std::shared_ptr<IServiceContainer> serviceContainer,
                             std::shared_ptr<IEventAggregator> eventAggregator,
                             std::shared_ptr<host::AppLifecycleDispatcher> appLifecycleDispatcher,
                             std::shared_ptr<AppHostPluginsHub> plugins)
    : serviceContainer(std::move(serviceContainer)), eventAggregator(std::move(eventAggregator)),
      appLifecycleDispatcher(std::move(appLifecycleDispatcher)), plugins(std::move(plugins)) {
    // The host owns the container, so the registration does not own the host.
    registration = ServiceContainer()
                       .CreateService<CommonAppHost>(*this)
                       .BindTo<IAppHost>(ServiceBindingOptions::Exclusive)
                       .Build();
    ServiceContainer().AddService(registration);
}

CommonAppHost::~CommonAppHost() {
    try {
        // A destructor that lets an exception out ends the program, so the error of a container
        // disposed before the host is caught here.
        serviceContainer->RemoveService(registration);
    } catch (const DisposedError&) {
        // A disposed container hands out nothing.
    }
}

IStorageService& CommonAppHost::StorageService() {
    // Looked up on the first call and kept, so a storage service registered after that call is not
    // picked up.
    if (!storageService)
        storageService = serviceContainer->GetRequiredService<IStorageService>();
    return *storageService;
}

Task<> CommonAppHost::RunAsync() {
    // This reference keeps the host alive across the awaits below, even if the caller lets go of
    // its own.
    const auto self = shared_from_this();
    AppHost::AttachAppHost(self);
    SceneObject& object = SceneObject::Create("CorvaneAppHost");
    object.AddComponent<CommonAppHostBehaviour>(self);
    object.KeepAcrossScenes();

    // If either step throws, the launch is never reached. isLaunched then stays false, and later
    // pause, resume and quit notifications do nothing.
    co_await RunAsyncImpl();
    co_await RunPlugins();
    ProcessAppLaunch();
}

Task<> CommonAppHost::RunPlugins() {
    // The walk uses a copy, so a plugin that changes the shared hub cannot disturb the loops; the
    // version check below then stops the start. Steps go chunk by chunk: with chunks {A, B} and
    // {C}, the order is configure A, configure B, run A, run B, configure C, run C.
    const AppHostPluginsHub walked = *plugins;
    const std::array steps{&IAppHostPlugin::ConfigureAsync, &IAppHostPlugin::RunAsync};
    for (const auto& chunk : walked) {
        for (const auto step : steps) {
            for (const auto& plugin : chunk) {
                const Task<> started = std::invoke(step, plugin, *this);
                co_await started;
                if (plugins->Version() != walked.Version())
                    throw InvalidOperationError("The plugins were changed while the application host was starting.");
            }
        }
    }
}

void CommonAppHost::ProcessAppLaunch() {
    // Set before the handlers run, because ProcessAppResume below returns early without it. A
    // launch that throws is therefore not repeated by a second call.
    if (std::exchange(isLaunched, true))
        return;
    appLifecycleDispatcher->EnumerateForward(&IAppLifecycleHandler::OnAppLaunch);
    OnAppLaunch();
    ProcessAppResume();
}

void CommonAppHost::ProcessAppResume() {
    // isPaused starts as true, which lets the resume at the end of a launch through. Before the
    // launch the exchange is not evaluated, so an early resume leaves the flag alone.
    if (!isLaunched || !std::exchange(isPaused, false))
        return;
    appLifecycleDispatcher->EnumerateForward(&IAppLifecycleHandler::OnAppResume);
    OnAppResume();
}

void CommonAppHost::ProcessAppPause() {
    if (!isLaunched || std::exchange(isPaused, true))
        return;
    std::vector<std::exception_ptr> errors;
    Depart(&CommonAppHost::OnAppPause, &IAppLifecycleHandler::OnAppPause, errors);
    if (!errors.empty())
        std::rethrow_exception(errors.front());
}

void CommonAppHost::ProcessAppQuit() {
    if (!isLaunched)
        return;
    std::vector<std::exception_ptr> errors;
    try {
        // Does nothing if the host is already paused. An error from it is kept, so that the quit
        // steps still run.
        ProcessAppPause();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
    Depart(&CommonAppHost::OnAppQuit, &IAppLifecycleHandler::OnAppQuit, errors);
    // Cleared only after the quit handlers have run; a second quit then returns at the top.
    isLaunched = false;
    AppHost::DetachAppHost(this);
    if (!errors.empty())
        throw AggregateError(std::move(errors));
}

void CommonAppHost::Depart(void (CommonAppHost::*raise)(), void (IAppLifecycleHandler::*notify)(),
                           std::vector<std::exception_ptr>& errors) {
    try {
        (this->*raise)();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
    appLifecycleDispatcher->EnumerateBackwardSafely(notify, errors);
}

Task<> CommonAppHostAndroid::RunAsyncImpl() {
    appHostClass.emplace("org.corvane.foundation.apphost.AppHost").CallStatic("run");
    return {};
}

} // namespace brisklane::host
