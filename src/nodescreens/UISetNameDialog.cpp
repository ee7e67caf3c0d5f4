/*
 * Drives two animated windows through the same cycle: Show fills the texts, stores the completion
 * action and opens; the player's handler takes that action out and hands it to Hide, which closes
 * the window. The stored action also tells whether an answer is still awaited, so a handler called
 * without one logs an error and does nothing else.
 */
#include "nodescreens/UISetNameDialog.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

namespace Talewind::Game::UI {

void UISetNameDialog::Awake() {
    ASSERT_IS_SET(gameObject()->name, input, placeholder, animator);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, input, placeholder, animator);
    input.Get()->characterLimit = kNameLimit;
}

void UISetNameDialog::Show(const std::string& characterName, std::function<void(const std::string&)> onComplete) {
    gameObject()->SetActive(true);
    if (ui::Text* hint = placeholder.Get()) hint->SetText(characterName);
    complete = std::move(onComplete);
    Open();
}

void UISetNameDialog::UI_SetName() {
    if (!complete) {
        engine::Debug::LogError("complete action not set");
        return;
    }
    SetInput(false);
    // Taken out first because Hide clears complete; the explicit null then makes a second confirm
    // fail the check above.
    auto action = std::move(complete);
    complete = nullptr;
    // The text is read when the closing callback runs, not at the confirm; without an input field
    // the action gets an empty string.
    Hide([this, action = std::move(action)] { action(input.Get() ? input.Get()->text() : std::string()); });
}

void UISetNameDialog::Hide(std::function<void()> onComplete) {
    // A Hide from the owner drops an unanswered action without running it.
    complete = nullptr;
    Close(std::move(onComplete));
}

void UIChapterDescriptionDialog::Awake() {
    ASSERT_IS_SET(gameObject()->name, label, description);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, label, description);
}

void UIChapterDescriptionDialog::Show(const std::string& labelText, const std::string& descriptionText,
                                      std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    if (ui::Text* title = label.Get()) title->SetText(labelText);
    if (ui::Text* text = description.Get()) text->SetText(descriptionText);
    complete = std::move(onComplete);
    Open();
}

void UIChapterDescriptionDialog::UI_Close() {
    if (!complete) {
        engine::Debug::LogError("complete action not set with " + (label.Get() ? label.Get()->text() : std::string()));
        return;
    }
    SetInput(false);
    auto action = std::move(complete);
    complete = nullptr;
    Hide(std::move(action));
}

void UIChapterDescriptionDialog::Hide(std::function<void()> onComplete) {
    complete = nullptr;
    Close(std::move(onComplete));
}

} // namespace Talewind::Game::UI
