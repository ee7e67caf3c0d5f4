// The book scene's installer in both shells: which host it binds, in which order, and when the
// container is published. The scene is the test book scene with the real installer and screens.
#include "TestBookScene.h"
#include "TestShellScenes.h"

#include "app/GlobalSignals.h"
#include "app/sound/SoundController.h"
#include "content/preferences/PlayerPreferences.h"
#include "di/Context.h"
#include "engine/Scene.h"
#include "foundation/ui/BackButtonPressedSignal.h"
#include "foundation/ui/DialogueProviders.h"
#include "ink/InkBookLauncher.h"
#include "ink/host/IMemoryItemsSaver.h"
#include "ink/host/ISettingMenu.h"
#include "inkstage/UIDialogueCutscene.h"
#include "inkstage/UIDialoguePanel.h"
#include "inkstage/UIGameplay.h"
#include "inkstage/UIPhone.h"
#include "inkstage/UITarotChoices.h"
#include "menus/MAnalytics.h"
#include "menus/UIInfoPanel.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "app/App.h"
#include "app/ILoadingUIProvider.h"
#include "foundation/ui/CTime.h"
#include "ink/library/LibraryData.h"
#include "menus/SettingsController.h"
#include "profile/CNetwork.h"
#include "profile/CStaticData.h"
#include "profile/MDynamicData.h"
#include "profile/PlayerProfileController.h"
#include "support/EngineTest.h"
#include "support/StoredPreferences.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace Quorvane::Talewind::testing {
namespace {

using Analytics::MAnalytics;

// Loads the test book scene through the launcher and inspects the container that its installer
// publishes. The published value, the record of the last scene and the options panel are static
// and outlive a test, so they are cleared on the way in, on the way out, or both.
class BookInstallerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Made before the scenes are registered and released in TearDown after they are unloaded,
        // so a scene finds the stored preferences for as long as it lives.
        prefs = std::make_unique<testsupport::StoredPreferences>();
        (void)::Talewind::PreferencesKey::Get();  // read from the game's data before the fixture's resources replace it
        RunnerScene::UseFixtureResources();
        config = std::make_shared<::Talewind::Configs::ConfigData>();
        // A loopback address, so a request to it doesn't leave the machine.
        config->serverUrl = "https://127.0.0.1:9/api/v2/";
        TestBookScene::Register(config);
        // The record holds pointers to the objects of the last loaded scene; emptying it keeps a
        // test from reading those of an earlier one.
        TestBookScene::Last() = TestBookScene{};
        TestShellScenes::Register(config);
        // A subscriber is handed the current value at once, so a container left from before would
        // be taken by WatchPublication for the new one.
        BookInstaller::ExplicitContainer.SetValue(nullptr);
    }
    void TearDown() override {
        // Goes first, because the subscriptions capture the fixture and would otherwise still be
        // called by the unloading and the reset below.
        watch.Clear();
        engine::SceneManager::UnloadAll();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        sdk::DeveloperOptionsPanel::Reset();
        prefs.reset();
        EngineTest::TearDown();
    }

    /// The lobby's call, with a fresh record of the runner book.
    void Run(int32_t crystals = 40, float sound = 0.5f, float music = 0.25f) {
        // A new record per call, at chapter 0. Its book ID agrees with the book item "7" that is
        // passed along with it.
        auto profile = std::make_shared<BookProfileData>();
        profile->bookID = 7;
        profile->chapter = 0;
        InkBookLauncher::Instance().Run("token-1", ::Talewind::Version(2, 1), InkBookLauncher::BookItem("7"), info,
                                        std::make_shared<LibraryManager>(), TestShellScenes::Book(), profile,
                                        InkLobbyDouble::Name,
                                        SettingsDouble::Name, ShopDouble::Name, crystals, sound, music);
        // The scene isn't there when the launcher call returns; after two frames it is loaded and
        // its installer has run.
        Step(2);
    }

    /// Keeps the first container published from now on in `published`.
    void WatchPublication() {
        // Has to be called before Run: by the time that returns, the visit has taken the container
        // and the value is null again. Nulls are skipped and the first container is kept, so
        // neither the initial null nor a later reset changes the result.
        BookInstaller::ExplicitContainer.Subscribe([this](di::DiContainer* c) {
            if (c && !published) published = c;
        }).AddTo(watch);
    }

    // Reads a mixer parameter in decibels, the unit that LevelToDecibels gives. An unknown name
    // records a failure that shows it, and 0 is returned.
    static float Decibels(const char* parameter) {
        float db = 0;
        EXPECT_TRUE(TestBookScene::Mixer().GetFloat(parameter, db)) << parameter;
        return db;
    }

    std::unique_ptr<testsupport::StoredPreferences> prefs;
    std::shared_ptr<::Talewind::Configs::ConfigData> config;
    ::Talewind::Game::SaveBookInfo info;
    rx::CompositeDisposable watch;
    // Borrowed, not owned. It is filled once, so a test that loads the book twice would still see
    // the first container here.
    di::DiContainer* published = nullptr;
};

