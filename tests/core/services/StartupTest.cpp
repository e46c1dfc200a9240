/*
 * Drives the initialization queue and the service registry through start-up runs. The waiting
 * services record their ids in one global Script and leave their callbacks there, so a test
 * decides when the running service completes or fails. A test adds services directly or through a
 * configuration, calls Apply, then checks what started, who reported and whether the queue
 * completed. The remaining tests bind services without the queue and check which instance the
 * registry hands back, or send events through the dispatcher.
 */
#include "core/CoreTypes.h"
#include "core/samples/SampleServices.h"
#include "core/scheduling/Scheduler.h"
#include "core/services/EventDispatcher.h"
#include "core/services/InitializationQueue.h"
#include "core/services/Services.h"
#include "core/storage/StatisticsManager.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace brisklane::core {
namespace {

using testing::ElementsAre;

// Shared by the waiting services. Each one that registers overwrites both callbacks, so they act
// on the service that started last, while the list of ids keeps growing.
struct Script {
    std::vector<int> started;
    Action<> complete;
    Action<InitializationStatus> fail;
};

/// Reports only when the test tells it to.
template <int Position, int Id = Position>
struct Waiting : IRegisterable {
    // Order and id are separate parameters so that two services can share a position and still be
    // told apart, as Waiting<1, 11> and Waiting<1, 10> are.
    int Order() const override { return Position; }
    int ServiceId() const override { return Id; }
    void Register(IServiceContainer&, Action<> onComplete, ErrorCallback onError) override {
        auto& script = Global<Script>();
        script.started.push_back(Id);
        script.complete = onComplete;
        // The callback holds a bare pointer to the service, so the service has to be alive when a
        // test calls it.
        script.fail = [this, onError](InitializationStatus status) { onError(*this, status); };
    }
};

/// Raises in its `Register`, after it has reported or without a report.
template <int Position, bool ReportsFirst = false>
struct Raising : IRegisterable {
    int Order() const override { return Position; }
    int ServiceId() const override { return Position; }
    void Register(IServiceContainer&, Action<> onComplete, ErrorCallback) override {
        Global<Script>().started.push_back(Position);
        // This call can start the next service before it returns, so the throw below may come when
        // the queue has already moved on.
        if (ReportsFirst)
            onComplete();
        throw ArgumentNullError("advertisingInfo");
    }
};

struct Palette : Asset {
    int shades = 0;
    static void Describe(TypeBuilder<Palette>& type) { type.Field("shades", &Palette::shades); }
};

struct StartupTest : tests::EngineTest {
    // Runs before each test body, so the types are registered and completions are counted by the
    // time a test applies the queue.
    StartupTest() {
        RegisterCoreTypes();
        queue.SetOnComplete([this] { ++completions; });
    }

