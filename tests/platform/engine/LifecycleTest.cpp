/*
 * Pins down when the engine calls a component's callbacks and what happens to objects, handles and
 * transforms as they are created, copied, activated and destroyed. Most tests put Probe components
 * on objects, change their state or run frames with Step, and then compare the shared Journal with
 * the exact sequence expected. Since that sequence spans all probes, it also fixes the order
 * between objects. Some tests look at handles, hierarchy or world values instead and need no
 * journal.
 */
#include "Probe.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;
using ::testing::ElementsAre;

namespace {

class Lifecycle : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is one static list for the whole process, so lines from an earlier test
        // would otherwise come before this test's own.
        Journal().clear();
    }
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first frame
// and runs once, so two frames give one Start and two Updates.
TEST_F(Lifecycle, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable"));
    Step(2);
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"));
}

TEST_F(Lifecycle, InactiveObjectWakesNothingUntilActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* probe = go->AddComponent<Probe>();
    Step(3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(probe->updates, 0);
    go->SetActive(true);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(Lifecycle, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
    GameObject* go = GameObject::Create("a");
    // The object is inactive while the component is added; on an active one AddComponent would
    // call OnEnable before SetEnabled(false) could prevent it.
    go->SetActive(false);
    auto* probe = go->AddComponent<Probe>();
    probe->SetEnabled(false);
    go->SetActive(true);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("a.Awake"));
    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(Lifecycle, ActivationIsParentFirstAndDeactivationChildrenFirstInReverse) {
    GameObject* root = GameObject::Create("root");
    // Inactive before anything is added, so all four probes wait and wake in one pass when the
    // root is activated.
    root->SetActive(false);
    root->AddComponent<Probe>();
    GameObject* a = GameObject::Create("a", root->transform());
    a->AddComponent<Probe>();
    GameObject* b = GameObject::Create("b", root->transform());
    b->AddComponent<Probe>();
    GameObject* a1 = GameObject::Create("a1", a->transform());
    a1->AddComponent<Probe>();
    EXPECT_TRUE(Journal().empty());

    // The walk is depth first: a1, the child of a, wakes before b, the sibling of a. Each
    // component gets Awake and OnEnable together before the next one is reached. Deactivation
    // visits the same objects in exactly the opposite order.
    root->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "a1.Awake",
                                       "a1.OnEnable", "b.Awake", "b.OnEnable"));
    Journal().clear();
    root->SetActive(false);
    EXPECT_THAT(Journal(), ElementsAre("b.OnDisable", "a1.OnDisable", "a.OnDisable", "root.OnDisable"));
    // Deactivating the root leaves the children's own flags alone; they are inactive only through
    // their parent, so activating the root again needs no record of which ones were on.
    EXPECT_FALSE(a1->activeInHierarchy());
    EXPECT_TRUE(a1->activeSelf());
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    GameObject::Create("child", go->transform())->AddComponent<Probe>();
    // Runs a first frame so that the Start calls are over before the journal is cleared, leaving
    // only the lines of the frame that destroys.
    Step();
    Journal().clear();
    ObjectRef<GameObject> handle(go);

    // Destroys its target from inside a frame and notes whether the handle still holds right after
    // the call. An object destroyed in Update must stay usable until the frame ends, because other
    // components may still touch it.
    struct Killer : Component {
        ObjectRef<GameObject> target;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!target) return;
            Object::Destroy(target.Get());
            sawAliveAfterDestroy = static_cast<bool>(target);
        }
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->target = go;
    Step();
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle.IsDestroyed());
    // Children go first; each component is disabled before it is destroyed.
    EXPECT_THAT(Journal(), ElementsAre("a.Update", "child.Update", "child.OnDisable", "child.OnDestroy",
                                       "a.OnDisable", "a.OnDestroy"));
}

// OnDisable and OnDestroy answer OnEnable and Awake: a component that never woke gets neither when
// its object is destroyed.
TEST_F(Lifecycle, DestroyOfANeverWokenObjectCallsNoDestroyCallback) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>();
    Object::Destroy(go);
    Step();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Lifecycle, DestroyImmediateRemovesAComponentAtOnce) {
    GameObject* go = GameObject::Create("a");
    auto* probe = go->AddComponent<Probe>();
    ObjectRef<Probe> ref(probe);
    // No frame runs here. OnDisable and OnDestroy are called before this returns, and both the
    // handle and the object's component list have let go of the probe.
    Object::DestroyImmediate(probe);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
}

// One handle to an object inside the copied tree, one to an object outside it and one to a
// component inside it, to show which of them a copy redirects.
struct Holder : Component {
    ObjectRef<GameObject> inside;
    ObjectRef<GameObject> outside;
    ObjectRef<Probe> probe;
};