TEST_F(BookInstallerTest, WithoutAParentBusTheSceneDeclaresItsOwnSignalsInOrder) {
    WatchPublication();
    Run();
    ASSERT_NE(published, nullptr);
    // The bus made by the container itself, as opposed to one inherited from a parent; its missing
    // parent is checked below.
    di::SignalBus* bus = published->ownSignalBus();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->parent(), nullptr);
    // The comparison includes the order, so a signal added to the installer or moved there has to
    // be added or moved here as well.
    const std::vector<std::type_index> expected = {
        typeid(SetBookVariableSignal),          typeid(BookController::ChapterEndedSignal),
        typeid(UIGameplay::ExitButtonPressedSignal), typeid(BookController::AddCommandSignal),
        typeid(BackButtonPressedSignal),        typeid(SoundVolumeChangedSignal),
        typeid(MusicVolumeChangedSignal),       typeid(MAnalytics::SendEventSignal),
        typeid(MAnalytics::SendPurchaseEventSignal), typeid(LocationChangedSignal),
        typeid(ShowShopSignal)};
    EXPECT_EQ(bus->DeclaredSignals(), expected);
    // The launcher answers the chapter end, the exit and the shop; nothing else in the scene does.
    EXPECT_EQ(bus->subscriberCount<BookController::ChapterEndedSignal>(), 1u);
    EXPECT_EQ(bus->subscriberCount<UIGameplay::ExitButtonPressedSignal>(), 1u);
    EXPECT_EQ(bus->subscriberCount<ShowShopSignal>(), 1u);
}

