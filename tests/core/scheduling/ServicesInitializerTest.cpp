/*
 * Runs groups of probe services through a recording manager and compares the text they leave
 * behind. Each probe appends its steps to one string and the manager adds a mark per callback to
 * another, so one comparison checks both which calls came and in what order. The tests step the
 * engine after Initialize before they read either string.
 */
#include "core/scheduling/ServicesInitializer.h"

#include "core/services/Services.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace brisklane::core {
namespace {

using enum InitializationStatus;

struct Probe : IInitializable {
    bool IsAsyncInitializationEnabled() const override { return isAsync; }
    void PreInitialize() override { Note("pre"); }
    void SetUserConsent(bool) override { Note("consent"); }
    void Initialize() override {
        Note("start");
        // An empty answer makes a probe that never reports by itself. With both an answer and
        // throws set, the report comes first, and the last case of the first test expects that
        // Success to stand.
        if (answer)
            OnServiceInitialized.Raise(*this, *answer);
        if (throws)
            throw Error("broken");
    }
    // An asterisk marks a step that ran off the main thread.
    void Note(const std::string& step) { steps += step + (MainThread::IsCurrent() ? " " : "* "); }

    std::optional<InitializationStatus> answer;
    bool isAsync = false;
    bool throws = false;
    std::string steps;
};

struct Manager : ServicesInitializer {
    Manager() {
        // A status delivered off the main thread would show up as a question mark.
        OnInitialized.Subscribe(
            [this](InitializationStatus status) { story += MainThread::IsCurrent() ? EnumName(status) : "?"; });
    }
    void BeforeInitializationCallback(InitializationStatus) override { story += '<'; }
    void AfterInitializationCallback(InitializationStatus) override { story += '>'; }
    void AvailableServices_OnCollectionChanged(const AvailabilityChange& change) override {
        story += change.isAdded ? '+' : '-';
    }

    std::string story;
};

std::shared_ptr<Probe> MakeProbe(std::optional<InitializationStatus> answer, bool isAsync = false,
                                 bool throws = false) {
    auto probe = std::make_shared<Probe>();
    std::tie(probe->answer, probe->isAsync, probe->throws) = std::tuple(answer, isAsync, throws);
    return probe;
}

using ServicesInitializerTest = tests::EngineTest;

TEST_F(ServicesInitializerTest, TheGroupReportsOnce) {
    // The same pointer is listed twice in one group below and must count once: three entries, two
    // plus signs.
    const auto twice = MakeProbe(Success);
    // The empty group gets the callback before completion but not the one after it, hence no
    // closing mark.
    const std::pair<std::vector<std::shared_ptr<Probe>>, const char*> cases[] = {
        {{}, "<None"},
        {{twice, twice, MakeProbe(Success, true)}, "++<Success>"},
        {{MakeProbe(None), MakeProbe(Success)}, "+<Failed>"},
        {{MakeProbe({}, false, true), MakeProbe(Success)}, "+<Failed>"},
        {{MakeProbe({}, true, true), MakeProbe(Success)}, "+<Failed>"},
        {{MakeProbe(Success, false, true)}, "+<Success>"},
    };
    for (const auto& [services, story] : cases) {
        Manager manager;
        manager.Initialize(services);
        Step(5);
        EXPECT_EQ(manager.story, story);
    }
    EXPECT_EQ(log.Contains("Service Probe initialized with status None"), IsDebugBuild);
}

TEST_F(ServicesInitializerTest, AnAsyncServiceStartsOnAWorkerAndMayReportFromAnyThread) {
    const auto probe = MakeProbe({}, true);
    Manager manager;
    // The probe is prepared on the main thread; its consent and start steps follow on a worker.
    manager.Initialize(std::vector{probe});
    Step(5);
    EXPECT_EQ(probe->steps, "pre consent* start* ");
    EXPECT_EQ(manager.story, "");
    // The thread is joined at once, so the report has been raised before the Step that must bring
    // it to the main thread.
    std::jthread([&] { probe->OnServiceInitialized.Raise(*probe, Success); }).join();
    Step();
    EXPECT_EQ(manager.story, "+<Success>");
}

TEST_F(ServicesInitializerTest, ConsentIsLeftToABoundPrivacyManager) {
    struct Privacy : IPrivacyManager {
        bool IsPrivacyButtonAvailable() const override { return false; }
        bool WasPersonalDataDeleted() const override { return false; }
        void SetWasPersonalDataDeleted(bool) override {}
        void GetTermsAndPolicyURI(Action<bool, const std::string&>) override {}
    };
    Services::CreateServiceSingleton<IPrivacyManager, Privacy>();
    const auto probe = MakeProbe(Success);
    // The manager is a temporary that dies with this statement, so only the probe's own steps are
    // left to check.
    Manager().Initialize(std::vector{probe});
    Step();
    EXPECT_EQ(probe->steps, "start ");
}

} // namespace
} // namespace brisklane::core
