/*
 * These tests copy a component together with its game object, running a set-up callback on the
 * copy before it wakes, and search a scene for components on inactive objects. Part counts how
 * often any instance wakes and notes its setting at that moment, which lets the tests tell set-up
 * before Awake from set-up after it.
 */
#include "foundation/utilities/SceneHelpers.h"

#include "support/EngineTest.h"

#include <stdexcept>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

// The counter is shared by all instances, so tests compare totals: one for the original, one more
// once a copy wakes. settingAtAwake is a snapshot, so a setting changed after Awake would not show
// in it.
struct Part : engine::Component {
    static inline int awakes = 0;
    int setting = 0;
    int settingAtAwake = -1;
    void Awake() override {
        ++awakes;
        settingAtAwake = setting;
    }
};

class SceneHelpersTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The static counter outlives a test, and without this reset the exact counts below would
        // depend on test order.
        Part::awakes = 0;
    }
};

TEST_F(SceneHelpersTest, ACopyIsSetUpBeforeItWakes) {
    auto* original = engine::GameObject::Create("original")->AddComponent<Part>();
    // Both flags start with the failing value, so the test also fails if the callback is never
    // run.
    bool wokeDuringSetup = true, activeDuringSetup = true;
    Part* copy = Utils::Instantiate<Part>(original, [&](Part* p) {
        // The original has already woken once. A count other than 1 here would mean the copy woke
        // too early.
        wokeDuringSetup = Part::awakes != 1;
        activeDuringSetup = p->gameObject()->activeSelf();
        p->setting = 5;
    });
    EXPECT_FALSE(wokeDuringSetup);
    EXPECT_FALSE(activeDuringSetup);
    EXPECT_EQ(Part::awakes, 2);
    EXPECT_EQ(copy->settingAtAwake, 5);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(original->gameObject()->activeSelf());
}

TEST_F(SceneHelpersTest, AnInactiveTemplateGivesAnInactiveCopy) {
    auto* go = engine::GameObject::Create("sleeping");
    auto* original = go->AddComponent<Part>();
    // The template is switched off only after the component was added, so its own Awake has
    // already run and accounts for the count of 1 below.
    go->SetActive(false);
    auto* parent = engine::GameObject::Create("parent")->transform();
    Part* copy = Utils::Instantiate<Part>(original, engine::Vector3{3, 4, 0}, 90.0f, parent, [](Part*) {});
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(Part::awakes, 1);  // the original only
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{3, 4, 0}));
}

TEST_F(SceneHelpersTest, AThrowingSetUpLeavesTheTemplateAsItWasAndNoCopyBehind) {
    auto* go = engine::GameObject::Create("shared");
    auto* original = go->AddComponent<Part>();
    EXPECT_THROW(Utils::Instantiate<Part>(original, [](Part*) { throw std::runtime_error("broken set-up"); }),
                 std::runtime_error);
    EXPECT_TRUE(go->activeSelf());
    // Passing true includes inactive objects. A half-made copy would still be inactive at this
    // point, and a plain search could miss it.
    EXPECT_EQ(engine::FindObjectsOfType<Part>(true).size(), 1u);
    EXPECT_EQ(Part::awakes, 1);  // the original only; the copy never woke
    // A second copy from the same template has to work normally, which shows that the failed
    // attempt left no lasting state.
    Part* next = Utils::Instantiate<Part>(original, [](Part*) {});
    EXPECT_TRUE(next->gameObject()->activeInHierarchy());
    EXPECT_EQ(Part::awakes, 2);
}

TEST_F(SceneHelpersTest, SceneSearchesSeeInactiveObjects) {
    engine::SceneManager::RegisterScene("Search", "Scenes/Search", 0, [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Search");
    // The scene is loaded by stepping the engine, and the active scene is fetched only after that.
    Step();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(SceneExtensions::FindObjectsOfTypeIncludeInactive<Part>(*scene).empty());
    EXPECT_EQ(SceneExtensions::FindObjectOfTypeIncludeInactive<Part>(*scene), nullptr);
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->SetActive(false);
    // inner is not switched off itself; it is inactive through its parent. Finding it shows that
    // the search goes down into the children of inactive objects.
    Part* inner = engine::GameObject::Create("inner", hidden->transform())->AddComponent<Part>();
    EXPECT_EQ(SceneExtensions::FindObjectsOfTypeIncludeInactive<Part>(*scene), (std::vector<Part*>{inner}));
    EXPECT_EQ(SceneExtensions::FindObjectOfTypeIncludeInactive<Part>(*scene), inner);
}

} // namespace
} // namespace foundation_tests
