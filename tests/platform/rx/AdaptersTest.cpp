/*
 * Checks the pieces that join streams together or turn engine events into streams. CombineLatest
 * stores the last value of each source and calls its selector once all of them have one, while
 * FromEvent adds a listener to an event for as long as a subscription lasts. Tests push values by
 * hand and compare what came out, then check that ending a subscription releases its source.
 */
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "rx/CombineLatest.h"
#include "rx/FromEvent.h"
#include "rx/Rx.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace rx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Adapters : public testsupport::EngineTest {};

TEST_F(Adapters, CombineLatestWaitsForBothThenCombinesEveryChange) {
    ReactiveProperty<bool> requested(false);
    Subject<bool> shown;
    std::vector<bool> busy;
    // The returned Disposable is dropped, which doesn't end the subscription. The property replays
    // false at once, but the subject holds no value yet, so nothing is emitted.
    CombineLatest(requested, shown, [](bool r, bool s) { return r || s; }).Subscribe([&](bool v) { busy.push_back(v); });
    requested.SetValue(true);
    EXPECT_THAT(busy, IsEmpty()) << "nothing until the subject has a value";
    shown.OnNext(false);
    requested.SetValue(false);
    shown.OnNext(true);
    // Traced: shown=false meets requested=true and gives true, requested=false gives false, and
    // shown=true gives true.
    EXPECT_THAT(busy, ElementsAre(true, false, true));
}

TEST_F(Adapters, CombineLatestCompletesWhenBothHaveOrWhenOneEndsEmpty) {
    Subject<int> a, b;
    int completions = 0;
    CombineLatest(a, b, [](int x, int y) { return x + y; }).Subscribe([](int) {}, [](std::exception_ptr) {}, [&] { ++completions; });
    a.OnNext(1);
    a.OnCompleted();
    EXPECT_EQ(completions, 0) << "b can still combine with a's last value";
    b.OnNext(2);
    b.OnCompleted();
    EXPECT_EQ(completions, 1);

    Subject<int> c, d;
    CombineLatest(c, d, [](int x, int y) { return x + y; }).Subscribe([](int) {}, [](std::exception_ptr) {}, [&] { ++completions; });
    c.OnCompleted();
    // The counter is shared with the first half, so 2 means one completion from each pair. d is
    // still open at this point.
    EXPECT_EQ(completions, 2) << "c never had a value: nothing can ever be combined";
}

TEST_F(Adapters, CombineLatestEndsWithASourceErrorOrASelectorThrow) {
    Subject<int> a, b;
    std::vector<std::string> errors;
    auto onError = [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            errors.push_back(x.what());
        }
    };
    CombineLatest(a, b, [](int x, int y) {
        if (y < 0) throw std::runtime_error("negative");
        return x + y;
    }).Subscribe([](int) {}, onError);
    a.OnNext(1);
    b.OnNext(-1);
    // The selector already threw for 1 and -1, which ended the subscription, so this valid pair
    // must not revive it or add a second error.
    b.OnNext(5);
    Subject<int> c, d;
    CombineLatest(c, d, [](int x, int y) { return x + y; }).Subscribe([](int) {}, onError);
    // An error passes through at once, although neither c nor d has delivered a value.
    d.OnError(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_THAT(errors, ElementsAre("negative", "lost"));
}

// The first list appears only with the third value, as {1, 2, 3}. After that a single change is
// enough: a=4 gives {4, 2, 3}.
TEST_F(Adapters, CombineLatestOfAListHandsOnTheLatestOfEachInOrder) {
    Subject<int> a, b, c;
    std::vector<std::vector<int>> seen;
    Disposable sub = CombineLatest(std::vector<Observable<int>>{a, b, c}).Subscribe([&](const std::vector<int>& v) {
        seen.push_back(v);
    });
    a.OnNext(1);
    b.OnNext(2);
    c.OnNext(3);
    a.OnNext(4);
    sub.Dispose();
    c.OnNext(9);
    EXPECT_THAT(seen, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 2, 3)));
    EXPECT_FALSE(a.HasObservers());
}

TEST_F(Adapters, AnEventStreamListensWhileSubscribed) {
    engine::Event<int, const std::string&> changed;
    std::vector<std::tuple<int, std::string>> seen;
    // The event passes its string by reference, but the tuple holds a std::string of its own, so a
    // stored value stays valid after Invoke returns.
    Disposable sub = FromEvent(changed).Subscribe([&](const std::tuple<int, std::string>& v) { seen.push_back(v); });
    EXPECT_EQ(changed.listenerCount(), 1u);
    changed.Invoke(1, "one");
    sub.Dispose();
    changed.Invoke(2, "two");
    EXPECT_EQ(changed.listenerCount(), 0u);
    EXPECT_THAT(seen, ElementsAre(std::make_tuple(1, std::string("one"))));
}

// Both the subscription and the stream outlive the event here. Disposing must not reach into the
// destroyed event, and subscribing afterwards must simply deliver nothing.
TEST_F(Adapters, AnEventGoneBeforeItsStreamIsHarmless) {
    auto clicked = std::make_unique<engine::Event<>>();
    int clicks = 0;
    Observable<Unit> stream = FromEvent(*clicked);
    Disposable sub = stream.Subscribe([&] { ++clicks; });
    clicked->Invoke();
    clicked.reset();
    sub.Dispose();
    stream.Subscribe([&] { ++clicks; }).Dispose();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Adapters, AnEventStreamTiedToAnObjectEndsWithIt) {
    engine::Event<> tick;
    int ticks = 0;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    FromEvent(tick).Subscribe([&] { ++ticks; }).AddTo(owner);
    tick.Invoke();
    engine::Object::Destroy(owner);
    // The listener only has to be gone after this frame, not directly after Destroy.
    Step();
    tick.Invoke();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(tick.listenerCount(), 0u);
}

} // namespace
