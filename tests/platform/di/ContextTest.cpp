/*
 * Exercises the dependency-injection contexts: a project container, a scene container parented to
 * it, and the signal buses they resolve. MakeProject and BuildMenuScene assemble the two contexts,
 * LoadMenu loads the scene and hands back its container, and the tests compare what each container
 * resolves. Components, installed classes and Settings append to the shared `events` list, which
 * is how the order of injection, waking and disposal becomes visible. The tests create the project
 * context before loading the scene, so that the scene container gets it as its parent.
 */
#include "di/Di.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Shared by both anonymous namespaces in this file. SetUp empties it, so a test sees only the
// entries it caused itself.
std::vector<std::string> events;

struct ShowAlertSignal {
    std::string text;
};
struct ChapterEndedSignal {};

class Popup : public engine::Component {};

// No test resolves this class, yet its entry is expected when the scene unloads: the container
// disposes what it has bound as a single, asked for or not.
class Settings : public di::IDisposable {
public:
    void Dispose() override { events.push_back("settings disposed"); }
};

/// A scene component injected by its context before it wakes.
class Menu : public engine::Component, public di::Injectable<Menu> {
public:
    // Records whether Awake has already run, so the log entry itself proves the order. The two
    // pointers are kept so a test can compare them with what the container and the scene hold.
    void Setup(di::SignalBus& bus, Popup& popup) {
        events.push_back(std::string("setup, awake ") + (awoken ? "yes" : "no"));
        this->bus = &bus;
        this->popup = &popup;
    }
    di::SignalBus* bus = nullptr;
    Popup* popup = nullptr;
    bool awoken = false;

protected:
    void Awake() override { awoken = true; }
};

class ProjectInstaller : public di::MonoInstaller {
public:
    void InstallBindings() override {
        // The bus has to be installed before the first DeclareSignal, because declaring a signal
        // in a container with no bus throws std::logic_error.
        di::SignalBusInstaller::Install(Container);
        Container.DeclareSignal<ShowAlertSignal>();
        Container.Bind<std::string>().FromInstance(std::make_shared<std::string>("project"));
    }
};

class MenuInstaller : public di::MonoInstaller {
public:
    void InstallBindings() override {
        // This installer adds no bus itself, but the scene container still resolves a bus that
        // differs from the project's one.
        Container.DeclareSignal<ChapterEndedSignal>();
        Container.Bind<std::string>().FromInstance(std::make_shared<std::string>("scene"));
        // The popup sits on an inactive object, so this lookup has to cover inactive components
        // too.
        Container.Bind<Popup>().FromComponentInHierarchy().AsCached();
        Container.BindInterfacesAndSelfTo<Settings>().AsSingle();
    }
};

void BuildMenuScene(engine::Scene&) {
    auto* root = engine::GameObject::Create("SceneContext");
    auto* context = root->AddComponent<di::SceneContext>();
    context->installers.push_back(root->AddComponent<MenuInstaller>());
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<Menu>();
    auto* hidden = engine::GameObject::Create("Popup", canvas->transform());
    hidden->AddComponent<Popup>();
    hidden->SetActive(false);
    // Runs last, once Canvas and Popup exist, so that the hierarchy lookup can find the popup and
    // Menu can be injected before it wakes.
    context->Run();
}

class Contexts : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        engine::SceneManager::RegisterScene("Menu", "Scenes/Menu", 1, BuildMenuScene);
        engine::SceneManager::RegisterScene("Empty", "Scenes/Empty", 2, [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        EngineTest::TearDown();
    }
    di::ProjectContext* MakeProject() {
        auto* go = engine::GameObject::Create("ProjectContext");
        // AddComponent on an active object wakes the component at once. Keeping the object
        // inactive delays that until the installer list is filled; activating it below then wakes
        // the context with its installer in place.
        go->SetActive(false);
        auto* project = go->AddComponent<di::ProjectContext>();
        project->installers.push_back(go->AddComponent<ProjectInstaller>());
        go->SetActive(true);
        return project;
    }
    di::DiContainer& LoadMenu() {
        engine::SceneManager::LoadScene("Menu");
        // The step lets the load take effect before the scene's context is looked up.
        Step();
        auto* ctx = di::SceneContext::ForScene(engine::SceneManager::GetSceneByName("Menu"));
        return *ctx->container();
    }
};

TEST_F(Contexts, ASceneContainerIsAChildOfTheProjectContainerAndShadowsIt) {
    di::ProjectContext* project = MakeProject();
    di::DiContainer& scene = LoadMenu();
    EXPECT_EQ(scene.parent(), project->container());
    // Both installers bind std::string. The scene's own binding wins inside the scene, while the
    // project container keeps answering with its own.
    EXPECT_EQ(*scene.Resolve<std::string>(), "scene");
    EXPECT_EQ(*project->container()->Resolve<std::string>(), "project");
}

TEST_F(Contexts, SceneComponentsAreInjectedBeforeTheyWakeAndFindInactiveComponents) {
    MakeProject();
    di::DiContainer& scene = LoadMenu();
    auto* menu = engine::FindObjectOfType<Menu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_THAT(events, ElementsAre("setup, awake no"));
    // The true argument includes inactive objects, without which the hidden popup would not be
    // found.
    EXPECT_EQ(menu->popup, engine::FindObjectOfType<Popup>(true));
    EXPECT_EQ(menu->bus, scene.Resolve<di::SignalBus>());
}

TEST_F(Contexts, UnloadingTheSceneDisposesItsContainer) {
    MakeProject();
    LoadMenu();
    // Loading the second scene replaces the first, and that unload is what triggers the disposal.
    engine::SceneManager::LoadScene("Empty");
    Step();
    EXPECT_THAT(events, ElementsAre("setup, awake no", "settings disposed"));
}

