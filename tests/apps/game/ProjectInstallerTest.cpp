// The project installer with the neighbours the game binds (its stand-ins) and the network objects,
// against the local profile server.
#include "app/ProjectInstaller.h"

#include "OfflineServices.h"
#include "MenuStandIns.h"

#include "app/App.h"
#include "app/BookLaunchScenario.h"
#include "app/Dispatcher.h"
#include "app/GlobalSignals.h"
#include "app/MLocalTimeImpl.h"
#include "app/MQuality.h"
#include "app/MServerTime.h"
#include "app/MenuLaunchScenario.h"
#include "app/QuitScenario.h"
#include "app/StartupNotices.h"
#include "app/StartupScenario.h"
#include "app/UILoading.h"
#include "app/handlers/AndroidBackButtonHandler.h"
#include "app/sound/SoundController.h"
#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "di/Context.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "foundation/ui/UIPopup.h"
#include "menus/SettingsController.h"
#include "ink/library/LibraryManager.h"
#include "menus/UIInfoPanel.h"
#include "profile/PlayerProfileController.h"
#include "net/CurlMulti.h"
#include "profile/MNetwork.h"
#include "profile/StaticDataKey.h"
#include "profilesupport/LocalProfileServer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "engine/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>

using namespace Quorvane::Talewind;

namespace {

// Assembles a whole project by hand, wakes it against a profile server owned by the fixture, and
// checks what the installer put in the container. SetUp prepares global engine state (paths,
// preferences, version, scene registry), and StartProject then builds the objects and fills the
// pointers the tests compare against. Most tests only inspect or resolve bindings; the last one
// also steps the engine until the app reaches the menu. Since paths, preferences and the registry
// outlive a fixture, TearDown has to undo them for the next test.
class ProjectInstallerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The game's own data: its content library is read when the project starts.
        engine::Paths::SetPersistentDataPath(persistent.path());
        engine::Paths::SetDataPath(HOUSE_GAME_DATA_DIR);
        Network::StaticDataKey::Reset();
        engine::PlayerPrefs::Reload();
        // Starts from no stored keys, so a test that later finds a key knows its own run wrote it.
        // Tests that need a value must set it after this and before StartProject.
        engine::PlayerPrefs::DeleteAll();
        engine::AppInfo::SetVersion("1.4.0");
        App::Buffers::Reset();
        // The callback only counts loads and builds nothing. It captures this fixture, so the
        // registration must not outlive it; TearDown clears the registry first.
        engine::SceneManager::RegisterScene("Menu", "Menu", 1, [this](engine::Scene&) { ++menuLoads; });
        mixer.AddGroup("Sound", nullptr, "AudioVolume");
        mixer.AddGroup("Music", nullptr, "MusicVolume");
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        EngineTest::TearDown();
        // The fixture's server member is destroyed only after TearDown returns, so idle
        // connections are closed while it still exists.
        net::CurlMulti::CloseIdleConnections();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Reload();
        // Comes last, so the preference calls above still run with the temporary directory as the
        // persistent path.
        engine::Paths::Reset();
    }

    // The project objects as the boot scene holds them, the context woken last.
    void StartProject(bool debugBuild, bool serverTimeSwitch) {
        // The guard lives until the function returns, so the config flags, neighbours and audio
        // sources assigned after each AddComponent are in place before activation. Activating
        // earlier would let the installer run half configured.
        engine::DeferActivation deferred;
        project = engine::GameObject::Create("Project");
        // Reaching the menu loads a scene; without this the container and the app under test would
        // go away with the old one.
        engine::DontDestroyOnLoad(project);
        context = project->AddComponent<di::ProjectContext>();
        installer = project->AddComponent<ProjectInstaller>();
        installer->_rootConfig->Dev.debugBuild = debugBuild;
        installer->_rootConfig->Dev.isServerTime = serverTimeSwitch;
        // Works on the same config object whose debug and time flags were just set, so the
        // installer sees the flags and the server's settings together.
        server.Configure(*installer->_rootConfig);
        installer->neighbours = std::make_shared<game::OfflineNeighbours>();
        context->installers.push_back(installer);
        Network::BuildNetworkObjects(project->transform());
        project->AddComponent<MQuality>();
        project->AddComponent<game::StandInInfoPanel>();
        auto* sound = project->AddComponent<SoundController>();
        sound->musicSource = project->AddComponent<audio::AudioSource>();
        sound->soundSource = engine::GameObject::Create("Effects", project->transform())->AddComponent<audio::AudioSource>();
        sound->mixer = &mixer;
        // A silent clip under the key for the menu theme, so no audio file has to be loaded.
        sound->predefinedSounds["menuMusicTheme"] = audio::AudioClip::CreateSilent("menuMusicTheme", 1);
        popup = engine::GameObject::Create("Popup", project->transform())->AddComponent<UIPopup>();
        engine::GameObject::Create("Loading", project->transform())->AddComponent<UILoading>();
        auto* notices = engine::GameObject::Create("Notices", project->transform());
        notices->AddComponent<UIPopupTechError>();
        notices->AddComponent<UIPopupTechWarning>();
        notices->AddComponent<UIPopupSkipChapterWarning>();
        app = project->AddComponent<App>();
    }
    // Valid only after StartProject; until then context is null.
    di::DiContainer& container() { return *context->container(); }

    testsupport::TempDir persistent;
    profiletest::LocalProfileServer server;
    audio::AudioMixer mixer{"Mixer"};
    engine::GameObject* project = nullptr;
    di::ProjectContext* context = nullptr;
    ProjectInstaller* installer = nullptr;
    UIPopup* popup = nullptr;
    App* app = nullptr;
    int menuLoads = 0;
};

