/*
 * Checks the contract between Event and the Subscription it hands out: handlers run in the order
 * they subscribed, and a connection lasts as long as its Subscription. The harder cases change the
 * list of handlers while Raise is going through it, or let the event or the subscription go first.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;
using engine::Subscription;

TEST(Event, RaisesInSubscriptionOrderWithArguments) {
    Event<int> event;
    std::vector<std::string> calls;
    // Appended rather than "a" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) about the insert that operator+ makes.
    auto call = [&](const char* name, int v) { calls.emplace_back(name).append(std::to_string(v)); };
    auto a = event.Subscribe([&](int v) { call("a", v); });
    auto b = event.Subscribe([&](int v) { call("b", v); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(Event, HandlerRemovedDuringRaiseNeverRunsAgainAndAddedOneWaitsForNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures both by reference and changes them while
    // it runs.
    Subscription second;
    Subscription added;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        second.Reset();
        // The check keeps the second raise from subscribing the handler again.
        if (!added.IsConnected()) added = event.Subscribe([&] { calls.push_back("added"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    event.Raise();
    // The removed handler is missing from both raises, and the added one runs from the second on.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Event, HandlerMayUnsubscribeItself) {
    Event<> event;
    int count = 0;
    Subscription self;
    // Assigned after its declaration so that the handler can capture the very subscription it
    // ends.
    self = event.Subscribe([&] {
        ++count;
        self.Reset();
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, EitherSideMayDieFirst) {
    int count = 0;
    Subscription outlives;
    {
        Event<> event;
        outlives = event.Subscribe([&] { ++count; });
        {
            auto scoped = event.Subscribe([&] { count += 100; });
        }
        event.Raise();
    }
    // The scoped handler was disconnected before the raise, so its 100 is not added.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(outlives.IsConnected());
    outlives.Reset(); // must be harmless with the event gone
}

TEST(Event, MovedSubscriptionKeepsTheConnection) {
    Event<> event;
    int count = 0;
    Subscription moved;
    {
        auto original = event.Subscribe([&] { ++count; });
        // The connection moves over, so the end of original at the brace does not cut it.
        moved = std::move(original);
    }
    event.Raise();
    EXPECT_EQ(count, 1);
    // Assigning an empty subscription disconnects the one held before.
    moved = Subscription();
    event.Raise();
    EXPECT_EQ(count, 1);
}
