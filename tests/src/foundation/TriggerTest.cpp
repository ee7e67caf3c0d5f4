/*
 * Tests a trigger that reports whole objects instead of single colliders, and an event handler
 * that does not keep its listener alive. The trigger test calls the collider callbacks by hand in
 * a chosen order and compares the events raised with the list of objects now inside. The handler
 * test drops the last owner of the listener and calls once more.
 */
#include "foundation/utilities/WeakEventHandler.h"
#include "foundation/utilities/WholeObjectTrigger.h"

#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

struct Body : engine::Component {};

class BodyTrigger : public WholeObjectTrigger<Body> {
protected:
    // Looks upward from the collider, so several colliders below one Body count as the same
    // object, and a collider with no Body above it gives null.
    Body* GetObject(Nimbrel::Utilities::Collider* other) override { return other->GetComponentInParent<Body>(); }
};

class TriggerTest : public testsupport::EngineTest {};

TEST_F(TriggerTest, ReportsWholeObjectsOnce) {
    auto* volume = engine::GameObject::Create("volume");
    volume->AddComponent<Collider>();
    auto* trigger = volume->AddComponent<BodyTrigger>();
    std::vector<std::string> events;
    trigger->Enter.AddListener([&](Body* b) { events.push_back("enter " + b->gameObject()->name); });
    trigger->Stay.AddListener([&](Body* b) { events.push_back("stay " + b->gameObject()->name); });
    trigger->Exit.AddListener([&](Body* b) { events.push_back("exit " + b->gameObject()->name); });
    // The collider is checked after a step, which gives the new components a chance to run their
    // start-up code.
    Step();
    EXPECT_TRUE(volume->GetComponent<Collider>()->isTrigger);

    auto* hero = engine::GameObject::Create("hero");
    hero->AddComponent<Body>();
    auto* left = engine::GameObject::Create("left", hero->transform())->AddComponent<Collider>();
    auto* right = engine::GameObject::Create("right", hero->transform())->AddComponent<Collider>();
    auto* stray = engine::GameObject::Create("stray")->AddComponent<Collider>();

    struct Report {
        const char* kind;
        Collider* collider;
    };
    // The second enter is silent because hero is already inside, and the first exit is silent
    // because the right collider still is. Hero leaves with the last exit. The stray collider has
    // no Body and raises nothing, so seven reports give three events.
    const Report reports[] = {{"enter", left}, {"enter", right}, {"enter", stray}, {"stay", right},
                              {"exit", left},  {"stay", stray},  {"exit", right}};
    for (const auto& r : reports) {
        std::string kind = r.kind;
        if (kind == "enter") trigger->OnTriggerEnter(r.collider);
        if (kind == "stay") trigger->OnTriggerStay(r.collider);
        if (kind == "exit") trigger->OnTriggerExit(r.collider);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"enter hero", "stay hero", "exit hero"}));
    EXPECT_TRUE(trigger->Objects().empty());

    trigger->OnTriggerEnter(left);
    EXPECT_EQ(trigger->Objects(), (std::vector<Body*>{hero->GetComponent<Body>()}));
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
    EXPECT_TRUE(trigger->Objects().empty());
    EXPECT_EQ(events.size(), 4u);  // the enter only; disabling raises no exit

    trigger->OnTriggerEnter(left);
    // The object is destroyed without an exit report; the list must drop it all the same, and the
    // step after that must cope with the dead entry.
    engine::Object::DestroyImmediate(hero);
    EXPECT_TRUE(trigger->Objects().empty());
    Step();
}

struct Listener {
    std::vector<std::string> got;
    // The trailing sign records whether a sender came along: "+" for a non-null pointer, "-" for
    // null.
    void On(const void* sender, const EventArgs<std::string, int>& e) {
        got.push_back(e.Arg1() + std::to_string(e.Arg2()) + (sender ? "+" : "-"));
    }
};

TEST(WeakEventHandlerTest, CallsOnlyWhileTheObjectLives) {
    auto listener = std::make_shared<Listener>();
    WeakEventHandler<EventArgs<std::string, int>> handler(listener, &Listener::On);
    handler.Handler(nullptr, {"a", 1});
    // The form without a sender argument still passes a non-null one on, hence "b2+".
    handler.Handler({"b", 2});
    EXPECT_EQ(listener->got, (std::vector<std::string>{"a1-", "b2+"}));
    std::weak_ptr<Listener> watch = listener;
    listener.reset();
    // Expiry here proves that the handler holds no owning reference. The call after it must then
    // do nothing.
    EXPECT_TRUE(watch.expired());
    handler.Handler(nullptr, {"c", 3});
}

} // namespace
} // namespace foundation_tests
