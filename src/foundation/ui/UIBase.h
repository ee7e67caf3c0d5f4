#pragma once
// The window base of the state-machine shell. A window shows and hides its content (viewRoot, a
// child object; the window's own object stays active), tells effect components when it opens and
// closes, and joins the app-wide window stack when opened with navigation. The back key closes the top
// window when it is closeable.
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ui/BackButtonPressedSignal.h"
#include "foundation/ui/DIContract.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <vector>

namespace Common::UI {

class UIBase : public ComponentDIContract, public di::Injectable<UIBase> {
public:
    enum class State : int32_t { Closed = 0, Open = 1 };

    /// The app-wide stack of open windows, bottom first; the top is the last entry. A window leaves it
    /// when it is destroyed, so every entry is a live window.
    static const std::vector<UIBase*>& Windows() { return WindowStack(); }
    /// The top window, or nullptr with an empty stack.
    static UIBase* TopWindow();
    /// Empties the stack; the windows keep their state.
    static void ClearWindows() { WindowStack().clear(); }

    engine::Event<> OnWindowOpens;
    engine::Event<> OnWindowCloses;

    /// Editor-set: the object holding the visible content.
    engine::ObjectRef<engine::GameObject> viewRoot;
    /// Editor-set seconds the closing routine waits before hiding the content (only above 0.01).
    float closeFxOverallDuration = 0;
    /// Editor-set: whether the back key may close the window.
    bool isCloseable = false;

    engine::GameObject* ViewRoot() const { return viewRoot.Get(); }
    State state() const { return _state; }

    /// Called by the injection container when its context injects the window's hierarchy: answers
    /// BackButtonPressedSignal of that bus for the window's life (a later call replaces the bus).
    void Setup(di::SignalBus& signalBus);

    /// Shows the content and calls OnWindowOpens; with affectNavigation also opens and pushes.
    virtual void OpenInternal(bool affectNavigation);
    /// Closes (state and stack), then runs the closing routine.
    virtual void CloseInternal();

    /// State Open and pushed on the stack (again when it is there already).
    void OnOpenNavigationActions();
    /// State Closed; popped only when this window is on top.
    void OnCloseNavigationActions();

    ~UIBase() override;

protected:
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    static std::vector<UIBase*>& WindowStack();
    void LeaveStack();
    void OnBackButtonPressed(const Quorvane::Talewind::BackButtonPressedSignal& signal);
    engine::Task<void> CloseRoutine();

    State _state = State::Closed;
    rx::Disposable _backSubscription;
};

} // namespace Common::UI
