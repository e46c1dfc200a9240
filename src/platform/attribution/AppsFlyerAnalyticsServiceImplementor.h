#pragma once

#include "platform/attribution/QvAppsFlyerManager.h"

namespace brisklane::platform {

/// The analytics back-end over the attribution SDK. It counts as started whatever the SDK reports.
class AppsFlyerAnalyticsServiceImplementor final : public core::IAnalyticsService, public Trackable {
public:
    explicit AppsFlyerAnalyticsServiceImplementor(AppsFlyerSettings settings);

    [[nodiscard]] bool IsAsyncWorkAvailable() const override { return true; }
    [[nodiscard]] bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;

    /// Returns at once, on any thread. A worker passes the events on in order, and finishes before the process ends.
    void SendEvent(const std::string& eventName, const core::EventParameters& parameters = {}) override;

    [[nodiscard]] std::string QvAppsFlyerGetAppsFlyerUID() const;
    void TrackCrossPromoImpression(const std::string& appId, const HttpFields& parameters,
                                   Action<bool> callback = {}) const;
    void TrackCrossPromoClick(const std::string& appId, const HttpFields& parameters) const;

private:
    struct Outbox;

    void QvAppsFlyerManagerOnAppsFlyerInit(QvAppsFlyerManager::InitializationStatus status);

    AppsFlyerSettings appsFlyerSettings;
    std::shared_ptr<Outbox> outbox;
};

} // namespace brisklane::platform
