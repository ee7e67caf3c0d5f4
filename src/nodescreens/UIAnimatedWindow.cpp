/*
 * Gives windows their show and hide cycle: Open and Close switch input and animation, and the one
 * delay that Close creates is stepped by Update until it deactivates the window.
 */
#include "nodescreens/UIAnimatedWindow.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Talewind::Game::UI {

UIAnimatedWindow::UIAnimatedWindow() {
    showState.name = "Show";
    hideState.name = "Hide";
}

ui::CanvasGroup* UIAnimatedWindow::CanvasGroup() {
    if (!_canvasGroup.Get()) _canvasGroup = GetComponent<ui::CanvasGroup>();
    return _canvasGroup.Get();
}

void UIAnimatedWindow::SetInput(bool on) {
    if (ui::CanvasGroup* group = CanvasGroup()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void UIAnimatedWindow::PlayState(Nimbrel::Utilities::AnimationStateProperty& state) {
    if (anim::Animator* a = animator.Get()) a->Play(state.NameHash());
}

void UIAnimatedWindow::Open() {
    gameObject()->SetActive(true);
    // A hide still counting would otherwise switch the reopened window off again.
    hideDelayAction.reset();
    SetInput(true);
    PlayState(showState);
}

bool UIAnimatedWindow::Close(std::function<void()> onComplete, const std::function<void()>& hiding) {
    // The object stays active while it hides, so a second Close in that time starts the full hide
    // time anew.
    if (!gameObject()->activeSelf()) {
        if (onComplete) onComplete();
        return false;
    }
    SetInput(false);
    PlayState(hideState);
    if (hiding) hiding();
    hideDelayAction = std::make_shared<Nimbrel::Utilities::DelayedAction>(
        hideTime, nullptr, nullptr, [this, onComplete = std::move(onComplete)] {
            // Deactivation comes first, so a completion that opens this window again leaves it
            // open.
            gameObject()->SetActive(false);
            if (onComplete) onComplete();
        });
    return true;
}

void UIAnimatedWindow::Advance(const std::shared_ptr<Nimbrel::Utilities::DelayedAction>& delay) {
    if (!delay) return;
    // The parameter refers to the caller's member, which the delay's callback may replace.
    std::shared_ptr<Nimbrel::Utilities::DelayedAction> running = delay; // alive through its own end
    running->Update(static_cast<float>(engine::Time::deltaTime()));
}

void UIAnimatedWindow::Update() { Advance(hideDelayAction); }

} // namespace Talewind::Game::UI
