/*
 * Takes BookLaunchScenario through visits to the book. Run prepares the game, the loaded scene
 * publishes its container, the start takes it and asks the storyboard to download the chapter, and
 * each way out leads through a short wait and the menu scene to _TERMINATE_ with Menu. The doubles
 * write to one shared journal, so the order of calls across services can be checked. Time moves
 * only when a test steps it, so a delay is pinned down by looking just before and just after it
 * should end.
 */
#include "app/BookLaunchScenario.h"

#include "ShellDoubles.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "ink/BookInstaller.h"
#include "ink/BookProfileHelper.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace shelltest;
using States = App::States;
using FailReason = CStoryBoardAdapter::FailReason;
using Entries = std::vector<std::string>;

namespace {

class BookLaunchScenarioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        // Makes each test start as a later launch; those that need the first one delete the key
        // again.
        engine::PlayerPrefs::SetInt(App::FIRST_LAUNCH_KEY, 0);
        App::Buffers::Reset();
        // The property is static, and Run takes a container it finds there at once, so one left by
        // an earlier test would be mistaken for this visit's.
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        s.config.Dev.debugBuild = false;
        s.Create();
        scenes.journal = &s.journal;
        scenes.parent = &s.project;
        scenes.Register();
        // Comes after Create, since quality, bus and panel are pointers that are dereferenced here
        // and in Setup.
        scenario = std::make_unique<BookLaunchScenario>(*s.quality, s.dialogue, s.info);
        scenario->Setup(*s.bus, s.ads, s.loading, s.dispatcher, *s.panel, s.settings, s.profile, s.sound, s.config,
                        s.network);
        scenario->_TERMINATE_.Subscribe([this](States state) { terminated.push_back(state); });
    }
    void TearDown() override {
        // The scene registry is static as well; the scenes registered in SetUp must not stay for
        // the next test.
        engine::SceneManager::ClearRegistry();
        EngineTest::TearDown();
        // Cleared last, so that a container published as late as the engine's teardown cannot
        // reach the next test.
        BookInstaller::ExplicitContainer.SetValue(nullptr);
    }
    // Runs a visit until the chapter download has been asked for.
    BookScene& Enter() {
        (void)scenario->Run(States::Game);
        // The first frame loads the scene and takes its container, and the start then waits a
        // frame, so three frames reach the storyboard's download.
        Step(3);
        return scenes.Last();
    }
    // Steps `seconds` of game time in frames of 50 ms.
    void Wait(double seconds) { Step(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }

    Services s;
    TestScenes scenes;
    // Declared after the doubles, so it is destroyed before the services and scenes it works with.
    std::unique_ptr<BookLaunchScenario> scenario;
    std::vector<States> terminated;
};

TEST_F(BookLaunchScenarioTest, RunPreparesTheGameBeforeTheBookSceneIsThere) {
    s.settings.SettingsUIState.SetValue(SettingsController::SettingUIState::Menu);  // as the menu left it
    // Drops what SetUp and the line above wrote, leaving only the calls made by Run itself.
    s.journal.entries.clear();
    (void)scenario->Run(States::Game);
    EXPECT_EQ(s.journal.entries, (Entries{"panel:game", "settings:Game", "signal:GameLoaded"}));
    EXPECT_EQ(App::Buffers::scene, App::Scenes::Gameplay);
    EXPECT_FALSE(App::IsFirstLaunch());
    EXPECT_TRUE(scenes.scenes.empty());  // the scene loads in the next frame
    Step();
    ASSERT_EQ(scenes.scenes.size(), 1u);
    EXPECT_TRUE(s.journal.Has("book:Initialize"));
    // Taking the container empties the property, so a later visit cannot pick up this one's.
    EXPECT_EQ(BookInstaller::ExplicitContainer.Value(), nullptr);
}

