/*
 * Pins how delegates compare and how an event treats subscribers that are gone, unsubscribed or
 * throwing. The handlers add the raised amount to a total, so each total tells which of them ran
 * and how often. Counter is Trackable and is subscribed by raw pointer, SharedCounter is a plain
 * struct and is subscribed through its shared_ptr.
 */
#include "base/Event.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace brisklane::tests {
namespace {

struct Counter : Trackable {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
};

struct SharedCounter {
    // Points to an int of the test, which can still be read once the counter is gone.
    int* total;
    void Add(int amount) const { *total += amount; }
};

TEST(Delegate, ComparesByObjectAndMemberAndClosuresByIdentity) {
    Counter a;
    Counter b;
    const Action<int> add(&a, &Counter::Add);
    EXPECT_EQ(add, Action<int>(&a, &Counter::Add));
    EXPECT_NE(add, Action<int>(&b, &Counter::Add));
    EXPECT_NE(add, Action<int>(&a, &Counter::Subtract));

    const auto closure = [&](int) {};
    const Action<int> wrapped(closure);
    // A copy keeps the identity of the closure it wraps, while wrapping the same lambda again
    // makes a new one.
    EXPECT_EQ(wrapped, Action<int>(wrapped));
    EXPECT_NE(wrapped, Action<int>(closure));
    EXPECT_FALSE(Action<int>(std::function<void(int)>()));
}

TEST(Event, DropsTheSubscriptionsOfOwnersThatAreGone) {
    Event<int> event;
    int total = 0;
    auto tracked = std::make_shared<Counter>();
    auto shared = std::make_shared<SharedCounter>(&total);
    event.Subscribe(tracked.get(), [&](int amount) { total += amount; });
    event.Subscribe(shared, &SharedCounter::Add);
    event.Raise(1);
    EXPECT_EQ(total, 2);

    // Taken before the owner dies, so that it can show that a handle turns empty and throws on
    // use.
    const Handle<Counter> handle = tracked.get();
    tracked.reset();
    shared.reset();
    event.Raise(1);
    EXPECT_EQ(total, 2);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), NullReferenceError);
}

TEST(Event, DeliversToASnapshotEvenWhenAHandlerDestroysIt) {
    auto event = std::make_unique<Event<int>>();
    Counter removed;
    Counter added;
    event->Subscribe([&](int) {
        event->Unsubscribe(&removed, &Counter::Add);
        event->Subscribe(&added, &Counter::Add);
    });
    event->Subscribe(&removed, &Counter::Add);
    // Removed still gets its 1, though the handler before it has just unsubscribed it, and added
    // gets nothing until the next raise.
    event->Raise(1);
    EXPECT_EQ(std::pair(removed.total, added.total), std::pair(1, 0));

    event->Subscribe([&](int) { event.reset(); });
    event->Subscribe(&added, &Counter::Add);
    // Added is now in the list twice, once on each side of the handler that destroys the event.
    // Both calls arrive, hence 2; the third subscription, made during this raise, is lost with the
    // event.
    event->Raise(1);
    EXPECT_EQ(std::pair(removed.total, added.total), std::pair(1, 2));
}

TEST(Event, AFailingHandlerStopsARaiseButNotAGuardedOne) {
    LogCapture log;
    Event<int> event;
    Counter counter;
    event.Subscribe([](int) { throw Error("broken"); });
    event.Subscribe(&counter, &Counter::Add);
    EXPECT_THROW(event.Raise(1), Error);
    // Gives 10 and not 11, as the raise of 1 ended at the throwing handler and never reached the
    // counter.
    event.RaiseGuarded(10);
    EXPECT_EQ(counter.total, 10);
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre("broken"));
}

} // namespace
} // namespace brisklane::tests