    InitializationQueue& queue = InitializationQueue::Instance();
    // A reference to the same global object the services write to; a copy would never see their
    // ids.
    Script& script = Global<Script>();
    int completions = 0;
};

TEST_F(StartupTest, ServicesStartInOrderGoOnAfterAWarningAndStopAtAFailure) {
    std::vector<int> reporters;
    queue.SetOnError([&](IRegisterable& service, InitializationStatus) { reporters.push_back(service.ServiceId()); });
    // The lowest order starts first, whatever the order of adding. Ids 11 and 10 share order 1 and
    // start as they were added, not sorted by id.
    queue.AddService<Waiting<4>>()
        .AddService<Waiting<1, 11>>()
        .AddService<Waiting<1, 10>>()
        .AddService<Waiting<-250>>()
        .Apply();
    EXPECT_THAT(script.started, ElementsAre(-250));
    // Completing -250 starts 11, the warning from 11 lets 10 start, and the failure of 10 ends the
    // run. So the service at position 4 never starts and the queue never completes.
    script.complete();
    script.fail(InitializationStatus::Warning);
    script.fail(InitializationStatus::Failed);
    EXPECT_THAT(script.started, ElementsAre(-250, 11, 10));
    EXPECT_THAT(reporters, ElementsAre(11, 10));
    EXPECT_EQ(completions, 0);
}

TEST_F(StartupTest, AServiceThatRaisesInItsRegisterBeforeItReportsHasFailed) {
    std::vector<std::pair<int, InitializationStatus>> reports;
    queue.SetOnError([&](IRegisterable& service, InitializationStatus status) {
        reports.emplace_back(service.ServiceId(), status);
    });
    queue.AddService<Raising<1, true>>().AddService<Waiting<2>>().AddService<Raising<3>>().AddService<Waiting<4>>();
    // Having completed, the first has started the second, so its error is its caller's to handle.
    EXPECT_THROW(queue.Apply(), ArgumentNullError);
    EXPECT_THAT(script.started, ElementsAre(1, 2));
    // The first service had already completed, so its late error reaches the caller of Apply and
    // is not reported as a failure.
    EXPECT_TRUE(reports.empty());

    // Completing the second service starts the third inside this call. The third raises without
    // having reported, so the queue turns the error into a Failed report instead of letting it
    // escape, and the fourth stays unstarted.
    EXPECT_NO_THROW(script.complete());
    EXPECT_THAT(script.started, ElementsAre(1, 2, 3));
    EXPECT_THAT(reports, ElementsAre(std::pair(3, InitializationStatus::Failed)));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(log.Count("brisklane.core.Raising failed to start: Value cannot be null: advertisingInfo"), 1);
}

TEST_F(StartupTest, TheSampleCreatesAllItsServicesBeforeItStartsAny) {
    RegisterTypes<samples::SampleStartup, samples::ServiceC>();
    WriteContent("C.json", R"({"components": [{"type": "ServiceC"}]})");
    // The serviceCPrefab value names the template written just above, so both files must exist
    // before the sample is instantiated.
    WriteContent("Sample.json", R"({"components": [{"type": "SampleStartup", "serviceCPrefab": "C"}]})");
    Instantiate(Resources::RequireTemplate("Sample"));
    EXPECT_TRUE(Services::GetService<samples::IServiceA>());
    if (IsDebugBuild) {
        // The constructors of A and B come before any registration. B then registers ahead of A,
        // although A was constructed first, and both Test lines follow once the two have
        // registered.
        EXPECT_THAT(log.Lines(),
                    ElementsAre("ServiceA::ctor", "ServiceB::ctor", "ServiceC::registered", "ServiceB:: register",
                                "ServiceA:: register", "ServiceA::Test", "ServiceB::Test"));
    }
}

TEST_F(StartupTest, AnEmptyQueueCompletes) {
    // With nothing to wait for, completion arrives within Apply itself, without a Step.
    queue.Apply();
    EXPECT_EQ(completions, 1);
}

TEST_F(StartupTest, AConfigurationAssetStartsPlainServicesAndTemplates) {
    WriteContent("InitializationQueueConfiguration.json", R"({"serviceBindings": [
        {"serviceClass": "PoolManager"},
        {"serviceClass": "Scheduler", "servicePrefab": "Prefabs/Services/Scheduler"}]})");
    auto& configuration = InitializationQueueConfiguration::Instance();
    configuration.AddBinding(TypeOf<Waiting<0>>());
    configuration.AddBinding(TypeOf<StatisticsManager>());
    configuration.AddBinding(TypeOf<StatisticsManager>());
    configuration.RemoveBinding(TypeOf<Waiting<0>>());
    // Two bindings come from the asset. Waiting<0> is added and removed again, and the repeated
    // StatisticsManager counts once, which makes 2 + 1 = 3.
    EXPECT_EQ(configuration.ServiceBindings().size(), 3u);
    // Adding a binding only records the class; the service appears once the queue is applied.
    EXPECT_FALSE(Services::StatisticsManager());

    queue.Apply(configuration);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Services::StatisticsManager());
    EXPECT_EQ(&Scheduler::Instance(), Services::GetService<IScheduler>().get());

    // The scheduler must outlive the scene, since work given to it after the unload still has to
    // run on the next Step.
    Scene::Current().Unload();
    bool hasRun = false;
    Scheduler::Instance().CallMethodWithDelay(
        this, [&] { hasRun = true; }, 0);
    Step();
    EXPECT_TRUE(hasRun);
}

TEST_F(StartupTest, AServiceThatHidesItsBaseIsSkippedWithAWarning) {
    // It inherits a full service, yet the queue skips it with a warning. As it is the only
    // binding, the queue still completes, and Waiting's Register is not left holding things up.
    struct Undeclared : Waiting<0> {};
    InitializationQueueConfiguration configuration;
    configuration.AddBinding(TypeOf<Undeclared>());
    queue.Apply(configuration);
    EXPECT_EQ(completions, 1);
    // The warning is expected once in debug builds and not at all in others.
    EXPECT_EQ(std::ranges::count_if(
                  log.Lines(), [](const std::string& line) { return line.starts_with("Undeclared is not started"); }),
              IsDebugBuild ? 1 : 0);
}

