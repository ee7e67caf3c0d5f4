/*
 * Awake subscribes ShowHide to whichever buttons are set and OnDestroy takes the subscriptions
 * back; a separate component polls the quit key each frame.
 */
#ifndef NDEBUG
#include "app/debug/CheatMenu.h"

#include "engine/Application.h"

namespace Quorvane::Talewind {

void CheatMenu::Awake() {
    if (cheatBtn) _cheatListener = cheatBtn->onClick.AddListener([this] { ShowHide(); });
    if (showResume) _resumeListener = showResume->onClick.AddListener([this] { ShowHide(); });
}

void CheatMenu::OnDestroy() {
    // The listener captures `this`, so it must not outlive the component; -1 means none was added.
    if (cheatBtn && _cheatListener >= 0) cheatBtn->onClick.RemoveListener(_cheatListener);
    if (showResume && _resumeListener >= 0) showResume->onClick.RemoveListener(_resumeListener);
}

void CheatMenu::ShowHide() {
    if (cheatPanel) cheatPanel->SetActive(!cheatPanel->activeSelf());
}

void QuitGameOnKeypress::Update() {
    if (ui::Input::GetKeyDown(key)) engine::Application::Quit();
}

} // namespace Quorvane::Talewind
#endif
