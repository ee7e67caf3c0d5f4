/*
 * Checks the stream types and operators by pushing values in and comparing the recorded output. A
 * Subject passes on what it is given, a ReactiveProperty also remembers its value and replays it
 * to new subscribers, and a ReactiveCommand adds a condition for running. Operators sit between
 * source and subscriber and may end the subscription early, which must also detach it from the
 * source. Delivery is synchronous, so results are compared straight after the last push, without
 * stepping frames.
 */
#include "rx/Rx.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace rx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Streams : public testsupport::EngineTest {};

// The early subscriber gets 1 as a replay, nothing for the equal 1, then 2 and 3. The late one
// starts with the current value 2 and doesn't see the earlier 1.
TEST_F(Streams, AReactivePropertyReplaysItsValueAndNotifiesOnlyOnChange) {
    ReactiveProperty<int> state(1);
    std::vector<int> early, late;
    state.Subscribe([&](int v) { early.push_back(v); });
    state.SetValue(1);
    state.SetValue(2);
    state.Subscribe([&](int v) { late.push_back(v); });
    state.SetValue(2);
    state.SetValue(3);
    EXPECT_THAT(early, ElementsAre(1, 2, 3));
    EXPECT_THAT(late, ElementsAre(2, 3));
    EXPECT_EQ(state.Value(), 3);
}

TEST_F(Streams, AFilteredPropertyHandsOnlyMatchingValuesAndItsReadOnlyViewFollows) {
    ReactiveProperty<int> state(0);
    ReadOnlyReactiveProperty<int> view = state;
    std::vector<int> menu, seen;
    state.Where([](int s) { return s == 1; }).Subscribe([&](int v) { menu.push_back(v); });
    view.Subscribe([&](int v) { seen.push_back(v); });
    // From 0 the property changes to 1, 2, 1 and 3, and the repeated 1 is dropped. The two entries
    // in menu therefore come from two separate changes to 1, and the replayed 0 is filtered out.
    for (int s : {1, 2, 1, 1, 3}) state.SetValue(s);
    EXPECT_THAT(menu, ElementsAre(1, 1));
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 1, 3));
    EXPECT_EQ(view.Value(), 3);
}

TEST_F(Streams, ForcedNotificationRepeatsAnEqualValue) {
    ReactiveProperty<std::string> name("a");
    int calls = 0;
    name.Subscribe([&] { ++calls; });
    name.SetValueAndForceNotify("a");
    // One call comes from the replay on subscribing and one from the forced notification.
    EXPECT_EQ(calls, 2);
}

TEST_F(Streams, ACommandDeliversSynchronouslyInSubscriptionOrder) {
    ReactiveCommand<int> terminate;
    std::vector<std::string> order;
    terminate.Subscribe([&](int v) { order.push_back("a" + std::to_string(v)); });
    terminate.Subscribe([&](int v) { order.push_back("b" + std::to_string(v)); });
    // First ends its subscription after one value, so Execute(2) reaches only the two subscribers
    // before it.
    terminate.First().Subscribe([&](int v) { order.push_back("first" + std::to_string(v)); });
    terminate.Execute(1);
    // Recorded after the callbacks of Execute(1), which proves that Execute returns only when the
    // subscribers have run.
    order.push_back("returned");
    terminate.Execute(2);
    EXPECT_THAT(order, ElementsAre("a1", "b1", "first1", "returned", "a2", "b2"));
}

// A refused Execute returns false and calls nobody. It isn't kept for later either: opened is 1 at
// the end, not 2.
TEST_F(Streams, ACommandExecutesOnlyWhileItsSourceAllows) {
    ReactiveProperty<bool> allowed(false);
    ReactiveCommand<> open(allowed, false);
    int opened = 0;
    open.Subscribe([&] { ++opened; });
    EXPECT_FALSE(open.Execute());
    allowed.SetValue(true);
    EXPECT_TRUE(open.CanExecute().Value());
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(opened, 1);
}

