#include "engine/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using engine::Event;

namespace {

TEST(Events, ListenersRunInOrderAndMayRemoveOthersWhileRunning) {
    Event<int> e;
    std::vector<std::string> calls;
    int second = 0;
    e.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.RemoveListener(second);
    });
    second = e.AddListener([&](int) { calls.push_back("second"); });
    e.AddListener([&](int) { calls.push_back("third"); });
    e.Invoke(7);
    EXPECT_THAT(calls, ::testing::ElementsAre("first 7", "third"));
}

TEST(Events, AListenerMayDestroyTheEventsOwner) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    owner->changed.AddListener([&] { owner.reset(); });
    owner->changed.AddListener([&] { ++after; }); // still called: the list was copied at the start
    owner->changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}

TEST(Events, ACopyKeepsTheListenersInAListOfItsOwn) {
    Event<> a;
    int calls = 0;
    a.AddListener([&] { ++calls; });
    Event<> b = a;
    b.AddListener([&] { calls += 10; });
    b.Invoke();
    EXPECT_EQ(calls, 11);
    a.Invoke();
    EXPECT_EQ(calls, 12);
}

} // namespace
