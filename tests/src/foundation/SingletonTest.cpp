/*
 * These tests check which instance of a singleton component survives when scenes bring several,
 * and that one is made when none exists. The scenes are registered with callbacks that build their
 * objects on loading, so each test loads a scene, steps the engine and then asks for the instance.
 * The plain singleton and the container that views a component through an interface are tested at
 * the end.
 */
#include "foundation/utilities/Singleton.h"
#include "foundation/utilities/TypedContainer.h"

#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

// The class passes itself as the template argument, so Instance returns an AdManager pointer
// without a cast.
class AdManager : public ASingletonBehaviour<AdManager> {};

class SingletonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Scene registrations are held statically, so this starts each test from an empty list
        // before adding its own three.
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene("One", "Scenes/One", 0, [](engine::Scene&) {
            engine::GameObject::Create("first")->AddComponent<AdManager>();
        });
        engine::SceneManager::RegisterScene("Two", "Scenes/Two", 1, [](engine::Scene&) {
            engine::GameObject::Create("second")->AddComponent<AdManager>();
        });
        engine::SceneManager::RegisterScene("Empty", "Scenes/Empty", 2, [](engine::Scene&) {});
    }
    size_t Warnings(const std::string& text) const { return log.Count(engine::LogType::Warning, text); }
};

TEST_F(SingletonTest, TheFirstCopySurvivesLaterScenes) {
    engine::SceneManager::LoadScene("One");
    Step();
    AdManager* first = AdManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "first");
    engine::SceneManager::LoadScene("Two");
    Step();
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AdManager>().size(), 1u);
    // The message contains the full type name with its namespaces and the name of the destroyed
    // game object. Moving or renaming AdManager changes this text.
    EXPECT_EQ(Warnings("Found another Singleton foundation_tests::(anonymous namespace)::AdManager on the scene! "
                       "second was destroyed!"), 1u);
}

TEST_F(SingletonTest, OfTwoCopiesWokenTogetherTheLastSurvives) {
    engine::SceneManager::RegisterScene("Both", "Scenes/Both", 3, [](engine::Scene&) {
        engine::GameObject::Create("a")->AddComponent<AdManager>();
        engine::GameObject::Create("b")->AddComponent<AdManager>();
    });
    engine::SceneManager::LoadScene("Both");
    Step();
    // This is the reverse of the previous test: within one scene the later copy wins and "a" is
    // destroyed, while across scenes the earlier one stays.
    EXPECT_EQ(AdManager::Instance()->gameObject()->name, "b");
    EXPECT_EQ(Warnings("a was destroyed!"), 1u);
}

TEST_F(SingletonTest, MadeOnFirstUseAndFoundAgainAfterDestruction) {
    engine::SceneManager::LoadScene("Empty");
    Step();
    AdManager* made = AdManager::Instance();
    EXPECT_EQ(made->gameObject()->name, "[AdManager]");
    // After this call made points to a destroyed component and must not be used. The checks
    // therefore rely on the name and on the number of instances, not on comparing addresses, which
    // could be reused.
    engine::Object::DestroyImmediate(made->gameObject());
    AdManager* again = AdManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name, "[AdManager]");
    EXPECT_EQ(engine::FindObjectsOfType<AdManager>().size(), 1u);
}

struct Counter : Singleton<Counter> {
    // Counting in the constructor catches a second construction that comparing the two addresses
    // alone might not reveal.
    Counter() { ++constructed; }
    static inline int constructed = 0;
};

TEST(PlainSingletonTest, MadeOnce) {
    Counter& a = Counter::Instance();
    Counter& b = Counter::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Counter::constructed, 1);
}

struct IWidget {
    virtual ~IWidget() = default;
};
// Widget implements the interface and Plain does not; both are components, so either can be
// assigned to the container's reference.
class Widget : public engine::Component, public IWidget {};
class Plain : public engine::Component {};

class TypedContainerTest : public testsupport::EngineTest {};

TEST_F(TypedContainerTest, ValueIsTheReferenceSeenThroughTheInterface) {
    auto* go = engine::GameObject::Create("holder");
    TypedContainer<IWidget> container;
    container.obj = go->AddComponent<Widget>();
    EXPECT_NE(container.Value(), nullptr);
    container.Validate();
    EXPECT_TRUE(container.obj);
    // A component without the interface can be stored, but Value then gives null, and Validate
    // clears the reference. For the Widget above, Validate left it in place.
    container.obj = go->AddComponent<Plain>();
    EXPECT_EQ(container.Value(), nullptr);
    container.Validate();
    EXPECT_FALSE(container.obj);

    RefValue<int> shared(3);
    auto add = [&shared] { ++shared.value; };
    add();
    EXPECT_EQ(shared.value, 4);
}

} // namespace
} // namespace foundation_tests
