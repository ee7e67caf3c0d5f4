// The game's shell in-process: boot scene, network services against the local profile server, the
// stand-in menu and the ink book scene, driven by pressing their buttons.
#include "AssetDelivery.h"
#include "MenuStandIns.h"
#include "ShellScenes.h"

#include "app/App.h"
#include "app/debug/DebugOverlay.h"
#include "app/StartupNotices.h"
#include "app/StartupScenario.h"
#include "app/UIStartup.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "ink/BookInstaller.h"
#include "inkstage/BookScene.h"
#include "inkstage/UIChapterLoading.h"
#include "net/CurlMulti.h"
#include "profile/StaticDataKey.h"
#include "profilesupport/LocalProfileServer.h"
#include "support/EngineTest.h"
#include "foundation/ui/UIPopup.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/Input.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;

namespace {

// Boots the whole shell inside the test process. Paths, preferences, app buffers and the scene
// registry are shared by the process, so they are reset around each test to keep one test's state
// out of the next.
class GameShellTest : public testsupport::EngineTest {
protected:
    // The persistent path is set before the preferences reload, so that they are read from, and
    // then cleared in, the test's temporary folder.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataPath(HOUSE_GAME_DATA_DIR);
        engine::Paths::SetPersistentDataPath(persistent.path());
        Network::StaticDataKey::Reset();
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::DeleteAll();
        App::Buffers::Reset();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
    }
    // The path reset comes last because deleting and reloading the preferences must still act on
    // the temporary folder. Idle connections are closed while the local server is still alive,
    // since fixture members are destroyed after TearDown.
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        EngineTest::TearDown();
        net::CurlMulti::CloseIdleConnections();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Reload();
        engine::Paths::Reset();
    }
    // The server writes itself into the configuration before the scenes receive it, so the first
    // scene already talks to the local server. Preferences that steer the start-up have to be set
    // before this call.
    void Boot() {
        game::RegisterContentKinds();
        auto config = std::make_shared<RootConfig>(RootConfig::Load(RootConfig::DefaultPath()));
        server.Configure(*config);
        game::RegisterShellScenes(config);
        engine::SceneManager::LoadScene(0);
    }
    // Steps until the app is in `state` (the servers answer in the frame loop); false when it never is.
    bool StepUntilState(App::States state) {
        // The state is tested before each step, so an app already there costs no frame. The bound
        // turns a start-up that hangs into a failed assertion.
        for (int i = 0; i < 20000; ++i) {
            if (app() && app()->state() == state) return true;
            Step();
        }
        return false;
    }
    // Presses the active button whose label reads `caption`; false when there is none.
    bool Press(const std::string& caption) {
        for (ui::Button* b : engine::FindObjectsOfType<ui::Button>()) {
            ui::Text* label = b->gameObject()->GetComponentInChildren<ui::Text>();
            if (label && label->text() == caption) {
                // Returns right after the handler, which may switch scenes and so outdate the list
                // of buttons being walked.
                b->onClick.Invoke();
                return true;
            }
        }
        return false;
    }
    // Looked up at each call, so a test holds no pointer across a scene change.
    App* app() { return engine::FindObjectOfType<App>(true); }
    template <class T>
    bool ViewShown() {
        // False also when no such object exists, so a test that needs the object itself has to
        // look it up separately.
        T* t = engine::FindObjectOfType<T>(true);
        return t && t->viewRoot.Get() && t->viewRoot.Get()->activeInHierarchy();
    }

    // Declared before the server and therefore destroyed after it; the folder outlasts both the
    // server and TearDown.
    testsupport::TempDir persistent;
    profiletest::LocalProfileServer server;
};

