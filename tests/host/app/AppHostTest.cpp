/*
 * Runs application hosts from building to quitting and checks the order in which plugins,
 * lifecycle handlers and events are reached. Plugins and handlers write short words into one
 * global journal, which a test takes and compares as a whole string, so a missing, extra or
 * misplaced step fails it. The fixture offers a default builder and two handlers; its tests run
 * the host, pause the application or destroy the host's scene object. The plugin hub, the
 * dispatcher and the configuration queue are also tested without a host.
 */
#include "desktop/phone/Phone.h"
#include "engine/scene/Scene.h"
#include "host/app/CommonAppHost.h"
#include "host/app/CommonAppHostBuilder.h"
#include "host/app/ConfigurationQueue.h"
#include "host/storage/StorageServicePlugin.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {
namespace {

using namespace host;
using enum AppHostLayer;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
    std::string text;
};

void Note(const std::string& entry) {
    Global<Journal>().text += entry + " ";
}

// Empties the journal as it reads it, so an expectation covers only the steps since the last take.
std::string TakeJournal() {
    return std::exchange(Global<Journal>().text, {});
}

// Name and layer are template arguments, so 'B' and 'D' in one layer are still two types, which
// lookups by type can tell apart.
template <char Name, AppHostLayer PluginLayer>
struct Plugin final : IAppHostPlugin {
    // ConfigureAsync calls this unchecked, so an unset Action has to be callable and do nothing.
    Action<> onConfigure;

    AppHostLayer Layer() const override { return PluginLayer; }
    void Setup(IAppHostBuilder&) override {}
    Task<> ConfigureAsync(IAppHost&) override {
        // The wait exposes a host that does not await configuration: its run entries would come
        // before the configure entries.
        co_await Delay(50);
        onConfigure();
        // A char plus a bare literal would be pointer arithmetic; the std::string makes it a
        // concatenation.
        Note(Name + std::string(".configure"));
    }
    Task<> RunAsync(IAppHost&) override {
        Note(Name + std::string(".run"));
        return {};
    }
};

struct Handler final : IAppLifecycleHandler {
    std::string name;
    bool failsToDepart = false;

    explicit Handler(std::string name) : name(std::move(name)) {}
    // Writes the entry before it throws, so the journal also shows the steps that failed.
    void Hear(const std::string& step, bool fails) const {
        Note(name + "." + step);
        if (fails)
            throw Error(name + " cannot " + step);
    }
    void OnAppLaunch() override { Hear("launch", false); }
    void OnAppResume() override { Hear("resume", false); }
    void OnAppPause() override { Hear("pause", failsToDepart); }
    void OnAppQuit() override { Hear("quit", failsToDepart); }
};

struct AppHostTest : EngineTest {
    AppHostTest() { runtime->Attach<desktop::Phone>(); }

    /// A default host whose events and two handlers write the journal.
    std::shared_ptr<CommonAppHost> BuildWatchedHost() {
        const auto appHost = std::static_pointer_cast<CommonAppHost>(builder->AddAppLifecycleHandler(game).Build());
        // Internal puts system before game on launch and resume and after it on pause and quit,
        // although it is added later.
        appHost->AppLifecycleDispatcher().Add(system, Internal, 7);
        appHost->AppLaunch.Subscribe([] { Note("Launch"); });
        appHost->AppResume.Subscribe([] { Note("Resume"); });
        appHost->AppPause.Subscribe([] { Note("Pause"); });
        appHost->AppQuit.Subscribe([] { Note("Quit"); });
        return appHost;
    }
    // The host quits when its scene object is destroyed. The result of Find is used unchecked, so
    // a host must be running.
    static void Quit() { Scene::Current().Find("CorvaneAppHost")->DestroyNow(); }

    std::unique_ptr<IAppHostBuilder> builder = AppHost::CreateDefault();
    std::shared_ptr<Handler> game = std::make_shared<Handler>("game");
    std::shared_ptr<Handler> system = std::make_shared<Handler>("system");
};

