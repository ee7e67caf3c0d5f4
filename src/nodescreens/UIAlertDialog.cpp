/*
 * Runs a notice through two chained delays: when the display time ends, the first plays the hide
 * state and creates the second, which deactivates the object. Update steps both.
 */
#include "nodescreens/UIAlertDialog.h"

#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

namespace Talewind::Game::UI {

void UIAlertDialog::Awake() {
    ASSERT_IS_SET(gameObject()->name, titleText, text, animator);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, titleText, text, animator);
}

void UIAlertDialog::Show(const std::string& titleBlock, const std::string& textBlock) {
    gameObject()->SetActive(true);
    if (ui::Text* label = titleText.Get()) label->SetText(titleBlock);
    if (ui::Text* label = text.Get()) label->SetText(textBlock);
    // Drops a hide left from an earlier show, which would otherwise deactivate the notice during
    // its new display time.
    hideDelayAction.reset();
    PlayState(showState);
    dysplayDelayAction = std::make_shared<Nimbrel::Utilities::DelayedAction>(displayTime, nullptr, nullptr, [this] {
        PlayState(hideState);
        hideDelayAction = std::make_shared<Nimbrel::Utilities::DelayedAction>(
            hideTime, nullptr, nullptr, [this] { gameObject()->SetActive(false); });
    });
}

void UIAlertDialog::Update() {
    Advance(dysplayDelayAction);
    Advance(hideDelayAction);
}

} // namespace Talewind::Game::UI
