/*
 * Gives the menu tests a common fixture with the menu's types registered, a services server of its
 * own and short ways to start the example and read the stored file.
 */
#pragma once

#include "base/Files.h"
#include "engine/resources/Resources.h"
#include "platform/abtest/AbTestDemo.h"
#include "platform/http/OnlineServiceSettings.h"
#include "tests/uatools/MenuTest.h"
#include "tools/services/ServicesServer.h"
#include "uatools/uamenu/DevContent.h"
#include "uatools/uamenu/UaMenuTypes.h"

namespace brisklane::uatools::uamenu {

class UaMenuTest : public tests::MenuTest {
protected:
    UaMenuTest() {
        RegisterUaMenuTypes();
        RegisterTypes<platform::abtest::demo::DemoController>();
    }

    /// Begins a new run with the example scene, and opens its menu.
    void StartExample() {
        Restart();
        log.Clear();
        // Set before the scene loads, so that what the scene starts already finds the test's
        // server.
        platform::OnlineServiceSettings::Instance().baseUrl = server.Url();
        Resources::LoadScene("Scenes/UaMenuExample");
        Step(5);
        TapWithFingers(4);
    }

    void OpenTab(int index) { Tap(Find("Tabs").GetTransform().Children().at(index)->Owner()); }
    static DevContent& Menu() { return DevContent::Instance(); }
    // Call it only after a save: value() throws when there is no file content to parse.
    static JsonValue Stored() { return JsonValue::Parse(ReadFile(DevContent::GetUaDataPath()).value()); }

    tools::ServicesServer server;
};

} // namespace brisklane::uatools::uamenu
