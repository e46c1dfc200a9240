/*
 * Holds the container and, for each shortcut's interface, a slot with the first service found. The
 * shortcuts go through `Cached`, which asks the container until it gets a service and from then on
 * answers from the slot.
 */
#include "core/services/Services.h"

#include "base/Global.h"
#include "core/container/ServiceContainer.h"

namespace brisklane::core::Services {
namespace {

struct Registry {
    ServiceContainer container{{.validateInDebugBuilds = true}};
};

// Each interface has its own lock, so threads fetching different services do not wait for each
// other here.
template <class T>
struct CacheSlot {
    std::mutex mutex;
    std::shared_ptr<T> service;
};

template <class T>
std::shared_ptr<T> Cached() {
    auto& slot = Global<CacheSlot<T>>();
    std::unique_lock lock(slot.mutex);
    if (slot.service)
        return slot.service;
    // Released while the container resolves: a service whose creation asks for the same shortcut
    // would otherwise lock a mutex that its thread already holds.
    lock.unlock();
    auto found = GetService<T>();
    lock.lock();
    // Two threads may both have resolved; the first to store wins, and both return its object. A
    // null result leaves the slot empty, so the next call asks again.
    if (!slot.service)
        slot.service = std::move(found);
    return slot.service;
}

} // namespace

IServiceContainer& Container() {
    return Global<Registry>().container;
}

std::shared_ptr<IAdvertisingManager> AdvertisingManager() {
    return Cached<IAdvertisingManager>();
}

std::shared_ptr<ISoundManager> SoundManager() {
    return Cached<ISoundManager>();
}

std::shared_ptr<IAbTestService> AbTestService() {
    return Cached<IAbTestService>();
}

std::shared_ptr<IAdvertisingManagerSettings> AdvertisingManagerSettings() {
    return Cached<IAdvertisingManagerSettings>();
}

std::shared_ptr<IStatisticsManager> StatisticsManager() {
    return Cached<IStatisticsManager>();
}

std::shared_ptr<IAnalyticsManager> AnalyticsManager() {
    return Cached<IAnalyticsManager>();
}

std::shared_ptr<IAnalyticsManagerSettings> AnalyticsManagerSettings() {
    return Cached<IAnalyticsManagerSettings>();
}

std::shared_ptr<IPrivacyManager> PrivacyManager() {
    return Cached<IPrivacyManager>();
}

std::shared_ptr<ISystemPopupService> SystemPopupService() {
    return Cached<ISystemPopupService>();
}

std::shared_ptr<IEventsSamplingService> EventsSamplingService() {
    return Cached<IEventsSamplingService>();
}

} // namespace brisklane::core::Services
