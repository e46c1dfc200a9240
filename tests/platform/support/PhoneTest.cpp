/*
 * Attaches a new phone and Java call log and registers the modules, at construction and again
 * after each Restart. The server and the list of opened URLs live on across restarts.
 */
#include "tests/platform/support/PhoneTest.h"

#include "core/CoreTypes.h"
#include "engine/net/WebRequest.h"
#include "platform/PlatformTypes.h"
#include "platform/http/OnlineServiceSettings.h"

namespace brisklane::tests {

void PhoneTest::Restart() {
    EngineTest::Restart();
    AttachPhone();
}

void PhoneTest::DoNotWaitForRequests() {
    WebRequest::SetPatience({});
}

void PhoneTest::AttachPhone() {
    phone = &runtime->Attach<desktop::Phone>();
    phone->device.onOpenUrl.Subscribe([this](const std::string& url) { openedUrls.push_back(url); });
    // The log is in place before the registrations and first-scene handlers run, so that it
    // catches any Java calls they make.
    java.emplace();
    core::RegisterCoreTypes();
    platform::RegisterPlatformTypes();
    platform::OnlineServiceSettings::Instance().baseUrl = server.Url();
    Application::OnBeforeFirstScene().Raise();
    // Cleared once raised, so that the next Restart does not run this run's handlers again.
    Application::OnBeforeFirstScene().Clear();
}

} // namespace brisklane::tests