TEST_F(BookLaunchScenarioTest, TheFirstBookAfterStartupBlursTheSplashAway) {
    engine::PlayerPrefs::DeleteKey(App::FIRST_LAUNCH_KEY);
    s.config.StartupAppearance.UIFadeOutDuration = 0.5f;
    UIStartup* splash = MakeSplash(s.config);
    // The splash has to survive the loading of the book scene to be able to fade over it.
    engine::DontDestroyOnLoad(splash->HolderObject());
    (void)scenario->Run(States::Game);
    EXPECT_TRUE(splash->FadeOutTween().IsActive());
    // 120 frames of 50 ms, far more than the half second of the fade; afterwards the splash must
    // be gone.
    Wait(6);
    EXPECT_FALSE(UIStartup::Instance);
}

TEST_F(BookLaunchScenarioTest, StartActingShowsTheChapterLoadingAndStartsTheDownload) {
    BookScene& book = Enter();
    // The last opened book is noted before the save, so the save includes it.
    EXPECT_EQ(s.journal.Starting("profile:"), (Entries{"profile:lastOpenedBook=5", "profile:save"}));
    const Equipment* repaired = BookProfileHelper::GetEquipmentByName(*book.profile, "default");
    ASSERT_NE(repaired, nullptr) << "the older save is repaired before the chapter loads";
    EXPECT_EQ(repaired->bodyID, 6);
    ASSERT_EQ(book.loading->shows.size(), 1u);
    const auto& [quality, progress, size] = book.loading->shows[0];
    EXPECT_EQ(quality.get(), s.quality);
    // Both values change after the loading screen was shown. That it sees 0.5 and 1234 proves it
    // was given the live properties and not a copy of their values.
    book.storyBoard->PreLoadProgress.SetValue(0.5f);
    book.storyBoard->PreLoadSize.SetValue(1234);
    EXPECT_EQ(progress.Value(), 0.5f);
    EXPECT_EQ(size.Value(), 1234);
    EXPECT_TRUE(s.journal.Has("hide:changeAppState"));

    ASSERT_EQ(book.storyBoard->inits.size(), 1u);
    const auto& data = book.storyBoard->inits[0];
    EXPECT_EQ(data.CharacterController.get(), book.characters.get());
    EXPECT_EQ(data.LocationsController.get(), book.locations.get());
    EXPECT_EQ(data.CutscenePlayer.Get(), book.cutscenes);
    EXPECT_EQ(data.BookProfileData.get(), book.profile.get());
    EXPECT_EQ(data.LibBook.get(), book.libBook.get());

    // A finished download only reports the assets as loaded; the chapter starts when the player
    // presses continue.
    book.storyBoard->OnInitSucceed.Execute();
    EXPECT_EQ(s.journal.Starting("book:"), (Entries{"book:Initialize", "book:OnChapterAssetsLoaded"}));
    book.loading->OnContinuePressed.Execute();
    book.loading->OnContinuePressed.Execute();  // only the first one starts the chapter
    EXPECT_EQ(book.loading->switches, 1);
    EXPECT_EQ(s.journal.Starting("book:"), (Entries{"book:Initialize", "book:OnChapterAssetsLoaded", "book:OnChapterStarted"}));
}

TEST_F(BookLaunchScenarioTest, ABookSceneWithoutAStoryboardEndsTheStartWithALog) {
    scenes.bindStoryBoard = false;
    ExpectLogged("no chapter-loading screen, storyboard or book profile");
    BookScene& book = Enter();
    EXPECT_TRUE(book.loading->shows.empty());
    EXPECT_EQ(log.Count(engine::LogType::Exception, "storyboard"), 1u);
    book.loading->OnExitButtonPressed.Execute();  // the way home was armed before
    // The return waits about half a second before it loads the menu. 0.6 s gets past that, and two
    // more frames let the scene load and the end be reported; other tests here use the same pair.
    Wait(0.6);
    Step(2);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
}

TEST_F(BookLaunchScenarioTest, AContainerPublishedBeforeRunIsTakenAtOnce) {
    BookScene& book = scenes.Build();
    engine::DontDestroyOnLoad(book.root);  // outlives the scene load that Run starts
    // The scene loaded by Run must not publish a second container, as the one built above is the
    // one to be used.
    scenes.publish = false;
    (void)scenario->Run(States::Game);
    EXPECT_TRUE(s.journal.Has("book:Initialize"));
    EXPECT_EQ(BookInstaller::ExplicitContainer.Value(), nullptr);
    Step(2);
    EXPECT_EQ(book.storyBoard->inits.size(), 1u);
}