TEST_F(Lifecycle, InstantiateOfAnInactiveTemplateStaysInactiveAndRemapsInnerHandles) {
    GameObject* outsider = GameObject::Create("outsider");
    GameObject* tmpl = GameObject::CreateTemplate("item");
    tmpl->SetActive(false);
    GameObject* label = GameObject::Create("label", tmpl->transform());
    auto* probe = label->AddComponent<Probe>();
    // The holder sits on the template's root and its targets on the child, so the handles must be
    // redirected across the whole copied tree and not just within one object.
    auto* holder = tmpl->AddComponent<Holder>();
    holder->inside = label;
    holder->outside = outsider;
    holder->probe = probe;
    EXPECT_TRUE(Journal().empty()) << "templates never wake";

    GameObject* copy = Instantiate(tmpl);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->isTemplate());
    auto* copiedHolder = copy->GetComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    // Handles into the template now lead to the matching parts of the copy. The one to outsider is
    // unchanged, as outsider was not copied.
    EXPECT_EQ(copiedHolder->inside.Get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_NE(copiedHolder->inside.Get(), label);
    EXPECT_EQ(copiedHolder->outside.Get(), outsider);
    EXPECT_EQ(copiedHolder->probe.Get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<Probe>());

    copy->SetActive(true);
    // Only the child carries a Probe. Its copy keeps the name "label" and its own active flag, so
    // it wakes as soon as its parent is activated.
    EXPECT_THAT(Journal(), ElementsAre("label.Awake", "label.OnEnable"));
}

TEST_F(Lifecycle, InstantiateOfAComponentReturnsTheCopy) {
    GameObject* tmpl = GameObject::CreateTemplate("t");
    // The label shows that field values are copied too: without it, the journal line would begin
    // with the object's name and not with "copy".
    auto* probe = tmpl->AddComponent<Probe>("copy");
    GameObject* parent = GameObject::Create("parent");
    Probe* copied = Instantiate(probe, parent->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, probe);
    EXPECT_EQ(copied->transform()->parent(), parent->transform());
    EXPECT_THAT(Journal(), ElementsAre("copy.Awake", "copy.OnEnable"));
}

TEST_F(Lifecycle, FindObjectOfTypeSeesInactiveObjectsOnlyWhenAsked) {
    GameObject* go = GameObject::Create("hidden");
    go->SetActive(false);
    auto* probe = go->AddComponent<Probe>();
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(true), probe);
    go->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Probe>(), probe);
}

TEST_F(Lifecycle, ObjectsMadeDuringActivationDeferralWakeWhenTheScopeEnds) {
    {
        DeferActivation defer;
        GameObject* go = GameObject::Create("late");
        go->AddComponent<Probe>();
        EXPECT_TRUE(Journal().empty());
    }
    EXPECT_THAT(Journal(), ElementsAre("late.Awake", "late.OnEnable"));
}

struct SpecialTransform : Transform {
    int marker = 7;
};

// Adding a component derived from Transform swaps the object's transform instead of adding a
// second. Position, children and handles taken earlier all carry over to the new one.
TEST_F(Lifecycle, ADerivedTransformTakesThePlaceOfTheTransform) {
    GameObject* go = GameObject::Create("a");
    go->transform()->localPosition = {1, 2, 3};
    GameObject* child = GameObject::Create("c", go->transform());
    ObjectRef<Transform> handle(go->transform());
    auto* special = go->AddComponent<SpecialTransform>();
    EXPECT_EQ(go->transform(), special);
    EXPECT_EQ(handle.Get(), special);
    EXPECT_EQ(special->localPosition, Vector3(1, 2, 3));
    EXPECT_EQ(child->transform()->parent(), special);
    EXPECT_EQ(go->GetComponent<SpecialTransform>()->marker, 7);
}

TEST_F(Lifecycle, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom in update"); }
    };
    // The thrower is created before the probe, and the probe must still get its Update in the same
    // frame.
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* probe = GameObject::Create("p")->AddComponent<Probe>();
    ExpectLogged("boom in update");
    Step();
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(log.Count(LogType::Exception, "boom in update"), 1u);
}

TEST_F(Lifecycle, TransformWorldValuesFollowTheParentChain) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->localPosition = {10, 0, 0};
    parent->transform()->localScale = {2, 2, 1};
    parent->transform()->localEulerAngles = {0, 0, 90};
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->localPosition = {1, 0, 0};
    // The parent scales, then rotates, then moves: (1, 0, 0) becomes (2, 0, 0), turned by 90
    // degrees about z (0, 2, 0), and moved by 10 along x (10, 2, 0).
    Vector3 world = child->transform()->position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    // Passing true keeps the world values, so with no parent left they become the local ones:
    // position (10, 2) and scale 2.
    child->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(child->transform()->localPosition.x, 10, 1e-5);
    EXPECT_NEAR(child->transform()->localPosition.y, 2, 1e-5);
    EXPECT_NEAR(child->transform()->localScale.x, 2, 1e-5);
}

TEST_F(Lifecycle, SiblingOrderCanBeChanged) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject::Create("b", p->transform());
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0)->gameObject()->name, "b");
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(p->transform()->Find("a"), a->transform());
}

} // namespace
