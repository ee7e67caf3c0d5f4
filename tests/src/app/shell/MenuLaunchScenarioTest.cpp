/*
 * Drives MenuLaunchScenario against the shell doubles and reads its effects from their shared
 * journal. Run prepares the menu and arms one reaction to the dispatcher's GoToGame; executing
 * GoToGame then shows the loading screen, releases the menu assets and reports the next state
 * through `_TERMINATE_`. The fixture notes that report in the same journal, so its place among the
 * other steps can be checked.
 */
#include "app/MenuLaunchScenario.h"

#include "ShellDoubles.h"
#include "assets/AsyncOperationHandle.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace shelltest;
using States = App::States;
using Entries = std::vector<std::string>;

namespace {

class MenuLaunchScenarioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The buffers are static and would otherwise carry the scene of an earlier test into this
        // one.
        App::Buffers::Reset();
        // Create has to come before Setup, which dereferences the panel and bus pointers that are
        // null until then.
        s.Create();
        scenario.Setup(s.network, *s.panel, *s.bus, s.sound, s.dispatcher, s.loading, s.settings, s.config);
        scenario._TERMINATE_.Subscribe([this](States state) {
            s.journal.Add("terminate");
            terminated.push_back(state);
        });
    }
    // A handle whose release is noted in the journal, or throws.
    assets::AsyncOperationHandle<> Handle(const std::string& name, bool throws) {
        auto state = std::make_shared<assets::OperationState>(name);
        state->release = [this, name, throws] {
            // The throw comes before the journal entry, so a handle that fails to release leaves
            // no "release:" line.
            if (throws) throw std::runtime_error("cannot release " + name);
            s.journal.Add("release:" + name);
        };
        return assets::AsyncOperationHandle<>(state);
    }

    // Declared before the scenario, so the services outlive it on teardown.
    Services s;
    MenuLaunchScenario scenario;
    std::vector<States> terminated;
};

TEST_F(MenuLaunchScenarioTest, RunPreparesTheMenuInOrder) {
    // Starting from Gameplay makes the change of the buffer to Menu visible.
    App::Buffers::scene = App::Scenes::Gameplay;
    (void)scenario.Run(States::Game);
    EXPECT_EQ(s.journal.entries, (Entries{"music:menuMusicTheme", "hide:changeAppState", "panel:menu", "panel:show",
                                          "settings:Menu", "signal:MainMenuLoaded"}));
    EXPECT_EQ(App::Buffers::scene, App::Scenes::Menu);
    EXPECT_TRUE(terminated.empty());
}

TEST_F(MenuLaunchScenarioTest, OneGoToGamePerVisit) {
    (void)scenario.Run(States::Startup);
    s.journal.entries.clear();
    s.dispatcher.GoToGame.Execute();
    // The first execution uses up the reaction, so the second adds neither a journal entry nor a
    // state.
    s.dispatcher.GoToGame.Execute();
    EXPECT_EQ(s.journal.entries, (Entries{"show:changeAppState", "terminate"}));
    EXPECT_EQ(terminated, std::vector<States>{States::Game});

    (void)scenario.Run(States::Game);  // the next visit arms a new one
    s.dispatcher.GoToGame.Execute();
    EXPECT_EQ(terminated, (std::vector<States>{States::Game, States::Game}));
}

TEST_F(MenuLaunchScenarioTest, AScenarioThatGoesTakesItsWayOutAlong) {
    auto visit = std::make_unique<MenuLaunchScenario>();
    visit->Setup(s.network, *s.panel, *s.bus, s.sound, s.dispatcher, s.loading, s.settings, s.config);
    (void)visit->Run(States::Startup);
    // Confirms that Run did subscribe; without this the check after the reset could pass for
    // nothing.
    ASSERT_TRUE(s.dispatcher.GoToGame.HasObservers());
    visit.reset();
    EXPECT_FALSE(s.dispatcher.GoToGame.HasObservers());
    s.journal.entries.clear();
    s.dispatcher.GoToGame.Execute();
    EXPECT_TRUE(s.journal.entries.empty());
}

TEST_F(MenuLaunchScenarioTest, LeavingReleasesTheMenuAssetsAndLogsFailures) {
    (void)scenario.Run(States::Startup);
    scenario.menuAssetsHandles() = {Handle("cover", true), Handle("shelf", false)};
    s.journal.entries.clear();
    ExpectLogged("cannot release cover");
    s.dispatcher.GoToGame.Execute();
    // The failing "cover" comes first in the list, which shows that its error stops neither the
    // release of "shelf" nor the termination.
    EXPECT_EQ(s.journal.entries, (Entries{"show:changeAppState", "release:shelf", "terminate"}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "cannot release cover"), 1u);
    EXPECT_TRUE(scenario.menuAssetsHandles().empty());
}

TEST_F(MenuLaunchScenarioTest, ASplashStillThereBlursAway) {
    s.config.StartupAppearance.UIFadeOutDuration = 0.5f;
    UIStartup* splash = MakeSplash(s.config);
    (void)scenario.Run(States::Startup);
    EXPECT_TRUE(splash->FadeOutTween().IsActive());
    // Lets the half-second fade run to its end, after which the splash is gone.
    Step(120, 0.05);
    EXPECT_FALSE(UIStartup::Instance);
    (void)scenario.Run(States::Game);  // a destroyed splash counts as absent
    EXPECT_EQ(App::Buffers::scene, App::Scenes::Menu);
}

} // namespace