// Compares the first contract of each binding with a fixed list of 29 types, so an added, removed
// or moved binding fails here. A binding with several contracts is represented by its first one
// only, and every binding must therefore have at least one.
TEST_F(ProjectInstallerTest, BindsTheServicesInTheTableOrder) {
    StartProject(false, false);
    std::vector<std::type_index> firstContracts;
    for (const auto& b : container().Bindings()) firstContracts.push_back(b.contracts.front());
    const std::vector<std::type_index> expected = {
        typeid(di::SignalBus), typeid(CNetwork), typeid(CDispatcher), typeid(RootConfig), typeid(ServerApi), typeid(ISoundController),
        typeid(LibraryManager), typeid(PlayerProfileController), typeid(UIInfoPanel), typeid(CSocialAuth), typeid(IDialogueUIProvider),
        typeid(IInfoNotificationUIProvider), typeid(ILoadingUIProvider), typeid(UIPopupTechError),
        typeid(UIPopupTechWarning), typeid(UIPopupSkipChapterWarning), typeid(SettingsController),
        typeid(MAds::IAdsProvider), typeid(MAds::Contract), typeid(COffers), typeid(Handlers::AndroidBackButtonHandler),
        typeid(MQuality), typeid(MServerTime), typeid(CTime), typeid(App), typeid(StartupScenario),
        typeid(MenuLaunchScenario), typeid(BookLaunchScenario), typeid(QuitScenario)};
    EXPECT_EQ(firstContracts, expected);
}

TEST_F(ProjectInstallerTest, DeclaresTheThirtySignalsInOrder) {
    StartProject(false, false);
    std::vector<std::type_index> expected;
    // The lambda is called once per signal type, which turns the compile-time list into runtime
    // type ids in the same order.
    GlobalSignals::ForEach([&]<class T>() { expected.emplace_back(typeid(T)); });
    ASSERT_NE(container().ownSignalBus(), nullptr);
    EXPECT_EQ(container().ownSignalBus()->DeclaredSignals(), expected);
    // The comparison above follows the signal list wherever it goes; this number pins the list
    // itself. A signal added to both the list and the bus passes the comparison and fails here
    // until the count is updated.
    EXPECT_EQ(expected.size(), 30u);
}

