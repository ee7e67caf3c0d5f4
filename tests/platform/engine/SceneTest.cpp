/*
 * Drives scene loads through the frame loop and checks when they take effect, what survives them
 * and in which order components wake. The fixture registers two scenes whose content is built in
 * code, and both the builders and the Probe components write to one shared journal. A load call
 * only queues the work and a later Step carries it out, so checks on the new scene follow a Step.
 */
#include "Probe.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;
using ::testing::ElementsAre;

namespace {

class Scenes : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal and the registry are reached through static calls and outlive a single test.
        // Left uncleared, entries from an earlier test would break the exact-order checks below.
        Journal().clear();
        SceneManager::ClearRegistry();
        // A builder sets references before anything wakes.
        SceneManager::RegisterScene("Menu", "Scenes/Menu", 1, [](Scene&) {
            GameObject* root = GameObject::Create("menu");
            root->AddComponent<Probe>();
            GameObject::Create("button", root->transform())->AddComponent<Probe>();
            // Written last, so a component that woke during AddComponent would show up in the
            // journal ahead of "built".
            Journal().push_back("built");
        });
        SceneManager::RegisterScene("Overlay", "Scenes/Overlay", 2, [](Scene&) {
            GameObject::Create("overlay")->AddComponent<Probe>();
        });
    }
};

TEST_F(Scenes, ASceneLoadsAtTheNextFrameAndWakesAfterItsBuilder) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    // Not even the builder has run at this point; the load is only queued.
    EXPECT_TRUE(Journal().empty());
    Step();
    // Awake and OnEnable run as a pair for each object, parent before child. Start follows for
    // both objects and then Update, all within the one frame that performs the load.
    EXPECT_THAT(Journal(), ElementsAre("built", "menu.Awake", "menu.OnEnable", "button.Awake", "button.OnEnable",
                                       "menu.Start", "button.Start", "menu.Update", "button.Update"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(Scenes, SingleLoadDestroysTheOldSceneButKeepsDontDestroyOnLoad) {
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Probe>();
    // The raw pointer to a destroyed object can't be tested. An ObjectRef turns false once its
    // object is gone, so both outcomes can be read after the load.
    ObjectRef<GameObject> doomedRef(doomed), keeperRef(keeper);
    // Loads by build index; 1 is the index "Menu" was registered with.
    SceneManager::LoadScene(1);
    Step();
    EXPECT_FALSE(doomedRef);
    EXPECT_TRUE(keeperRef);
    // Outside a builder, AddComponent on an active object wakes the component at once, so this
    // entry precedes anything the load writes. The keeper has no Probe and leaves no entries.
    EXPECT_EQ(Journal().front(), "doomed.Awake");
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "doomed.OnDestroy"), Journal().end());
}

TEST_F(Scenes, WhatABuilderKeepsAcrossLoadsWakesWithTheSceneItWasMadeIn) {
    // Static because the builder captures nothing, and because the registry may still hold the
    // builder after this test returns.
    static ObjectRef<GameObject> keptRef;
    SceneManager::RegisterScene("Boot", "Scenes/Boot", 0, [](Scene&) {
        GameObject* kept = GameObject::Create("kept");
        keptRef = kept;
        kept->AddComponent<Probe>();
        // The object changes scene while the builder is still running, before its Awake. It must
        // still wake along with "own", in creation order, instead of being skipped because it left
        // the scene being loaded.
        DontDestroyOnLoad(kept);
        GameObject::Create("own")->AddComponent<Probe>();
        Journal().push_back("built");
    });
    SceneManager::LoadScene("Boot");
    Step();
    EXPECT_THAT(Journal(), ElementsAre("built", "kept.Awake", "kept.OnEnable", "own.Awake", "own.OnEnable",
                                       "kept.Start", "own.Start", "kept.Update", "own.Update"));
    ASSERT_TRUE(keptRef);
    EXPECT_EQ(keptRef->scene(), SceneManager::dontDestroyOnLoadScene());
    EXPECT_TRUE(keptRef->activeInHierarchy());

    Journal().clear();
    SceneManager::LoadScene("Menu");
    Step();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "kept.Awake"), 0);  // woke once, and lives on
    EXPECT_TRUE(keptRef);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesTheAddedOne) {
    SceneManager::LoadScene("Menu");
    Step();
    auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // The operation exists at once but completes in the frame loop.
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_NE(GameObject::Find("overlay"), nullptr);

    SceneManager::UnloadSceneAsync("Overlay");
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("overlay"), nullptr);
}

TEST_F(Scenes, AnAwaitedLoadResumesTheTaskWithTheSceneInPlace) {
    bool found = false;
    // The coroutine reaches `found` through the closure, not through a copy in its frame, so the
    // lambda has to be a named local that outlives the task.
    auto load = [&]() -> Task<void> {
        co_await *SceneManager::LoadSceneAsync("Menu");
        found = GameObject::Find("button") != nullptr;
    };
    Task<void> t = load();
    // Two frames leave room for the load to activate and for the awaiting task to resume.
    Step(2);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_TRUE(found);
}

TEST_F(Scenes, ActivationCanBeHeldBack) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    op->allowSceneActivation = false;
    Step(3);
    // With activation held back, progress stops at 0.9 however many frames pass, and the builder's
    // objects don't exist yet. Allowing activation completes the load in the next frame.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(GameObject::Find("menu"), nullptr);
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("menu"), nullptr);
}

TEST_F(Scenes, LoadingAnUnregisteredSceneIsALoggedErrorAndChangesNothing) {
    SceneManager::LoadScene("Menu");
    Step();
    ExpectLogged("couldn't be loaded");
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene(42));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    // One error for each failed call: by name, by index and asynchronous.
    EXPECT_EQ(log.Count(LogType::Error, "couldn't be loaded"), 3u);
}

TEST_F(Scenes, SceneLoadedEventNamesTheSceneAndMode) {
    std::vector<std::string> loaded;
    int id = SceneManager::sceneLoaded().AddListener([&](Scene* s, LoadSceneMode mode) {
        loaded.push_back(s->name() + (mode == LoadSceneMode::Single ? "/single" : "/additive"));
    });
    // Both loads are queued before the same frame and handled in call order. The other way round,
    // the single load would remove the overlay again.
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Step();
    // The listener refers to the local `loaded`, so it must be gone before the test returns.
    SceneManager::sceneLoaded().RemoveListener(id);
    EXPECT_THAT(loaded, ElementsAre("Menu/single", "Overlay/additive"));
}

} // namespace
