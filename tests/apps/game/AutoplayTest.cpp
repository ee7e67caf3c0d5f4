// Automatic play in the real book scene, as the scene shell's launcher opens it: a chapter with a name
// entry, a paid answer and a timer read to its chapter-end summary with no input.
#include "Autoplay.h"
#include "RunnerScene.h"

#include "content/config/ConfigData.h"
#include "content/localisation/LocalizationPackage.h"
#include "content/preferences/PreferencesKey.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ink/BookInstaller.h"
#include "ink/InkBookLauncher.h"
#include "inkstage/BookScene.h"
#include "inkstage/UIDialoguePanel.h"
#include "menus/UiResumeMenu.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "support/EngineTest.h"
#include "support/StoredPreferences.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvane::Talewind;
using Quorvane::Talewind::testing::RunnerScene;

// The scene is registered under this name and the launcher is given the same one, so the two must
// agree.
constexpr const char* kLobby = "InkLobby";

class AutoplayTest : public testsupport::EngineTest {
protected:
    // The base fixture comes first, then the stored preferences, and the scenes are registered
    // last, once resources and configuration are in place.
    void SetUp() override {
        EngineTest::SetUp();
        prefs = std::make_unique<testsupport::StoredPreferences>();
        (void)::Talewind::PreferencesKey::Get();  // from the game's data, before the fixture's resources
        RunnerScene::UseFixtureResources();
        auto config = std::make_shared<::Talewind::Configs::ConfigData>();
        // A loopback address keeps requests on this machine.
        config->serverUrl = "https://127.0.0.1:9/api/v2/";
        BookScene::Register(2, config);
        engine::SceneManager::RegisterScene(kLobby, "Scenes/InkLobby", 3, [](engine::Scene&) { engine::GameObject::Create("Lobby"); });
        // This container is static and outlives a test, so it is emptied both here and in
        // TearDown.
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        info.language = ::Talewind::Localization::Language::English;
        // The fixture book has no stage art and no sounds: the stage says so and goes on.
        for (const char* name : {"anna_spine", "bob_spine"}) {
            // Each missing character is expected to be reported twice, by the loader and by the
            // controller that looks it up.
            ExpectLogged(std::string("[Characters] : unable to load ") + name);
            ExpectLogged(std::string("[CharacterController] Not found character ") + name);
        }
        ExpectLogged("[Sound] unable to load 'Alert'");
        ExpectLogged("[CmdShowText] Not found character Stranger");
        ExpectLogged("[Command Factory] Command 'InitBook' has no implementation");
    }
    void TearDown() override {
        // The scenes are unloaded while their registry still exists; only then is the shared state
        // reset, with the preferences released before the base fixture ends.
        engine::SceneManager::UnloadAll();
        engine::SceneManager::ClearRegistry();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        sdk::DeveloperOptionsPanel::Reset();
        ::Talewind::Localization::LocalizationPackage::Reset();  // read again from the next test's data
        prefs.reset();
        EngineTest::TearDown();
    }

    // Held by pointer so that it can be made after the base SetUp and released before the base
    // TearDown.
    std::unique_ptr<testsupport::StoredPreferences> prefs;
    ::Talewind::Game::SaveBookInfo info;
};

TEST_F(AutoplayTest, AChapterIsReadToItsSummaryTakingTheProposedNameAndTheFirstFreeAnswers) {
    auto library = std::make_shared<LibraryManager>();
    LibraryData data;
    data.books.books.push_back(RunnerScene::FixtureBook());
    // The library must have its data before ShareBook is called on it below.
    library->LinkData(std::move(data));
    auto profile = std::make_shared<BookProfileData>();
    // The same book 7 that the launcher gets as item "7" and as the shared book; these three must
    // name one book.
    profile->bookID = 7;
    profile->chapter = 0;
    InkBookLauncher::Instance().Run("token-1", ::Talewind::Version(2, 1), InkBookLauncher::BookItem("7"), info, library,
                                    library->ShareBook(7), profile, kLobby, "Settings", "Shop", 40, 0.5f, 0.25f);
    game::Autoplay* autoplay = game::Autoplay::Begin();
    int frames = 0;
    // At most 7200 frames, two minutes if a step is a sixtieth of a second, so a chapter that gets
    // stuck ends in a failed check instead of a hang.
    while (!autoplay->atChapterEnd() && frames < 60 * 120) {
        Step();
        ++frames;
    }
    // Stops the test here when the limit was reached, naming the last action taken, since the
    // summary checked next would not be there.
    ASSERT_TRUE(autoplay->atChapterEnd()) << "stopped at: " << autoplay->lastAction();
    auto* summary = engine::FindObjectOfType<UiResumeMenu>();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isOpened());
    EXPECT_EQ(profile->mainCharacterName, "Anna") << "the proposed name was confirmed";
    // The launch above passed in 40 crystals, so a paid answer would show as a lower count.
    EXPECT_EQ(InkBookLauncher::Instance().CrystalsCount(), 40) << "no paid answer was taken";
    // Nothing has stopped the automatic play, so 300 more frames show that it does not press on
    // past the summary.
    Step(60 * 5);
    EXPECT_TRUE(summary->isOpened()) << "the summary waits for the reader";
}

} // namespace
