/*
 * Works the AB test widget with the pointer and checks what a choice does to the test data, the
 * preferences, the state file and the popup. Two tests bring the service up through the example
 * scene; the other two use StartBoundService, where the menu is open before the service exists.
 * The state file links a choice to the next start, so tests also block, damage or read it
 * directly.
 */
#include "uatools/uamenu/AbTestWidget.h"

#include "core/services/Services.h"
#include "engine/app/Preferences.h"
#include "platform/abtest/AbTestService.h"
#include "tests/uatools/uamenu/UaMenuTest.h"
#include "uatools/uamenu/Labels.h"

namespace brisklane::uatools::uamenu {

namespace {

using platform::AbTestService;
using platform::abtest::demo::GameTestData;
using testing::ElementsAre;

class AbTestWidgetTest : public UaMenuTest {
protected:
    static Dropdown& Groups() { return Part(Labels::AbTestGroup, "Dropdown").RequireComponent<Dropdown>(); }
    static int MinLevelForBanner() {
        return AbTestService::Instance().GetTestData<GameTestData>()->minLevelForBannerShowing;
    }

    /// Starts the service as the start-up queue does, after the widget has been added.
    void StartBoundService() {
        Menu().AddWidget(std::make_shared<AbTestModel>());
        TapWithFingers(4);
        platform::OnlineServiceSettings::Instance().baseUrl = server.Url();
        const auto settings = std::make_shared<platform::AbTestServiceSettings>();
        settings->projectName = "brisklane";
        // The settings go into the container ahead of Register, which is handed that container and
        // otherwise only empty arguments.
        core::Services::CreateServiceSingleton<platform::IAbTestServiceSettings, platform::AbTestServiceSettings>(
            settings);
        service->Register(core::Services::Container(), {}, {});
        ASSERT_TRUE(StepUntil([&] { return service->IsReady(); }));
    }

    std::shared_ptr<AbTestService> service = std::make_shared<AbTestService>();
};

TEST_F(AbTestWidgetTest, AChosenGroupHoldsAcrossRestartsUntilTheBindingIsReset) {
    StartExample();
    EXPECT_THAT(Groups().Options(), ElementsAre("hardcoded", "ads_after_result", "late_banner"));
    Preferences::Current().SetInt("level", 12);
    // Options count from 0, so 2 is "late_banner", whose minimum level is 9. Choosing it must also
    // wipe the preferences, which is why a "level" is stored first.
    Choose(Groups().Owner(), 2);
    Screenshot("ua-popup");
    EXPECT_EQ(MinLevelForBanner(), 9);
    EXPECT_FALSE(Preferences::Current().HasKey("level"));

    StartExample();
    EXPECT_EQ(MinLevelForBanner(), 9);
    EXPECT_EQ(Groups().Value(), 2);
    // "ClosePopup" can be tapped only while a popup is up; a group that is restored rather than
    // chosen must not raise one.
    EXPECT_FALSE(CanTap("ClosePopup"));

    Choose(Groups().Owner(), 1);
    Click(Part(Labels::DontShowAgain, "Tumbler"));
    Tap("ClosePopup");
    // The tumbler silences the popup for later group choices, while the test URL and the reset
    // below still raise it.
    Choose(Groups().Owner(), 2);
    EXPECT_FALSE(CanTap("ClosePopup"));
    Click(Part(Labels::UseTestUrl, "Tumbler"));
    Tap("ClosePopup");
    Click(Part(Labels::ResetBinding, "Button"));
    Tap("ClosePopup");

    StartExample();
    EXPECT_EQ(MinLevelForBanner(), 2);
    EXPECT_THAT(Groups().Options(), ElementsAre("hardcoded", "no_delay"));
}

TEST_F(AbTestWidgetTest, AStateFileThatCannotBeDeletedStillLeavesTheResetToWipeAndAskForARestart) {
    StartExample();
    // Something that cannot be removed as a file, whoever runs the test.
    const auto path = AbTestService::GetServiceDataPath();
    // The plain file has to go first, as no folder can be created at a path that a file occupies.
    std::filesystem::remove(path);
    // Removing a folder fails while it has something in it, so the inner "held" is what blocks the
    // deletion.
    std::filesystem::create_directories(path / "held");
    Preferences::Current().SetInt("level", 12);
    Click(Part(Labels::ResetBinding, "Button"));
    EXPECT_FALSE(Preferences::Current().HasKey("level"));
    EXPECT_TRUE(CanTap("ClosePopup"));
    EXPECT_TRUE(log.Contains("Failed to delete the AB Test state."));
}

TEST_F(AbTestWidgetTest, ItUsesTheServiceOfTheRegistryAndGoesOnPastADamagedStateFile) {
    // Subscribed before the service starts, so the file is damaged at the moment the service
    // reports itself initialised.
    AbTestService::OnAbTestServiceInitialized().Subscribe(
        [] { ReplaceFile(AbTestService::GetServiceDataPath(), "{damaged"); });
    StartBoundService();
    Step(2);
    EXPECT_TRUE(log.Contains("Failed to read the AB Test state"));

    // The choice writes a complete state over the damaged one, so the file loads again.
    Choose(Groups().Owner(), 2);
    EXPECT_EQ(AbTestService::LoadServiceData().manifestData.Get("AbTestGroupName"), "no_ads_after_result");
}

TEST_F(AbTestWidgetTest, AManifestWithoutATestHasOnlyTheDefaultGroup) {
    server.Script("/ab", {.body = R"({"config": {"version": "1", "data": {}}})"});
    // A bare 3 is valid as stored data but is no manifest, so loading succeeds and only the
    // parsing of the manifest fails.
    AbTestService::OnAbTestServiceInitialized().Subscribe([] { AbTestService::SaveServiceData({.manifestData = 3}); });
    StartBoundService();
    // Enabled, and never initialised.
    Instantiate(Resources::RequireTemplate("AbTestWidget"));
    Step(2);
    EXPECT_THAT(Groups().Options(), ElementsAre("hardcoded"));
    EXPECT_TRUE(log.Contains("Failed to parse AB Test manifest."));

    // Even the default group writes a state, and its version "1" comes from the scripted reply in
    // place of the stored 3.
    Choose(Groups().Owner(), 0);
    EXPECT_EQ(AbTestService::LoadServiceData().manifestData.Get("RemoteConfigVersion"), "1");
}

} // namespace

} // namespace brisklane::uatools::uamenu
