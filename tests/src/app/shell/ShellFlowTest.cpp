// The shell's whole flow through the real state machine: start-up, menu, book, menu, book, with the
// scenarios made by the project container, the real dispatcher and the real loading overlay.
#include "app/App.h"
#include "app/BookLaunchScenario.h"
#include "app/Dispatcher.h"
#include "app/GlobalSignals.h"
#include "app/MServerTime.h"
#include "app/MenuLaunchScenario.h"
#include "app/QuitScenario.h"
#include "app/StartupNotices.h"
#include "app/StartupScenario.h"
#include "app/UILoading.h"
#include "ShellDoubles.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "ink/BookInstaller.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace shelltest;
using States = App::States;
using FailReason = CStoryBoardAdapter::FailReason;

namespace {

class ShellFlowTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();  // no "FIRST_START": the first book entry shows no interstitial
        engine::PlayerPrefs::SetInt(StartupScenario::SKIP_CHAPTER_WARNING, 1);
        engine::AppInfo::SetVersion("1.4.0");
        App::Buffers::Reset();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        s.config.Dev.debugBuild = true;
        s.config.Dev.gotoMenuIfFirstLaunch = true;  // the first start-up goes through the menu
        s.network.statics.General->MinimalPlayableVersion = "1.0.0";
        s.config.StartupAppearance = {0.2f, 0.0f, 0.5f};
        s.Create();
        scenes.journal = &s.journal;
        scenes.parent = &s.project;
        scenes.Register();

        auto* go = s.projectObject;
        go->SetActive(false);
        view = engine::GameObject::Create("Loading View", go->transform());
        view->SetActive(false);
        overlay = go->AddComponent<UILoading>();
        overlay->viewRoot = view;
        auto* error = go->AddComponent<UIPopupTechError>();
        auto* warning = go->AddComponent<UIPopupTechWarning>();
        auto* skip = go->AddComponent<UIPopupSkipChapterWarning>();
        go->SetActive(true);
        s.project.Inject(overlay);

        s.BindServices(*overlay);
        s.project.Bind<UIPopupTechError>().FromInstance(error);
        s.project.Bind<UIPopupTechWarning>().FromInstance(warning);
        s.project.Bind<UIPopupSkipChapterWarning>().FromInstance(skip);
        s.project.Bind<CDispatcher>().To<Dispatcher>().AsSingle();
        s.project.Bind<StartupScenario>().AsSingle();
        s.project.Bind<MenuLaunchScenario>().AsSingle();
        s.project.Bind<BookLaunchScenario>().AsSingle();
        s.project.Bind<QuitScenario>().AsSingle();
        s.project.FinishInstall();

        splash = MakeSplash(s.config);
        auto* appObject = engine::GameObject::Create("App");
        engine::DontDestroyOnLoad(appObject);
        appObject->SetActive(false);
        app = appObject->AddComponent<App>();
        app->Setup(*s.project.Resolve<StartupScenario>(), *s.project.Resolve<MenuLaunchScenario>(),
                   *s.project.Resolve<BookLaunchScenario>(), *s.project.Resolve<QuitScenario>(), s.config, time);
        appObject->SetActive(true);
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        EngineTest::TearDown();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
    }
    void Wait(double seconds) { Step(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }
    bool OverlayOpen() const { return view->activeSelf(); }
    void GoToBook() {
        s.bus->Fire(MainMenuController::GoToGamePressedSignal{BookAt(5, 3)});
        Step(3);
    }
    // Waits out the return to the menu.
    void BackInTheMenu() {
        Wait(0.6);
        Step(2);
    }

    Services s;
    TestScenes scenes;
    MServerTime time{[] { return 0.0; }};
    engine::GameObject* view = nullptr;
    UILoading* overlay = nullptr;
    UIStartup* splash = nullptr;
    App* app = nullptr;
};

TEST_F(ShellFlowTest, StartupMenuGameMenuGame) {
    Step(3);
    EXPECT_EQ(app->state(), States::Menu);
    EXPECT_EQ(scenes.menuLoads, 1);
    EXPECT_EQ(s.journal.Count("music:menuMusicTheme"), 1u);
    EXPECT_TRUE(splash->FadeOutTween().IsActive());  // the menu takes the splash away
    EXPECT_FALSE(OverlayOpen());

    // First book: the overlay is up from the request until the chapter-loading screen shows.
    s.bus->Fire(MainMenuController::GoToGamePressedSignal{BookAt(5, 3)});
    EXPECT_EQ(app->state(), States::Game);
    EXPECT_EQ(overlay->descriptors(), std::vector<std::string>{"changeAppState"});
    Step(3);
    BookScene* book = &scenes.Last();
    EXPECT_EQ(book->loading->shows.size(), 1u);
    EXPECT_TRUE(overlay->descriptors().empty());
    EXPECT_FALSE(OverlayOpen());
    Wait(1.5);
    EXPECT_FALSE(s.journal.Has("alert:A word from our sponsor"));
    EXPECT_FALSE(s.journal.Has("ads:ShowInterstitial"));

    // The chapter ends: the dispatcher's return uploads once and the menu comes back.
    book->storyBoard->OnInitSucceed.Execute();
    book->loading->OnContinuePressed.Execute();
    s.bus->Fire(BookController::ChapterEndedSignal{});
    EXPECT_TRUE(OverlayOpen());
    BackInTheMenu();
    EXPECT_EQ(app->state(), States::Menu);
    EXPECT_EQ(app->prevState(), States::Game);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(s.network.dynamics.uploads.size(), 1u);
    EXPECT_FALSE(UIStartup::Instance);

    // Second book: the interstitial is due now. The home button and a gameplay exit in one visit
    // make one return and one upload.
    s.ads.available.SetValue(true);
    GoToBook();
    EXPECT_EQ(s.journal.Count("alert:A word from our sponsor"), 1u);
    Wait(1.1);
    EXPECT_EQ(s.journal.Count("ads:ShowInterstitial"), 1u);
    book = &scenes.Last();
    book->loading->OnExitButtonPressed.Execute();
    s.bus->Fire(UIGameplay::ExitButtonPressedSignal{});
    BackInTheMenu();
    EXPECT_EQ(app->state(), States::Menu);
    EXPECT_EQ(s.network.dynamics.uploads.size(), 2u);
    EXPECT_EQ(s.journal.Count("book:InnerDispose"), 2u);
    EXPECT_EQ(scenes.menuLoads, 3);

    // Third book: a download that fails for lack of space returns without an upload.
    GoToBook();
    book = &scenes.Last();
    book->storyBoard->OnInitFailed.Execute(FailReason::NotEnoughtSpace);
    s.info.Ok();
    s.bus->Fire(BookController::ChapterEndedSignal{});
    BackInTheMenu();
    EXPECT_EQ(app->state(), States::Menu);
    EXPECT_EQ(s.network.dynamics.uploads.size(), 2u);
    EXPECT_EQ(scenes.menuLoads, 4);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(s.journal.Count("book:Initialize"), 3u);
}

TEST_F(ShellFlowTest, AnotherCallerKeepsTheOverlayOpenThroughTheBookStart) {
    Step(3);
    overlay->ShowLoading("waitAds", "");
    GoToBook();
    EXPECT_TRUE(OverlayOpen());  // "changeAppState" is gone, "waitAds" is not
    EXPECT_EQ(overlay->descriptors(), std::vector<std::string>{"waitAds"});
    overlay->Hide("waitAds", true);
    EXPECT_FALSE(OverlayOpen());
}

} // namespace
