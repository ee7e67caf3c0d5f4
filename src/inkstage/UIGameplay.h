#pragma once
// The ink book's gameplay window: frames a running chapter (the chapter runner's routines run on it),
// shows the chapter's opening title card until the player dismisses it, and its exit button asks for
// confirmation before leaving the book. The host that launched the book answers
// UIGameplay::ExitButtonPressedSignal.
#include "di/SignalBus.h"
#include "engine/Event.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIPopup.h"
#include "rx/Disposable.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <string>

namespace Quorvane::Talewind {

class UIGameplay : public Common::UI::UIBase {
public:
    /// The scene's context injects the window through this, with its own Setup.
    void InjectDependencies(di::DiContainer& container) override;
    /// The player confirmed leaving the book.
    struct ExitButtonPressedSignal {};

    engine::ObjectRef<ui::Button> exitButton;
    /// The title card.
    engine::ObjectRef<ui::CanvasGroup> startTitle;
    engine::ObjectRef<ui::Text> chapterNum;
    engine::ObjectRef<ui::Text> chapterTitle;
    engine::ObjectRef<ui::Button> hideChapterButton;
    /// The yes/no dialog of the exit confirmation.
    engine::ObjectRef<UIPopup> dialogueUi;
    /// Raised when the player confirmed leaving, before the signal.
    engine::Event<> OnClose;
    /// Raised when the title card has gone.
    engine::Event<> OnHideChapterDesc;

    void Setup(di::SignalBus& signalBus);
    /// The title card of chapter `num` (from 1) with its title.
    void ShowStartTitle(int32_t num, const std::string& text);
    /// Fades the card out while it rises 300 units, then puts it back and raises OnHideChapterDesc.
    void HideStartTitle();
    /// Deactivates the window's content.
    void Hide();
    void CloseWithConfirmation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    di::SignalBus* _signalBus = nullptr;
    rx::CompositeDisposable _lifetimeDisposables;
    engine::Vector2 anchorPosStartTitle;
    engine::ObjectRef<ui::RectTransform> rectTransformStartTitle;
};

} // namespace Quorvane::Talewind
