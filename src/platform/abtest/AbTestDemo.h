#pragma once

#include "core/services/AbTestContracts.h"
#include "core/services/AnalyticsContracts.h"
#include "engine/scene/Component.h"

/// A small example of the A/B module's use.
namespace brisklane::platform::abtest::demo {

struct GameTestData final : core::IAbTestData {
    static void Describe(TypeBuilder<GameTestData>& type);
    [[nodiscard]] std::string ToString() const;

    int minLevelForInterstitialShowing = 4;
    int matchesBetweenInterstitials = 3;
    int delayBetweenInterstitials = 60;
    int minLevelForBannerShowing = 2;
    bool allowsInterstitialAfterResult = false;
    bool allowsInterstitialAfterBackground = false;
    bool allowsInactivityInterstitial = false;
};

/// Writes events to the log.
class AnalyticsService final : public core::IEventLogger {
public:
    void SendEvent(const std::string& eventName, const core::EventParameters& parameters = {}) override;
};

/// Fetches the project "test", and logs the record that it filled.
class DemoController final : public Component {
    void OnCreate() override;
};

} // namespace brisklane::platform::abtest::demo
