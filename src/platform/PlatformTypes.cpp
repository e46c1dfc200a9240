/*
 * Makes the platform's services known to the type registry and subscribes two start-up hooks to
 * the event before the first scene, so the hooks run when that event is raised and not during this
 * call.
 */
#include "platform/PlatformTypes.h"

#include "engine/app/Application.h"
#include "platform/abtest/AbTestDemo.h"
#include "platform/abtest/AbTestService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/attribution/QvAppsFlyerManager.h"
#include "platform/bridge/SystemPopupService.h"
#include "platform/bridge/ThreadDispatcher.h"
#include "platform/privacy/GeoService.h"
#include "platform/privacy/QvPrivacyManager.h"

namespace brisklane::platform {

void RegisterPlatformTypes() {
    RegisterTypes<SystemPopupService, QvPrivacyManager, GeoService, AnalyticsManager, AbTestService, QvAppsFlyerManager,
                  abtest::demo::DemoController>();
    // Both hooks are passed without an object, so neither needs an instance of its class.
    Application::OnBeforeFirstScene().Subscribe(&ThreadDispatcher::Initialize);
    Application::OnBeforeFirstScene().Subscribe(&QvPrivacyManager::DisableEngineAnalyticsOnLoad);
}

} // namespace brisklane::platform
