#pragma once

#include "base/Task.h"
#include "core/services/PlatformContracts.h"
#include "core/services/StartupContracts.h"

namespace brisklane::platform {

/// Asks for the device's country until it knows it. A lookup that fails is a warning to the start-up queue.
class GeoService final : public core::IGeoService,
                         public core::IRegisterable,
                         public Trackable,
                         public std::enable_shared_from_this<GeoService> {
public:
    static void Describe(TypeBuilder<GeoService>& type) { type.Base<IGeoService, IRegisterable>(); }

    /// The callback also hears true when the service answers that it does not know.
    void Initialize(std::shared_ptr<core::IStatisticsManager> statisticsManager, Action<bool> onComplete) override;

    [[nodiscard]] int Order() const override { return -5; }
    [[nodiscard]] int ServiceId() const override { return 500; }
    void Register(core::IServiceContainer& container, Action<> onCompleteCallback,
                  ErrorCallback onErrorCallback) override;

private:
    Task<> LookUp(std::shared_ptr<core::IStatisticsManager> statisticsManager, Action<bool> onComplete);
};

struct QvApplicationVersionComparator {
    [[nodiscard]] static bool IsCurrentGameVersionLatest();
};

struct QvApplicationWebViewController {
    /// Android has no in-app view, so the page opens in the browser, under its own title.
    static void ShowUrlInApplication(const std::string& url, const std::string& title);
};

struct QvCountryCodeRegister {
    [[nodiscard]] static std::string LocalPlayerCountryCode() { return "BY"; }
};

} // namespace brisklane::platform
