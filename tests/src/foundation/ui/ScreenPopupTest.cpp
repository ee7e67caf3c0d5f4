/*
 * Opens screens and popups, closes them by button, timer or back key, and checks which callbacks
 * ran. Enabled screens stand in the listener's handler list in the order they were enabled, and
 * the last one receives the back key. Popups are mostly created inactive so that their labels can
 * be assigned before they wake. The callbacks write to a local journal or counter, which shows
 * both how often and in what order they ran.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "foundation/ui/BackButtonListener.h"
#include "foundation/ui/ScenePopups.h"
#include "foundation/ui/ScreenBase.h"
#include "foundation/ui/TextLocalization.h"
#include "ui/Input.h"
#include "ui/UISystem.h"

#include <gtest/gtest.h>

using namespace Talewind::Common::UI;
using Talewind::BackButtonListener;

namespace {

/// A label that records its key.
class KeyLabel : public engine::Component, public Talewind::ILocalizedLabel {
public:
    void ChangeKey(std::string newKey) override { key = std::move(newKey); }
    std::string key;
};

class ScreenPopupTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::UISystem::EnsureInstalled();
        // Input state is static, so it is cleared before and after a test to keep a queued key
        // from reaching the next one.
        ui::Input::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ui::Input::Reset();
    }
    // Press and release get a frame each; with the key released, the next call counts as a new
    // press.
    void PressBack() {
        ui::Input::QueueKey(ui::KeyCode::Escape, true);
        Step();
        ui::Input::QueueKey(ui::KeyCode::Escape, false);
        Step();
    }
    /// An inactive popup object with T on it.
    template <class T>
    T* Make(const char* name, bool active = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Deactivated before T is added, so T does not wake until activation. With `active` set it
        // wakes before this returns, with its fields still at their defaults.
        go->SetActive(false);
        T* t = go->AddComponent<T>();
        if (active) go->SetActive(true);
        return t;
    }
    KeyLabel* Label(engine::Component* owner, const char* name) {
        return engine::GameObject::Create(name, owner->transform())->AddComponent<KeyLabel>();
    }
};

TEST_F(ScreenPopupTest, BackKeyReachesTheLastEnabledScreenThenTheEarlierOne) {
    UIBase* first = Make<UIBase>("First", true);
    UIBase* second = Make<UIBase>("Second", true);
    PressBack();
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    PressBack();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    PressBack(); // nobody registered: nothing happens
    EXPECT_TRUE(BackButtonListener::Instance()->handlers().empty());
}

TEST_F(ScreenPopupTest, AScreenEnabledAgainMovesToTheEnd) {
    UIBase* a = Make<UIBase>("A", true);
    UIBase* b = Make<UIBase>("B", true);
    // Disabling takes `a` out of the list and enabling appends it, so [a, b] becomes [b] and then
    // [b, a].
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    const auto& handlers = BackButtonListener::Instance()->handlers();
    ASSERT_EQ(handlers.size(), 2u);
    // The list holds pointers to the handler base, which can differ from the UIBase address, so
    // the comparison converts first.
    EXPECT_EQ(handlers.back(), static_cast<IBackButtonHandler*>(a));
    EXPECT_EQ(handlers.front(), static_cast<IBackButtonHandler*>(b));
}

// The first show runs for 1 s, then the second one starts its timer. After 170 frames (2.83 s) the
// popup is still up and after 190 (3.17 s) it is hidden. A restarted timer would have kept it up
// about a second longer.
TEST_F(ScreenPopupTest, AlertHidesAfterItsTimeFromTheFirstShow) {
    auto* alert = Make<UIAlertPopup>("Alert");
    alert->Show();
    Step(60, 1.0 / 60);
    alert->Show(); // second timer, ended by the first one's hide
    Step(110, 1.0 / 60);
    EXPECT_TRUE(alert->gameObject()->activeSelf());
    Step(20, 1.0 / 60);
    EXPECT_FALSE(alert->gameObject()->activeSelf());
    // The hide must drop both timers, or the leftover one could close a popup shown again later.
    EXPECT_EQ(alert->timerDisposable.count(), 0u);
}

TEST_F(ScreenPopupTest, ChoicePopupButtonsRunTheirCallbackAndBackRunsNone) {
    auto* choice = Make<UIChoicePopup>("Choice");
    KeyLabel* left = Label(choice, "Left");
    KeyLabel* right = Label(choice, "Right");
    KeyLabel* info = Label(choice, "Info");
    choice->leftButtonLabel = left;
    choice->rightButtonLabel = right;
    choice->infoLabels = {info};
    std::vector<std::string> journal;
    choice->Show("Info/Key", "Left/Key", "Right/Key", [&] { journal.push_back("left"); }, [&] { journal.push_back("right"); });
    EXPECT_EQ(info->key, "Info/Key");
    EXPECT_EQ(left->key, "Left/Key");
    EXPECT_EQ(right->key, "Right/Key");
    choice->UI_RightButtonclick();
    EXPECT_FALSE(choice->gameObject()->activeSelf());
    // This overload leaves the label keys alone. The left callback is there to show that the back
    // key closes the popup without choosing a side: the journal still holds just "right".
    choice->Show([&] { journal.push_back("left"); }, nullptr);
    PressBack();
    EXPECT_FALSE(choice->gameObject()->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"right"}));
}

TEST_F(ScreenPopupTest, ChoicePopupWithMismatchedKeysWarnsAndStillOpens) {
    ExpectLogged("[Choice] info labels and info strings count mismatch");
    auto* choice = Make<UIChoicePopup>("Choice");
    choice->leftButtonLabel = Label(choice, "Left");
    choice->rightButtonLabel = Label(choice, "Right");
    KeyLabel* info = Label(choice, "Info");
    info->key = "old";
    choice->infoLabels = {info};
    // Two strings meet one label. On a mismatch no label is changed, not even the one that has a
    // partner, so its key stays "old".
    choice->Show(std::vector<std::string>{"a", "b"}, nullptr, nullptr);
    EXPECT_TRUE(choice->gameObject()->activeSelf());
    EXPECT_EQ(info->key, "old");
    EXPECT_TRUE(log.Contains("[Choice] info labels and info strings count mismatch"));
}

TEST_F(ScreenPopupTest, InfoAndReconnectBackKeysRunTheirCallbacks) {
    auto* info = Make<UIInfoPopup>("Info");
    info->infoLabel = Label(info, "Text");
    info->buttonLabel = Label(info, "Button");
    auto* reconnect = Make<UIReconnectPopup>("Reconnect");
    std::vector<std::string> journal;
    info->Show("Info/Text", "Info/Button", [&] { journal.push_back("ok"); });
    EXPECT_EQ(static_cast<KeyLabel*>(info->infoLabel.Get())->key, "Info/Text");
    // Back counts as pressing the info popup's single button, while on the reconnect popup it
    // counts as cancelling.
    PressBack();
    reconnect->Show([&] { journal.push_back("reconnect"); }, [&] { journal.push_back("cancel"); });
    PressBack();
    reconnect->Show([&] { journal.push_back("reconnect"); }, [&] { journal.push_back("cancel"); });
    reconnect->UI_Reconnect();
    EXPECT_EQ(journal, (std::vector<std::string>{"ok", "cancel", "reconnect"}));
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_FALSE(reconnect->gameObject()->activeSelf());
}

TEST_F(ScreenPopupTest, DailyRewardBackCallsItsCallbackOnceAndIsGone) {
    auto* reward = Make<UIDailyRewardPopup>("Reward", true);
    // The popup destroys itself on back, so the raw pointer must not be used after PressBack; the
    // reference can still be asked.
    engine::ObjectRef<UIDailyRewardPopup> ref(reward);
    int calls = 0;
    reward->Show([&] { ++calls; });
    PressBack();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(ScreenPopupTest, TechErrorCallsItsCallbackOnceAndClosesWithoutOne) {
    auto* tech = Make<UITechErrorPopup>("Tech");
    int calls = 0;
    tech->Show([&] { ++calls; });
    tech->UI_Message();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tech->gameObject()->activeSelf());
    // Showing with null has to replace the earlier callback; if that one were kept, back would
    // raise `calls` to 2.
    tech->Show(nullptr);
    PressBack();
    EXPECT_FALSE(tech->gameObject()->activeSelf());
    EXPECT_EQ(calls, 1);
}

// Unlike the alert, a second show restarts the time here. The popup is still up 0.8 s after the
// second show, 1.6 s after the first, and is gone 1.2 s after the second.
TEST_F(ScreenPopupTest, UnavailablePopupCountsAnewWhenShownAgain) {
    auto* popup = Make<UIUnavailablePopup>("Unavailable");
    popup->UI_Show();
    Step(8, 0.1);
    popup->UI_Show();
    Step(8, 0.1);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    Step(4, 0.1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(ScreenPopupTest, PackErrorsPopupOpensOnAnErrorAndClosesOnItsButton) {
    engine::GameObject* go = engine::GameObject::Create("PackErrors");
    go->SetActive(false);
    auto* popup = go->AddComponent<UIPackErrorsPopup>();
    popup->packController = Label(popup, "Controller");
    popup->title = Label(popup, "Title");
    popup->text = Label(popup, "Text");
    // A type local to this test, which shows that Show does not depend on one particular error
    // class.
    struct RequestError { int code = 500; };
    popup->Show(RequestError{});
    EXPECT_TRUE(go->activeSelf());
    PressBack(); // no back-key handling
    EXPECT_TRUE(go->activeSelf());
    popup->UI_Close();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ScreenPopupTest, PopupsWithoutTheirLabelsStopWhenTheyWake) {
    ExpectLogged("not set");
    // Created active, so it wakes before a label could be assigned and logs the object's name with
    // the missing field.
    Make<UIInfoPopup>("Bare", true);
    EXPECT_TRUE(log.Contains("Bare:  infoLabel not set"));
}

} // namespace