// Covers both what each contract resolves to and how the host contracts are bound.
TEST_F(BookInstallerTest, UnderTheSceneShellTheLauncherIsEveryHostContractAtEveryResolve) {
    WatchPublication();
    Run();
    ASSERT_NE(published, nullptr);
    InkBookLauncher& launcher = InkBookLauncher::Instance();
    // The casts give the interface pointer that Resolve returns. In a class with several bases
    // that can be another address than the launcher's own, so the two sides have to be compared as
    // the same type.
    EXPECT_EQ(published->Resolve<IGoodsProvider>(), static_cast<IGoodsProvider*>(&launcher));
    EXPECT_EQ(published->Resolve<IBookProfileSaver>(), static_cast<IBookProfileSaver*>(&launcher));
    EXPECT_EQ(published->Resolve<IMemoryItemsSaver>(), static_cast<IMemoryItemsSaver*>(&launcher));
    EXPECT_EQ(published->Resolve<IInfoPanel>(), static_cast<IInfoPanel*>(&launcher));
    EXPECT_EQ(published->Resolve<ISettingMenu>(), static_cast<ISettingMenu*>(&launcher));
    EXPECT_EQ(published->Resolve<IDialogueUIProvider>(), static_cast<IDialogueUIProvider*>(&launcher));
    // The record, the book and the library are the launcher's own objects and not copies, so a
    // change made in the scene is seen by the launcher.
    EXPECT_EQ(published->Resolve<BookProfileData>(), launcher.BookProfileDataPtr().get());
    EXPECT_EQ(published->Resolve<LibBook>(), launcher.LibBookPtr().get());
    EXPECT_EQ(published->Resolve<LibraryManager>(), launcher.Library().get());
    // The sound controller, the top bar and the reconnect popup come from the scene, not from the
    // launcher.
    EXPECT_EQ(published->Resolve<ISoundController>(), static_cast<ISoundController*>(TestBookScene::Last().sound));
    EXPECT_EQ(published->Resolve<UITopPanel>(), TestBookScene::Last().topPanel);
    EXPECT_EQ(published->Resolve<::Talewind::Common::UI::UIReconnectPopup>(), TestBookScene::Last().reconnect);
    EXPECT_EQ(launcher.server.Get(), TestBookScene::Last().server);
    for (const auto& binding : published->Bindings()) {
        for (const std::type_index host : {std::type_index(typeid(IGoodsProvider)), std::type_index(typeid(IBookProfileSaver)),
                                           std::type_index(typeid(IMemoryItemsSaver)), std::type_index(typeid(IInfoPanel)),
                                           std::type_index(typeid(ISettingMenu)), std::type_index(typeid(IDialogueUIProvider))}) {
            // A binding is recognised by its first contract. The other bindings of the container
            // are passed over and may have any source and scope.
            if (binding.contracts.front() != host) continue;
            // Bound to a method and transient, so the host is asked again at each resolve. A
            // cached instance would pass the pointer checks above but fail here.
            EXPECT_EQ(binding.source, di::detail::Source::Method);
            EXPECT_EQ(binding.scope, di::detail::Scope::Transient);
        }
    }
}

// The panel factories make the scene's screen of each kind current.
TEST_F(BookInstallerTest, ThePanelFactoriesFindEachKindsScreenInTheScene) {
    WatchPublication();
    Run();
    ASSERT_NE(published, nullptr);
    auto* factory = published->Resolve<DialogueFactory::Contract>();
    // The true argument includes inactive objects, so a screen is found even when it isn't being
    // shown.
    auto* cutscene = engine::FindObjectOfType<UIDialogueCutscene>(true);
    auto* panel = engine::FindObjectOfType<UIDialoguePanel>(true);
    ASSERT_NE(cutscene, nullptr);
    ASSERT_NE(panel, nullptr);
    // Before anything has been created, the simple panel is the current one.
    EXPECT_EQ(published->Resolve<DialogueFactory::IDialoguePanel>(), static_cast<DialogueFactory::IDialoguePanel*>(panel));
    // Create doesn't make a new screen: it returns the one in the scene and makes it current. What
    // Resolve gives therefore depends on the last Create, and the order of these checks matters.
    EXPECT_EQ(factory->Create(DialogueFactory::DialogueType::Cutscene), static_cast<DialogueFactory::IDialoguePanel*>(cutscene));
    EXPECT_EQ(published->Resolve<DialogueFactory::IDialoguePanel>(), static_cast<DialogueFactory::IDialoguePanel*>(cutscene));
    EXPECT_EQ(factory->Create(DialogueFactory::DialogueType::Simple), static_cast<DialogueFactory::IDialoguePanel*>(panel));
    auto* phone = engine::FindObjectOfType<UIPhone>(true);
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(factory->Create(DialogueFactory::DialogueType::Phone), static_cast<DialogueFactory::IDialoguePanel*>(phone));
    EXPECT_EQ(published->Resolve<DialogueFactory::IDialoguePanel>(), static_cast<DialogueFactory::IDialoguePanel*>(phone));

    auto* choices = published->Resolve<ChoicesFactory::Contract>();
    auto* tarot = engine::FindObjectOfType<UITarotChoices>(true);
    ASSERT_NE(tarot, nullptr);
    // The dialogue factory was left on the phone, yet the choices still start at the simple panel:
    // the two factories keep separate current screens. The panel and the phone implement both
    // interfaces, so the same objects turn up again here.
    EXPECT_EQ(published->Resolve<ChoicesFactory::IChoices>(), static_cast<ChoicesFactory::IChoices*>(panel));
    EXPECT_EQ(choices->Create(ChoicesFactory::ChoicesType::Tarot), static_cast<ChoicesFactory::IChoices*>(tarot));
    EXPECT_EQ(published->Resolve<ChoicesFactory::IChoices>(), static_cast<ChoicesFactory::IChoices*>(tarot));
    EXPECT_EQ(choices->Create(ChoicesFactory::ChoicesType::Simple), static_cast<ChoicesFactory::IChoices*>(panel));
    EXPECT_EQ(choices->Create(ChoicesFactory::ChoicesType::Phone), static_cast<ChoicesFactory::IChoices*>(phone));
    EXPECT_EQ(published->Resolve<ChoicesFactory::IChoices>(), static_cast<ChoicesFactory::IChoices*>(phone));
}

