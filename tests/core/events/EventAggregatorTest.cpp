/*
 * Publishes events through one aggregator and checks who hears them, in what order, and how
 * failures and subscription changes reach the publisher. Handlers append letters to a string, so
 * one comparison covers both the set and the order of calls. The last test instead runs a
 * publishing thread against a scope and passes by coming to an end.
 */
#include "core/events/EventAggregator.h"

#include <gmock/gmock.h>

#include <thread>

namespace brisklane::core {
namespace {

struct Knock : IEvent {};
struct Bell : IEvent {};
struct LoudKnock : Knock {
    static void Describe(TypeBuilder<LoudKnock>& type) { type.Base<Knock>(); }
};

struct Porter : IEventSubscriber<Knock>, IEventSubscriber<Bell> {
    Task<> OnHandleEventAsync(const Knock&) override { return Hear('k'); }
    Task<> OnHandleEventAsync(const Bell&) override { return Hear('b'); }
    Task<> Hear(char sound) {
        heard += sound;
        return {};
    }
    std::string heard;
};

struct EventAggregatorTest : testing::Test {
    EventHandler<Knock> Note(char letter) {
        return [this, letter](const Knock&) {
            calls += letter;
            return Task<>();
        };
    }

    EventAggregator events;
    std::string calls;
};

TEST_F(EventAggregatorTest, OnlyAnObjectSubscriptionHearsDerivedEvents) {
    const auto exact = std::make_shared<Porter>();
    const auto any = std::make_shared<Porter>();
    events.AddSubscriber<Knock>(exact);
    // A repeat adds no second subscription, yet its token works: further down it removes the one
    // that exact already had.
    const auto twin = events.AddSubscriber<Knock>(exact);
    events.AddSubscriber(any);
    EXPECT_FALSE(events.AddSubscriber(nullptr));
    EXPECT_EQ(events.SubscribersCount(), 2);

    events.PublishEventAsync(Knock());
    // exact asked for Knock and gets nothing from a derived event; any was added as an object and
    // hears it through its Knock handler.
    events.PublishEventAsync(LoudKnock());
    events.PublishEventAsync(Bell());
    events.PublishEventAsync(std::shared_ptr<Knock>());
    EXPECT_EQ(exact->heard, "k");
    EXPECT_EQ(any->heard, "kkb");

    EXPECT_TRUE(events.RemoveSubscriber(twin));
    EXPECT_FALSE(events.RemoveSubscriber<Knock>(exact));
    EXPECT_TRUE(events.RemoveSubscriber(any));
}

TEST_F(EventAggregatorTest, ANewSubscriberTakesTheFreedPlace) {
    const auto first = Note('a');
    events.AddSubscriber<Knock>(first);
    events.AddSubscriber<Knock>(Note('b'));
    events.RemoveSubscriber<Knock>(first);
    // The removal left the first place empty. c fills it and d goes to the end, hence c, b, d and
    // not b, c, d.
    events.AddSubscriber<Knock>(Note('c'));
    events.AddSubscriber<Knock>(Note('d'));
    events.PublishEventAsync(Knock());
    EXPECT_EQ(calls, "cbd");
}

TEST_F(EventAggregatorTest, TheTaskWaitsForAllAndCarriesTheFailuresInOrder) {
    MainThread::Adopt();
    const TaskCompletionSource<> slow;
    events.AddSubscriber<Knock>([&](const Knock&) { return slow.GetTask(); });
    events.AddSubscriber<Knock>(
        [](const Knock&) { return Task<>::FromError(std::make_exception_ptr(Error("second"))); });
    const Task<> all = events.PublishEventAsync(Knock());
    EXPECT_FALSE(all.IsCompleted());
    // slow fails last but was subscribed first, so its error leads the list: the order is that of
    // subscription, not of time.
    slow.TrySetError(std::make_exception_ptr(Error("first")));
    MainThread::Pump();
    const auto message = [](const char* text) { return testing::ResultOf(&MessageOf, text); };
    EXPECT_THAT([&] { all.Result(); },
                testing::Throws<AggregateError>(testing::Property(
                    &AggregateError::Errors, testing::ElementsAre(message("first"), message("second")))));
}

TEST_F(EventAggregatorTest, ChangingSubscriptionsInAHandlerEndsThePublication) {
    // token is captured by reference because it gets its value only after the lambda has been
    // built and handed over.
    SubscriptionToken token = events.AddSubscriber<Knock>([&](const Knock&) {
        events.RemoveSubscriber(token);
        return Task<>();
    });
    events.AddSubscriber<Knock>(Note('a'));
    // The error leaves the call itself, not the returned task, and a is not reached. The removal
    // holds, so the next publication runs a alone.
    EXPECT_THROW(events.PublishEventAsync(Knock()), InvalidOperationError);
    EXPECT_EQ(calls, "");
    events.PublishEventAsync(Knock());
    EXPECT_EQ(calls, "a");
}

TEST_F(EventAggregatorTest, AScopeRemovesOnlyItsOwnAndStaysUsable) {
    const auto scope = events.CreateScope();
    events.AddSubscriber<Knock>(Note('a'));
    scope->AddSubscriber<Knock>(Note('b'));
    EXPECT_TRUE(scope->RemoveSubscriber(scope->AddSubscriber<Knock>(Note('c'))));
    EXPECT_EQ(scope->SubscribersCount(), 1);
    scope->Dispose();
    scope->AddSubscriber<Knock>(Note('d'));
    events.PublishEventAsync(Knock());
    EXPECT_EQ(calls, "ad");
}

TEST_F(EventAggregatorTest, DisposingAScopeDoesNotDeadlockWithAHandlerThatUsesIt) {
    const auto scope = events.CreateScope();
    const auto absent = DelegateSubscriberDescriptor<Knock>::Of(Note('x'));
    events.AddSubscriber<Bell>([&](const Bell&) {
        // absent was never added, so this removes nothing; it serves to enter the scope from
        // inside a publication while the other thread goes from the scope into the aggregator.
        // Locks held along both paths could wait for each other forever.
        scope->RemoveSubscriber(absent);
        return Task<>();
    });
    const std::jthread publisher([&] {
        for (int i = 0; i < 3000; ++i)
            events.PublishEventAsync(Bell());
    });
    for (int i = 0; i < 3000; ++i) {
        scope->AddSubscriber<Knock>(Note('a'));
        scope->Dispose();
    }
    // This may run while the publisher is still busy; the count holds because that thread adds and
    // removes nothing.
    EXPECT_EQ(events.SubscribersCount(), 1);
}

} // namespace
} // namespace brisklane::core