TEST_F(AppHostTest, StartsItsPluginsLayerByLayerAndThenLaunches) {
    builder->AddPlugin(std::make_shared<Plugin<'A', Default>>())
        .AddPlugin(std::make_shared<Plugin<'B', Internal>>())
        .AddPlugin(std::make_shared<Plugin<'C', PostInternal>>())
        .AddPlugin(std::make_shared<Plugin<'D', Internal>>());
    // Calls into Java are journaled by method name; the leading "run" below comes from here.
    JavaVm::Calling().Subscribe(
        [](std::string_view, std::string_view method, const JavaArguments&) { Note(std::string(method)); });
    // Internal goes first, then PostInternal, then Default. Within a layer every plugin is
    // configured before the first one runs: B and D are configured, then B and D run, in the order
    // they were added.
    Await(builder->BuildAndRunAsync(game));
    EXPECT_EQ(TakeJournal(),
              "run B.configure D.configure B.run D.run C.configure C.run A.configure A.run game.launch game.resume ");
    EXPECT_EQ(builder->ServiceContainer().GetService<IAppHost>(), AppHost::Instance());
    EXPECT_TRUE(log.Contains("Thread Id = "));
}

TEST_F(AppHostTest, FollowsTheApplicationAndCanRunAgainAfterAQuit) {
    const auto appHost = BuildWatchedHost();
    for (int run = 0; run < 2; ++run) {
        Await(appHost->RunAsync());
        EXPECT_EQ(TakeJournal(), "system.launch game.launch Launch system.resume game.resume Resume ");
        // Unloading the scene must not take the host along: it leaves no entry, and the pause
        // below still arrives.
        Scene::Current().Unload();
        engine::Application::SetPaused(true);
        // The application is paused already, so this must not add a second set of pause entries.
        appHost->ProcessAppPause();
        engine::Application::SetPaused(false);
        EXPECT_EQ(TakeJournal(), "Pause game.pause system.pause system.resume game.resume Resume ");
        // Quitting a host that is not paused takes it through a pause first.
        Quit();
        EXPECT_EQ(TakeJournal(), "Pause game.pause system.pause Quit game.quit system.quit ");
        // The instance has to be cleared for the second pass, as a host refuses to run while
        // another is active.
        EXPECT_FALSE(AppHost::Instance());
    }
}

TEST_F(AppHostTest, APauseAndAQuitReachEveryHandlerWhateverFails) {
    const auto appHost = BuildWatchedHost();
    Await(appHost->RunAsync());
    TakeJournal();
    game->failsToDepart = system->failsToDepart = true;
    // Both handlers fail, yet the error raised is the first one alone; the journal proves that
    // system was still reached.
    EXPECT_THAT([&] { appHost->ProcessAppPause(); },
                ThrowsMessage<Error>(testing::Eq(std::string("game cannot pause"))));
    EXPECT_EQ(TakeJournal(), "Pause game.pause system.pause ");

    // Resuming makes the quit go through a pause again. That pause adds its first error only,
    // while the quit adds one for each handler.
    appHost->ProcessAppResume();
    EXPECT_THAT(
        [&] { appHost->ProcessAppQuit(); },
        ThrowsMessage<AggregateError>(HasSubstr("(game cannot pause) (game cannot quit) (system cannot quit)")));
    EXPECT_FALSE(AppHost::Instance());
}

TEST_F(AppHostTest, AFailedStartIsLoggedAndLeavesTheHostAttachedButNotLaunched) {
    const auto meddler = std::make_shared<Plugin<'A', Default>>();
    // AddPlugin accepts the change, so "A.configure" is still written; the host notices afterwards
    // and stops before A runs or game launches.
    meddler->onConfigure = [&] { builder->AddPlugin(std::make_shared<Plugin<'B', Default>>()); };
    Await(builder->AddPlugin(meddler).BuildAndRunAsync(game));
    EXPECT_EQ(TakeJournal(), "A.configure ");
    EXPECT_THAT(log.Lines(LogLevel::Error), testing::ElementsAre(HasSubstr("plugins were changed")));
    // The failed host still counts as the active one, so a second host cannot run.
    EXPECT_THAT([&] { Await(AppHost::CreateDefault()->Build()->RunAsync()); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("Another application host is already active.")));
}