TEST_F(BookInstallerTest, TheSceneShellAppliesTheVolumesThenFollowsTheLauncher) {
    // Sound comes before music in this call. The two levels differ, so a mix-up between the mixer
    // parameters would show.
    Run(40, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), SoundController::LevelToDecibels(0.25f));
    EXPECT_FLOAT_EQ(Decibels("AudioVolume"), SoundController::LevelToDecibels(0.5f));
    // In this shell the scene's own sound object is in use; under the state machine it is switched
    // off.
    EXPECT_TRUE(TestBookScene::Last().sound->gameObject()->activeSelf());

    // Changed after the scene has started: the new levels have to reach the mixer without a reload
    // and without a frame in between.
    InkBookLauncher::Instance().SetMusicVolume(0.8f);
    InkBookLauncher::Instance().SetSoundVolume(0.1f);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), SoundController::LevelToDecibels(0.8f));
    EXPECT_FLOAT_EQ(Decibels("AudioVolume"), SoundController::LevelToDecibels(0.1f));
    // The launcher keeps the plain level; the conversion to decibels is made on the way to the
    // mixer.
    EXPECT_FLOAT_EQ(InkBookLauncher::Instance().MusicVolume(), 0.8f);
}

TEST_F(BookInstallerTest, TheTopBarShowsTheBalanceAndOpensSettingsAndShopOverTheBook) {
    Run(40);
    TestBookScene& scene = TestBookScene::Last();
    EXPECT_TRUE(scene.topPanel->gameObject()->activeSelf());
    EXPECT_EQ(scene.crystals->text(), "40");
    // The text follows at once, with no frame stepped before the check.
    InkBookLauncher::Instance().RefreshCrystals(55);
    EXPECT_EQ(scene.crystals->text(), "55");

    scene.topPanel->OnClickSetting.Invoke();
    // The book's canvases are hidden by the click itself, before the settings scene has had a
    // frame to load.
    EXPECT_FALSE(scene.canvases->activeSelf());
    Step(2);
    ASSERT_NE(TestShellScenes::Settings(), nullptr);
    EXPECT_EQ(TestShellScenes::Settings()->reason, ::Talewind::SettingsOpenReasonType::Ink);
    // The settings are loaded on top and the book scene stays, so the player returns to the same
    // book and not to a reloaded one.
    EXPECT_NE(engine::SceneManager::GetSceneByName(TestBookScene::Name), nullptr);
    // Closing has to undo both steps: the canvases come back and the settings scene is gone.
    TestShellScenes::Settings()->Close();
    Step(2);
    EXPECT_TRUE(scene.canvases->activeSelf());
    EXPECT_EQ(engine::SceneManager::GetSceneByName(SettingsDouble::Name), nullptr);
}

