#pragma once

#include "desktop/phone/Phone.h"
#include "tests/platform/support/JavaCallLog.h"
#include "tests/support/EngineTest.h"
#include "tools/services/ServicesServer.h"

namespace brisklane::tests {

/// A fresh world on the stand-in phone, with the core and platform modules registered and the online services on a
/// port of the test's own. The phone answers at the start of the next frame.
class PhoneTest : public EngineTest {
protected:
    PhoneTest() { AttachPhone(); }
    /// The run ends first, since it may still be calling the members below.
    ~PhoneTest() override { StopRuntime(); }

    /// Ends the run and begins another on the same folders and the same server.
    void Restart();
    /// Lets frames pass while a silenced request is open, where the virtual clock would wait for it.
    static void DoNotWaitForRequests();

    tools::ServicesServer server;
    desktop::Phone* phone = nullptr;
    std::optional<JavaCallLog> java;
    std::vector<std::string> openedUrls;

private:
    void AttachPhone();
};

} // namespace brisklane::tests
