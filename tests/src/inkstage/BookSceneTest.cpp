// The ink book scene as the scene shell's launcher loads it by name: every component its installer
// binds is one of the scene's own objects, laid out on the 1080x1920 canvas and injected by the scene's
// context; a chapter without bundles goes from the loading screen to its first line on the stage.
#include "RunnerScene.h"

#include "content/config/ConfigData.h"
#include "content/preferences/PreferencesKey.h"
#include "di/Context.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ink/BookInstaller.h"
#include "ink/InkBookLauncher.h"
#include "ink/ItemsController.h"
#include "inkstage/BookItemsContainer.h"
#include "inkstage/BookScene.h"
#include "inkstage/DressingRoomController.h"
#include "inkstage/ScreenFX.h"
#include "inkstage/StoryBoardAdapterStub.h"
#include "inkstage/UIChangeName.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UICharacteristicPanel.h"
#include "inkstage/UIDialogueBubble.h"
#include "inkstage/UIDialoguePanel.h"
#include "inkstage/UIGameplay.h"
#include "inkstage/UIItemPopups.h"
#include "inkstage/UIPhone.h"
#include "menus/UiResumeMenu.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "support/EngineTest.h"
#include "support/StoredPreferences.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quorvane::Talewind::testing {
namespace {

// Loads the book scene the way the game does, through the launcher, and checks what comes out of
// it. Both tests start with Run(), which subscribes to the installer's static container property,
// launches the book from a library and a profile built on the spot, and hands back the container
// the scene published. From there one test resolves the bound types and looks at where their
// objects live, and the other taps through the loading screen to the first line. SetUp() has to
// register the scenes before Run(), and TearDown() clears the static state that both share.
constexpr const char* kLobby = "InkLobby";

class BookSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Created before the keys are read on the next line, and destroyed in TearDown() before
        // the engine's own teardown.
        prefs = std::make_unique<testsupport::StoredPreferences>();
        (void)::Talewind::PreferencesKey::Get();  // from the game's data, before the fixture's resources
        RunnerScene::UseFixtureResources();
        auto config = std::make_shared<::Talewind::Configs::ConfigData>();
        // A loopback address, so a request made by the scene cannot leave the machine.
        config->serverUrl = "https://127.0.0.1:9/api/v2/";
        BookScene::Register(2, config);
        // The launcher is given this name in Run(), so a scene must be registered under it; one
        // empty object is enough.
        engine::SceneManager::RegisterScene(kLobby, "Scenes/InkLobby", 3, [](engine::Scene&) {
            engine::GameObject::Create("Lobby");
        });
        // The property is static and outlives a scene, so each test starts from null rather than
        // from a container left by the test before.
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        // The runner's book has no bundles (the download has nothing to fetch) and no stage art.
        ExpectLogged("[Characters] : unable to load anna_spine");
        ExpectLogged("[CharacterController] Not found character anna_spine");
    }
    void TearDown() override {
        // The subscription goes first, so that the callback made in Run() is not called while the
        // scenes unload and the property is set back to null.
        watch.Clear();
        engine::SceneManager::UnloadAll();
        engine::SceneManager::ClearRegistry();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        sdk::DeveloperOptionsPanel::Reset();
        prefs.reset();
        EngineTest::TearDown();
    }

    /// The lobby's play button on book 7's first chapter; the container the scene published.
    di::DiContainer* Run() {
        di::DiContainer* published = nullptr;
        BookInstaller::ExplicitContainer.Subscribe([&](di::DiContainer* c) {
            // Takes the first container that is not null. The null set in SetUp() is passed over,
            // and a later container does not replace the first.
            if (c && !published) published = c;
        }).AddTo(watch);
        auto library = std::make_shared<LibraryManager>();
        LibraryData data;
        data.books.books.push_back(RunnerScene::FixtureBook());
        library->LinkData(std::move(data));
        auto profile = std::make_shared<BookProfileData>();
        // The same id as in BookItem("7") and ShareBook(7) below; the three must name the same
        // book. The chapter is an index, so 0 is the first one.
        profile->bookID = 7;
        profile->chapter = 0;
        InkBookLauncher::Instance().Run("token-1", ::Talewind::Version(2, 1), InkBookLauncher::BookItem("7"), info, library,
                                        library->ShareBook(7), profile, kLobby, "Settings", "Shop", 40, 0.5f, 0.25f);
        // Gives the scene two frames to load and publish its container. If it has not by then, the
        // result is null, which is why both tests assert on it first.
        Step(2);
        return published;
    }

    template <class T>
    static bool InScene(const T* component) {
        // False, not a crash, for a null component and for an object that belongs to no scene. The
        // scene is compared by name.
        return component && component->gameObject()->scene() && component->gameObject()->scene()->name() == BookScene::kName;
    }

    std::unique_ptr<testsupport::StoredPreferences> prefs;
    ::Talewind::Game::SaveBookInfo info;
    // Keeps the subscription made in Run() alive until TearDown() clears it.
    rx::CompositeDisposable watch;
};