// A book scene loaded again after its visit took the first container: nobody takes this one.
TEST_F(BookInstallerTest, PublicationIsTheLastStepAndALateSubscriberStillGetsIt) {
    // This visit takes its container, so the subscription below starts with null and has to wait
    // for the next load.
    Run();
    size_t bindingsAtPublication = 0;
    // Hides the fixture's member of the same name, which stays null here because WatchPublication
    // isn't used.
    di::DiContainer* published = nullptr;
    BookInstaller::ExplicitContainer.Subscribe([&](di::DiContainer* c) {
        if (!c || published) return;
        published = c;
        // Counted inside the callback, at the moment of publication. A binding added afterwards
        // would make the count taken after the load larger.
        bindingsAtPublication = c->Bindings().size();
        // The last scene binding is there already.
        EXPECT_NE(c->TryResolve<CBookItemsCotainer>(), nullptr);
    }).AddTo(watch);
    EXPECT_EQ(published, nullptr) << "the visit's container was taken";

    // Loaded directly instead of through the launcher, so no visit is there to take the container.
    engine::SceneManager::LoadScene(TestBookScene::Name);
    Step(2);
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published->Bindings().size(), bindingsAtPublication);

    di::DiContainer* late = nullptr;
    // The subscription itself delivers the container: no frame is stepped between this line and
    // the check.
    BookInstaller::ExplicitContainer.Subscribe([&](di::DiContainer* c) { late = c; }).AddTo(watch);
    EXPECT_EQ(late, published);
}

TEST_F(BookInstallerTest, ABookSceneThatGoesUntakenTakesItsContainerBack) {
    Run();
    EXPECT_EQ(BookInstaller::ExplicitContainer.Value(), nullptr) << "the visit's container was taken";
    engine::SceneManager::LoadScene(TestBookScene::Name);
    Step(2);
    ASSERT_NE(BookInstaller::ExplicitContainer.Value(), nullptr);
    // Loading another scene replaces the book scene. The value has to be cleared with it, or it
    // would go on pointing to the container of a scene that is gone.
    engine::SceneManager::LoadScene(ShopDouble::Name);
    Step(2);
    EXPECT_EQ(BookInstaller::ExplicitContainer.Value(), nullptr);
}

TEST_F(BookInstallerTest, OnASecondVisitOnlyTheNewTopBarCountsCrystals) {
    Run(40);
    // Copied out now, because Last() describes the new scene after the second run. The reference
    // reads as null once its object is destroyed, which a plain pointer couldn't tell.
    engine::ObjectRef<UITopPanel> firstBar = TestBookScene::Last().topPanel;
    Run(70);
    TestBookScene& second = TestBookScene::Last();
    EXPECT_EQ(firstBar.Get(), nullptr);
    EXPECT_EQ(second.crystals->text(), "70");
    // The first bar is destroyed by now, so the refresh must reach the second one without touching
    // the old.
    InkBookLauncher::Instance().RefreshCrystals(12);
    EXPECT_EQ(second.crystals->text(), "12");
}

// ---- under the state-machine shell: the project's services are the host ----

class EnglishSettings : public SettingsController {
public:
    ::Talewind::Localization::Language LanguageSystemEnum() const override { return ::Talewind::Localization::Language::English; }
    void ScheduleCacheClear() override {}
};

// Does nothing on any call; it exists because the profile controller's constructor takes a loading
// screen.
class NoLoading : public ILoadingUIProvider {
public:
    void ShowLoading(const std::string&, const std::string&) override {}
    void Hide(const std::string&, bool) override {}
    void ClearDescriptors() override {}
};

class StaticDataHeld : public CStaticData {
public:
    // Completes with success straight away and loads nothing.
    engine::Task<InitStatus> Init() override { co_return InitStatus::Success; }
};

/// The profile store with a synced profile in it, outside any scene.
class ProfileHeld : public Network::CNetwork {
public:
    // An empty profile, but not null. It is in place before any scene loads, and the record of the
    // book is later looked up in it.
    ProfileHeld() { dynamics.PlayerProfileData.SetValue(std::make_shared<PlayerProfileData>()); }
    CStaticData& StaticData() override { return statics; }
    MDynamicData& DynamicData() override { return dynamics; }
    StaticDataHeld statics;
    MDynamicData dynamics;
};

