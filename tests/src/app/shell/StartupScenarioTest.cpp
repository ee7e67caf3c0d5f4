/*
 * Drives the start-up scenario from its first data request to the state it ends in, with scripted
 * fakes in place of the network, profile, settings and dialogs. Static data comes first, then the
 * app version check, dynamic data and the profile; after that a first launch goes to the book and
 * a later one loads the menu scene. Failures stop the run on a notice, and the tests close that
 * notice by hand and step frames to see whether it retries, goes on or quits. Results are read
 * from call counters, collected analytics events and the states sent through _TERMINATE_.
 */
#include "app/StartupScenario.h"

#include "app/GlobalSignals.h"
#include "app/ILoadingUIProvider.h"
#include "app/StartupNotices.h"
#include "app/UIStartup.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "foundation/ui/DialogueProviders.h"
#include "menus/SettingsController.h"
#include "support/EngineTest.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <deque>

using namespace Quorvane::Talewind;
using Analytics::MAnalytics;
using States = App::States;

namespace {

// The statuses a step answers, in order; Success once the script is used up.
struct Script {
    // With {NoConnection, NoConnection} the first two calls fail and the third answers Success, so
    // a test scripts only the failures it needs.
    std::deque<InitStatus> script;
    int calls = 0;
    engine::Task<InitStatus> Next() {
        ++calls;
        InitStatus s = script.empty() ? InitStatus::Success : script.front();
        if (!script.empty()) script.pop_front();
        co_return s;
    }
};
class FakeStatic : public CStaticData, public Script {
public:
    // General has to exist before any Init, because the fixture's SetUp writes the minimal version
    // straight into it.
    FakeStatic() { General = std::make_shared<StaticData>(); }
    engine::Task<InitStatus> Init() override { return Next(); }
};
class FakeDynamic : public MDynamicData, public Script {
public:
    engine::Task<InitStatus> Init() override { return Next(); }
    std::string ExposedUserId() const override { return "user-7"; }
    engine::Task<void> SaveToRemote(std::shared_ptr<::Quorvane::Talewind::PlayerProfileData>) override { co_return; }
};
class FakeNetwork : public CNetwork {
public:
    FakeStatic statics;
    FakeDynamic dynamics;
    CStaticData& StaticData() override { return statics; }
    MDynamicData& DynamicData() override { return dynamics; }
};
class FakeInfo : public IInfoNotificationUIProvider {
public:
    void ShowInfo(const std::string& text, std::function<void()> onOk) override {
        shown.push_back(text);
        pending = std::move(onOk);
    }
    void Hide(bool) override {}
    void Ok() {
        // The callback is taken out before it runs, so a ShowInfo made from inside it can store a
        // new one without that being wiped afterwards. With nothing pending, Ok does nothing.
        auto f = std::move(pending);
        pending = nullptr;
        if (f) f();
    }
    std::vector<std::string> shown;
    std::function<void()> pending;
};
class FakeLoading : public ILoadingUIProvider {
public:
    void ShowLoading(const std::string& d, const std::string&) override { shown.push_back(d); }
    void Hide(const std::string&, bool) override {}
    void ClearDescriptors() override {}
    std::vector<std::string> shown;
};
class FakeProfile : public PlayerProfileController {
public:
    using Inject = di::Deps<>;
    engine::Task<void> Init() override {
        ++inits;
        // Stands for the profile choosing a book. LastOpenedBook gives the same 42, so the
        // first-launch test cannot tell which of the two the analytics parameter came from.
        App::Buffers::bookID.SetValue(42);
        co_return;
    }
    int32_t LastOpenedBook() const override { return 42; }
    void SetLastOpenedBook(int32_t) override {}
    void Save() override {}
    int inits = 0;
};
class FakeSettings : public SettingsController {
public:
    ::Talewind::Localization::Language LanguageSystemEnum() const override {
        // Lets a test fail the game start itself, after the data and profile steps have succeeded.
        if (failLanguage) throw std::runtime_error("no settings");
        return ::Talewind::Localization::Language::English;
    }
    bool failLanguage = false;
    void ScheduleCacheClear() override {}
};
class Recording : public App::StateScenario {
public:
    engine::Task<void> Run(States s) override {
        runs.push_back(s);
        co_return;
    }
    std::vector<States> runs;
};

class StartupScenarioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        // The presence of this key is what marks a later launch, even with the value 0. Tests of
        // the first launch delete it.
        engine::PlayerPrefs::SetInt(App::FIRST_LAUNCH_KEY, 0);
        // Keeps the skip-chapter notice out of the way; the tests that need it set the value back
        // to 0.
        engine::PlayerPrefs::SetInt(StartupScenario::SKIP_CHAPTER_WARNING, 1);
        engine::AppInfo::SetVersion("1.4.0");
        engine::AppInfo::SetOpenURLAllowed(false);
        App::Buffers::Reset();
        // Registered so that a menu load can succeed and be counted. Clearing the registry is how
        // a test makes the load fail.
        engine::SceneManager::RegisterScene("Menu", "Menu", 1, [this](engine::Scene&) { ++menuLoads; });
        // Signals are declared before the subscription that follows, and before the scenario is
        // given the bus.
        GlobalSignals::ForEach([&]<class T>() { bus.Declare<T>(); });
        bus.Subscribe<MAnalytics::SendEventSignal>([this](const MAnalytics::SendEventSignal& s) { events.push_back(s); });
        config.Url.AndroidMarket = "https://store.test/app";
        network.statics.General->MinimalPlayableVersion = "1.0.0";
        auto* go = engine::GameObject::Create("Notices");
        engine::DontDestroyOnLoad(go);  // the project context outlives scene loads
        error = go->AddComponent<UIPopupTechError>();
        warning = go->AddComponent<UIPopupTechWarning>();
        skip = go->AddComponent<UIPopupSkipChapterWarning>();
        startup.Setup(info, network, bus, config, loading, profile, settings, *error, *warning, *skip);
        startup._TERMINATE_.Subscribe([this](States s) { terminated.push_back(s); });
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        EngineTest::TearDown();
    }
    // Dropping the returned task does not stop the run, which carries on as later frames are
    // stepped. Three frames are enough to reach the first notice or, with no notice in the way,
    // the final state.
    void Start() {
        (void)startup.Run(States::Startup);
        Step(3);
    }
    bool HasEvent(MAnalytics::EventType type) const {
        for (const auto& e : events)
            if (e.type == type) return true;
        return false;
    }

    di::SignalBus bus;
    RootConfig config;
    FakeNetwork network;
    FakeInfo info;
    FakeLoading loading;
    FakeProfile profile;
    FakeSettings settings;
    UIPopupTechError* error = nullptr;
    UIPopupTechWarning* warning = nullptr;
    UIPopupSkipChapterWarning* skip = nullptr;
    // Declared after the fakes it is set up with, so it is destroyed before them.
    StartupScenario startup;
    std::vector<States> terminated;
    std::vector<MAnalytics::SendEventSignal> events;
    int menuLoads = 0;
};

