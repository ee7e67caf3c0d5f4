#include "../../platform/ui/UITest.h"

#include "anim/AnimatorController.h"
#include "engine/GameObject.h"
#include "foundation/ui/TextBubbleUnfoldAnimation.h"
#include "nodescreens/UIAlertDialog.h"
#include "nodescreens/UISetNameDialog.h"
#include "nodescreens/UITextBubble.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Typewriter.h"

#include "support/UiTap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Talewind::Game::UI;
using Talewind::Utilities::UI::TextBubbleUnfoldAnimation;

constexpr const char* kController = R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Show"}, {"name": "Hide"}]}]})";

class Windows : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        canvas = MakeCanvas();
        controller = anim::AnimatorController::FromJsonText(kController);
    }

    /// An inactive window object under the canvas with its rect, canvas group, animator and a tap button.
    engine::GameObject* MakeWindowObject(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
        go->SetActive(false);
        go->AddComponent<ui::RectTransform>()->SetSizeDelta({600, 300});
        go->AddComponent<ui::CanvasGroup>();
        go->AddComponent<ui::Image>();
        go->AddComponent<ui::Button>();
        go->AddComponent<anim::Animator>()->SetController(controller);
        return go;
    }
    ui::Text* MakeLabel(engine::GameObject* parent, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
        go->AddComponent<ui::RectTransform>()->SetSizeDelta({500, 60});
        return go->AddComponent<ui::Text>();
    }
    /// A tap bubble as the game scene holds one: body, label with typewriter, unfold, tap bound to UI_Close.
    template <class B>
    B* MakeBubble(const char* name) {
        engine::GameObject* go = MakeWindowObject(name);
        engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
        auto* bodyRect = body->AddComponent<ui::RectTransform>();
        ui::Text* label = MakeLabel(body, "Text");
        auto* unfold = go->AddComponent<TextBubbleUnfoldAnimation>();
        unfold->backRect = bodyRect;
        unfold->text = label;
        unfold->typewriter = label->gameObject()->AddComponent<ui::Typewriter>();
        B* bubble = go->AddComponent<B>();
        bubble->text = label;
        bubble->bubbleUnfold = unfold;
        bubble->animator = go->GetComponent<anim::Animator>();
        if constexpr (!std::is_same_v<B, UIInfoDialog>) bubble->body = bodyRect;
        if constexpr (std::is_same_v<B, UICharacterDialog>) bubble->characterName = MakeLabel(body, "Name");
        go->GetComponent<ui::Button>()->onClick.AddListener([bubble] { bubble->UI_Close(); });
        return bubble;
    }
    static bool InState(engine::Component* window, const char* state) {
        return window->GetComponent<anim::Animator>()->GetCurrentAnimatorStateInfo(0).shortNameHash ==
               anim::StringToHash(state);
    }
    static void Tap(engine::Component* window) { testsupport::TapRect(*ui::RectOf(window->gameObject())); }
    static bool Active(engine::Component* c) { return c->gameObject()->activeSelf(); }

    ui::Canvas* canvas = nullptr;
    std::shared_ptr<const anim::AnimatorController> controller;
};

TEST_F(Windows, HidingABubbleCompletesInTheCallWhenInactiveAndAfterHideTimeWhenShown) {
    auto* bubble = MakeBubble<UIDialog>("Narrator");
    int completed = 0;
    bubble->Hide([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Active(bubble));

    bubble->Show("Night falls.", [] {});
    Step();
    EXPECT_TRUE(InState(bubble, "Show"));
    bubble->Hide([&] { ++completed; });
    EXPECT_FALSE(bubble->CanvasGroup()->interactable);
    Step(4, 0.25); // exactly hideTime: not yet past it
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InState(bubble, "Hide"));
    Step(1, 0.25);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(Active(bubble));
}

TEST_F(Windows, AShowDuringTheHideDropsThatHidesCompletion) {
    auto* bubble = MakeBubble<UICharacterDialog>("Left");
    int hidden = 0;
    bubble->Show("Anna", "Wait!", [] {});
    Step();
    bubble->Hide([&] { ++hidden; });
    Step(2, 0.25);
    bubble->Show("Anna", "Wait for me!", [] {});
    Step(12, 0.25);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(Active(bubble));
    EXPECT_TRUE(bubble->CanvasGroup()->interactable && bubble->CanvasGroup()->blocksRaycasts);
    EXPECT_EQ(bubble->characterName.Get()->text(), "Anna");
    EXPECT_EQ(bubble->text.Get()->text(), "Wait for me!");
}

TEST_F(Windows, ATapRunsTheTapActionOnceAndASecondOneLogs) {
    auto* bubble = MakeBubble<UIInfoDialog>("Info");
    int taps = 0;
    bubble->Show("A new day.", [&] { ++taps; });
    Step();
    Tap(bubble); // during the typing: completes at once
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Active(bubble)); // the owner hides it
    EXPECT_FALSE(bubble->CanvasGroup()->interactable);
    Tap(bubble); // input is off: the tap does not reach it
    EXPECT_EQ(taps, 1);
    ExpectLogged("complete action not set with ");
    bubble->UI_Close();
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set with A new day."), 1u);
    bubble->Show("No action.", nullptr);
    Step();
    Tap(bubble);
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set with No action."), 1u);
    EXPECT_EQ(taps, 1);
}

