#pragma once
// A tap bubble of the game scene: shown with a finished text and a tap action, it unfolds to the text,
// waits for the player's tap, and stays on screen without input after the tap until its owner hides
// it. States: Inactive, Shown (input on, tap action set), Answered (after the tap), Hiding.
#include "foundation/ui/TextBubbleUnfoldAnimation.h"
#include "nodeplayer/CutsceneDialogController.h"
#include "nodeplayer/DialogWindows.h"
#include "nodescreens/UIAnimatedWindow.h"
#include "ui/Text.h"

#include <functional>
#include <string>

namespace Talewind::Game::UI {

class UITextBubble : public UIAnimatedWindow, public virtual ITextDialogWindow {
public:
    engine::ObjectRef<ui::Text> text;
    engine::ObjectRef<Talewind::Utilities::UI::TextBubbleUnfoldAnimation> bubbleUnfold;

    /// Shows the line and arms the tap; an unchanged text does not unfold again.
    void Show(const std::string& textBlock, std::function<void()> onComplete) override;
    /// Animates out and deactivates, then runs onComplete (at once when inactive).
    void Hide(std::function<void()> onComplete) override;
    /// The tap handler: runs the tap action once; without one logs an error.
    void UI_Close();

protected:
    /// Sets the labels before the bubble opens.
    void ShowLabels(const std::string& textBlock);

    std::function<void()> complete;
};

/// The narrator bubble: text only, with a body rect that cutscene bubbles move.
class UIDialog : public UITextBubble, public ::Talewind::Cutscenes::ICutsceneTextDialog {
public:
    engine::ObjectRef<ui::RectTransform> body;
    ui::RectTransform* Body() const override { return body.Get(); }

protected:
    void Awake() override;
};

/// A speaker's bubble: the name and the line.
class UICharacterDialog : public UITextBubble, public ::Talewind::Cutscenes::ICutsceneCharacterDialog {
public:
    engine::ObjectRef<ui::Text> characterName;
    engine::ObjectRef<ui::RectTransform> body;
    ui::RectTransform* Body() const override { return body.Get(); }

    using UITextBubble::Show;
    void Show(const std::string& nameText, const std::string& textBlock, std::function<void()> onComplete) override;

protected:
    void Awake() override;
};

/// The bubble of information lines: text only.
class UIInfoDialog : public UITextBubble {
protected:
    void Awake() override;
};

} // namespace Talewind::Game::UI