// The retry is delayed after the notice is closed: nothing happens within 0.6 s, and the second
// request has been made by 1.2 s. Dynamic data is asked for only once, because the first two
// rounds stop at the static data.
TEST_F(StartupScenarioTest, NoConnectionIsShownAfterEveryCloseThenTheMenuLoads) {
    network.statics.script = {InitStatus::NoConnection, InitStatus::NoConnection};
    Start();
    ASSERT_EQ(info.shown.size(), 1u);
    info.Ok();
    Step(30, 0.02);  // 0.6 s: still waiting
    EXPECT_EQ(network.statics.calls, 1);
    Step(30, 0.02);
    EXPECT_EQ(network.statics.calls, 2);
    ASSERT_EQ(info.shown.size(), 2u);
    info.Ok();
    Step(60, 0.02);
    Step(5);
    EXPECT_EQ(network.statics.calls, 3);
    EXPECT_EQ(network.dynamics.calls, 1);
    EXPECT_EQ(profile.inits, 1);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
    EXPECT_TRUE(HasEvent(MAnalytics::EventType::GameStart));
    EXPECT_EQ(App::Buffers::scene, App::Scenes::Boot);
}

// The first dynamic answer opens the error, and closing it asks again. The second answer opens the
// warning, where the run waits with the profile still not initialised; continuing from there moves
// on without a third request.
TEST_F(StartupScenarioTest, WarningLetsStartupGoOnAndErrorRetries) {
    network.dynamics.script = {InitStatus::CriticalError, InitStatus::NotifyOfProblems};
    Start();
    EXPECT_EQ(network.dynamics.calls, 1);
    error->Close();
    Step(2);
    EXPECT_EQ(network.dynamics.calls, 2);
    EXPECT_EQ(profile.inits, 0);
    warning->OnContinueClick();
    Step(5);
    EXPECT_EQ(network.dynamics.calls, 2);
    EXPECT_EQ(profile.inits, 1);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
}