TEST_F(Contexts, SignalsDeclaredInASceneStayInThatScene) {
    di::ProjectContext* project = MakeProject();
    di::DiContainer& scene = LoadMenu();
    auto& projectBus = *project->container()->Resolve<di::SignalBus>();
    auto& sceneBus = *scene.Resolve<di::SignalBus>();
    ASSERT_NE(&projectBus, &sceneBus);

    std::vector<std::string> heard;
    projectBus.Subscribe<ShowAlertSignal>([&](const ShowAlertSignal& s) { heard.push_back("project " + s.text); });
    sceneBus.Subscribe<ShowAlertSignal>([&](const ShowAlertSignal& s) { heard.push_back("scene " + s.text); });
    sceneBus.Subscribe<ChapterEndedSignal>([&] { heard.push_back("chapter ended"); });

    // ShowAlertSignal is declared in the project, so it reaches subscribers on both buses
    // whichever one fires it, the project's first: "a" fired on the scene bus is heard as "project
    // a", then "scene a".
    sceneBus.Fire(ShowAlertSignal{"a"});
    projectBus.Fire(ShowAlertSignal{"b"});
    sceneBus.Fire<ChapterEndedSignal>();
    EXPECT_THAT(heard, ElementsAre("project a", "scene a", "project b", "scene b", "chapter ended"));

    // The project bus does not know a signal declared in the scene: Fire throws for it, while
    // TryFire reports the same case by returning false.
    EXPECT_THROW(projectBus.Fire<ChapterEndedSignal>(), di::SignalException);
    EXPECT_FALSE(projectBus.TryFire<ChapterEndedSignal>());
    EXPECT_TRUE(sceneBus.TryFire<ChapterEndedSignal>());
}

struct BackButton {};
struct Window {
    void OnBack() { ++backs; }
    int backs = 0;
};

TEST_F(Contexts, TheBusDeliversInOrderToMethodsStreamsAndCallbacks) {
    di::DiContainer c;
    di::SignalBusInstaller::Install(c);
    c.DeclareSignal<BackButton>();
    auto& bus = *c.Resolve<di::SignalBus>();
    Window w;
    std::vector<int> order;
    bus.Subscribe<BackButton>(&w, &Window::OnBack);
    // The returned handle is dropped, yet the subscription stays alive, as the second 2 in the
    // expected order shows.
    bus.GetStream<BackButton>().Subscribe([&] { order.push_back(2); });
    rx::Disposable third = bus.Subscribe<BackButton>([&] { order.push_back(3); });
    bus.Fire<BackButton>();
    bus.Unsubscribe<BackButton>(&w, &Window::OnBack);
    third.Dispose();
    // Only the stream subscription is left by now. The first Fire counted one back and pushed 2
    // and 3; this one pushes just another 2, giving 2, 3, 2.
    bus.Fire<BackButton>();
    EXPECT_EQ(w.backs, 1);
    EXPECT_THAT(order, ElementsAre(2, 3, 2));
    EXPECT_THROW(bus.Fire(ShowAlertSignal{"never declared"}), di::SignalException);
    EXPECT_THROW(bus.Subscribe<ShowAlertSignal>([] {}), di::SignalException);
}

TEST_F(Contexts, AContainerWithoutABusCannotDeclareSignals) {
    di::DiContainer c;
    // TryResolve answers a missing binding with null, whereas DeclareSignal cannot work without a
    // bus and throws.
    EXPECT_EQ(c.TryResolve<di::SignalBus>(), nullptr);
    EXPECT_THROW(c.DeclareSignal<BackButton>(), std::logic_error);
}

} // namespace

namespace {

class Popups : public engine::Component {};
class Starter {
public:
    Starter() { events.push_back("starter made"); }
};

class AppObject : public engine::Component, public di::Injectable<AppObject> {
public:
    // The Starter argument is unused; asking for it makes the injection depend on that binding.
    void Setup(Starter&, Popups& popups) {
        events.push_back("app setup");
        this->popups = &popups;
    }
    Popups* popups = nullptr;

protected:
    void Awake() override { events.push_back("app awake"); }
};

class AppInstaller : public di::MonoInstaller {
public:
    void InstallBindings() override {
        Container.Bind<Popups>().FromComponentInHierarchy().AsSingle();
        Container.Bind<Starter>().AsSingle().NonLazy();
    }
};

TEST_F(Contexts, TheProjectContextInjectsItsOwnObjectsAfterTheEagerBindingsAndBeforeTheyWake) {
    // A decoy outside the project context. It exists before the context does, so a search over all
    // objects could return it instead of the context's own Popups.
    auto* outside = engine::GameObject::Create("OtherPopups");
    outside->AddComponent<Popups>();
    auto* go = engine::GameObject::Create("ProjectContext");
    go->SetActive(false);
    auto* context = go->AddComponent<di::ProjectContext>();
    context->installers.push_back(go->AddComponent<AppInstaller>());
    auto* app = go->AddComponent<AppObject>();
    auto* hidden = engine::GameObject::Create("Popups", go->transform());
    // This child stays inactive even after its parent is activated, so the lookup must also reach
    // inactive children.
    hidden->SetActive(false);
    Popups* own = hidden->AddComponent<Popups>();
    // Activation starts everything: the bindings are installed, the eager Starter is made,
    // AppObject is injected, and only then does it wake.
    go->SetActive(true);
    EXPECT_EQ(di::ProjectContext::Instance(), context);
    EXPECT_THAT(events, ElementsAre("starter made", "app setup", "app awake"));
    EXPECT_EQ(app->popups, own) << "found among the project context's own objects";
}

} // namespace
