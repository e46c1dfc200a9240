#pragma once

#include "core/scheduling/ServicesInitializer.h"
#include "core/services/AnalyticsContracts.h"

namespace brisklane::platform {

class AnalyticsManagerSettings final : public core::IAnalyticsManagerSettings {};

/// Starts the analytics back-ends and hands each event to those that started. Any thread may send.
class AnalyticsManager final : public core::ServicesInitializer,
                               public core::IAnalyticsManager,
                               public core::IRegisterable,
                               public std::enable_shared_from_this<AnalyticsManager> {
public:
    static void Describe(TypeBuilder<AnalyticsManager>& type) { type.Base<IAnalyticsManager, IRegisterable>(); }

    /// Whatever the first call finds: the bound manager, or else one without back-ends.
    [[nodiscard]] static std::shared_ptr<IAnalyticsManager> Instance();

    [[nodiscard]] int Order() const override { return 1; }
    [[nodiscard]] int ServiceId() const override { return 1; }
    void Register(core::IServiceContainer& container, Action<> onCompleteCallback,
                  ErrorCallback onErrorCallback) override;

    void Initialize(const std::vector<std::shared_ptr<core::IAnalyticsService>>& analyticsServices) override;

    using IAnalyticsManager::SendEvent;
    void SendEvent(const std::string& eventName, const core::EventParameters& parameters = {}) override;
    /// False for an event that the A/B service's sampling drops on this device.
    [[nodiscard]] static bool IsEventSendingAvailable(const std::string& eventName);

private:
    void SendEventTo(const Type& serviceType, const std::string& eventName,
                     const core::EventParameters& parameters) override;
    [[nodiscard]] std::shared_ptr<core::IAnalyticsService> FindService(const Type& type) const override;
    void AfterInitializationCallback(core::InitializationStatus status) override;
};

} // namespace brisklane::platform
