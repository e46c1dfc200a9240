#pragma once

#include "ads/simulated/AdvertisingEditorSettings.h"

namespace brisklane::ads {

/// An ad network for where there is no real one. It has an ad of every kind from a second after its start, and never
/// runs out.
class EditorAdvertisingServiceImplementor final : public IAdvertisingService, public Trackable {
public:
    /// Raises `NotSupportedError` for a module that is no single kind of ad.
    explicit EditorAdvertisingServiceImplementor(const AdvertisingEditorSettings& settings);

    /// Everywhere but on a phone.
    [[nodiscard]] bool IsSupportedByCurrentPlatform() const override;
    [[nodiscard]] std::string ServiceName() const override { return "editor"; }
    [[nodiscard]] std::vector<std::shared_ptr<IEventAds>> SupportedAdsModules() const override { return modules; }

    [[nodiscard]] bool IsAsyncInitializationEnabled() const override { return true; }
    void PreInitialize() override {}
    void SetUserConsent(bool /*isConsentAvailable*/) override {}
    /// Runs on a worker, and reports on the main thread.
    void Initialize() override;

private:
    void Start();
    void LoadAds();

    std::vector<std::shared_ptr<IEventAds>> modules;
};

} // namespace brisklane::ads