// The first two fields are inputs and serverTime is the expected result. The server's clock is
// expected unless the build is a debug one with the switch off: {true, false} gives local time,
// {false, false} still gives server time.
struct TimeCase {
    bool debugBuild;
    bool serverSwitch;
    bool serverTime;
};
class ProjectInstallerTimeTest : public ProjectInstallerTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(ProjectInstallerTimeTest, ReleaseBuildsAlwaysCountFromTheServersTime) {
    const TimeCase c = GetParam();
    StartProject(c.debugBuild, c.serverSwitch);
    CTime* time = container().Resolve<CTime>();
    // Resolving twice must give the same pointer, so all users of the clock share one instance.
    EXPECT_EQ(time, container().Resolve<CTime>());
    EXPECT_EQ(dynamic_cast<MServerTime*>(time) != nullptr, c.serverTime);
    EXPECT_EQ(dynamic_cast<MLocalTimeImpl*>(time) != nullptr, !c.serverTime);
    if (c.serverTime) {
        // The clock bound as CTime must be the very object bound as MServerTime; with two objects,
        // a time set through one would not be seen through the other.
        EXPECT_EQ(time, static_cast<CTime*>(container().Resolve<MServerTime>()));
    }
}

INSTANTIATE_TEST_SUITE_P(BuildsAndSwitches, ProjectInstallerTimeTest,
                         ::testing::Values(TimeCase{false, false, true}, TimeCase{false, true, true},
                                           TimeCase{true, true, true}, TimeCase{true, false, false}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) {
                             // Builds the test's name from the two inputs, so {true, false, false}
                             // becomes DebugWithoutSwitch. GoogleTest needs unique names, so a
                             // second case with the same two inputs would clash.
                             return std::string(info.param.debugBuild ? "Debug" : "Release") +
                                    (info.param.serverSwitch ? "WithSwitch" : "WithoutSwitch");
                         });

// Casts each resolved interface back to UIPopup before comparing, because a pointer to a base
// interface need not hold the same address as the object. A second popup instance would fail the
// comparison.
TEST_F(ProjectInstallerTest, BothPopupContractsAreTheOnePopup) {
    StartProject(true, false);
    EXPECT_EQ(dynamic_cast<UIPopup*>(container().Resolve<IDialogueUIProvider>()), popup);
    EXPECT_EQ(dynamic_cast<UIPopup*>(container().Resolve<IInfoNotificationUIProvider>()), popup);
}

TEST_F(ProjectInstallerTest, TheProjectStartsTheShellAndReachesTheMenu) {
    // Both values are written before StartProject because startup is already under way when it
    // returns. The loop below only steps and presses no button, so the run must get to the menu
    // without waiting for one.
    engine::PlayerPrefs::SetInt(App::FIRST_LAUNCH_KEY, 0);
    engine::PlayerPrefs::SetInt(StartupScenario::SKIP_CHAPTER_WARNING, 1);
    StartProject(true, false);
    auto* startup = container().Resolve<StartupScenario>();
    EXPECT_EQ(app->state(), App::States::Startup);
    // The static data and the profile come from the local profile server.
    for (int i = 0; i < 20000 && app->state() != App::States::Menu; ++i) Step();
    // Exactly one load: a startup that entered the menu scene twice would give 2. If the loop gave
    // up after 20000 steps, the state check that follows fails.
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(app->state(), App::States::Menu);
    // The same scenario object as before the scene change shows that the container was not rebuilt
    // on the way.
    EXPECT_EQ(container().Resolve<StartupScenario>(), startup);
    EXPECT_TRUE(container().Resolve<LibraryManager>()->IsLoaded()) << "the game's content library loads at start";
    // SetUp wiped the preferences and this test did not set this key, so its presence means
    // startup wrote it.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(App::FIRST_LAUNCH_DATE_KEY));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(App::Constants::CACHE_RESET_KEY_1), 1);
}

} // namespace