TEST_F(BookSceneTest, EveryBoundComponentIsOneOfTheScenesOwnObjectsOnTheCanvas) {
    di::DiContainer* container = Run();
    ASSERT_NE(container, nullptr);
    struct Binding {
        const char* type;
        std::function<engine::Component*(di::DiContainer&)> resolve;
    };
    // A bound type such as ISoundController need not derive from Component, so the cast goes by
    // the object's real type. It gives null both for an unresolved binding and for an object that
    // is no component, and the one assertion in the loop catches either.
    auto as = []<class T>(T* t) { return dynamic_cast<engine::Component*>(t); };
    const std::vector<Binding> bindings = {
        {"UIDialoguePanel", [&](di::DiContainer& c) { return as(c.Resolve<UIDialoguePanel>()); }},
        {"UIPhone", [&](di::DiContainer& c) { return as(c.Resolve<UIPhone>()); }},
        {"LocationsController", [&](di::DiContainer& c) { return as(c.Resolve<LocationsController>()); }},
        {"CCutscenePlayer", [&](di::DiContainer& c) { return as(c.Resolve<CCutscenePlayer>()); }},
        {"CharactersController", [&](di::DiContainer& c) { return as(c.Resolve<CharactersController>()); }},
        {"DressingRoomController", [&](di::DiContainer& c) { return as(c.Resolve<DressingRoomController>()); }},
        {"CScreenFX", [&](di::DiContainer& c) { return as(c.Resolve<CScreenFX>()); }},
        {"UiResumeMenu", [&](di::DiContainer& c) { return as(c.Resolve<UiResumeMenu>()); }},
        {"UIGameplay", [&](di::DiContainer& c) { return as(c.Resolve<UIGameplay>()); }},
        {"CUIChangeName", [&](di::DiContainer& c) { return as(c.Resolve<CUIChangeName>()); }},
        {"CUICharacteristicPanel", [&](di::DiContainer& c) { return as(c.Resolve<CUICharacteristicPanel>()); }},
        {"CUIGiveItem", [&](di::DiContainer& c) { return as(c.Resolve<CUIGiveItem>()); }},
        {"CUIShowItem", [&](di::DiContainer& c) { return as(c.Resolve<CUIShowItem>()); }},
        {"CUIChapterLoading", [&](di::DiContainer& c) { return as(c.Resolve<CUIChapterLoading>()); }},
        {"CStoryBoardAdapter", [&](di::DiContainer& c) { return as(c.Resolve<CStoryBoardAdapter>()); }},
        {"CBookItemsCotainer", [&](di::DiContainer& c) { return as(c.Resolve<CBookItemsCotainer>()); }},
        {"UITopPanel", [&](di::DiContainer& c) { return as(c.Resolve<UITopPanel>()); }},
        {"ISoundController", [&](di::DiContainer& c) { return as(c.Resolve<ISoundController>()); }},
    };
    for (const Binding& b : bindings) {
        SCOPED_TRACE(b.type);
        engine::Component* component = b.resolve(*container);
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(InScene(component));
        // A screen on a canvas lies within the portrait canvas.
        if (auto* rect = component->gameObject()->GetComponent<ui::RectTransform>()) {
            for (const engine::Vector3& corner : rect->GetWorldCorners()) {
                EXPECT_GE(corner.x, -1);
                EXPECT_LE(corner.x, 1081);
                EXPECT_GE(corner.y, -1);
                EXPECT_LE(corner.y, 1921);
            }
        }
    }
    auto* installer = engine::FindObjectOfType<BookInstaller>(true);
    ASSERT_NE(installer, nullptr);
    // These parts are read from the installer's own fields instead of being resolved from the
    // container.
    EXPECT_TRUE(InScene(installer->server.Get()));
    EXPECT_TRUE(InScene(installer->reconnectPopup.Get()));
    EXPECT_TRUE(InScene(installer->soundController.Get()));
    ASSERT_NE(installer->canvasesContainer.Get(), nullptr);
    // The gameplay screen must be a direct child of the container object; a deeper nesting fails
    // here.
    EXPECT_EQ(container->Resolve<UIGameplay>()->gameObject()->transform()->parent()->gameObject(),
              installer->canvasesContainer.Get());
}

TEST_F(BookSceneTest, AChapterWithoutBundlesGoesFromTheLoadingScreenToItsFirstLineOnTheStage) {
    di::DiContainer* container = Run();
    ASSERT_NE(container, nullptr);
    // The binding is by the base type, and the cast down is unchecked: it relies on the scene
    // binding a UIChapterLoading.
    auto* loading = static_cast<UIChapterLoading*>(container->Resolve<CUIChapterLoading>());
    // At 60 frames a second this is 0.5 s, well past the 0.2 s delay.
    Step(30);  // progress 1 at once, the button 0.2 s later
    ASSERT_TRUE(loading->tapToContinueButton->gameObject()->activeInHierarchy());
    ui::PointerEventData tap;
    // Calls the handler directly, without hit testing, so the assertion above is what shows that a
    // player could reach the button.
    loading->tapToContinueButton->OnPointerClick(tap);
    // Two seconds for the loading screen to go and the first bubble to come up.
    Step(120);
    EXPECT_FALSE(loading->view->activeSelf());
    auto* panel = container->Resolve<UIDialoguePanel>();
    ASSERT_NE(panel->currentBubble(), nullptr);
    EXPECT_TRUE(panel->currentBubble()->gameObject()->activeInHierarchy());
    auto* installer = engine::FindObjectOfType<BookInstaller>(true);
    ASSERT_NE(installer, nullptr);
    EXPECT_TRUE(installer->canvasesContainer->activeSelf()) << "the gameplay canvases are shown again";
}

} // namespace
} // namespace Quorvane::Talewind::testing
