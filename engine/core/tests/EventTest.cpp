/*
 * Pins down what listeners may do while an event is being raised: leave, join, throw or destroy
 * the event itself. Each test counts or records calls, so both the order and the listeners passed
 * over can be seen. Questions are tested for when they stop and whose answer counts.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"

namespace quillon {
namespace {

TEST(Event, RunsInOrderOverASnapshotAndSkipsWhoLeft) {
    Event<int> event;
    std::string calls;
    Subscription first, second, late;
    first = event.Subscribe([&](int value) {
        calls += "a" + std::to_string(value);
        first.Reset();
        second.Reset();
        // Joins after the snapshot was taken, so "d" is missing from the first raise and comes
        // last in the second.
        late = event.Subscribe([&] { calls += "d"; });
    });
    second = event.Subscribe([&] { calls += "b"; });
    const auto third = event.Subscribe([&] { calls += "c"; });

    event.Raise(1);
    EXPECT_EQ(calls, "a1c");
    event.Raise(2);
    EXPECT_EQ(calls, "a1ccd");
    EXPECT_EQ(event.ListenerCount(), 2U);
}

TEST(Event, MayDieInsideItsOwnRaiseAndBeforeItsSubscriptions) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscriptions subscriptions;
    // The event is gone before the second listener runs, yet that one is still called; the
    // subscriptions then end without an event.
    subscriptions += event->Subscribe([&] { event.reset(); });
    subscriptions += event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, AThrowingListenerStopsTheRest) {
    Event<> event;
    const auto thrower = event.Subscribe([] { throw std::runtime_error("no"); });
    const auto next = event.Subscribe([] { ADD_FAILURE(); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
}

TEST(Question, StopsAtTheFirstYesOrTakesTheLastAnswer) {
    Question<bool, int> question;
    EXPECT_EQ(question.Ask(1), std::nullopt);

    int asked = 0;
    Subscriptions subscriptions;
    for (int wanted : {1, 2, 3}) {
        subscriptions += question.Subscribe([&asked, wanted](int offer) { return ++asked, offer == wanted; });
    }
    EXPECT_TRUE(question.AskUntilYes(2));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(question.AskUntilYes(4));
    // All three are asked, and the last wants 3, so the yes of the second is lost.
    EXPECT_EQ(question.Ask(2), false);
}

}  // namespace
}  // namespace quillon
