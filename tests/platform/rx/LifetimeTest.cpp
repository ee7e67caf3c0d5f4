/*
 * Checks who may end a subscription and when. A subscription can be ended through its own
 * Disposable, through a composite or serial holder, or by the engine object it was tied to with
 * AddTo. The delicate cases change the set of subscribers while a notification is still being
 * delivered. HasObservers is used to confirm that the subject really let go.
 */
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "rx/Rx.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

using namespace rx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Lifetimes : public testsupport::EngineTest {};

TEST_F(Lifetimes, ASubscriberMayDisposeItselfAndOthersDuringANotification) {
    Subject<int> s;
    std::vector<std::string> got;
    Disposable self, other;
    // The callback reads self and other when it runs, not when it is created. Both are assigned by
    // then, because a Subject delivers nothing during Subscribe.
    self = s.Subscribe([&](int v) {
        got.push_back("self" + std::to_string(v));
        self.Dispose();
        other.Dispose();
    });
    other = s.Subscribe([&](int v) { got.push_back("other" + std::to_string(v)); });
    s.Subscribe([&](int v) {
        got.push_back("last" + std::to_string(v));
        if (v == 1) s.Subscribe([&](int w) { got.push_back("added" + std::to_string(w)); });
    });
    s.OnNext(1);
    s.OnNext(2);
    // During value 1, other is disposed before its turn and stays silent, while the subscriber
    // added by "last" doesn't hear the value that was being delivered. It joins in from 2.
    EXPECT_THAT(got, ElementsAre("self1", "last1", "last2", "added2"));
}

TEST_F(Lifetimes, ACompositeClearedInsideANotificationStaysUsable) {
    Subject<int> s;
    CompositeDisposable state;
    std::vector<std::string> got;
    s.Subscribe([&](int v) {
         got.push_back("clear" + std::to_string(v));
         // Ends both held subscriptions, including the one now running. The second hasn't had its
         // turn for value 1 yet and must not get it.
         state.Clear();
     }).AddTo(state);
    s.Subscribe([&](int v) { got.push_back("held" + std::to_string(v)); }).AddTo(state);
    s.OnNext(1);
    s.OnNext(2);
    EXPECT_THAT(got, ElementsAre("clear1"));
    EXPECT_EQ(state.count(), 0u);

    s.Subscribe([&](int v) { got.push_back("again" + std::to_string(v)); }).AddTo(state);
    s.OnNext(3);
    EXPECT_THAT(got, ElementsAre("clear1", "again3"));
}

// Dispose is final where Clear is not: anything added later is ended immediately instead of being
// held.
TEST_F(Lifetimes, ADisposedCompositeEndsLaterAdditionsAtOnce) {
    Subject<int> s;
    CompositeDisposable holder;
    holder.Dispose();
    int calls = 0;
    s.Subscribe([&] { ++calls; }).AddTo(holder);
    s.OnNext(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.HasObservers());
}

TEST_F(Lifetimes, ASerialHolderKeepsOnlyTheLatest) {
    Subject<int> s;
    SerialDisposable current;
    std::vector<std::string> got;
    current.Set(s.Subscribe([&] { got.push_back("first"); }));
    // The new subscription is made before Set ends the old one, so both exist for a moment. No
    // value is sent in between, so "first" is never recorded.
    current.Set(s.Subscribe([&] { got.push_back("second"); }));
    s.OnNext(0);
    EXPECT_THAT(got, ElementsAre("second"));
}

TEST_F(Lifetimes, AThrowingSubscriberIsLoggedAndTheOthersStillHear) {
    ExpectLogged("subscriber failed");
    Subject<int> s;
    std::vector<int> got;
    s.Subscribe([](int) { throw std::runtime_error("subscriber failed"); });
    s.Subscribe([&](int v) { got.push_back(v); });
    s.OnNext(7);
    s.OnNext(8);
    EXPECT_THAT(got, ElementsAre(7, 8));
    // Two log entries for two values show that a subscriber that throws stays subscribed.
    EXPECT_EQ(log.Count(engine::LogType::Exception, "subscriber failed"), 2u);
}

TEST_F(Lifetimes, ASubscriptionAddedToAnObjectEndsWhenTheObjectIsDestroyed) {
    Subject<int> s;
    int calls = 0;
    auto* go = engine::GameObject::Create("owner");
    s.Subscribe([&] { ++calls; }).AddTo(go);
    Step();
    s.OnNext(1);
    engine::Object::Destroy(go);
    Step();
    s.OnNext(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.HasObservers());
}

TEST_F(Lifetimes, ASubscriptionTiedToAnInactiveObjectAlsoEndsWithIt) {
    Subject<int> s;
    auto* go = engine::GameObject::Create("owner");
    // Deactivated before the subscription is tied, so the clean-up can't depend on the object
    // being active.
    go->SetActive(false);
    s.Subscribe([] {}).AddTo(go->transform());
    engine::Object::Destroy(go);
    Step();
    EXPECT_FALSE(s.HasObservers());
}

TEST_F(Lifetimes, TyingToNoOwnerEndsTheSubscriptionAtOnce) {
    Subject<int> s;
    // AddTo accepts several kinds of owner, and the cast tells the compiler which one this null
    // pointer stands for.
    s.Subscribe([] {}).AddTo(static_cast<engine::GameObject*>(nullptr));
    EXPECT_FALSE(s.HasObservers());
}

} // namespace