TEST_F(GameShellTest, FirstLaunchOpensTheFirstBookInTheBookSceneThenTheMenuOpensItAgain) {
    Boot();
    ASSERT_TRUE(StepUntilState(App::States::Game));  // splash, sync, straight into the book
    Step(150);
    // The default of 1 makes a key that was never written fail the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(App::FIRST_LAUNCH_KEY, 1), 0);
    EXPECT_FALSE(UIStartup::Instance.Get());
    EXPECT_TRUE(ViewShown<UIPopupSkipChapterWarning>());
    auto* installer = engine::FindObjectOfType<BookInstaller>(true);
    ASSERT_NE(installer, nullptr);
    EXPECT_EQ(installer->gameObject()->scene()->name(), BookScene::kName);
    EXPECT_EQ(installer->gameObject()->scene()->buildIndex(), int(App::Scenes::Gameplay));
    auto* loading = engine::FindObjectOfType<UIChapterLoading>(true);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->view->activeInHierarchy());
    // `rfind` with position 0 matches at the start only, so this asks for a prefix and leaves the
    // rest of the description free.
    EXPECT_EQ(loading->chapterDesc->text().rfind("The Lighthouse Letters", 0), 0u) << loading->chapterDesc->text();

    ASSERT_TRUE(Press("Ready"));
    Step();
    EXPECT_FALSE(ViewShown<UIPopupSkipChapterWarning>());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StartupScenario::SKIP_CHAPTER_WARNING), 1);

    ASSERT_TRUE(Press("⌂"));  // the loading screen's home button
    ASSERT_TRUE(StepUntilState(App::States::Menu));  // the profile's upload
    ASSERT_NE(engine::FindObjectOfType<game::StandInMenu>(), nullptr);
    EXPECT_EQ(App::Buffers::scene, App::Scenes::Menu);
    // Leaving the book must also clear the container, which would otherwise still be set when the
    // next book opens.
    EXPECT_EQ(BookInstaller::ExplicitContainer.Value(), nullptr);

    ASSERT_TRUE(Press("Read"));
    // Checked without a step in between: the press itself changes the state.
    EXPECT_EQ(app()->state(), App::States::Game);
    Step(30);
    // Searched anew, because the earlier pointer belongs to the book scene that was left.
    loading = engine::FindObjectOfType<UIChapterLoading>(true);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->view->activeInHierarchy());
}

TEST_F(GameShellTest, LaterLaunchesOpenTheMenuAndTheLoadingScreensHomeButtonLeavesTheBook) {
    // Written after SetUp cleared the preferences and before Boot reads them; 0 stands for an app
    // already launched, which leads to the menu instead of the first book.
    engine::PlayerPrefs::SetInt(App::FIRST_LAUNCH_KEY, 0);
    engine::PlayerPrefs::SetInt(StartupScenario::SKIP_CHAPTER_WARNING, 1);
    Boot();
    ASSERT_TRUE(StepUntilState(App::States::Menu));
    EXPECT_FALSE(ViewShown<UIPopupSkipChapterWarning>());
    ASSERT_TRUE(Press("Read"));
    Step(20);  // the chapter still downloads
    ASSERT_TRUE(Press("⌂"));
    ASSERT_TRUE(StepUntilState(App::States::Menu));
    EXPECT_NE(engine::FindObjectOfType<game::StandInMenu>(), nullptr);
}

TEST_F(GameShellTest, TheBackKeyClosesTheTopPopupOfTheRunningGame) {
    engine::PlayerPrefs::SetInt(App::FIRST_LAUNCH_KEY, 0);
    engine::PlayerPrefs::SetInt(StartupScenario::SKIP_CHAPTER_WARNING, 1);
    Boot();
    ASSERT_TRUE(StepUntilState(App::States::Menu));  // the servers answer in the frame loop
    auto* popup = engine::FindObjectOfType<UIPopup>(true);
    ASSERT_NE(popup, nullptr);
    // Both answers set the same flag, so it stays false only if the back key closes the popup
    // without choosing either.
    bool answered = false;
    popup->ShowDialog("Leave?", [&] { answered = true; }, [&] { answered = true; });
    Step();
    ASSERT_TRUE(ViewShown<UIPopup>());
    ASSERT_EQ(Common::UI::UIBase::TopWindow(), popup);

    // Press and release are queued in separate frames, and the 30 steps after them give the popup
    // time to reach its closed state.
    ui::Input::QueueKey(ui::KeyCode::Escape, true);
    Step();
    ui::Input::QueueKey(ui::KeyCode::Escape, false);
    Step(30);
    EXPECT_EQ(popup->state(), Common::UI::UIBase::State::Closed);
    EXPECT_FALSE(ViewShown<UIPopup>());
    EXPECT_EQ(Common::UI::UIBase::TopWindow(), nullptr);
    EXPECT_FALSE(answered);
    EXPECT_EQ(app()->state(), App::States::Menu);
}

#ifndef NDEBUG
TEST_F(GameShellTest, ADebugBuildShowsTheOverlayWithItsFrameRateAndMemory) {
    engine::PlayerPrefs::SetInt(App::FIRST_LAUNCH_KEY, 0);
    engine::PlayerPrefs::SetInt(StartupScenario::SKIP_CHAPTER_WARNING, 1);
    Boot();
    ASSERT_TRUE(StepUntilState(App::States::Menu));
    auto* fps = engine::FindObjectOfType<FPSCounter>();
    auto* memory = engine::FindObjectOfType<UsedMemory>();
    ASSERT_NE(fps, nullptr);
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(fps->gameObject()->activeInHierarchy());
    // Only the label's fixed start is compared, as the rate itself varies from run to run.
    EXPECT_EQ(fps->_text->text().rfind("FPS: ", 0), 0u) << fps->_text->text();
    EXPECT_NE(memory->_currentUsedMemory->text().find("MB"), std::string::npos);
}
#endif

} // namespace
