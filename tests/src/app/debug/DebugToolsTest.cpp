/*
 * Checks the debug components and developer options, and is compiled only when NDEBUG is not
 * defined. Component tests create objects by hand, fill in their label and button fields, advance
 * a set number of frames of fixed length and read the result back from the labels or active flags.
 * The developer options are a singleton that outlives a test, so listeners are removed again and
 * the switches are put back.
 */
#ifndef NDEBUG
#include "app/debug/CheatMenu.h"
#include "app/debug/DebugOverlay.h"
#include "app/debug/DeveloperOptions.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/UISystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace {

using namespace Quorvane::Talewind;

class DebugToolsTest : public testsupport::EngineTest {
protected:
    ui::Text* Label(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<ui::Text>(); }
};

TEST_F(DebugToolsTest, TheOverlayShowsTheFrameRateEveryThirdFrameAndTheMemoryInUse) {
    auto* overlay = engine::GameObject::Create("Overlay");
    auto* fps = overlay->AddComponent<FPSCounter>();
    fps->_text = Label("Fps");
    auto* memory = overlay->AddComponent<UsedMemory>();
    memory->_currentUsedMemory = Label("Memory");

    Step(2, 1.0 / 60.0);
    // The label is written on every third frame, so after two it is still empty.
    EXPECT_EQ(fps->_text->text(), "");
    Step(1, 1.0 / 60.0);
    EXPECT_EQ(fps->_text->text(), "FPS: 60");
    Step(5, 1.0 / 20.0); // only the last five frames count
    // This is frame 9, the next refresh after frame 6. The last five frames, 5 to 9, all took 1/20
    // s, so the three fast ones at the start no longer raise the average.
    Step(1, 1.0 / 20.0);
    EXPECT_EQ(fps->_text->text(), "FPS: 20");

    const std::string& shown = memory->_currentUsedMemory->text();
    ASSERT_EQ(shown.rfind("<color=#FFFFFF>", 0), 0u) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 10), "</color>MB");
    // The opening tag has 15 characters, so the number starts at 15, and stoll stops at the '<' of
    // the closing tag.
    EXPECT_GE(std::stoll(shown.substr(15)), 1);
}

TEST_F(DebugToolsTest, MemoryBelowOneMebibyteLeavesTheLabelAsItIs) {
    // AllocatedBytes() gives access to a replaceable function. The original is kept and put back
    // at the end, since the replacement would outlive this test.
    auto saved = UsedMemory::AllocatedBytes();
    // One byte short of 1 MiB, which is 0 whole mebibytes.
    UsedMemory::AllocatedBytes() = [] { return int64_t{1048575}; };
    auto* memory = engine::GameObject::Create("Memory")->AddComponent<UsedMemory>();
    memory->_currentUsedMemory = Label("Label");
    memory->_currentUsedMemory->SetText("before");
    Step();
    EXPECT_EQ(memory->_currentUsedMemory->text(), "before");
    // The 7 extra bytes are dropped: whole mebibytes are shown, so the label reads 5.
    UsedMemory::AllocatedBytes() = [] { return int64_t{5 * 1048576 + 7}; };
    Step();
    EXPECT_EQ(memory->_currentUsedMemory->text(), "<color=#FFFFFF>5</color>MB");
    UsedMemory::AllocatedBytes() = saved;
}

TEST_F(DebugToolsTest, TheVersionLabelNamesTheBuild) {
    engine::AppInfo::SetVersion("1.4.2");
    auto* version = engine::GameObject::Create("Version")->AddComponent<ProjectVersion>();
    version->_version = Label("Label");
    Step();
    EXPECT_EQ(version->_version->text(), "Build:\n1.4.2");
}

TEST_F(DebugToolsTest, TheLogCounterCountsErrorsAndExceptionsAndFlashesOnExceptions) {
    ExpectLogged("boom");
    ExpectLogged("bad");
    auto* signObject = engine::GameObject::Create("Sign");
    auto* sign = signObject->AddComponent<ui::CanvasGroup>();
    signObject->SetActive(false);
    auto* counter = engine::GameObject::Create("Log")->AddComponent<LogNotification>();
    counter->_warning = Label("Warnings");
    counter->_error = Label("Errors");
    counter->_errorSign = sign;

    engine::Debug::Log("plain");
    engine::Debug::LogWarning("warned");
    engine::Debug::LogError("bad");
    engine::Debug::LogAssertion("bad assertion");
    // Two of the four messages are counted here. LogError is one of them, as the end of the test
    // shows, so the _warning label does not follow its name; the _error label counts exceptions.
    EXPECT_EQ(counter->_warning->text(), "2");
    EXPECT_EQ(counter->_error->text(), "0");
    EXPECT_FALSE(signObject->activeSelf());

    engine::Debug::LogException(std::runtime_error("boom"));
    EXPECT_EQ(counter->_error->text(), "1");
    EXPECT_TRUE(signObject->activeSelf());
    Step(10, 0.02); // 0.2 s into the flash
    EXPECT_GT(sign->alpha, 0.5f);
    // The second exception arrives while the sign is still fading in. Alpha and scale are back at
    // 0 at once, before any frame runs, instead of continuing from where they were.
    engine::Debug::LogException(std::runtime_error("boom again")); // restarts from nothing
    EXPECT_FLOAT_EQ(sign->alpha, 0.0f);
    EXPECT_FLOAT_EQ(signObject->transform()->localScale.x, 0.0f);
    // 20 steps of 0.02 s: 0.4 s after the restart the sign is at full size and opacity.
    Step(20, 0.02);
    EXPECT_FLOAT_EQ(sign->alpha, 1.0f);
    EXPECT_FLOAT_EQ(signObject->transform()->localScale.x, 1.0f);
    // Another 1.2 s later it has faded out and its object is switched off, ready for the next
    // exception.
    Step(60, 0.02);
    EXPECT_FLOAT_EQ(sign->alpha, 0.0f);
    EXPECT_FALSE(signObject->activeSelf());

    counter->ResetLogCount();
    // The reset clears the counters only. The next LogError rewrites both labels, giving 1 and 0
    // instead of 3 and 2.
    EXPECT_EQ(counter->_error->text(), "2"); // labels untouched until the next message
    engine::Debug::LogError("bad");
    EXPECT_EQ(counter->_warning->text(), "1");
    EXPECT_EQ(counter->_error->text(), "0");
}