TEST_F(Streams, OperatorsShapeTheValues) {
    Subject<int> s;
    std::vector<int> take, takeWhile, skip, distinct, selected;
    std::vector<std::string> ends;
    s.Take(2).Subscribe([&](int v) { take.push_back(v); }, [](std::exception_ptr) {}, [&] { ends.push_back("take"); });
    s.TakeWhile([](int v) { return v < 3; }).Subscribe([&](int v) { takeWhile.push_back(v); }, [](std::exception_ptr) {},
                                                       [&] { ends.push_back("takeWhile"); });
    s.Skip(3).Subscribe([&](int v) { skip.push_back(v); });
    s.DistinctUntilChanged().Subscribe([&](int v) { distinct.push_back(v); });
    s.Select([](int v) { return v * 10; }).Subscribe([&](int v) { selected.push_back(v); });
    for (int v : {1, 1, 2, 5, 5, 1}) s.OnNext(v);
    // Take completes with its second value and doesn't wait for a third to arrive.
    EXPECT_THAT(take, ElementsAre(1, 1));
    // The first 5 fails the test and ends the stream without being delivered. The final 1 would
    // pass again but comes too late.
    EXPECT_THAT(takeWhile, ElementsAre(1, 1, 2));
    EXPECT_THAT(skip, ElementsAre(5, 5, 1));
    // Only neighbours are compared, so the last 1 is delivered again because it follows a 5.
    EXPECT_THAT(distinct, ElementsAre(1, 2, 5, 1));
    EXPECT_THAT(selected, ElementsAre(10, 10, 20, 50, 50, 10));
    EXPECT_THAT(ends, ElementsAre("take", "takeWhile"));
    // Five subscriptions were made, and Take and TakeWhile have ended theirs, which leaves three.
    EXPECT_EQ(s.observerCount(), 3u) << "completed subscriptions let go of the subject";
}

TEST_F(Streams, FirstWithAPredicateAndFirstOfAnEmptyStream) {
    Subject<int> s;
    std::vector<int> got;
    s.First([](int v) { return v > 1; }).Subscribe([&](int v) { got.push_back(v); });
    for (int v : {1, 2, 3}) s.OnNext(v);
    // 1 fails the predicate, 2 is taken and ends the subscription, and so 3 is ignored although it
    // would match.
    EXPECT_THAT(got, ElementsAre(2));

    std::string error;
    Observable<int>::Empty().First().Subscribe([](int) {}, [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const EmptySequenceError& x) {
            error = x.what();
        }
    });
    EXPECT_EQ(error, "Sequence contains no elements.");
}

// Values come out in the order they were sent, whatever the position of their source in the
// argument list. Two completed sources aren't enough to complete the result.
TEST_F(Streams, MergeInterleavesAndCompletesWhenAllSourcesHave) {
    Subject<std::string> a, b, c;
    std::vector<std::string> got;
    bool done = false;
    Merge(a.AsObservable(), b, c).Subscribe([&](const std::string& v) { got.push_back(v); },
                                            [](std::exception_ptr) {}, [&] { done = true; });
    a.OnNext("a");
    c.OnNext("c");
    b.OnNext("b");
    a.OnCompleted();
    b.OnCompleted();
    EXPECT_FALSE(done);
    c.OnCompleted();
    EXPECT_THAT(got, ElementsAre("a", "c", "b"));
    EXPECT_TRUE(done);
}

TEST_F(Streams, ASubjectThatEndedTellsLateSubscribersAtOnce) {
    Subject<int> s;
    s.OnCompleted();
    bool completed = false;
    // Subscribed after the end, so the completion has to come from Subscribe itself.
    s.Subscribe([](int) {}, [](std::exception_ptr) {}, [&] { completed = true; });
    s.OnNext(1);
    EXPECT_TRUE(completed);
}

TEST_F(Streams, AnErrorWithoutHandlerIsLogged) {
    ExpectLogged("boom");
    Subject<int> s;
    // Only a value handler is given. Without an error handler the exception must end up in the log
    // instead of being lost or thrown out of OnError.
    s.Subscribe([](int) {});
    s.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "boom"), 1u);
}

