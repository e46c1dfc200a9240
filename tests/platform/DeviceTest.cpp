/*
 * Checks what the device layer works out from settings files, screen sizes and hardware data, and
 * what it hands to Java or to native listeners. Some results are kept after the first read, so the
 * tests write their content before the code under test needs it and call Restart() where earlier
 * reads have to be forgotten. Cases sit on the exact limits or between two candidates, so a
 * changed comparison shows at once.
 */
#include "engine/input/Screen.h"
#include "platform/device/BuildInfo.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeBridges.h"
#include "platform/device/QvNotificationManager.h"
#include "platform/device/QvSplashManager.h"
#include "tests/platform/support/PhoneTest.h"

namespace brisklane::platform {
namespace {

using testing::ElementsAre;
using DeviceTest = tests::PhoneTest;

TEST_F(DeviceTest, ANotificationCarriesItsLookAndIsCancelledByKey) {
    WriteContent("Icons/bell.png", Picture(1, 1).EncodePng());
    WriteContent("QvNotificationSettings.json", R"({"viewIconTexture": "Icons/bell", "titleColor": "#11223344"})");
    QvNotificationManager::Init();
    const DateTime date = DateTime::FromCivil(2025, 3, 4, 15, 6, 7);
    QvNotificationManager::ScheduleLocalNotification(
        NotificationDataBuilder().SetKey("daily").SetId("1").SetTitle("").SetFireDate(date).Build());
    QvNotificationManager::ScheduleLocalNotification("gift", "2", "Gift", "Come back", date, 3);

    // #11223344 is written as red, green, blue, alpha and reaches Java with alpha first, as
    // 0x44112233. The colour that was not set goes out as opaque black, 0xFF000000, which is
    // -16777216 as a signed int. The icon path is cut down to "bell", and the date is written with
    // the month first.
    EXPECT_THAT(java->Of("QvNotificationScheduleLocalNotification").at(0),
                ElementsAre("daily", "1", nullptr, "bell", nullptr, "", 0x44112233, nullptr, -16777216,
                            "03/04/2025 15:06:07", 1, nullptr));
    // Cancels by key, so "daily" disappears while "gift" stays scheduled with its text and its
    // repeat of 3 days.
    QvNotificationManager::CancelAllLocalNotification("daily");
    const auto left = phone->notifications.Scheduled();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(std::tie(left[0].description, left[0].daysRepeat), std::tuple("Come back", 3));
}

TEST(NotificationBuilder, NamesTheFirstFieldThatIsMissing) {
    NotificationDataBuilder builder;
    // Returns the name of the field that Build() complains about. If Build() succeeded, the title
    // would come back instead and fail the comparison. One field is named at a time, in the order
    // Key, Id, Title.
    const auto missing = [&]() -> std::string {
        try {
            return builder.Build().title.value();
        } catch (const ArgumentNullError& error) {
            return error.Parameter();
        }
    };
    EXPECT_EQ(missing(), "Key");
    builder.SetKey("");
    EXPECT_EQ(missing(), "Id");
    builder.SetId("");
    EXPECT_EQ(missing(), "Title");
}

TEST_F(DeviceTest, TheSplashIsChosenByShapeAndThenBySize) {
    std::vector<SplashInfo> infos{
        {"plus", 1242, 2208}, {"tablet", 1536, 2048}, {"hd", 1080, 1920}, {"tall", 1125, 2436}};
    // Both answers are 9:16 entries, the smaller for true and the larger for false, although
    // "tablet" is wider and "tall" is higher than either.
    EXPECT_EQ(QvSplashManager::GetBoundaryInfo(true, infos).splashName, "hd");
    EXPECT_EQ(QvSplashManager::GetBoundaryInfo(false, infos).splashName, "plus");
    // Shape decides first. 1920x1080 is treated like 1080x1920 and matches "hd"; 1440x2560 has the
    // same shape, and "plus" is nearer to it in size. 2340 / 1080 = 2.167 is closest to the 2.165
    // of "tall", and 1000 / 900 = 1.11 is closest to the 1.33 of "tablet".
    for (const auto& [screen, name] : {std::pair{Vector2(1920, 1080), "hd"},
                                       {{1440, 2560}, "plus"},
                                       {{1080, 2340}, "tall"},
                                       {{900, 1000}, "tablet"}})
        EXPECT_EQ(QvSplashManager::GetBestFitSplashScreen(screen, infos).splashName, name);
    // This test has written no splash settings, and with nothing to choose from the call throws
    // instead of returning a default.
    EXPECT_THROW(static_cast<void>(QvSplashManager::GetSplashData(false)), OutOfRangeError);
}

TEST_F(DeviceTest, TheSplashIsScaledToCoverTheScreen) {
    WriteContent("StreamingAssets/Textures/Loader/loader_144x256.png", Picture(144, 256).EncodePng());
    WriteContent("QvSplashSettings.json", R"({"splashInfos": [["only", 144, 256]]})");
    Restart();
    // The picture grows by the larger of the two ratios, so that it covers the screen and may run
    // over one side. For 1080x2340 these are 1080 / 144 = 7.5 and 2340 / 256 = 9.14, giving
    // 1316.25x2340. For 288x300 they are 2 and 1.17, giving 288x512.
    for (const auto& [screen, shown] :
         {std::pair{Vector2(72, 128), Vector2(72, 128)}, {{1080, 2340}, {1316.25f, 2340}}, {{288, 300}, {288, 512}}}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const auto splash = QvSplashManager::GetSplashData(false);
        EXPECT_NEAR(glm::distance(splash.newResolution, shown), 0, 0.01);
        // The density is the picture's width divided by its shown width: 144 / 288 = 0.5 for the
        // last screen.
        EXPECT_FLOAT_EQ(splash.pixelsPerMeter, 144 / shown.x);
    }
}

TEST_F(DeviceTest, ADeviceIsHighOnlyWhenItMeetsEveryLimit) {
    using enum DeviceInfo::PerformanceClass;
    EXPECT_EQ(DeviceInfo::OperationSystemVersion(), "11");
    // The limits are inclusive: 1400 MHz, 1000 MB and 4 cores just reach High. Each of the other
    // rows is one unit short in a single value, which is enough for TooLow.
    for (const auto& [megahertz, megabytes, cores, expected] :
         {std::tuple{1400, 1000, 4, High}, {1399, 1000, 4, TooLow}, {1400, 999, 4, TooLow}, {1400, 1000, 3, TooLow}}) {
        phone->device.SetInfo({.memoryMegabytes = megabytes, .processorCount = cores, .processorMegahertz = megahertz});
        EXPECT_EQ(DeviceInfo::CurrentClass(), expected);
    }
}

TEST_F(DeviceTest, BuildInformationIsOptionalAndReadOnce) {
    constexpr auto File = "Resources/jenkins_build_info.json";
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "");
    Restart();
    WriteContent(File, "{broken");
    // A malformed file throws, and the failure is not kept: the loop below reads the corrected
    // file without a restart.
    EXPECT_THROW(static_cast<void>(BuildInfo::BuildInfoDictionary()), Error);
    // The second pass still gives 42 although the file now says 43, because the dictionary read in
    // the first pass is kept.
    for (const char* text : {R"({"BuildNumber": "42"})", R"({"BuildNumber": "43"})"}) {
        WriteContent(File, text);
        EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "42");
    }

