/*
 * Runs the AB test service through whole starts against a scripted server and checks what reaches
 * the tuning record, the event log and the state on disk. Serve sets the answer, and Start then
 * restarts the engine, initializes the service and steps until it reports its end. Files written
 * by one Start are still there for the next within a test, which is how later starts meet a stored
 * group, a stored tag or a damaged copy. The log is cleared in Start, so Events covers the latest
 * run alone.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "core/util/ValueExtensions.h"
#include "engine/json/JsonMapper.h"
#include "platform/abtest/AbTestDemo.h"
#include "platform/abtest/AbTestService.h"
#include "tests/platform/support/PhoneTest.h"

namespace brisklane::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tuning : core::IAbTestData {
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("lives", &Tuning::lives)
            .Field("speed", &Tuning::speed)
            .Field("levels", &Tuning::levels)
            .Field("tint", &Tuning::tint)
            .Field("glow", &Tuning::glow);
    }

    int lives = 3;
    float speed = 1;
    std::vector<int> levels{1, 2};
    Color tint = Color::White();
    // Differs from zero on purpose of the null case: a null in the manifest gives zeros, which
    // could not be told from a default of zeros.
    core::Color32 glow{1, 1, 1, 1};
};

class AbTestTest : public tests::PhoneTest {
protected:
    void Serve(std::string manifest, const std::string& eTag = "e1") {
        // The quotes belong to the tag itself, so the tests that look at if-none-match expect them
        // too.
        server.Script("/ab", {.body = std::move(manifest), .headers = {{"ETag", '"' + eTag + '"'}}});
    }

    /// A new run, up to the service's being ready.
    void Start(
        std::optional<std::string> testManifest = {}, const std::function<void()>& arrange = [] {},
        double withinSeconds = 3.1) {
        Restart();
        log.Clear();
        // Runs after the restart and before the service starts, so what it sets up is in force for
        // the first request and is not undone by Restart.
        arrange();
        tuning = std::make_shared<Tuning>();
        const auto settings = std::make_shared<AbTestServiceSettings>(std::move(testManifest));
        settings->projectName = projectName;
        settings->eventLogger = std::make_shared<abtest::demo::AnalyticsService>();
        // The first record holds the defaults, and the second is the object the service fills in.
        // GetTestData later returns that same pointer, so tests can read tuning directly.
        settings->SetTestData(std::make_shared<Tuning>(), tuning);

        bool hasEnded = false;
        Service().Initialize(settings, [&] { hasEnded = true; });
        // Data is refused until the end callback has run, which also shows that Initialize does
        // not finish within its own call.
        EXPECT_THROW(static_cast<void>(Service().GetTestData<Tuning>()), InvalidOperationError);
        // A failed ASSERT leaves only this helper, and the calling test goes on. The default limit
        // of 3.1 seconds lies just above the service's own time-out of about 3.
        ASSERT_TRUE(StepUntil([&] { return hasEnded; }, withinSeconds));
        EXPECT_EQ(Service().GetTestData<Tuning>(), tuning);
    }

    std::vector<std::string> Events() const {
        auto lines = log.Lines(LogLevel::Info);
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("log event"); });
        return lines;
    }

    static std::string Join(std::string_view group, int isHardcoded) {
        return fmt::format("log event 'ab_test_join' (af_param_test = '', af_param_group = '{}', af_param_hc = '{}')",
                           group, isHardcoded);
    }

    static AbTestService& Service() { return AbTestService::Instance(); }
    // Reads the file and not the running service, so it shows what the next start will find.
    static AbTestManifest Stored() { return FromJson<AbTestManifest>(AbTestService::LoadServiceData().manifestData); }

    std::string projectName = "brisklane";
    std::shared_ptr<Tuning> tuning;
};

TEST_F(AbTestTest, TheGroupIsDrawnOnceAndLaterManifestsBringOnlyTheConfiguration) {
    Serve(R"({"config": {"version": "1", "data": {"LIVES": 5, "speed": 2, "levels": [9], "unknown": 1}},
              "ab_test": {"percent": 100, "data": {"fast": {"speed": 4}}},
              "sampling": {"percent": 100, "blocklist": ["a"]}})");
    Start();
    // LIVES matches the field whatever its case, and the unknown key is ignored. Speed is 4 and
    // not 2 because the group's data is laid over the configuration.
    EXPECT_EQ(std::tie(tuning->lives, tuning->speed, tuning->levels), std::tuple(5, 4, std::vector{9}));
    EXPECT_THAT(Events(), ElementsAre(Join("fast", 0), "log event 'analytics_join'"));
    EXPECT_THROW(static_cast<void>(Service().GetTestData<abtest::demo::GameTestData>()), KeyNotFoundError);

    const auto second = R"({"config": {"version": "2", "data": {"lives": 7}},
                            "ab_test": {"percent": 100, "data": {"slow": {"speed": 0.5}}}})";
    Serve(second, "e2");
    Start();
    // Speed is still 4: the stored group keeps its data, and the newly offered slow group is not
    // drawn even at 100 percent. Sampling also stays on although this manifest does not mention
    // it.
    EXPECT_EQ(std::tie(tuning->lives, tuning->speed), std::tuple(7, 4));
    EXPECT_TRUE(Service().IsBlockingEventsEnabled());
    EXPECT_THAT(Events(), ElementsAre("log event 'config_change' (version = '2_default')"));

    Serve(second, "e3");
    Start();
    // The same configuration version under a new tag causes no event, but the new tag is stored
    // for the next request.
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(ReadFile(AbTestService::GetServiceDataPath()),
              R"({"ManifestVersion":"2.0","ManifestData":{"ETag":"e3","RemoteConfigVersion":"2",)"
              R"("RemoteConfigData":{"lives":7},"AbTestGroupName":"fast","AbTestData":{"speed":4},)"
              R"("IsEventSamplingEnabled":true,"EventSamplingData":["a"]}})");

    server.Script("/ab", {.status = 500});
    Start();
    EXPECT_EQ(tuning->lives, 7);
    std::vector<std::string> tags;
    for (const auto& request : server.Requests())
        tags.push_back(request.headers.At("if-none-match"));
    // Four starts make five requests, because the one answered with status 500 asks twice. Each
    // request carries the tag of the last manifest accepted, so a failure leaves e3 in place.
    EXPECT_THAT(tags, ElementsAre(R"("")", R"("e1")", R"("e2")", R"("e3")", R"("e3")"));
}

TEST_F(AbTestTest, AnUnchangedManifestIsReadBackFromItsCopy) {
    Start();
    EXPECT_THAT(Events(), ElementsAre(Join("1_default", 0)));
    // Were the state written again, this mark would go.
    const std::string marked = *ReadFile(AbTestService::GetServiceDataPath()) + "\n";
    ReplaceFile(AbTestService::GetServiceDataPath(), marked);

    Start();
    EXPECT_EQ(Service().RemoteManifestModel().value().abTest.value().data.AsObject().size(), 2U);
    EXPECT_EQ(ReadFile(AbTestService::GetServiceDataPath()), marked);

    // A copy that cannot be read, or is not a manifest, is asked for whole, and the group drawn at the first start
    // stays.
    const std::string group = Stored().abTestGroupName;
    // In turn: cut-off JSON, an object with none of the expected parts, one whose parts are all
    // null, and no file. Each start repairs the copy, so the next round begins from a good one.
    const std::vector<std::optional<std::string>> copies{R"({"ab_test": {"perc)", R"({"unexpected": 1})",
                                                         R"({"config": null, "ab_test": null})", std::nullopt};
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.value_or("missing"));
        if (copy)
            ReplaceFile(abtest::ApiClient::RemoteManifestPath(), *copy);
        else
            std::filesystem::remove(abtest::ApiClient::RemoteManifestPath());
        Start();
        EXPECT_EQ(server.Requests("/ab").back().headers.At("if-none-match"), R"("")");
        EXPECT_THAT(log.Lines(LogLevel::Error), ElementsAre(testing::HasSubstr("copy of the manifest is not usable")));
        EXPECT_TRUE(Service().RemoteManifestModel());
        EXPECT_NO_THROW(AbTestManifestModel::Parse(ReadFile(abtest::ApiClient::RemoteManifestPath()).value()));
        EXPECT_EQ(Stored().abTestGroupName, group);
        EXPECT_THAT(Events(), IsEmpty());
    }
    // With the copy repaired, the stored tag is sent again.
    Start();
    EXPECT_NE(server.Requests("/ab").back().headers.At("if-none-match"), R"("")");
}

TEST_F(AbTestTest, AFailedFirstRequestPinsTheDefaultGroup) {
    server.Silence("/ab");
    Start({}, &DoNotWaitForRequests);
    EXPECT_THAT(Events(), ElementsAre(Join("hardcoded", 1)));

    Serve(R"({"config": {"data": {"lives": 9}}, "ab_test": {"percent": 100, "data": {"fast": {"speed": 4}}}})");
    Start();
    // Lives comes from the new configuration, while speed keeps the record's default of 1. The
    // first start stored hardcoded as the group, and later manifests do not replace it.
    EXPECT_EQ(std::tie(tuning->lives, tuning->speed), std::tuple(9, 1));
    EXPECT_EQ(Stored().abTestGroupName, "hardcoded");
}

TEST_F(AbTestTest, OnTheRealClockASilentServerEndsAtTheTimeOut) {
    server.Silence("/ab");
    double start = 0;
    // Generous, for a loaded machine and the sanitizers.
    Start(
        {},
        [&] {
            Clock::UseReal();
            // Taken after the restart, so the time spent restarting is not counted towards the
            // three seconds.
            start = Clock::Seconds();
        },
        8);
    EXPECT_GE(Clock::Seconds() - start, 3);
    EXPECT_THAT(log.Lines(LogLevel::Warning),
                ElementsAre("Failed to request AB Test manifest due to timeout. Return default manifest."));
    EXPECT_THAT(log.Lines(LogLevel::Error), IsEmpty());
    EXPECT_THAT(Events(), ElementsAre(Join("hardcoded", 1)));
    EXPECT_EQ(Stored().abTestGroupName, "hardcoded");
}

TEST_F(AbTestTest, StateThatIsDamagedOrOfAnotherFormatIsDrawnAfresh) {
    Serve(R"({"ab_test": {"percent": 100, "data": {"fast": {"speed": 4}}}})");
    for (const char* state : {"{broken", "", "[]", R"({"ManifestVersion": "1.0", "ManifestData": {}})"}) {
        // The last state is well-formed but has version 1.0 where the service writes 2.0. Reading
        // fast back proves that the file was replaced by a usable one.
        ReplaceFile(AbTestService::GetServiceDataPath(), state);
        Start();
        EXPECT_EQ(Stored().abTestGroupName, "fast") << state;
    }
}

TEST_F(AbTestTest, FilesThatCannotBeWrittenAndValuesThatDoNotFitAreOnlyLogged) {
    // Directories in place of both files make writing them fail, and the start must still end
    // normally.
    create_directories(AbTestService::GetServiceDataPath());
    create_directories(abtest::ApiClient::RemoteManifestPath());
    Serve(R"({"config": {"data": {"lives": "many", "levels": [7, "x"], "speed": 2,
                                  "tint": {"r": 0.5, "g": 0, "b": 1, "a": 0.25}, "glow": null}}})");
    Start();
    // A list is taken whole or not at all: the x spoils levels, so the 7 is dropped too and the
    // default 1, 2 remains. Lives likewise keeps its 3, and speed is still applied after these
    // failures.
    EXPECT_EQ(std::tie(tuning->lives, tuning->speed, tuning->levels), std::tuple(3, 2, std::vector{1, 2}));
    EXPECT_EQ(tuning->tint, (Color{0.5f, 0, 1, 0.25f}));
    EXPECT_EQ(tuning->glow, (core::Color32{0, 0, 0, 0}));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 5U);
}

TEST_F(AbTestTest, NullStandsForAnAbsentPartOfTheManifestButNotForTheWhole) {
    for (const char* text :
         {R"({"config": null, "ab_test": null, "sampling": null})",
          R"({"config": {"version": null, "data": null}, "ab_test": {"percent": 100, "data": null}})",
          R"({"sampling": {"percent": 100, "blocklist": null}})"})
        EXPECT_NO_THROW(EXPECT_EQ(AbTestManifestModel::Parse(text).ToManifest().abTestGroupName, "hardcoded")) << text;
    for (const char* text : {"null", "[]", "7"})
        EXPECT_THROW(static_cast<void>(AbTestManifestModel::Parse(text)), JsonError) << text;
}

TEST_F(AbTestTest, DrawsFollowThePercentageAndTreatGroupsAlike) {
    const auto model =
        AbTestManifestModel::Parse(R"({"ab_test": {"percent": 60, "data": {"a": {}, "b": {}, "c": 1}}})");
    // The 60 percent is shared by three groups, so each expects 5000 * 0.2 = 1000 draws, and the
    // remaining 40 percent gives 2000 hardcoded. The margin of 120 is more than three standard
    // deviations, the largest being about 35. Group c is drawn like the others although its data
    // is a number.
    std::map<std::string, int> counts;
    for (int device = 0; device < 5000; ++device) {
        const AbTestManifest manifest = model.ToManifest();
        ++counts[manifest.abTestGroupName];
        EXPECT_EQ(manifest.abTestData.IsObject(), manifest.abTestGroupName == "a" || manifest.abTestGroupName == "b");
    }
    for (const auto& [group, expected] : {std::pair{"a", 1000}, {"b", 1000}, {"c", 1000}, {"hardcoded", 2000}})
        EXPECT_NEAR(counts[group], expected, 120) << group;
}

TEST_F(AbTestTest, TheTestSwitchAndTheProjectNameShapeThePath) {
    AbTestService::SetShouldUseTestUrl(true);
    // The space, the dot and the é become one underscore each, so replacement goes by character: é
    // takes two bytes in UTF-8 and would otherwise give two.
    projectName = "my game.é";
    Start();
    EXPECT_EQ(server.Requests().at(0).target, "/ab/v2/test/android/my_game__.json");
}

TEST_F(AbTestTest, TheTestClientReadsTheContentAndASecondStartOnlyLogs) {
    WriteContent("manifest.json", R"({"config": {"data": {"lives": 8}}})");
    Start("manifest");
    EXPECT_EQ(tuning->lives, 8);
    EXPECT_THAT(server.Requests(), IsEmpty());

    bool hasEnded = false;
    // A second start in the same run does not begin again, but its callback must still be called,
    // or a caller waiting for it would hang.
    Service().Initialize(std::make_shared<AbTestServiceSettings>(), [&] { hasEnded = true; });
    Step();
    EXPECT_TRUE(hasEnded && log.Contains("Service is already running or starting."));
}

TEST_F(AbTestTest, ADumpMergesTheRecords) {
    struct MoreTuning : Tuning {
        static void Describe(TypeBuilder<MoreTuning>& type) { type.Base<Tuning>(); }
    };
    const auto more = std::make_shared<MoreTuning>();
    // A single value is taken from the later record, so lives is 4 and not 3, while lists are
    // united without repeats: 1, 2 and 2, 3 give 1, 2, 3.
    more->lives = 4;
    more->levels = {2, 3};
    AbTestServiceSettings settings;
    settings.SetTestData(std::make_shared<Tuning>(), more);

    AbTestService::DumpTestsData(DataFolder() / "dump.json", settings.TestsData());
    const JsonValue dump = JsonValue::Parse(*ReadFile(DataFolder() / "dump.json"));
    EXPECT_EQ(dump.Get("lives"), 4);
    EXPECT_EQ(dump.Get("levels").ToString(), "[1,2,3]");
}

} // namespace
} // namespace brisklane::platform