class NoPopup : public IDialogueUIProvider {
public:
    void ShowDialog(const std::string&, std::function<void()>, std::function<void()>) override {}
    void ShowDialog(const std::string&, const std::string&, const std::string&, std::function<void()>, std::function<void()>,
                    PopupButtonsLayout) override {}
    void Hide(bool) override {}
};

// Gives the ISettingMenu contract an address to be recognised by; opening it has no effect.
class ProjectSettings : public ISettingMenu {
public:
    void Open() override {}
};

// A component, unlike the other services, so the fixture creates it on the project object and
// ProjectServices just points to it. The book scene resolves it as IInfoPanel.
class ProjectPanel : public UIInfoPanel {
public:
    void ShowLayout() override {}
    void HideLayout() override {}
    void SetGameLayout() override {}
    void SetPhoneLayout() override {}
    void SetMenuLayout() override {}
};

/// What the project installer binds that the book scene takes.
class ProjectServices : public di::Installer {
public:
    void InstallBindings() override {
        // The bus comes first, so that the signals can be declared on it. It is the parent that
        // the book scene's bus gets later.
        di::SignalBus& bus = Container->InstallSignalBus();
        // Calls the lambda once per signal type with the type as its template argument. As the
        // signals are declared here, the book scene has none left to declare.
        GlobalSignals::ForEach([&]<class T>() { bus.Declare<T>(); });
        // The casts to the contract make the instance's type match the one being bound.
        Container.Bind<SettingsController>().FromInstance(static_cast<SettingsController*>(&settings));
        Container.Bind<LibraryManager>().FromInstance(&library);
        Container.Bind<PlayerProfileController>().FromInstance(&profile);
        // Hands over the pointer as it is at this moment, so the fixture has to set the panel
        // before the installer runs.
        Container.Bind<UIInfoPanel>().FromInstance(static_cast<UIInfoPanel*>(panel));
        Container.Bind<ISoundController>().FromInstance(static_cast<ISoundController*>(&sound));
        Container.Bind<IDialogueUIProvider>().FromInstance(static_cast<IDialogueUIProvider*>(&popup));
        Container.Bind<ISettingMenu>().FromInstance(static_cast<ISettingMenu*>(&settingsWindow));
    }

    ProfileHeld network;
    EnglishSettings settings;
    NoLoading loading;
    CTime time;
    LibraryManager library;
    // Used by the profile controller alone; it is not the bus that InstallBindings puts into the
    // container.
    di::SignalBus ownBus;
    // Members are constructed in the order of their declaration, and this one is given the bus,
    // network, library, settings, loading screen and clock. Those have to stay above it.
    PlayerProfileController profile{ownBus, network, library, settings, loading, time};
    ProjectPanel* panel = nullptr;
    SoundDouble sound;
    NoPopup popup;
    ProjectSettings settingsWindow;
};

// Adds a project context with its own services to the base fixture, which is what makes the
// installer take the other shell. Tests load the book scene directly here and don't call Run, so
// the launcher plays no part.
class BookInstallerUnderTheStateMachineTest : public BookInstallerTest {
protected:
    void SetUp() override {
        BookInstallerTest::SetUp();
        // Without a launcher call the book is chosen through this static buffer. It holds 7 to
        // agree with the test book, and TearDown sets it to 1.
        App::Buffers::bookID.SetValue(7);
        services = std::make_shared<ProjectServices>();
        LibraryData data;
        // Adds a copy of the test book, so the library hands out its own object and not the one
        // that Book() returns.
        data.books.books.push_back(*TestShellScenes::Book());
        services->library.LinkData(std::move(data));
        engine::GameObject* project = engine::GameObject::Create("ProjectContext");
        // Inactive while it is being put together, so that the context doesn't wake before it has
        // its installer and the installer its panel. Activating it at the end starts the
        // installation.
        project->SetActive(false);
        services->panel = project->AddComponent<ProjectPanel>();
        project->AddComponent<di::ProjectContext>()->plainInstallers.push_back(services);
        project->SetActive(true);
    }
    void TearDown() override {
        App::Buffers::bookID.SetValue(1);
        BookInstallerTest::TearDown();
    }
    // Shared with the project context's installer list, so the services stay reachable from the
    // tests as the same objects that were bound.
    std::shared_ptr<ProjectServices> services;
};