TEST_F(DebugToolsTest, TheCheatButtonsFlipThePanel) {
    auto* menuObject = engine::GameObject::Create("Cheats");
    // The object stays inactive until the buttons and the panel are assigned, so the menu finds
    // them set when it is activated.
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<CheatMenu>();
    auto* cheat = engine::GameObject::Create("Cheat")->AddComponent<ui::Button>();
    auto* resume = engine::GameObject::Create("Resume")->AddComponent<ui::Button>();
    auto* panel = engine::GameObject::Create("Panel");
    menu->cheatBtn = cheat;
    menu->showResume = resume;
    menu->cheatPanel = panel;
    menuObject->SetActive(true);
    // The cheat button leaves the panel hidden and the resume button brings it back.
    cheat->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
    resume->onClick.Invoke();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(DebugToolsTest, TheDebugPanelButtonHidesItsButton) {
    auto* button = engine::GameObject::Create("Button");
    engine::GameObject::Create("Holder")->AddComponent<DebugPanelButton>()->_button = button;
    Step();
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(DebugToolsTest, TheQuitKeyQuitsTheApp) {
    // The UI system has to be installed before a key is queued. The first step, without a key,
    // shows that the component alone does not quit.
    ui::UISystem::EnsureInstalled();
    engine::GameObject::Create("Quit")->AddComponent<QuitGameOnKeypress>();
    Step();
    EXPECT_FALSE(engine::Application::isQuitting());
    // A queued key takes effect in the next step, not in this call.
    ui::Input::QueueKey(ui::KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST(ForceCrashButtonDeathTest, EndsTheAppAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ForceCrashButton button;
    // EXPECT_DEATH runs the click in a child process, so the crash does not end the test run.
    EXPECT_DEATH(button.OnClick(), "");
}

class DeveloperOptionsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetPersistentDataPath(data.path());
    }
    // The next test of this process finds the usual folder again, not this removed one.
    void TearDown() override {
        EngineTest::TearDown();
        // The path is restored before the preferences are reloaded, so that they no longer refer
        // to the temporary folder.
        engine::Paths::Reset();
        engine::PlayerPrefs::Reload();
    }
    testsupport::TempDir data;
    // A reference to the one shared instance, so values set in one test are still there in the
    // next.
    DeveloperOptions& options = DeveloperOptions::Instance();
};

TEST_F(DeveloperOptionsTest, DeleteSaveRemovesTheSaveFileAndIsQuietWithoutOne) {
    // There is no file yet, so this call must pass without an error. The second file below shows
    // that a deletion takes nothing but save.json.
    options.DeleteSave();
    std::ofstream(data / "save.json") << "{}";
    std::ofstream(data / "other.json") << "{}";
    options.DeleteSave();
    EXPECT_FALSE(std::filesystem::exists(data / "save.json"));
    EXPECT_TRUE(std::filesystem::exists(data / "other.json"));
}

TEST_F(DeveloperOptionsTest, DeletePrefsDeletesEveryStoredValue) {
    engine::PlayerPrefs::SetInt("a", 1);
    engine::PlayerPrefs::SetString("b", "x");
    options.DeletePrefs();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("b"));
}

TEST_F(DeveloperOptionsTest, AddDiamodsHandsTheCrystalsToWhoeverListens) {
    options.SetCrystals(250);
    // This call is lost, not stored for later: the listener added afterwards receives 250, not
    // 500.
    options.AddDiamods(); // nobody listens
    int32_t added = 0;
    int id = options.OnAddDiamods.AddListener([&](int32_t amount) { added += amount; });
    options.AddDiamods();
    // The listener refers to a local variable and the options outlive the test, so it has to be
    // removed here.
    options.OnAddDiamods.RemoveListener(id);
    EXPECT_EQ(added, 250);
}

TEST_F(DeveloperOptionsTest, TheSwitchesStoreTheirValueAndTellListeners) {
    EXPECT_FALSE(options.ShowDialogDebug());
    options.SetShowDialogDebug(true); // nobody listens: only stored
    EXPECT_TRUE(options.ShowDialogDebug());
    std::vector<bool> seen;
    int id = options.OnShowAd.AddListener([&](bool value) { seen.push_back(value); });
    options.SetShowAd(false);
    options.OnShowAd.RemoveListener(id);
    EXPECT_FALSE(options.ShowAd());
    // One change gives one call with the new value.
    EXPECT_EQ(seen, std::vector<bool>{false});
    // Put back after the listener is gone, so seen is not touched. The other switch must end as
    // false, because this test starts by expecting that.
    options.SetShowAd(true);
    options.SetShowDialogDebug(false);
}

} // namespace
#endif
