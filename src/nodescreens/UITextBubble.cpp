/*
 * Puts a text on screen and holds one action for the player's tap. Unlike a window that closes
 * itself, the tap handler only blocks input and runs the action; closing happens when the owner
 * calls Hide. The derived dialogs reuse this cycle and differ in their labels and in the
 * references they check on waking.
 */
#include "nodescreens/UITextBubble.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

namespace Talewind::Game::UI {

void UITextBubble::ShowLabels(const std::string& textBlock) {
    gameObject()->SetActive(true);
    if (ui::Text* label = text.Get()) label->SetText(textBlock);
}

void UITextBubble::Show(const std::string& textBlock, std::function<void()> onComplete) {
    ShowLabels(textBlock);
    complete = std::move(onComplete);
    Open();
    if (auto* unfold = bubbleUnfold.Get()) unfold->PlayAnimation();
}

void UITextBubble::UI_Close() {
    if (!complete) {
        engine::Debug::LogError("complete action not set with " + (text.Get() ? text.Get()->text() : std::string()));
        return;
    }
    SetInput(false);
    // The action is moved to a local and complete emptied before the call, so an action that calls
    // Show again keeps the new one it stores.
    auto action = std::move(complete);
    complete = nullptr;
    action();
}

void UITextBubble::Hide(std::function<void()> onComplete) {
    // Hiding before a tap discards the waiting action; only the onComplete given here is passed
    // on.
    complete = nullptr;
    Close(std::move(onComplete), [this] {
        if (auto* unfold = bubbleUnfold.Get()) unfold->StopAnimation();
    });
}

void UIDialog::Awake() {
    ASSERT_IS_SET(gameObject()->name, body, text, bubbleUnfold, animator);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, body, text, bubbleUnfold, animator);
}

void UICharacterDialog::Show(const std::string& nameText, const std::string& textBlock, std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    if (ui::Text* label = characterName.Get()) label->SetText(nameText);
    // The name is set before the base Show opens the bubble, so both labels are filled when it
    // unfolds.
    UITextBubble::Show(textBlock, std::move(onComplete));
}

void UICharacterDialog::Awake() {
    ASSERT_IS_SET(gameObject()->name, body, characterName, text, animator, bubbleUnfold);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, body, characterName, text, animator, bubbleUnfold);
}

void UIInfoDialog::Awake() {
    ASSERT_IS_SET(gameObject()->name, text, animator, bubbleUnfold);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, text, animator, bubbleUnfold);
}

} // namespace Talewind::Game::UI