TEST_F(AppHostTest, TheBuilderRefusesWhatWouldBreakAHost) {
    EXPECT_THAT([&] { AddStorageService(*builder); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("StorageServicePlugin' because it already exists.")));

    CommonAppHostBuilder plain;
    const auto container = std::make_shared<ServiceContainer>();
    auto appHost = plain.SetEventAggregator(std::make_shared<EventAggregator>()).SetServiceContainer(container).Build();
    EXPECT_EQ(&appHost->ServiceContainer(), container.get());
    EXPECT_THROW(static_cast<void>(appHost->StorageService()), InvalidOperationError);
    EXPECT_ANY_THROW(static_cast<void>(plain.Build()));
    EXPECT_THAT([&] { plain.SetServiceContainer(nullptr); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("call SetServiceContainer on top")));
    appHost->EventAggregator().AddSubscriber<IEvent>([](const IEvent&) { return Task<>(); });
    EXPECT_THROW(plain.SetEventAggregator(nullptr), InvalidOperationError);

    // The container outlives the host here and must then give null for it.
    appHost.reset();
    EXPECT_FALSE(container->GetService<IAppHost>());
}

TEST_F(AppHostTest, ItsContainerDoesNotValidateAndServesResources) {
    // A registration without bindings, which the core's registry refuses in debug builds.
    builder->ServiceContainer().CreateService<Journal>().AsSingleton();

    WriteContent("Prop.json", "{}");
    CreateEngineService<SceneObject>(builder->ServiceContainer())
        .SetPathToResource("Prop")
        .BindTo<SceneObject>()
        .AsTransient();
    const auto first = builder->ServiceContainer().GetRequiredService<SceneObject>();
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_NE(builder->ServiceContainer().GetService<SceneObject>(), first);
}

TEST(AppHostPluginsHub, RemovesOnlyTheVeryPluginThatItHolds) {
    using Held = Plugin<'A', Internal>;
    AppHostPluginsHub hub;
    const auto held = std::make_shared<Held>();
    hub.AddPlugin(held);
    EXPECT_FALSE(hub.RemovePlugin(std::make_shared<Held>()));
    EXPECT_EQ(hub.GetChunk(Internal)->Get<Held>(), hub.GetPlugin<Held>());
    EXPECT_TRUE(hub.RemovePlugin<Held>());
    // A chunk goes away with its last plugin. Asking by type then gives false, while asking by
    // instance throws.
    EXPECT_FALSE(hub.ContainsChunk(Internal) || hub.ContainsPlugin<Held>());
    EXPECT_THROW(static_cast<void>(hub.ContainsPlugin(held)), KeyNotFoundError);
}

TEST_F(AppHostTest, TheDispatcherDefersChangesToTheEndOfAWalkEvenOneThatFails) {
    AppLifecycleDispatcher dispatcher;
    const auto late = std::make_shared<Handler>("late");
    dispatcher.Add(game);
    dispatcher.Add(system, -5);
    // This second Add leaves game listed once, still behind system with its -5.
    dispatcher.Add(game, Internal);
    // Runs for system only, as it throws at once. The nested walk still hears system and not late,
    // because both changes wait until the outer walk ends; the walk backward then finds game and
    // late.
    const auto meddle = [&](IAppLifecycleHandler& handler) {
        dispatcher.Remove(handler);
        dispatcher.Add(late, PreApplication);
        dispatcher.EnumerateForward(&IAppLifecycleHandler::OnAppLaunch);
        throw Error("broken");
    };
    EXPECT_THROW(dispatcher.EnumerateForward(meddle), Error);
    dispatcher.EnumerateBackward(&IAppLifecycleHandler::OnAppPause);
    EXPECT_EQ(TakeJournal(), "system.launch game.launch game.pause late.pause ");
}

TEST_F(AppHostTest, AConfigurationQueueRunsEachStepOnceAndStopsAtAFailure) {
    ConfigurationQueue<std::string&> queue;
    queue.Add([](std::string&) { return Delay(100); });
    // The step added here lands behind the failing one. The first Process therefore stops at "a",
    // and the second runs only what is left, giving "ab"; a repeated failing step would throw
    // again.
    queue.Add([&](std::string& text) {
        text += "a";
        queue.Add([](std::string& later) { later += "b"; });
    });
    queue.Add([](std::string&) { throw Error("broken"); });
    std::string text;
    EXPECT_THROW(Await(queue.Process(text)), Error);
    EXPECT_EQ(text, "a");
    Await(queue.Process(text));
    EXPECT_EQ(text, "ab");
}

} // namespace
} // namespace brisklane::tests
