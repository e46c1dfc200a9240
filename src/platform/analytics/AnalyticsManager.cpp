/*
 * Starts the analytics back-ends and passes events on to those available. Register takes the
 * back-ends from the bound settings, starts them and binds the manager once they report. Events
 * then pass the sampling check before they reach one back-end or all of them.
 */
#include "platform/analytics/AnalyticsManager.h"

#include "base/Global.h"
#include "core/services/Services.h"
#include "core/util/CustomDebug.h"
#include "platform/analytics/CommonGameAnalyticsTracker.h"

namespace brisklane::platform {

using namespace core;

namespace {

// The cast is unchecked and relies on Initialize accepting only analytics services. A null pointer
// stays null, which the lookups below depend on.
std::shared_ptr<IAnalyticsService> AsBackend(const std::shared_ptr<IInitializable>& service) {
    return std::static_pointer_cast<IAnalyticsService>(service);
}

} // namespace

// The lock covers lookup and creation, so two threads cannot end up with different managers. The
// result is kept: a call before Register has bound its manager settles on one without back-ends,
// and a later binding does not replace it.
std::shared_ptr<IAnalyticsManager> AnalyticsManager::Instance() {
    struct Holder {
        std::mutex mutex;
        std::shared_ptr<IAnalyticsManager> instance;
    };
    auto& holder = Global<Holder>();
    const std::scoped_lock lock(holder.mutex);
    if (!holder.instance)
        holder.instance = Services::GetService<IAnalyticsManager>();
    if (!holder.instance)
        holder.instance = std::make_shared<AnalyticsManager>();
    return holder.instance;
}

// Missing settings fail the registration and bind nothing. If the back-ends fail, the manager is
// bound all the same and only a warning is reported, so callers can still resolve it.
void AnalyticsManager::Register(IServiceContainer& container, Action<> onCompleteCallback,
                                ErrorCallback onErrorCallback) {
    const auto settings = container.GetService<IAnalyticsManagerSettings>();
    if (!settings) {
        onErrorCallback(*this, InitializationStatus::Failed);
        return;
    }
    // Subscribed before Initialize, so that a start that completes within that call is not missed.
    // The handler keeps `this` and a reference to the container, and both must live until it runs.
    OnInitialized.Subscribe([this, &container, onCompleteCallback, onErrorCallback](InitializationStatus status) {
        container.CreateService<AnalyticsManager>(*this).BindTo<IAnalyticsManager>().AsSingleton();
        if (status == InitializationStatus::Failed)
            onErrorCallback(*this, InitializationStatus::Warning);
        else
            onCompleteCallback();
    });
    Initialize(settings->services);
}

void AnalyticsManager::Initialize(const std::vector<std::shared_ptr<IAnalyticsService>>& analyticsServices) {
    ServicesInitializer::Initialize(analyticsServices);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    if (IsEventSendingAvailable(eventName))
        for (const auto& service : AvailableServices())
            AsBackend(service)->SendEvent(eventName, parameters);
}

// Names are compared exactly. Without a sampling service, or with blocking turned off, each event
// passes. The state is read anew on each call, so a change counts from the next event.
bool AnalyticsManager::IsEventSendingAvailable(const std::string& eventName) {
    const auto sampling = Services::EventsSamplingService();
    return !sampling || !sampling->IsBlockingEventsEnabled() ||
           std::ranges::count(sampling->BlockedEventsList(), eventName) == 0;
}

// A blocked event is dropped silently, while an unavailable back-end is logged as an error.
void AnalyticsManager::SendEventTo(const Type& serviceType, const std::string& eventName,
                                   const EventParameters& parameters) {
    if (!IsEventSendingAvailable(eventName))
        return;
    if (const auto service = AsBackend(FindAvailableService(serviceType)))
        service->SendEvent(eventName, parameters);
    else
        CustomDebug::LogErrorFormat("Can't send event to service with type {0}. Service is not available",
                                    serviceType.FullName());
}

std::shared_ptr<IAnalyticsService> AnalyticsManager::FindService(const Type& type) const {
    auto service = AsBackend(FindAvailableService(type));
    if (!service)
        CustomDebug::LogErrorFormat("Service with type {0} is empty", type.FullName());
    return service;
}

void AnalyticsManager::AfterInitializationCallback(InitializationStatus) {
    CommonGameAnalyticsTracker::Initialize();
}

} // namespace brisklane::platform