// 1.4.0 is below the required 1.5.0, so the run stops before dynamic data is requested. The store
// address and the Quit state both follow directly from the Ok callback, with no frame stepped in
// between.
TEST_F(StartupScenarioTest, OldAppVersionOpensTheStoreAndQuits) {
    network.statics.General->MinimalPlayableVersion = "1.5.0";
    Start();
    ASSERT_EQ(info.shown.size(), 1u);
    EXPECT_EQ(network.dynamics.calls, 0);
    EXPECT_TRUE(terminated.empty());
    info.Ok();
    EXPECT_EQ(engine::AppInfo::openedURLs().back(), "https://store.test/app");
    EXPECT_EQ(terminated, std::vector<States>{States::Quit});
    EXPECT_EQ(menuLoads, 0);
    EXPECT_TRUE(events.empty());
}

// An unreadable version is treated as a technical error and not as an outdated app. The fake's
// Init leaves General alone, so the corrected "1.0" is what the retry reads, and 1.4.0 passes it.
TEST_F(StartupScenarioTest, MalformedMinimalVersionShowsTheTechnicalErrorAndRetries) {
    network.statics.General->MinimalPlayableVersion = "garbage";
    ExpectLogged("Version");
    Start();
    EXPECT_EQ(network.statics.calls, 1);
    network.statics.General->MinimalPlayableVersion = "1.0";
    error->Close();
    Step(5);
    EXPECT_EQ(network.statics.calls, 2);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
}

// This path ends in Game without loading the menu scene, and PushPlay is its only event. The
// overlay is requested under "changeAppState". The parameters are compared as an ordered list, so
// changing their order fails the test too.
TEST_F(StartupScenarioTest, FirstLaunchGoesStraightIntoTheBook) {
    engine::PlayerPrefs::DeleteKey(App::FIRST_LAUNCH_KEY);
    Start();
    EXPECT_EQ(terminated, std::vector<States>{States::Game});
    EXPECT_EQ(menuLoads, 0);
    EXPECT_EQ(loading.shown, std::vector<std::string>{"changeAppState"});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, MAnalytics::EventType::PushPlay);
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(*events[0].parameters, (P{{"BookID", "42"}, {"ChapterID", "1"}, {"Language", "English"}}));
}

// The notice runs beside the start-up, so Menu is reached while it is still open. Its flag stays 0
// until the player confirms, which means an unconfirmed notice can appear again. The cache request
// is consumed during the run by setting it back to 0.
TEST_F(StartupScenarioTest, SkipChapterNoticeUntilClosedOnceAndCacheRequest) {
    engine::PlayerPrefs::SetInt(StartupScenario::SKIP_CHAPTER_WARNING, 0);
    engine::PlayerPrefs::SetInt("clearCache", 1);
    Start();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("clearCache"), 0);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});  // the notice does not hold the start-up
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StartupScenario::SKIP_CHAPTER_WARNING), 0);
    skip->OnReadyClick();
    Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StartupScenario::SKIP_CHAPTER_WARNING), 1);
}

// The boot scene's splash: an inactive object under a holder at the root.
UIStartup* MakeBootSplash(RootConfig& config) {
    auto* holder = engine::GameObject::Create("Splash Holder");
    auto* go = engine::GameObject::Create("Splash", holder->transform());
    // Inactive before the component is added, so the logo and the configuration are in place
    // before the start-up shows the splash.
    go->SetActive(false);
    auto* splash = go->AddComponent<UIStartup>();
    splash->logo = engine::GameObject::Create("Logo", go->transform())->AddComponent<ui::Image>();
    splash->Inject(config);
    return splash;
}

TEST_F(StartupScenarioTest, TheSplashFadesInAndSurvivesTheMenuLoad) {
    config.StartupAppearance.LogoFadeInDuration = 1;
    UIStartup* splash = MakeBootSplash(config);
    // A checked reference instead of a raw pointer, so the test can ask whether the holder
    // survived the scene load before using it.
    engine::ObjectRef<engine::GameObject> holder(splash->HolderObject());
    Start();
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
    EXPECT_EQ(menuLoads, 1);
    ASSERT_TRUE(holder);
    // The holder is moved to the persistent scene; a splash left in the boot scene would go away
    // with it when the menu loads.
    EXPECT_EQ(holder->scene(), engine::SceneManager::dontDestroyOnLoadScene());
    EXPECT_TRUE(splash->gameObject()->activeInHierarchy());
    EXPECT_EQ(UIStartup::Instance.Get(), splash);
    // Only a few frames of the one-second fade have passed here, so the logo must still be partly
    // transparent although the menu has already loaded. The fade therefore does not delay the
    // start-up.
    const float early = splash->LogoImage()->alpha();
    EXPECT_LT(early, 1.0f);
    EXPECT_TRUE(splash->FadeInTween().IsActive());
    Step(70);
    EXPECT_EQ(splash->LogoImage()->alpha(), 1.0f);
}

