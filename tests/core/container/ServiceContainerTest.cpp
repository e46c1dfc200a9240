/*
 * Exercises the service container from registration through construction to disposal. Services are
 * registered under one or more bindings, built on request with the constructors that their
 * Describe lists, and shared according to their lifetime. Small structs stand for the services,
 * and each leaves a trace, such as a text or a journal entry, that shows what the container did
 * with it. Errors are matched by type and by a part of their message.
 */
#include "core/container/ServiceContainer.h"

#include "core/container/TypeNameHelper.h"

#include <gmock/gmock.h>

#include <thread>

namespace brisklane::core {
namespace {

using std::make_shared, std::shared_ptr;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;
constexpr auto Exclusive = ServiceBindingOptions::Exclusive;

// The virtual destructor makes the type polymorphic, which the dynamic_cast and the naming of an
// object by its real type need.
struct ITool {
    virtual ~ITool() = default;
};
struct Hammer : ITool {};
struct Saw : ITool {};
struct Nail {};
struct Wood {};

// Shared by all rentals of a test, so the order of the entries is the order of disposal across
// scopes.
struct Journal {
    std::vector<int> disposed;
};
// Each number makes a type of its own, so several rentals can be registered for IDisposable in one
// container and still be told apart.
template <int Id>
struct Rental : IDisposable {
    explicit Rental(shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    // The keyword template is needed because the builder's type depends on Id.
    static void Describe(TypeBuilder<Rental>& type) { type.template Constructor<Journal>(); }
    void Dispose() override { journal->disposed.push_back(Id); }
    shared_ptr<Journal> journal;
};

// Two constructors have the same length, which allows a tie. The text records which one ran, and
// for the nail also whether the argument was null.
struct Bench {
    explicit Bench(shared_ptr<ITool>) : used("tool") {}
    Bench(shared_ptr<ITool>, shared_ptr<Nail> nail) : used(nail ? "tool, nail" : "tool, null") {}
    Bench(shared_ptr<ITool>, shared_ptr<Wood>) : used("tool, wood") {}
    static void Describe(TypeBuilder<Bench>& type) {
        type.Constructor<ITool>().Constructor<ITool, Nail>().Constructor<ITool, Wood>();
    }
    std::string used;
};

// Asks for the list and so gets every tool that is registered, not just the latest.
struct Rack {
    explicit Rack(shared_ptr<ServiceList<ITool>> tools) : tools(std::move(tools)) {}
    static void Describe(TypeBuilder<Rack>& type) { type.Constructor<ServiceList<ITool>>(); }
    shared_ptr<ServiceList<ITool>> tools;
};

// Hen and Egg need each other, which makes the shortest cycle of two types.
struct Egg;
struct Hen {
    explicit Hen(shared_ptr<Egg>) {}
    static void Describe(TypeBuilder<Hen>& type);
    struct Beak {};
};
namespace Workshop {
struct Vice {
    struct Jaw {};
};
} // namespace Workshop
struct Egg {
    explicit Egg(shared_ptr<Hen>) {}
    static void Describe(TypeBuilder<Egg>& type) { type.Constructor<Hen>(); }
};
// Stands below Egg, where that type is complete.
void Hen::Describe(TypeBuilder<Hen>& type) {
    type.Constructor<Egg>();
}

// The matcher calls what it is given, so each use wraps the call in a lambda.
// InvalidOperationError is what the container throws in most of these cases.
template <class E = InvalidOperationError>
auto Raises(const std::string& text) {
    return ThrowsMessage<E>(HasSubstr(text));
}

TEST(ServiceContainer, ServesItselfAlsoFromAScope) {
    ServiceContainer container;
    // A new container already counts three services, and the other counts in these tests start
    // from there.
    EXPECT_EQ(container.Count(), 3);
    const auto scope = container.CreateScope();
    // The container that a scope hands out is the one it came from, so the nail added here is seen
    // from outside and the count rises to 4.
    scope->GetService<IServiceContainer>()->AddSingletonService<Nail, Nail>();
    EXPECT_TRUE(container.GetService<IServiceProvider>()->GetService<Nail>());
    EXPECT_TRUE(container.GetService<IServiceScopeFactory>());
    EXPECT_EQ(scope->ServiceContainer().Count(), 4);
}

TEST(ServiceContainer, TheLatestBindingWinsAndAListHasAllInOrder) {
    ServiceContainer container;
    // Without a registration the list is null and not empty; only the required form throws.
    EXPECT_FALSE(container.GetServices<ITool>());
    EXPECT_FALSE(container.GetServices(TypeOf<ITool>()));
    EXPECT_THAT([&] { container.GetRequiredServices<ITool>(); },
                Raises("There is no service of type 'brisklane.core.ITool'."));

    const auto hammer = make_shared<Hammer>();
    container.AddSingletonService<Hammer, ITool>(hammer);
    // The builder is kept, as the same registration is later removed and applied again.
    auto saw = container.CreateService<Saw>().BindTo<ITool>();
    saw.Apply();
    container.AddTransientService<Rack, Rack>();
    const auto latest = container.GetService<ITool>();
    // Both tools are bound to ITool, and a request for one of them gets the one added last.
    EXPECT_TRUE(dynamic_cast<Saw*>(latest.get()));
    // The list keeps the order of registration and shares the singletons: its saw is the very
    // object that the single request returned.
    EXPECT_THAT(*container.GetService<Rack>()->tools, ElementsAre(hammer, latest));

    // This registration differs by its exclusive binding from the one that was added, so nothing
    // is removed. The kept builder yields a match.
    EXPECT_FALSE(container.RemoveService(container.CreateService<Saw>().BindTo<ITool>(Exclusive).Build()));
    EXPECT_TRUE(container.RemoveService(saw.Build()));
    // With the saw gone, the older binding is served again.
    EXPECT_EQ(container.GetService<ITool>(), hammer);
    saw.Apply();
    EXPECT_EQ(container.GetService<ITool>(), latest) << "the cached object outlasts its registration";
}

TEST(ServiceContainer, ARefusedRegistrationChangesNothing) {
    ServiceContainer container;
    // No other service may bind to ITool from here on.
    container.AddSingletonService<Hammer, ITool>(Exclusive);
    container.AddSingletonService<Nail, Nail>();
    EXPECT_THAT([&] { container.CreateService<Hammer>().AsScoped(); }, Raises("already contains a service"));
    // The first of the two bindings would be allowed. As the second is refused, the first must not
    // remain either, which the last expectation checks.
    EXPECT_THAT([&] { container.CreateService<Saw>().BindTo<Saw>().BindTo<ITool>().Apply(); },
                Raises("marked as exclusive"));
    // The reverse case: Nail already has a service, so no one can claim it alone afterwards.
    EXPECT_THAT([&] { container.CreateService<Saw>().BindTo<Nail>(Exclusive).Apply(); },
                Raises("make an exclusive binding"));
    EXPECT_THROW(container.CreateService().BindTo<Saw>().Apply(), ArgumentNullError);
    // The three of a new container and the two accepted above.
    EXPECT_EQ(container.Count(), 5);
    EXPECT_FALSE(container.GetService<Saw>());
}

TEST(ServiceContainer, LifetimesDecideWhoSharesAnObject) {
    ServiceContainer container;
    // Two bindings of one registration lead to one object, whichever of them and whichever scope
    // is asked.
    container.CreateService<Hammer>().BindTo<Hammer>().BindTo<ITool>().AsSingleton();
    container.AddScopedService<Nail, Nail>();
    container.AddTransientService<Wood, Wood>();
    const auto a = container.CreateScope();
    const auto b = container.CreateScope();
    EXPECT_EQ(a->GetService<Hammer>(), b->GetService<ITool>());
    EXPECT_EQ(a->GetService<Nail>(), a->GetService<Nail>());
    // A scoped service is one object within a scope and another in the next; a transient one is
    // new for each request.
    EXPECT_NE(a->GetService<Nail>(), b->GetService<Nail>());
    EXPECT_NE(a->GetService<Wood>(), a->GetService<Wood>());
}

TEST(ServiceContainer, DisposesWhatItMadeNewestFirstAndOnce) {
    // The option decides only about the fourth rental, the transient one; the rest of the order
    // must be the same in both rounds.
    for (const bool capturesTransients : {false, true}) {
        ServiceContainer container({.captureDisposableTransientServices = capturesTransients});
        const auto journal = make_shared<Journal>();
        container.AddSingletonService<Journal, Journal>(journal);
        container.AddSingletonService<Rental<1>, IDisposable>();
        container.AddScopedService<Rental<2>, IDisposable>();
        container.AddScopedService<Rental<3>, IDisposable>();
        container.AddTransientService<Rental<4>, IDisposable>();
        // This object was made outside and handed in, so the container does not dispose it and 5
        // is missing from the journal.
        container.AddSingletonService<Rental<5>, IDisposable>(make_shared<Rental<5>>(journal));
        const auto scope = container.CreateScope();
        const auto survivor = container.CreateScope();
        // Asking for the list is what makes the rentals, in the order 1 to 4. Without it there
        // would be nothing to dispose.
        ASSERT_EQ(scope->GetServices<IDisposable>()->size(), 5u);

        scope->Dispose();
        // The scope has disposed its own rentals by now, the newest first, while the singleton
        // waits for the container.
        EXPECT_THAT([&] { return scope->GetService<Journal>(); }, Raises<DisposedError>("IServiceProvider"));
        container.Dispose();
        // The second call must add nothing to the journal.
        container.Dispose();
        // This scope was not disposed itself, but it cannot serve without its container, and the
        // error names the container.
        EXPECT_THAT([&] { return survivor->GetService<Journal>(); }, Raises<DisposedError>("IServiceContainer"));
        // The scope gives 3, 2, or 4, 3, 2 when it keeps transients; the container adds 1 at its
        // end.
        EXPECT_EQ(journal->disposed, capturesTransients ? std::vector({4, 3, 2, 1}) : std::vector({3, 2, 1}));
    }
}

TEST(ServiceContainer, ChoosesTheLongestConstructorThatCanBeServed) {
    // Uses a new container for each combination and returns the error's message in place of the
    // text, so both outcomes can be compared as strings.
    const auto chosen = [](bool hasTool, bool hasNail, bool hasWood) -> std::string {
        ServiceContainer container;
        // Bench is registered before the things it needs, so the constructor has to be chosen on
        // request and not here.
        container.AddSingletonService<Bench, Bench>();
        if (hasTool)
            container.AddSingletonService<Saw, ITool>();
        if (hasNail)
            container.AddSingletonService<Nail, Nail>();
        if (hasWood)
            container.AddSingletonService<Wood, Wood>();
        try {
            return container.GetService<Bench>()->used;
        } catch (const InvalidOperationError& error) {
            return error.what();
        }
    };
    EXPECT_EQ(chosen(true, false, false), "tool");
    EXPECT_EQ(chosen(true, true, false), "tool, nail");
    // Two constructors of two parameters can both be served. That is an error, and the shorter one
    // is not taken as a way out.
    EXPECT_THAT(chosen(true, true, true),
                HasSubstr("ambiguous:\nBench(brisklane.core.ITool, brisklane.core.Nail)\nBench("));
    // All three constructors need a tool, so nail and wood do not help.
    EXPECT_THAT(chosen(false, true, true), HasSubstr("No constructor for type"));

    // With this option a missing argument becomes null, so Rack is made without its list. It does
    // not help a type that has no constructor to call.
    ServiceContainer lenient({.allowToInjectDefaults = true});
    lenient.AddSingletonService<Rack, Rack>();
    lenient.AddSingletonService<IDisposable, IDisposable>();
    EXPECT_EQ(lenient.GetService<Rack>()->tools, nullptr);
    EXPECT_THAT([&] { return lenient.GetService<IDisposable>(); }, Raises("A suitable constructor"));
}

TEST(ServiceContainer, ACycleIsAnErrorFromEitherEndAtOnce) {
    ServiceContainer container;
    container.AddSingletonService<Hen, Hen>();
    container.AddSingletonService<Egg, Egg>();
    // Enters the cycle from the other end at the same time. If each thread waited for the object
    // that the other is making, the test would hang. The thread is declared after the container
    // and so joins before the container is destroyed.
    const std::jthread other([&] { EXPECT_THAT([&] { return container.GetService<Egg>(); }, Raises("circular")); });
    EXPECT_THAT(
        [&] { return container.GetService<Hen>(); },
        Raises("of type 'brisklane.core.Hen'.\nbrisklane.core.Hen ->\nbrisklane.core.Egg ->\nbrisklane.core.Hen"));
}

TEST(ServiceContainer, AFactoryCycleIsAnErrorAndANullResultIsCached) {
    ServiceContainer container;
    // Here the cycle runs through a function that asks the provider again, so the container cannot
    // see it from the constructors alone.
    container.AddTransientService<Hen, Hen>();
    container.AddTransientService<Egg, Egg>(
        [](IServiceProvider& services) { return make_shared<Egg>(services.GetService<Hen>()); });
    EXPECT_THAT([&] { return container.GetService<Egg>(); }, Raises("circular"));

    int calls = 0;
    // Counts the call and then returns null.
    container.AddSingletonService<Nail, Nail>([&](IServiceProvider&) { return ++calls, shared_ptr<Nail>(); });
    // The first null makes || evaluate the second request as well. A single call shows that null
    // was kept as the result and not taken for a missing object.
    EXPECT_FALSE(container.GetService<Nail>() || container.GetService<Nail>());
    EXPECT_EQ(calls, 1);
}

TEST(ServiceContainer, RacingThreadsShareOneSingletonWhileRegistrationsChange) {
    ServiceContainer container;
    std::atomic<int> made = 0;
    container.AddSingletonService<Hammer, ITool>([&](IServiceProvider&) { return ++made, make_shared<Hammer>(); });
    // Scoped, so each new scope builds a Rack and looks up the list of tools again.
    container.AddScopedService<Rack, Rack>();
    {
        // The threads join at the end of this block, so the counter is read after all of them are
        // done.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&] {
                // The hammer is never removed, so the list must have at least one entry at
                // whatever moment it is taken.
                for (int round = 0; round < 200; ++round)
                    ASSERT_FALSE(container.CreateScope()->GetService<Rack>()->tools->empty());
            });
        // Built once, so that each removal matches what was just added. The loop changes the
        // registrations under the running threads.
        const auto saw = container.CreateService<Saw>().BindTo<ITool>().Build();
        for (int round = 0; round < 200; ++round) {
            container.AddService(saw);
            ASSERT_TRUE(container.RemoveService(saw));
        }
    }
    EXPECT_EQ(made, 1);
}

TEST(ServiceDescriptor, ValidationNamesTheFirstBrokenRule) {
    // A descriptor refers to types by pointer.
    const Type* saw = &TypeOf<Saw>();
    const ServiceFactory factory = [](IServiceProvider&) { return ObjectRef(); };
    // The empty descriptor lacks bindings as well, yet the missing implementation is what gets
    // reported. The IDisposable row also has a binding that does not fit, but an abstract type is
    // refused before that. In the last row the first binding is good and the second is not.
    const std::pair<ServiceDescriptor, const char*> cases[] = {
        {{}, "ImplementationType"},
        {{{}, saw}, "Bindings is null or empty."},
        {{{}, saw, {{saw}}, make_shared<Nail>()}, "is not assignable from"},
        {{{}, saw, {{saw}}, make_shared<Saw>(), factory}, "Ambiguous between"},
        {{ServiceLifetime::Scoped, saw, {{saw}}, make_shared<Saw>()}, "can only be a singleton"},
        {{{}, &TypeOf<IDisposable>(), {{saw}}}, "Cannot instantiate"},
        {{{}, saw, {{saw}, {&TypeOf<Nail>()}}}, "cannot be resolved by type 'brisklane.core.Nail'"},
    };
    for (const auto& [descriptor, message] : cases)
        EXPECT_THAT([&] { descriptor.Validate(); }, Raises<Error>(message));

    // The check at registration depends on the build, so the missing bindings raise this error in
    // a debug build only. Value turns the match into a bool that can be compared.
    ServiceContainer checked({.validateInDebugBuilds = true});
    EXPECT_EQ(testing::Value([&] { checked.CreateService<Saw>().Apply(); }, Raises<Error>("Bindings")), IsDebugBuild);
}

TEST(TypeNameHelper, WritesKeywordsArgumentsAndNesting) {
    using TypeNameHelper::GetTypeDisplayName;
    EXPECT_EQ(GetTypeDisplayName<std::uint16_t>(), "ushort");
    // The nested class first: its name must not wait for the enclosing one to be named.
    EXPECT_EQ(GetTypeDisplayName<Workshop::Vice::Jaw>(), "brisklane.core.Workshop.Vice+Jaw");
    EXPECT_EQ(GetTypeDisplayName<Workshop::Vice>(), "brisklane.core.Workshop.Vice");
    EXPECT_EQ(GetTypeDisplayName<Hen>(), "brisklane.core.Hen");
    EXPECT_EQ(GetTypeDisplayName<Hen::Beak>(), "brisklane.core.Hen+Beak");
    // Vectors are written as arrays and the string as a keyword, while the comparator and the
    // allocator of the map are left out.
    EXPECT_EQ((GetTypeDisplayName<std::map<std::string, std::vector<std::vector<int>>>>()), "std.map<string, int[][]>");
    // The argument false drops the namespaces, also within the angle brackets.
    EXPECT_EQ(GetTypeDisplayName<ServiceList<Saw>>(false), "ServiceList<Saw>");
    // Names the object behind the pointer, not the pointer's type; an empty reference has no name
    // to give.
    EXPECT_EQ(GetTypeDisplayName(shared_ptr<ITool>(new Saw), false), "Saw");
    EXPECT_EQ(GetTypeDisplayName(ObjectRef()), std::nullopt);
}

} // namespace
} // namespace brisklane::core
