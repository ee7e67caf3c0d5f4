/*
 * Opens and closes windows and keeps the shared stack that decides which one is on top. Closing
 * updates state and stack at once, while the content stays visible until the coroutine has waited
 * for the closing effects.
 */
#include "foundation/ui/UIBase.h"

#include "rx/Disposable.h"

#include <algorithm>
#include <cmath>

namespace Common::UI {

std::vector<UIBase*>& UIBase::WindowStack() {
    static std::vector<UIBase*> windows;
    return windows;
}

UIBase* UIBase::TopWindow() {
    const auto& windows = WindowStack();
    return windows.empty() ? nullptr : windows.back();
}

void UIBase::Setup(di::SignalBus& signalBus) {
    // Dropping the old subscription first keeps a repeated Setup from answering one key press
    // twice.
    _backSubscription.Dispose();
    _backSubscription = signalBus.Subscribe<Quorvane::Talewind::BackButtonPressedSignal>(
        [this](const Quorvane::Talewind::BackButtonPressedSignal& s) { OnBackButtonPressed(s); });
    _backSubscription.AddTo(this);
}

void UIBase::OnBackButtonPressed(const Quorvane::Talewind::BackButtonPressedSignal& signal) {
    // Only the window named in the signal reacts, so one press does not close several.
    if (isCloseable && !WindowStack().empty() && signal.ActiveUI == this) CloseInternal();
}

void UIBase::OpenInternal(bool affectNavigation) {
    if (engine::GameObject* root = viewRoot.Get()) root->SetActive(true);
    OnWindowOpens.Invoke();
    if (affectNavigation) OnOpenNavigationActions();
}

void UIBase::CloseInternal() {
    OnCloseNavigationActions();
    StartCoroutine(CloseRoutine());
}

void UIBase::OnOpenNavigationActions() {
    _state = State::Open;
    WindowStack().push_back(this);
}

void UIBase::OnCloseNavigationActions() {
    _state = State::Closed;
    auto& windows = WindowStack();
    // A window closed beneath another keeps its entry, so the stack may hold windows whose state
    // is Closed.
    if (!windows.empty() && windows.back() == this) windows.pop_back();
}

engine::Task<void> UIBase::CloseRoutine() {
    OnWindowCloses.Invoke();
    // With 0.3 the content hides after 0.3 seconds; with 0.005 it hides without a delay.
    if (std::fabs(closeFxOverallDuration) > 0.01f) co_await engine::Delay(closeFxOverallDuration);
    if (engine::GameObject* root = viewRoot.Get()) root->SetActive(false);
}

void UIBase::LeaveStack() {
    auto& windows = WindowStack();
    // Removes every entry, since a window opened twice is listed twice; a leftover pointer would
    // dangle after destruction.
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void UIBase::OnDestroy() { LeaveStack(); }

UIBase::~UIBase() { LeaveStack(); }

} // namespace Common::UI