// A missing splash costs one warning in the log and nothing else; the run still ends in Menu.
TEST_F(StartupScenarioTest, WithoutASplashTheStartupGoesOn) {
    Start();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no splash"), 1u);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
    EXPECT_FALSE(UIStartup::Instance);
}

} // namespace

namespace {

// The fake dialog still holds the callback after the scenario is gone, so Ok calls into a
// destroyed owner's continuation, which must do nothing. The 2.4 s stepped afterwards is longer
// than the retry delay, so a surviving retry would show up as a second static data request.
TEST_F(StartupScenarioTest, AStartupDestroyedWhileANoticeIsOpenNeverResumes) {
    network.statics.script = {InitStatus::NoConnection};
    auto scenario = std::make_unique<StartupScenario>();
    scenario->Setup(info, network, bus, config, loading, profile, settings, *error, *warning, *skip);
    engine::Task<void> run = scenario->Run(States::Startup);
    Step(3);
    ASSERT_EQ(info.shown.size(), 1u);
    scenario.reset();
    info.Ok();
    Step(120, 0.02);
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(network.statics.calls, 1);
    EXPECT_EQ(menuLoads, 0);
}

} // namespace

namespace {

// The exception comes from reading the language, after all three initialisation steps have run
// once. It must end the task as faulted and not lead to the error notice and a restart, which
// would repeat those steps and raise the counters above 1.
TEST_F(StartupScenarioTest, AFailureInTheGameStartIsNotRetriedAsAStartupStep) {
    engine::PlayerPrefs::DeleteKey(App::FIRST_LAUNCH_KEY);
    settings.failLanguage = true;
    engine::Task<void> run = startup.Run(States::Startup);
    Step(3);
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.Result(), std::runtime_error);
    error->Close();  // a restart would be waiting on the technical error
    Step(5);
    EXPECT_EQ(network.statics.calls, 1);
    EXPECT_EQ(network.dynamics.calls, 1);
    EXPECT_EQ(profile.inits, 1);
    EXPECT_TRUE(terminated.empty());
}

// Removing the registered menu scene makes the load fail. The run then ends with a single error of
// its own: no Menu state, no GameStart event and no restart from the static data.
TEST_F(StartupScenarioTest, AMenuSceneThatDoesNotLoadIsLoggedAsAnError) {
    engine::SceneManager::ClearRegistry();
    ExpectLogged("couldn't be loaded");
    ExpectLogged("Startup: the menu scene could not be loaded");
    Start();
    Step(5);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Startup: the menu scene could not be loaded"), 1u);
    EXPECT_TRUE(terminated.empty());
    EXPECT_EQ(network.statics.calls, 1);
    EXPECT_FALSE(HasEvent(MAnalytics::EventType::GameStart));
}

// The notices outlive the scenario, so a subscription left behind would keep pointing at a
// destroyed object. Each check first proves that an observer exists, since finding none after the
// reset would otherwise mean nothing.
TEST_F(StartupScenarioTest, AStartupThatStopsOnANoticeLeavesNoSubscriptionOnIt) {
    network.statics.script = {InitStatus::CriticalError};
    engine::PlayerPrefs::SetInt(StartupScenario::SKIP_CHAPTER_WARNING, 0);
    network.dynamics.script = {InitStatus::NotifyOfProblems};
    auto scenario = std::make_unique<StartupScenario>();
    scenario->Setup(info, network, bus, config, loading, profile, settings, *error, *warning, *skip);
    (void)scenario->Run(States::Startup);
    Step(3);
    ASSERT_TRUE(error->OnClose.HasObservers());
    scenario.reset();
    EXPECT_FALSE(error->OnClose.HasObservers());

    // The same for the warning and for the skip-chapter notice, which runs beside the start-up.
    scenario = std::make_unique<StartupScenario>();
    scenario->Setup(info, network, bus, config, loading, profile, settings, *error, *warning, *skip);
    (void)scenario->Run(States::Startup);
    Step(3);
    ASSERT_TRUE(warning->OnClose.HasObservers());
    // Continuing lets the run reach the skip-chapter notice, which appears because its flag was
    // set to 0 above.
    warning->OnContinueClick();
    Step(3);
    ASSERT_TRUE(skip->OnClose.HasObservers());
    scenario.reset();
    EXPECT_FALSE(warning->OnClose.HasObservers());
    EXPECT_FALSE(skip->OnClose.HasObservers());
}

} // namespace
