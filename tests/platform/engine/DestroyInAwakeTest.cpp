// An object that destroys itself while it wakes: waking stops there, nothing touches the freed object.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

struct SelfDestroying : engine::Component {
    void Awake() override { engine::Object::DestroyImmediate(gameObject()); }
};

struct Witness : engine::Component {
    // Static, so the count can be read without touching any component, some of which are freed by
    // then. It outlives a test and has to be reset at the start.
    static inline int awoken = 0;
    void Awake() override { ++awoken; }
};

class DestroyInAwakeTest : public testsupport::EngineTest {};

TEST_F(DestroyInAwakeTest, WakingStopsAtTheDestroyedObject) {
    Witness::awoken = 0;
    engine::SceneManager::RegisterScene("SelfDestroy", "Scenes/SelfDestroy", 40, [](engine::Scene&) {
        auto* go = engine::GameObject::Create("doomed");
        go->AddComponent<SelfDestroying>();
        // This witness follows the destroying component on the same object, and the next one sits
        // on a child. Both go down with "doomed" before their turn to wake.
        go->AddComponent<Witness>();
        engine::GameObject::Create("child", go->transform())->AddComponent<Witness>();
        engine::GameObject::Create("other")->AddComponent<Witness>();
    });
    engine::SceneManager::LoadScene("SelfDestroy");
    Step();
    EXPECT_EQ(engine::GameObject::Find("doomed"), nullptr);
    EXPECT_EQ(Witness::awoken, 1);  // only "other"
    auto* direct = engine::GameObject::Create("direct");
    // Outside a scene load the object is already active, so AddComponent wakes the component and
    // the object is gone when the call returns. Neither pointer may be used after this.
    direct->AddComponent<SelfDestroying>();
    EXPECT_EQ(engine::GameObject::Find("direct"), nullptr);
}

} // namespace
