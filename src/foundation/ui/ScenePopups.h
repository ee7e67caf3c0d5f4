#pragma once
// The scene shell's common popups. Callers pass localisation keys, never final texts; labels are
// components implementing Talewind::ILocalizedLabel. Each show activates the popup, each hide
// deactivates it (which unregisters it from the back key).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ui/ScreenBase.h"
#include "foundation/utilities/DelayedAction.h"
#include "rx/Disposable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Talewind::Common::UI {

using Callback = std::function<void()>;
/// A localized label set in the editor (a component implementing ILocalizedLabel).
using LabelRef = engine::ObjectRef<engine::Component>;

class UIAlertPopup : public UIBase {
public:
    float showedTimeSec = 3; ///< seconds the alert stays
    rx::CompositeDisposable timerDisposable;

    /// Activates and hides again showedTimeSec seconds later.
    void Show();
    void UI_Hide();
    void Back() override;

protected:
    void OnDisable() override;
};

class UIChoicePopup : public UIBase {
public:
    std::vector<LabelRef> infoLabels;
    LabelRef leftButtonLabel;
    LabelRef rightButtonLabel;
    Callback onLeftButtonClick;
    Callback onRightButtonClick;

    void Show(Callback onLeftButton, Callback onRightButton);
    /// Label i gets key i when the counts match; otherwise a warning and the old texts.
    void Show(const std::vector<std::string>& infoTextKeys, Callback onLeftButton, Callback onRightButton);
    void Show(const std::string& infoTextKey, const std::string& leftButtonTextKey, const std::string& rightButtonTextKey,
              Callback onLeftButton, Callback onRightButton);
    void UI_LeftButtonClick();
    void UI_RightButtonclick();
    /// Hides without a callback.
    void Back() override;

protected:
    void Awake() override;
};

class UIDailyRewardPopup : public UIBase {
public:
    Callback complete = [] {};

    /// Only stores the callback: the popup is made active from its template by its owner.
    void Show(Callback onComplete);
    void UI_Hide();
    void Back() override;
};

class UIInfoPopup : public UIBase {
public:
    LabelRef infoLabel;
    LabelRef buttonLabel;
    Callback onOkClick;

    void Show(Callback onOk);
    void Show(const std::string& buttonTextKey, Callback onOk);
    void Show(const std::string& infoTextKey, const std::string& buttonTextKey, Callback onOk);
    void UI_OkClick();
    /// Runs the OK callback, then hides.
    void Back() override;

protected:
    void Awake() override;
};

class UIReconnectPopup : public UIBase {
public:
    Callback reconnect;
    Callback cancel;

    void Show(Callback onReconnect, Callback onCancel);
    void UI_Reconnect();
    void UI_Hide();
    /// Runs the cancel callback, then hides.
    void Back() override;
};

class UITechErrorPopup : public UIBase {
public:
    Callback complete;

    void Show(Callback onComplete);
    void UI_Ok() { Close(); }
    void UI_Message() { Close(); }
    void Back() override { Close(); }

private:
    /// Calls a pending callback once (forgotten first); always hides.
    void Close();
};

/// Shows pack-purchase errors; it has no back-key handling.
class UIPackErrorsPopup : public engine::Component {
public:
    struct DescriptionByCode {
        int errorCode = 0;
        std::string title; ///< localisation key
        std::string text;  ///< localisation key
    };

    /// Editor-set: the scene's pack controller (a Talewind::PackController component).
    engine::ObjectRef<engine::Component> packController;
    LabelRef title;
    LabelRef text;
    std::vector<DescriptionByCode> errorDescriptions;

    /// Activates the popup; the request error (the game-server client's error record) is not used,
    /// so title and text stay those set in the editor.
    template <class RequestError>
    void Show(const RequestError&) {
        gameObject()->SetActive(true);
    }
    void UI_Close();

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

class UIUnavailablePopup : public engine::Component {
public:
    float showTime = 1; ///< seconds shown
    std::shared_ptr<Nimbrel::Utilities::DelayedAction> hideAction;

    /// Activates and starts the count anew.
    void UI_Show();

protected:
    void Update() override;
};

} // namespace Talewind::Common::UI