TEST_F(StartupTest, AnUnknownClassRaisesBeforeAnythingStarts) {
    // The known class stands first on purpose: if the queue started services while still resolving
    // names, StatisticsManager would exist by the time Nobody raised.
    WriteContent("InitializationQueueConfiguration.json",
                 R"({"serviceBindings": [{"serviceClass": "StatisticsManager"}, {"serviceClass": "Nobody"}]})");
    // The configuration is fetched inside the lambda, so an error raised while loading it would be
    // caught by the matcher as well.
    EXPECT_THAT([&] { queue.Apply(InitializationQueueConfiguration::Instance()); },
                testing::Throws<ArgumentError>(
                    testing::Property(&ArgumentError::Parameter, "Supplied Type is null for Nobody")));
    EXPECT_FALSE(Services::StatisticsManager());
}

TEST_F(StartupTest, AComponentClassWithoutATemplateRaisesBeforeAnythingStarts) {
    // A bare scheduler would bind itself and complete, and nothing would ever run the work scheduled on it.
    WriteContent("InitializationQueueConfiguration.json",
                 R"({"serviceBindings": [{"serviceClass": "StatisticsManager"}, {"serviceClass": "Scheduler"}]})");
    EXPECT_THAT([&] { queue.Apply(InitializationQueueConfiguration::Instance()); },
                testing::ThrowsMessage<ArgumentError>(testing::HasSubstr(
                    "brisklane.core.Scheduler is a component: it starts only from a servicePrefab that carries it.")));
    EXPECT_FALSE(Services::StatisticsManager());
    EXPECT_FALSE(Services::GetService<IScheduler>());
    EXPECT_EQ(completions, 0);
}

TEST_F(StartupTest, TheRegistryKeepsWhatItFoundAndIgnoresAnInstanceOfAnotherClass) {
    struct Mine : IAnalyticsManagerSettings {};
    struct Other : IAnalyticsManagerSettings {};
    const auto mine = std::make_shared<Mine>();
    // The given instance is no Other, so the call binds nothing and the registry stays empty.
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, Other>(mine);
    EXPECT_FALSE(Services::AnalyticsManagerSettings());
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, Mine>(mine);
    // This read matters for the end of the test: the accessor keeps the instance it finds here.
    // The empty result it gave earlier was not kept.
    EXPECT_EQ(Services::AnalyticsManagerSettings(), mine);
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, Other>();
    // After the rebinding GetService gives a different object, while the accessor goes on
    // returning the one it found before.
    EXPECT_NE(Services::GetService<IAnalyticsManagerSettings>(), mine);
    EXPECT_EQ(Services::AnalyticsManagerSettings(), mine);
}

TEST_F(StartupTest, AnEngineServiceIsAResourceOrACopyOfIt) {
    WriteContent("Palette.json", R"({"shades": 4})");
    // The value 4 comes from the file, but the object handed out is not the loaded resource
    // itself.
    Services::CreateEngineService<Palette>().SetPathToResource("Palette").BindTo<Palette>().AsTransient();
    EXPECT_EQ(Services::GetService<Palette>()->shades, 4);
    EXPECT_NE(Services::GetService<Palette>(), Resources::Load<Palette>("Palette"));

    constexpr auto Path = "Prefabs/Services/Scheduler";
    // With instantiation on demand turned off, the service is the template itself rather than a
    // copy made from it.
    Services::CreateEngineService<SceneObject>()
        .SetPathToResource(Path)
        .SetInstantiateOnDemand(false)
        .SetKeepReferenceToResource(true)
        .BindTo<SceneObject>()
        .AsTransient();
    EXPECT_TRUE(Services::GetService<SceneObject>()->IsTemplate());
    // The binding keeps its own reference to the resource, so unloading the path must not destroy
    // the object it returns.
    Resources::Unload(Path);
    EXPECT_FALSE(Services::GetService<SceneObject>()->IsDestroyed());

    auto& scheduler = SceneObject::Create("Mine").AddComponent<Scheduler>();
    // Binds a component that already exists, and Scheduler::Instance must then give that very
    // object.
    Services::CreateEngineService<IScheduler>(scheduler).AsSingleton();
    EXPECT_EQ(&Scheduler::Instance(), &scheduler);
}

TEST_F(StartupTest, TheDispatcherDeliversByTypeUntilUnsubscribed) {
    int calls = 0;
    // Three events are sent: one matches, one is of another type and one comes after the token is
    // given back, so the count ends at 1.
    const auto token = EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>([&](const auto&) { ++calls; });
    EventDispatcher::Dispatch(PrivacyPersonalDataDeletingDetected());
    EventDispatcher::Dispatch(PrivacyFirstGdprPopupReadyToShow());
    EventDispatcher::Unsubscribe(token);
    EventDispatcher::Dispatch(PrivacyPersonalDataDeletingDetected());
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace brisklane::core