TEST_F(BookInstallerUnderTheStateMachineTest, TheProjectServicesAreTheHostAtEveryResolveAndTheLauncherIsLeftAlone) {
    InkBookLauncher& launcher = InkBookLauncher::Instance();
    // Remembered so that the end of the test can show that loading the scene didn't assign a
    // server to the launcher.
    const auto serverBefore = launcher.server;
    WatchPublication();
    engine::SceneManager::LoadScene(TestBookScene::Name);
    Step(2);
    ASSERT_NE(published, nullptr);
    TestBookScene& scene = TestBookScene::Last();

    PlayerProfileController& profile = services->profile;
    // The profile controller serves three contracts here that the launcher serves in the other
    // shell: goods, the book profile and the memory items.
    EXPECT_EQ(published->Resolve<IGoodsProvider>(), static_cast<IGoodsProvider*>(&profile));
    EXPECT_EQ(published->Resolve<IBookProfileSaver>(), static_cast<IBookProfileSaver*>(&profile));
    EXPECT_EQ(published->Resolve<IMemoryItemsSaver>(), static_cast<IMemoryItemsSaver*>(&profile));
    EXPECT_EQ(published->Resolve<IInfoPanel>(), static_cast<IInfoPanel*>(services->panel));
    EXPECT_EQ(published->Resolve<ISettingMenu>(), static_cast<ISettingMenu*>(&services->settingsWindow));
    EXPECT_EQ(published->Resolve<ISoundController>(), static_cast<ISoundController*>(&services->sound));
    // Compared by value, since a language is resolved and not a service; it agrees with the
    // English that EnglishSettings reports.
    EXPECT_EQ(*published->Resolve<engine::SystemLanguage>(), engine::SystemLanguage::English);
    EXPECT_EQ(published->Resolve<LibBook>(), services->library.GetBookByID(7));
    // The book's record is made in the profile and shared with it.
    BookProfileData* record = published->Resolve<BookProfileData>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->bookID, 7);
    // Looked up after the resolve and compared by address: the scene and the profile work on one
    // record, so progress written by one is seen by the other.
    EXPECT_EQ(services->profile.GetBookById(7).get(), record);
    for (const auto& binding : published->Bindings()) {
        if (binding.contracts.front() == std::type_index(typeid(BookProfileData)) ||
            binding.contracts.front() == std::type_index(typeid(IGoodsProvider))) {
            // As with the launcher, the host is asked at each resolve, so the scene doesn't hold
            // on to an earlier record.
            EXPECT_EQ(binding.source, di::detail::Source::Method);
            EXPECT_EQ(binding.scope, di::detail::Scope::Transient);
        }
    }

    // The scene's bus is a child of the project's and declares nothing of its own.
    di::SignalBus* bus = published->Resolve<di::SignalBus>();
    ASSERT_NE(bus, nullptr);
    EXPECT_NE(bus->parent(), nullptr);
    EXPECT_TRUE(bus->DeclaredSignals().empty());
    // One subscriber in the other shell and none here, because there it is the launcher that
    // answers this signal.
    EXPECT_EQ(bus->subscriberCount<BookController::ChapterEndedSignal>(), 0u);

    // The scene's own top bar and sound object are switched off in this shell; the sound contract
    // was resolved to the project's service above.
    EXPECT_FALSE(scene.topPanel->gameObject()->activeSelf());
    EXPECT_FALSE(scene.sound->gameObject()->activeSelf());
    EXPECT_EQ(launcher.server.Get(), serverBefore.Get());
    // The launcher can still be called, but its balance must not reach this scene's text.
    launcher.RefreshCrystals(31);
    EXPECT_NE(scene.crystals->text(), "31");
}

} // namespace
} // namespace Quorvane::Talewind::testing
