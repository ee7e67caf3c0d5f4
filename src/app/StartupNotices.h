#pragma once
// The start-up notices: technical warning, technical error and the skip-chapter notice. Each shows its
// view while open and executes OnClose when closed. The technical notices show the player's id, copy
// it on a double tap and open the support mail window.
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"

#include <string>

namespace ui {
class Image;
class Text;
} // namespace ui

namespace Quorvane::Talewind {

class UISendEmail;

/// The part the two technical notices share: the view, the id line, the support window and the close event.
class UIPopupTechNotice : public engine::Component, public di::Injectable<UIPopupTechNotice> {
public:
    /// A burst of taps ends when this many seconds pass without a tap.
    static constexpr double TapBurstQuietSeconds = 0.3;

    engine::ObjectRef<engine::GameObject> viewRoot;
    /// Editor-set label of the id line.
    engine::ObjectRef<ui::Text> idText;
    /// Editor-set tappable area of the id: a double tap copies it.
    engine::ObjectRef<ui::Image> idImage;
    /// Editor-set support mail window.
    engine::ObjectRef<UISendEmail> uiSendEmail;
    rx::ReactiveCommand<> OnClose;

    /// Called by the container; the bus must outlive the notice.
    void Inject(di::SignalBus& bus) { signalBus = &bus; }

    /// Shows the view with "id: <id> ver: <app version>" and watches taps on the id for this showing.
    virtual void Open(const std::string& id);
    /// Hides the view, executes OnClose and stops watching the id.
    virtual void Close();

protected:
    /// Opens the support mail window.
    void OpenSupportMail();
    bool receivesUpdates() const override { return false; }

    di::SignalBus* signalBus = nullptr;
    /// Subscriptions of the current showing.
    rx::CompositeDisposable showtimeDisposables;

private:
    void CopyId(const std::string& id);
};

class UIPopupTechWarning : public UIPopupTechNotice {
public:
    /// The continue button.
    void OnContinueClick() { Close(); }
    /// The support button.
    void OnSupportButton() { OpenSupportMail(); }
};

class UIPopupTechError : public UIPopupTechNotice {
public:
    /// The support button.
    void OnSupportButtonClick() { OpenSupportMail(); }
};

class UIPopupSkipChapterWarning : public engine::Component {
public:
    engine::ObjectRef<engine::GameObject> viewRoot;
    rx::ReactiveCommand<> OnClose;

    virtual void Open();
    /// The ready button.
    void OnReadyClick() { Close(); }
    virtual void Close();

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind
