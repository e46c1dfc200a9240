#pragma once

#include "core/container/resources/EngineFluentDescriptor.h"
#include "core/services/AdvertisingContracts.h"
#include "core/services/AnalyticsContracts.h"
#include "core/services/PlatformContracts.h"
#include "core/services/SoundContracts.h"

/// The process's one service container, with shortcuts. Safe on any thread.
namespace brisklane::core::Services {

[[nodiscard]] IServiceContainer& Container();

/// Null when nothing is bound.
template <class T>
[[nodiscard]] std::shared_ptr<T> GetService() {
    return Container().GetService<T>();
}

/// Each is null until its service is bound, and from then on gives that object whatever happens to the binding.
[[nodiscard]] std::shared_ptr<IAdvertisingManager> AdvertisingManager();
[[nodiscard]] std::shared_ptr<ISoundManager> SoundManager();
[[nodiscard]] std::shared_ptr<IAbTestService> AbTestService();
[[nodiscard]] std::shared_ptr<IAdvertisingManagerSettings> AdvertisingManagerSettings();
[[nodiscard]] std::shared_ptr<IStatisticsManager> StatisticsManager();
[[nodiscard]] std::shared_ptr<IAnalyticsManager> AnalyticsManager();
[[nodiscard]] std::shared_ptr<IAnalyticsManagerSettings> AnalyticsManagerSettings();
[[nodiscard]] std::shared_ptr<IPrivacyManager> PrivacyManager();
[[nodiscard]] std::shared_ptr<ISystemPopupService> SystemPopupService();
[[nodiscard]] std::shared_ptr<IEventsSamplingService> EventsSamplingService();

/// Starts a registration; end it with a lifetime.
template <class TInterface, std::derived_from<TInterface> TService>
[[nodiscard]] ServiceFluentDescriptor<TService> CreateService() {
    return Container().CreateService<TService>().template BindTo<TInterface>();
}

/// Gives nothing for an instance that is not a `TService`.
template <class TInterface, std::derived_from<TInterface> TService>
[[nodiscard]] std::optional<ServiceFluentDescriptor<TService>>
CreateService(std::shared_ptr<std::type_identity_t<TInterface>> instance) {
    auto service = std::dynamic_pointer_cast<TService>(instance);
    if (!service)
        return std::nullopt;
    return CreateService<TInterface, TService>().SetImplementationInstance(std::move(service));
}

template <class TInterface, class TService>
void CreateServiceScoped() {
    CreateService<TInterface, TService>().AsScoped();
}

template <class TInterface, class TService>
void CreateServiceSingleton() {
    CreateService<TInterface, TService>().AsSingleton();
}

/// Does nothing for an instance that is not a `TService`.
template <class TInterface, class TService>
void CreateServiceSingleton(std::shared_ptr<std::type_identity_t<TInterface>> instance) {
    if (auto descriptor = CreateService<TInterface, TService>(std::move(instance)))
        descriptor->AsSingleton();
}

template <class T>
[[nodiscard]] EngineFluentDescriptor<T> CreateEngineService() {
    return EngineFluentDescriptor<T>(Container());
}

template <class TInterface, std::derived_from<TInterface> TService>
[[nodiscard]] EngineFluentDescriptor<TService> CreateEngineService(TService& instance) {
    return CreateEngineService<TService>()
        .template BindTo<TInterface>()
        .SetInstantiateOnDemand(false)
        .SetImplementationInstance(Share(&instance))
        .SetUseInstance();
}

} // namespace brisklane::core::Services
