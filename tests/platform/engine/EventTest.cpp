/*
 * Checks the engine's events when listeners, owners or the event itself go away at awkward
 * moments. Invoke works on a copy of the listener list, so callbacks may change the list or even
 * free the event. Listeners tied to a component are dropped with it, and those copied by
 * instantiating a template must act on the new instance. Tests with components use the engine
 * fixture, because destruction needs a Step to take effect.
 */
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using engine::Event;

namespace {

TEST(Events, ListenersRunInOrderAndMayRemoveOthersWhileRunning) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared before the first listener so that it can be captured by reference; the real id is
    // assigned once the second listener is added.
    int second = 0;
    e.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Takes effect within the running Invoke: the second listener has not been reached yet and
        // is skipped.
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
    // Frees the event while its Invoke is still running, so Invoke must not touch the event's
    // members after this callback.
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
    // The copy runs the inherited listener and its own: 1 + 10 = 11. The original never got the
    // second one, so invoking it adds only 1.
    b.Invoke();
    EXPECT_EQ(calls, 11);
    a.Invoke();
    EXPECT_EQ(calls, 12);
}

} // namespace

namespace {

class OwnedListeners : public testsupport::EngineTest {};

struct Listener : engine::Component {
    // Has no initial value, so it must be set before Hear can be called.
    std::vector<std::string>* heard;
    void Hear(const std::string& what) { heard->push_back(what); }
};

TEST_F(OwnedListeners, AListenerOfAnOwnerIsDroppedWhenTheOwnerIsDestroyed) {
    Event<const std::string&> said;
    std::vector<std::string> heard;
    auto* listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    listener->heard = &heard;
    // The lambda holds a raw pointer to the component. Naming the component as owner is what
    // removes the listener before that pointer could be used after destruction.
    said.AddListener(*listener, [listener](const std::string& s) { listener->Hear(s); });
    said.AddListener([&](const std::string& s) { heard.push_back("free " + s); });
    said.Invoke("hello");
    engine::Object::Destroy(listener->gameObject());
    Step();
    said.Invoke("again");
    EXPECT_THAT(heard, ::testing::ElementsAre("hello", "free hello", "free again"));
    EXPECT_EQ(said.listenerCount(), 1u);
}

TEST_F(OwnedListeners, AListenerIsNotCalledWhileItsOwnerIsBeingTornDown) {
    Event<> closing;
    std::vector<std::string> heard;
    struct Closer : engine::Component {
        Event<>* closing;
        // Fires the event from inside the teardown of the object that also carries the listener,
        // at a point where the listener is still registered but must already be passed over.
        void OnDestroy() override { closing->Invoke(); }
    };
    engine::GameObject* go = engine::GameObject::Create("screen");
    auto* listener = go->AddComponent<Listener>();
    listener->heard = &heard;
    go->AddComponent<Closer>()->closing = &closing;
    closing.AddListener(*listener, [listener] { listener->Hear("closing"); });
    engine::Object::Destroy(go);
    Step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(OwnedListeners, AConnectionOutlivingItsEventDoesNothing) {
    auto e = std::make_unique<Event<>>();
    int calls = 0;
    engine::EventConnection c = e->Connect([&] { ++calls; });
    e->Invoke();
    // Only the first Invoke is counted; after this the second one finds no listener.
    c.Disconnect();
    e->Invoke();
    engine::EventConnection late = e->Connect([&] { ++calls; });
    e.reset();
    // The event is already gone, so the connection must notice that and do nothing instead of
    // reaching into freed memory.
    late.Disconnect();
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

class TemplateListeners : public testsupport::EngineTest {};

struct Counter : engine::Component {
    int calls = 0;
    engine::Event<> tapped;
};

TEST_F(TemplateListeners, AnInstanceCallsItsOwnObjectsNotTheTemplates) {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Line");
    auto* counter = root->AddComponent<Counter>();
    // The callback holds an ObjectRef rather than a raw pointer, so instantiating can redirect it
    // to the copy. A captured raw pointer would go on counting on the template.
    counter->tapped.AddListener([ref = engine::ObjectRef<Counter>(counter)] { ++ref.Get()->calls; });
    counter->tapped.AddListener(*counter, [] {});
    Counter* copy = engine::Instantiate(counter);
    // Runs the redirected listener once: the copy counts 1 and the template stays at 0.
    copy->tapped.Invoke();
    EXPECT_EQ(copy->calls, 1);
    EXPECT_EQ(counter->calls, 0);
    engine::Object::Destroy(copy->gameObject());
    Step();
    EXPECT_EQ(counter->tapped.listenerCount(), 2u) << "the template's owned listener stays with the template";
}

} // namespace