// The throw for 2 goes to the subscriber's error handler and not back to the caller of OnNext, so
// the loop goes on to push 3. That value finds the subscription already ended.
TEST_F(Streams, AnOperatorFunctionThatThrowsEndsItsSubscriptionWithAnError) {
    Subject<int> s;
    std::string error;
    std::vector<int> got;
    s.Where([](int v) {
         if (v == 2) throw std::runtime_error("bad value");
         return true;
     }).Subscribe([&](int v) { got.push_back(v); }, [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            error = x.what();
        }
    });
    for (int v : {1, 2, 3}) s.OnNext(v);
    EXPECT_THAT(got, ElementsAre(1));
    EXPECT_EQ(error, "bad value");
}

TEST_F(Streams, ACollectionPublishesItsChanges) {
    ReactiveCollection<std::string> list;
    std::vector<std::string> events;
    list.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        events.push_back("add " + e.value + "@" + std::to_string(e.index));
    });
    list.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
        events.push_back("remove " + e.value + "@" + std::to_string(e.index));
    });
    list.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<std::string>& e) {
        events.push_back("replace " + e.oldValue + ">" + e.newValue);
    });
    list.ObserveCountChanged().Subscribe([&](int n) { events.push_back("count " + std::to_string(n)); });
    list.Add("x");
    list.Insert(0, "y");
    list.Set(1, "z");
    list.Remove("y");
    // Each addition or removal is announced before the new count. Insert puts "y" in front, so the
    // list is y, x and Set(1) replaces "x". Replacing leaves the size alone and raises no count
    // event. Remove looks up its item by value and reports the index where it was found.
    EXPECT_THAT(events, ElementsAre("add x@0", "count 1", "add y@0", "count 2", "replace x>z", "remove y@0", "count 1"));
    EXPECT_THAT(list.items(), ElementsAre("z"));
}

} // namespace

namespace {

TEST_F(Streams, EndingASubjectPropertyOrCommandCompletesItsSubscribers) {
    Subject<int> subject;
    ReactiveProperty<int> property(1);
    ReactiveCommand<> command;
    std::vector<std::string> ends;
    subject.Subscribe([](int) {}, [](std::exception_ptr) {}, [&] { ends.push_back("subject"); });
    property.Subscribe([](int) {}, [](std::exception_ptr) {}, [&] { ends.push_back("property"); });
    command.Subscribe([] {}, [](std::exception_ptr) {}, [&] { ends.push_back("command"); });
    subject.Dispose(); // quietly
    property.Dispose();
    command.Dispose();
    // Disposing a subject drops its subscribers without calling their completion handler, while a
    // property and a command complete theirs first.
    EXPECT_THAT(ends, ElementsAre("property", "command"));
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_FALSE(command.HasObservers());
}

TEST_F(Streams, UnitStreamsMergeSignalsOfDifferentKinds) {
    Subject<int> chapterEnded;
    Subject<std::string> exitPressed;
    int returns = 0;
    // Merge needs streams of one element type, so each source is reduced to a bare signal. Return
    // emits during Subscribe, so one of the three calls has happened before any subject sends.
    Merge(chapterEnded.AsUnitObservable(), exitPressed.AsUnitObservable(), Observable<int>::Return(1).AsUnitObservable())
        .Subscribe([&] { ++returns; });
    chapterEnded.OnNext(3);
    exitPressed.OnNext("x");
    EXPECT_EQ(returns, 3);
}

TEST_F(Streams, ACollectionMovesAndResets) {
    ReactiveCollection<int> list({1, 2, 3});
    std::vector<std::string> events;
    list.ObserveMove().Subscribe([&](const CollectionMoveEvent<int>& e) {
        events.push_back("move " + std::to_string(e.value) + " " + std::to_string(e.oldIndex) + ">" + std::to_string(e.newIndex));
    });
    list.ObserveReset().Subscribe([&] { events.push_back("reset"); });
    // The item is taken out and then put back at an index of the shortened list: 1, 2, 3 becomes
    // 2, 3, and placing 1 at index 2 gives 2, 3, 1.
    list.Move(0, 2);
    EXPECT_THAT(list.items(), ElementsAre(2, 3, 1));
    list.Clear();
    EXPECT_THAT(events, ElementsAre("move 1 0>2", "reset"));
    EXPECT_EQ(list.Count(), 0);
    // The list is empty after Clear, so index 1 lies beyond its end and is rejected rather than
    // clamped.
    EXPECT_THROW(list.Insert(1, 5), std::out_of_range);
}

} // namespace