// One row of the interstitial table: the conditions, then the journal entries expected at three
// moments. The journal is never cleared in between, so a later list repeats what an earlier one
// holds.
struct AdsCase {
    const char* name;
    bool stored;        // "FIRST_START" stored (a later entry)
    bool available;     // an interstitial can be shown
    bool skipInDebug;   // the developer switch, in a debug build
    Entries atOnce;     // alert and ads entries right after Run
    Entries after300ms;
    Entries after1100ms;
};

// GoogleTest finds this by its name and uses it to print a row by name in failure messages.
void PrintTo(const AdsCase& c, std::ostream* os) { *os << c.name; }

class BookLaunchAdsTest : public BookLaunchScenarioTest, public ::testing::WithParamInterface<AdsCase> {};

// Keeps the entries that start with "alert:" or "ads:" and the one that hides the ads overlay, in
// journal order; the rest of the start would only blur the comparison.
Entries AdsEntries(const Journal& journal) {
    Entries out;
    for (const auto& e : journal.entries)
        if (e.rfind("alert:", 0) == 0 || e.rfind("ads:", 0) == 0 || e == "hide:showAds") out.push_back(e);
    return out;
}

TEST_P(BookLaunchAdsTest, InterstitialRule) {
    const AdsCase& c = GetParam();
    // SetUp stored the key, so a first entry is made by removing it.
    if (!c.stored) engine::PlayerPrefs::DeleteKey(App::FIRST_LAUNCH_KEY);
    s.config.Dev.debugBuild = c.skipInDebug;
    s.config.Dev.skipInterstitialOnChapterLoading = c.skipInDebug;
    s.ads.available.SetValue(c.available);
    (void)scenario->Run(States::Game);
    EXPECT_EQ(AdsEntries(s.journal), c.atOnce);
    // Wait rounds to whole frames of 50 ms: 0.2 s is 4 frames, and 0.3 / 0.05 gives 6 even if the
    // quotient falls just below it. Here nothing may have changed since Run; at 0.3 s the overlay
    // must be hidden if no ad is available.
    Wait(0.2);
    EXPECT_EQ(AdsEntries(s.journal), c.atOnce);
    Wait(0.1);
    EXPECT_EQ(AdsEntries(s.journal), c.after300ms);
    // Now at 0.9 s, where the ad must still be held back; the last wait leads to 1.1 s, by which
    // time it must have been asked for.
    Wait(0.6);
    EXPECT_EQ(AdsEntries(s.journal), c.after300ms);
    Wait(0.2);
    EXPECT_EQ(AdsEntries(s.journal), c.after1100ms);
}

