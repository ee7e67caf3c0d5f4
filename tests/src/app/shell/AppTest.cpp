/*
 * Drives the App state machine with four scenarios that record the state passed to each run. A
 * scenario ends by executing its _TERMINATE_ with the next state, upon which App runs the scenario
 * of that state. Stored preferences and App's static buffers outlive an App object, so both are
 * cleared before each test.
 */
#include "app/App.h"

#include "app/MServerTime.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quorvane::Talewind;
using States = App::States;

namespace {

// Records each run and, when told, moves on to the next state from inside the run.
class RecordingScenario : public App::StateScenario {
public:
    engine::Task<void> Run(States state) override {
        runs.push_back(state);
        if (next) {
            States to = *next;
            // Cleared before Execute, because that call can lead back into Run of this same
            // object, which would otherwise move on again.
            next.reset();
            _TERMINATE_.Execute(to);
        }
        co_return;
    }
    std::vector<States> runs;
    std::optional<States> next;
};

class AppTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        App::Buffers::Reset();
    }
    App* MakeApp() {
        auto* go = engine::GameObject::Create("Project");
        // Kept inactive until Setup has handed over the scenarios, config and clock, so that App
        // does not wake without them.
        go->SetActive(false);
        App* app = go->AddComponent<App>();
        app->Setup(startup, menu, book, quit, config, time);
        go->SetActive(true);
        return app;
    }
    RecordingScenario startup, menu, book, quit;
    RootConfig config;
    // The source stands still at zero, so the time stays at whatever base a test sets.
    MServerTime time{[] { return 0.0; }};
};

TEST_F(AppTest, SetupRunsTheStartupScenarioAtOnce) {
    App* app = MakeApp();
    EXPECT_EQ(startup.runs, std::vector<States>{States::Startup});
    EXPECT_EQ(app->state(), States::Startup);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(AppTest, MenuScenarioReceivesTheStateJustLeft) {
    App* app = MakeApp();
    book.next = States::Menu;
    startup._TERMINATE_.Execute(States::Menu);
    EXPECT_EQ(app->state(), States::Menu);
    menu._TERMINATE_.Execute(States::Game);  // the book scenario goes back to the menu at once
    // The menu gets the state it was entered from, first Startup and then Game, whereas the book
    // gets Game, the state being entered.
    EXPECT_EQ(menu.runs, (std::vector<States>{States::Startup, States::Game}));
    EXPECT_EQ(book.runs, std::vector<States>{States::Game});
    EXPECT_EQ(app->state(), States::Menu);
    EXPECT_EQ(app->prevState(), States::Game);
}

TEST_F(AppTest, TerminatingWithTheCurrentStateRunsNothing) {
    App* app = MakeApp();
    startup._TERMINATE_.Execute(States::Startup);
    // The single run is the one made by Setup.
    EXPECT_EQ(startup.runs.size(), 1u);
    EXPECT_EQ(app->prevState(), States::Startup);
}

TEST_F(AppTest, DisablingTheAppStopsTheStateMachine) {
    App* app = MakeApp();
    // Once the object is inactive, a scenario's _TERMINATE_ must no longer reach App.
    app->gameObject()->SetActive(false);
    startup._TERMINATE_.Execute(States::Quit);
    EXPECT_TRUE(quit.runs.empty());
    EXPECT_EQ(app->state(), States::Startup);
}

TEST_F(AppTest, FirstWakeRecordsTheResetAndTheFirstLaunchTimeOnce) {
    EXPECT_TRUE(App::IsFirstLaunch());
    EXPECT_EQ(App::FirstLaunchTime(), base::DateTime::MinValue);
    time.SetBaseTime.Execute(base::DateTime(2026, 1, 2, 3, 4, 5, base::DateTimeKind::Utc));
    MakeApp();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(App::Constants::CACHE_RESET_KEY_1), 1);
    std::string first = engine::PlayerPrefs::GetString(App::FIRST_LAUNCH_DATE_KEY);
    // The base was set in UTC, but the stored time is given back as local time.
    EXPECT_EQ(App::FirstLaunchTime(), base::DateTime(2026, 1, 2, 3, 4, 5, base::DateTimeKind::Utc).ToLocalTime());

    // A second App with a later clock stands for another launch; the text stored by the first must
    // survive it.
    time.SetBaseTime.Execute(base::DateTime(2027, 1, 1));
    MakeApp();
    EXPECT_EQ(engine::PlayerPrefs::GetString(App::FIRST_LAUNCH_DATE_KEY), first);
}

TEST_F(AppTest, FirstLaunchFlagAndBadStoredTime) {
    // A stored 0 means a later launch; a missing key, as in the test above, means the first.
    engine::PlayerPrefs::SetInt(App::FIRST_LAUNCH_KEY, 0);
    EXPECT_FALSE(App::IsFirstLaunch());
    engine::PlayerPrefs::SetString(App::FIRST_LAUNCH_DATE_KEY, "yesterday");
    ExpectLogged("is not a file time");
    EXPECT_EQ(App::FirstLaunchTime(), base::DateTime::MinValue);
}

TEST_F(AppTest, CompressionFollowsTheRawSwitch) {
    config.Dev.compressCache = true;
    // Compression must be on although this is no debug build: the switch alone decides.
    config.Dev.debugBuild = false;
    MakeApp();
    EXPECT_TRUE(App::cacheCompressed());
}

} // namespace
