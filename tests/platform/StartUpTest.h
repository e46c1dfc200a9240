/*
 * Starts the start-up queue for a test and records how it ends. StartQueue registers the analytics
 * and A/B settings, applies a reduced copy of the queue's configuration and resets the recorded
 * outcome, which the queue's two callbacks then fill in. Press and Completes run frames until a
 * button has been pressed or the queue is done, so they need a started queue. RunFirstStart and
 * RunLaterStart join these steps into whole starts, with and without popups.
 */
#pragma once

#include "core/services/InitializationQueue.h"
#include "core/services/Services.h"
#include "platform/abtest/AbTestDemo.h"
#include "platform/abtest/AbTestServiceSettings.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "tests/platform/support/PhoneTest.h"

namespace brisklane::tests {

/// Runs the shipped start-up queue as the game does, up to the A/B service.
class StartUpTest : public PhoneTest {
protected:
    void StartQueue() {
        using namespace core;
        using namespace platform;

        const auto analytics = std::make_shared<AnalyticsManagerSettings>();
        analytics->services = {
            std::make_shared<AppsFlyerAnalyticsServiceImplementor>(QvAppsFlyerSettings::GetAppsFlyerSettings())};
        Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(analytics);

        const auto abTest = std::make_shared<AbTestServiceSettings>();
        abTest->projectName = "brisklane";
        abTest->SetTestData(std::make_shared<abtest::demo::GameTestData>());
        Services::CreateServiceSingleton<IAbTestServiceSettings, AbTestServiceSettings>(abTest);

        // The shared configuration is only read; its bindings are copied into a local one. The
        // test is on the end of the class name, so a namespace in front of it makes no difference.
        InitializationQueueConfiguration upToAbTest;
        for (const auto& binding : InitializationQueueConfiguration::Instance().ServiceBindings())
            if (!binding.serviceClass.ends_with("AdvertisingManager"))
                upToAbTest.AddBinding(*Type::Find(binding.serviceClass), binding.servicePrefab);

        // Reset before Apply, so that nothing the callbacks write is wiped and a second start in
        // one test does not see the first one's outcome.
        isComplete = false;
        reports.clear();
        InitializationQueue::Instance()
            .SetOnComplete([this] { isComplete = true; })
            .SetOnError([this](IRegisterable& service, InitializationStatus status) {
                reports.push_back(Type::Of(typeid(service)).Name() + " " + EnumName(status));
            })
            .Apply(upToAbTest);
    }

    // Tries again as frames pass, for up to five seconds, because the popup with the button may
    // not be up yet.
    [[nodiscard]] bool Press(std::string_view label) {
        return StepUntil([&] { return phone->activity.Press(label); }, 5);
    }
    [[nodiscard]] bool Completes(double withinSeconds = 10) {
        return StepUntil([this] { return isComplete; }, withinSeconds);
    }

    // The first press answers one popup and consentButton the next. A failed ASSERT_TRUE leaves
    // only this function, so the calling test goes on.
    void RunFirstStart(std::string_view consentButton = "ACCEPT") {
        StartQueue();
        ASSERT_TRUE(Press("ACCEPT") && Press(consentButton) && Completes());
    }
    // Nothing is pressed here, so the popups must have been answered, or marked as shown, before.
    void RunLaterStart() {
        Restart();
        StartQueue();
        ASSERT_TRUE(Completes());
    }

    bool isComplete = false;
    /// The queue's warnings and failures, as "GeoService Warning".
    std::vector<std::string> reports;
};

} // namespace brisklane::tests