// A first entry shows nothing even though an ad is available. With none available only the overlay
// is hidden, with one available the alert comes at once and the ad about a second later, and the
// developer switch suppresses both. The row names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Entries, BookLaunchAdsTest,
    ::testing::Values(AdsCase{"FirstEntry", false, true, false, {}, {}, {}},
                      AdsCase{"NoneAvailable", true, false, false, {}, {"hide:showAds"}, {"hide:showAds"}},
                      AdsCase{"Available", true, true, false, {"alert:A word from our sponsor"}, {"alert:A word from our sponsor"},
                              {"alert:A word from our sponsor", "ads:ShowInterstitial"}},
                      AdsCase{"SkippedByDeveloperSwitch", true, true, true, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookLaunchScenarioTest, SponsorAlertHidesWhenTheAdUnitIsShown) {
    s.ads.available.SetValue(true);
    (void)scenario->Run(States::Game);
    Wait(0.5);
    EXPECT_FALSE(s.journal.Has("alert:hide"));
    // Shown, gone and shown again: only the first showing may hide the alert, so the count stays
    // at one.
    s.ads.shown.SetValue(true);
    s.ads.shown.SetValue(false);
    s.ads.shown.SetValue(true);
    EXPECT_EQ(s.journal.Count("alert:hide"), 1u);
}

TEST_F(BookLaunchScenarioTest, TheSponsorAlertOfALeftVisitIsNotHiddenByALaterAdUnit) {
    s.ads.available.SetValue(true);
    (void)scenario->Run(States::Game);
    // Long enough for the alert to be up but too short for the ad, so the visit is left while it
    // still waits for the ad unit.
    Wait(0.5);
    s.dispatcher.ReturnToMenu.Execute();
    Wait(0.6);
    Step(2);
    ASSERT_EQ(terminated, std::vector<States>{States::Menu});
    // Leaving has to drop the subscription; otherwise the next ad unit, shown for something else,
    // would hide an alert that is no longer this visit's.
    EXPECT_FALSE(s.ads.shown.HasObservers());
    s.ads.shown.SetValue(true);
    EXPECT_FALSE(s.journal.Has("alert:hide"));
}

TEST_F(BookLaunchScenarioTest, AnUploadThatDoesNotEndIsWaitedForAtMostTheLimit) {
    BookScene& book = Enter();
    s.network.dynamics.holdUpload = true;
    book.loading->OnExitButtonPressed.Execute();
    // The limit is 10 s, so this stops at 9.8 s, with neither a warning nor a menu load yet. The
    // next wait leads to 10.1 s, where the warning must be there exactly once.
    Wait(BookLaunchScenario::UploadWaitLimitSeconds - 0.2);
    EXPECT_EQ(scenes.menuLoads, 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "profile upload"), 0u);
    Wait(0.3);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "the profile upload did not end within 10 s"), 1u);
    // The usual half second before the menu starts only after the upload has been given up.
    Wait(0.5);
    Step(2);
    EXPECT_EQ(scenes.menuLoads, 1);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
    s.network.dynamics.ReleaseUpload();  // a late end changes nothing
    Step(3);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
}

TEST_F(BookLaunchScenarioTest, HomeButtonUploadsWaitsAndLoadsTheMenu) {
    BookScene& book = Enter();
    s.network.dynamics.holdUpload = true;
    book.loading->OnExitButtonPressed.Execute();
    // Being the last entry, the upload comes after the book was disposed of and the overlay shown,
    // all within the button's call.
    EXPECT_EQ(s.journal.entries.back(), "upload");
    EXPECT_EQ(s.journal.Count("book:InnerDispose"), 1u);
    EXPECT_EQ(s.journal.Count("show:changeAppState"), 1u);
    ASSERT_EQ(s.network.dynamics.uploads.size(), 1u);
    EXPECT_EQ(s.network.dynamics.uploads[0], s.network.dynamics.PlayerProfileData.Value());
    Wait(2);
    EXPECT_EQ(scenes.menuLoads, 0);  // waits for the upload
    s.network.dynamics.ReleaseUpload();
    // Counted from the release of the upload: nothing may load at 0.45 s, and by 0.55 s the half
    // second is over.
    Wait(0.45);
    EXPECT_EQ(scenes.menuLoads, 0);
    EXPECT_TRUE(terminated.empty());
    Wait(0.1);
    Step(2);
    EXPECT_EQ(scenes.menuLoads, 1);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
}