TEST_F(Windows, TheSameTextUnfoldsOnceUntilTheBubbleHides) {
    auto* bubble = MakeBubble<UIDialog>("Narrator");
    ui::Typewriter* typewriter = bubble->bubbleUnfold.Get()->typewriter.Get();
    bubble->Show("Rain.", [] {});
    EXPECT_TRUE(typewriter->isPlaying());
    Step(2, 0.5);
    EXPECT_FALSE(typewriter->isPlaying());
    bubble->Show("Rain.", [] {});
    EXPECT_FALSE(typewriter->isPlaying());
    bubble->Hide(nullptr);
    Step(3, 0.5);
    ASSERT_FALSE(Active(bubble));
    bubble->Show("Rain.", [] {});
    EXPECT_TRUE(typewriter->isPlaying());
}

TEST_F(Windows, AnAlertShownAgainStaysAFullDisplayTimeFromTheSecondShow) {
    engine::GameObject* go = MakeWindowObject("Alert");
    auto* alert = go->AddComponent<UIAlertDialog>();
    alert->titleText = MakeLabel(go, "Title");
    alert->text = MakeLabel(go, "Text");
    alert->animator = go->GetComponent<anim::Animator>();
    alert->Show("Saved", "Your progress is saved.");
    Step(5, 0.25); // 1.25 s: past displayTime
    Step();
    EXPECT_TRUE(InState(alert, "Hide"));
    Step(1, 0.25 - 1.0 / 60); // 1.5 s
    alert->Show("Bought", "The pack is yours.");
    Step(4, 0.25); // 2.5 s: exactly a displayTime after the second show
    EXPECT_TRUE(InState(alert, "Show"));
    EXPECT_EQ(alert->titleText.Get()->text(), "Bought");
    Step(4, 0.25); // 3.5 s: hiding for 0.75 s
    EXPECT_TRUE(Active(alert));
    Step(1, 0.25);
    EXPECT_FALSE(Active(alert));
}

TEST_F(Windows, AMissingReferenceStopsTheWindowWhenItWakes) {
    auto* bubble = MakeBubble<UIDialog>("Narrator");
    bubble->body = nullptr;
    ExpectLogged("Narrator:  body not set");
    bubble->gameObject()->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "Narrator:  body not set"), 1u);
}

class EntryWindows : public Windows {
protected:
    UISetNameDialog* MakeNameDialog() {
        engine::GameObject* go = MakeWindowObject("SetName");
        engine::GameObject* field = engine::GameObject::Create("Input", go->transform());
        auto* fieldRect = field->AddComponent<ui::RectTransform>();
        fieldRect->SetSizeDelta({500, 80});
        fieldRect->SetAnchoredPosition({0, 200}); // above the confirm area
        auto* input = field->AddComponent<ui::InputField>();
        input->textComponent = MakeLabel(field, "Text");
        ui::Text* hint = MakeLabel(field, "Placeholder");
        input->placeholder = hint;
        auto* dialog = go->AddComponent<UISetNameDialog>();
        dialog->input = input;
        dialog->placeholder = hint;
        dialog->animator = go->GetComponent<anim::Animator>();
        go->GetComponent<ui::Button>()->onClick.AddListener([dialog] { dialog->UI_SetName(); });
        return dialog;
    }
};

TEST_F(EntryWindows, TheNameWindowReportsTheTypedTextAfterItsHide) {
    auto* dialog = MakeNameDialog();
    std::vector<std::string> names;
    dialog->Show("Anna", [&](const std::string& name) { names.push_back(name); });
    Step();
    EXPECT_EQ(dialog->placeholder.Get()->text(), "Anna");
    Tap(dialog); // confirm with an empty field
    Step(3, 0.25);
    EXPECT_TRUE(names.empty());
    ExpectLogged("complete action not set");
    dialog->UI_SetName(); // a second confirm during the hide
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set"), 1u);
    Step(2, 0.25);
    EXPECT_EQ(names, std::vector<std::string>{""});
    EXPECT_FALSE(Active(dialog));

    dialog->Show("Mira", [&](const std::string& name) { names.push_back(name); });
    dialog->input.Get()->SetText(" <b>Zoë</b> ");
    dialog->Hide(nullptr);
    Step(5, 0.25);
    dialog->Show("Anna", [&](const std::string& name) { names.push_back(name); });
    EXPECT_EQ(dialog->input.Get()->text(), " <b>Zoë</b> "); // kept between shows
    dialog->UI_SetName();
    Step(5, 0.25);
    EXPECT_EQ(names.back(), " <b>Zoë</b> "); // exactly as typed
    dialog->input.Get()->SetText(std::string(40, 'x'));
    EXPECT_EQ(dialog->input.Get()->text(), std::string(UISetNameDialog::kNameLimit, 'x'));
}

TEST_F(EntryWindows, TheDescriptionWindowReportsAboutASecondAfterItsTap) {
    engine::GameObject* go = MakeWindowObject("Description");
    auto* dialog = go->AddComponent<UIChapterDescriptionDialog>();
    dialog->label = MakeLabel(go, "Label");
    dialog->description = MakeLabel(go, "Description");
    dialog->animator = go->GetComponent<anim::Animator>();
    go->GetComponent<ui::Button>()->onClick.AddListener([dialog] { dialog->UI_Close(); });
    int closed = 0;
    dialog->Show("Chapter 2", "The storm.", [&] { ++closed; });
    Step();
    Tap(dialog);
    ExpectLogged("complete action not set with ");
    dialog->UI_Close();
    EXPECT_EQ(log.Count(engine::LogType::Error, "complete action not set with Chapter 2"), 1u);
    Step(58);
    EXPECT_EQ(closed, 0);
    Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Active(dialog));
}

} // namespace