    WriteContent("TargetSettings.json",
                 R"({"iosSettings": {"versionName": "1"}, "androidSettings": {"versionName": "2"}})");
    EXPECT_EQ(TargetSettings::VersionName(), "2");
}

TEST_F(DeviceTest, NativeEntriesReachOnlyWhoeverStillListens) {
    std::string heard;
    // Held in a variable because the same action is handed to both Register and Unregister.
    const Action<> onWarning = [&] { heard += "warning "; };
    QvTextureManager::QvTextureLoader loader;
    // Fires all three native entries. It is called once with listeners and once after they have
    // left; the second call must neither add text nor fail, so the expected string holds a single
    // round.
    const auto report = [&] {
        QvMemoryWarningManager::MemoryWarningCallback();
        loader.OnTextureLoad(1, 2);
        loader.OnTextureFail(3, 0);
    };
    QvMemoryWarningManager::RegisterMemoryWarning(onWarning);
    loader.Init([&](auto id, auto texture) { heard += fmt::format("loaded {} {} ", id, texture); },
                [&](auto id, auto) { heard += fmt::format("failed {}", id); });
    report();
    QvMemoryWarningManager::UnregisterMemoryWarning(onWarning);
    loader.Deinit();
    report();
    EXPECT_EQ(heard, "warning loaded 1 2 failed 3");
}

} // namespace
} // namespace brisklane::platform