// Every sequence of ways out in one visit leaves once; the first one decides whether it uploads.
struct ExitCase {
    const char* name;
    std::vector<std::string> exits;
    // Uploads expected for the whole visit, however many exits follow: 1 if the first is "home" or
    // "dispatcher", 0 if it is a failure notice.
    size_t uploads;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class BookLaunchExitTest : public BookLaunchScenarioTest, public ::testing::WithParamInterface<ExitCase> {
protected:
    // Turns a name from the table into the matching player action; a name that matches none does
    // nothing. The failure exits take two steps, as the storyboard reports the failure and the
    // dialog it opened is then answered.
    void Exit(BookScene& book, const std::string& how) {
        if (how == "home") book.loading->OnExitButtonPressed.Execute();
        if (how == "dispatcher") s.dispatcher.ReturnToMenu.Execute();
        if (how == "space") {
            book.storyBoard->OnInitFailed.Execute(FailReason::NotEnoughtSpace);
            s.info.Ok();
        }
        if (how == "no") {
            book.storyBoard->OnInitFailed.Execute(FailReason::ExceptionOnLoad);
            s.dialogue.No();
        }
    }
};

TEST_P(BookLaunchExitTest, LeavesOnce) {
    const ExitCase& c = GetParam();
    BookScene& book = Enter();
    for (int round = 0; round < 2; ++round) {  // the second round comes while the first return waits
        for (const auto& how : c.exits) {
            Exit(book, how);
            // A frame between the exits lets each one take effect on its own, so the next meets a
            // return already under way.
            Step();
        }
    }
    Wait(1);
    Step(2);
    // Everything that belongs to leaving is counted, so a second return shows up whichever part of
    // it is repeated.
    EXPECT_EQ(s.network.dynamics.uploads.size(), c.uploads);
    EXPECT_EQ(s.journal.Count("book:InnerDispose"), 1u);
    EXPECT_EQ(s.journal.Count("show:changeAppState"), 1u);
    EXPECT_EQ(scenes.menuLoads, 1);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
}

// The mixed rows show that order matters: home followed by a failure notice still uploads once,
// while a failure notice followed by the dispatcher uploads nothing.
INSTANTIATE_TEST_SUITE_P(
    Routes, BookLaunchExitTest,
    ::testing::Values(ExitCase{"Home", {"home"}, 1}, ExitCase{"Dispatcher", {"dispatcher"}, 1},
                      ExitCase{"NotEnoughSpace", {"space"}, 0}, ExitCase{"NoInternetNo", {"no"}, 0},
                      ExitCase{"HomeThenDispatcher", {"home", "dispatcher"}, 1},
                      ExitCase{"DispatcherThenHome", {"dispatcher", "home"}, 1},
                      ExitCase{"HomeThenFailureNotice", {"home", "space"}, 1},
                      ExitCase{"HomeThenNoInternetNo", {"home", "no"}, 1},
                      ExitCase{"FailureNoticeThenDispatcher", {"space", "dispatcher"}, 0},
                      ExitCase{"TwoFailureNotices", {"space", "space"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookLaunchScenarioTest, FailureTextsComeFromTheLocalisationTable) {
    BookScene& book = Enter();
    // Lack of space opens the notice that can only be confirmed; the failed operation opens the
    // yes/no dialog about the connection.
    book.storyBoard->OnInitFailed.Execute(FailReason::NotEnoughtSpace);
    book.storyBoard->OnInitFailed.Execute(FailReason::AsyncOperationFailed);
    EXPECT_EQ(s.info.shown, Entries{"Not enough free space to download the chapter."});
    EXPECT_EQ(s.dialogue.shown, Entries{"No internet connection. Check your network and try again."});
    EXPECT_TRUE(terminated.empty());  // nothing happens until the player answers
}

TEST_F(BookLaunchScenarioTest, RetryAfterAFailedDownloadHandsTheSameData) {
    BookScene& book = Enter();
    // `attempt` is the number of downloads expected after the retry; Enter made the first. For
    // attempt 2 there is still 1 at 0.9 s after Yes and there are 2 at 1.1 s, so the retry waits
    // about a second.
    for (int attempt = 2; attempt <= 3; ++attempt) {
        book.storyBoard->OnInitFailed.Execute(FailReason::ExceptionOnLoad);
        s.dialogue.Yes();
        Wait(0.9);
        EXPECT_EQ(book.storyBoard->inits.size(), static_cast<size_t>(attempt - 1));
        Wait(0.2);
        ASSERT_EQ(book.storyBoard->inits.size(), static_cast<size_t>(attempt));
    }
    // Taken only after the loop, because each retry adds to the vector and may move its elements,
    // which would leave an earlier reference dangling.
    const auto& first = book.storyBoard->inits[0];
    for (const auto& retry : book.storyBoard->inits) {
        EXPECT_EQ(retry.CharacterController, first.CharacterController);
        EXPECT_EQ(retry.LocationsController, first.LocationsController);
        EXPECT_EQ(retry.CutscenePlayer, first.CutscenePlayer);
        EXPECT_EQ(retry.BookProfileData, first.BookProfileData);
        EXPECT_EQ(retry.LibBook, first.LibBook);
    }
    EXPECT_TRUE(terminated.empty());
}

TEST_F(BookLaunchScenarioTest, RetryDoesNotRunOnceTheVisitIsLeaving) {
    BookScene& book = Enter();
    s.network.dynamics.holdUpload = true;  // keeps the book scene loaded
    book.storyBoard->OnInitFailed.Execute(FailReason::ExceptionOnLoad);
    s.dialogue.Yes();
    // The exit comes while the retry is still in its one-second wait. 1.2 s leads past that wait,
    // and the count must still be the one download from Enter.
    book.loading->OnExitButtonPressed.Execute();
    Wait(1.2);
    EXPECT_EQ(book.storyBoard->inits.size(), 1u);
}

TEST_F(BookLaunchScenarioTest, AFailedUploadStillReturnsToTheMenu) {
    BookScene& book = Enter();
    s.network.dynamics.failUpload = true;
    // The refused upload is logged, yet the return goes on with its normal wait instead of ending
    // there.
    ExpectLogged("upload refused");
    book.loading->OnExitButtonPressed.Execute();
    Wait(0.6);
    Step(2);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
}

TEST_F(BookLaunchScenarioTest, AReturnBeforeTheBookSceneCameLeavesItUnstarted) {
    (void)scenario->Run(States::Game);
    // Called before any frame has passed. The scene load is already under way by then, so the
    // scene still arrives, but to a visit that has been left.
    s.dispatcher.ReturnToMenu.Execute();
    Step(3);
    ASSERT_EQ(scenes.scenes.size(), 1u);
    EXPECT_FALSE(s.journal.Has("book:Initialize"));
    // Disposal goes with Initialize: a book that was never initialised must not be disposed of
    // either.
    EXPECT_FALSE(s.journal.Has("book:InnerDispose"));
    // The unwanted container is still cleared away, or the next visit would take it for its own.
    EXPECT_EQ(BookInstaller::ExplicitContainer.Value(), nullptr);
    EXPECT_TRUE(scenes.Last().storyBoard->inits.empty());
    Wait(0.6);
    Step(2);
    EXPECT_EQ(terminated, std::vector<States>{States::Menu});
}

TEST_F(BookLaunchScenarioTest, AReturnWhileTheBookStartsStopsTheStart) {
    (void)scenario->Run(States::Game);
    Step();  // the container is taken; the start waits a frame
    ASSERT_TRUE(s.journal.Has("book:Initialize"));
    s.dispatcher.ReturnToMenu.Execute();
    Step(2);
    // Here Initialize has already run, so the book must be disposed of although its loading screen
    // never appeared.
    EXPECT_EQ(s.journal.Count("book:InnerDispose"), 1u);
    EXPECT_TRUE(scenes.Last().loading->shows.empty());
    EXPECT_TRUE(scenes.Last().storyBoard->inits.empty());
    EXPECT_FALSE(s.journal.Has("hide:changeAppState"));  // the overlay stays up for the return
}

TEST_F(BookLaunchScenarioTest, EachVisitWaitsForItsOwnBookScene) {
    Enter();
    s.dispatcher.ReturnToMenu.Execute();
    Wait(0.6);
    Step(2);
    ASSERT_EQ(terminated.size(), 1u);
    // The same scenario object runs again and has to wait for a newly loaded scene instead of
    // reusing the first book.
    BookScene& second = Enter();
    EXPECT_EQ(scenes.scenes.size(), 2u);
    EXPECT_EQ(s.journal.Count("book:Initialize"), 2u);
    EXPECT_EQ(second.storyBoard->inits.size(), 1u);
    second.loading->OnExitButtonPressed.Execute();  // the new visit can leave again
    Wait(0.6);
    Step(2);
    // The rule of leaving once holds per visit: the second visit ends and uploads by itself, which
    // makes two of each.
    EXPECT_EQ(terminated.size(), 2u);
    EXPECT_EQ(s.network.dynamics.uploads.size(), 2u);
}

} // namespace
