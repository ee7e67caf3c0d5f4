/*
 * Shows and hides popups by switching their game objects on and off. Show in the choice, info and
 * reconnect popups stores the caller's callbacks before activating, and the button handlers call
 * them and then deactivate. The longer Show overloads set label keys first and pass the callbacks
 * down to the shortest one. For popups derived from UIBase, the switch also triggers OnEnable and
 * OnDisable, which handle back-key registration.
 */
#include "foundation/ui/ScenePopups.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/ui/TextLocalization.h"
#include "foundation/utilities/Assert.h"
#include "rx/Timers.h"

namespace Talewind::Common::UI {

namespace {

// An unset label, or a component that is not an ILocalizedLabel, makes the cast yield null and is
// skipped silently.
void ChangeKey(const LabelRef& label, const std::string& key) {
    if (auto* localized = dynamic_cast<::Talewind::ILocalizedLabel*>(label.Get())) localized->ChangeKey(key);
}

void Activate(engine::Component& popup) { popup.gameObject()->SetActive(true); }
void Deactivate(engine::Component& popup) { popup.gameObject()->SetActive(false); }

/// Calls `callback` when there is one.
void Call(const Callback& callback) {
    // Calling an empty std::function throws, and callers may pass none.
    if (callback) callback();
}

} // namespace

// --- alert

void UIAlertPopup::Show() {
    Activate(*this);
    rx::Timer(showedTimeSec).Subscribe([this](int64_t) { UI_Hide(); }).AddTo(timerDisposable);
}

void UIAlertPopup::UI_Hide() { Deactivate(*this); }

void UIAlertPopup::Back() { UI_Hide(); }

void UIAlertPopup::OnDisable() {
    UIBase::OnDisable();
    // Cancels the pending hide on every deactivation. Without this, with 3 seconds set, an alert
    // closed after 1 second and shown again at 2 would be hidden at 3 by the old timer.
    timerDisposable.Clear();
}

// --- choice

void UIChoicePopup::Awake() {
    ASSERT_IS_SET(gameObject()->name, leftButtonLabel, rightButtonLabel);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, leftButtonLabel, rightButtonLabel);
}

// Replaces both callbacks on each show, so none is carried over from an earlier caller.
void UIChoicePopup::Show(Callback onLeftButton, Callback onRightButton) {
    onLeftButtonClick = std::move(onLeftButton);
    onRightButtonClick = std::move(onRightButton);
    Activate(*this);
}

void UIChoicePopup::Show(const std::vector<std::string>& infoTextKeys, Callback onLeftButton, Callback onRightButton) {
    // Keys are applied all or none: two labels with one key log a warning and change nothing, but
    // the popup still opens.
    if (infoLabels.size() == infoTextKeys.size()) {
        for (size_t i = 0; i < infoLabels.size(); ++i) ChangeKey(infoLabels[i], infoTextKeys[i]);
    } else {
        engine::Debug::LogWarning("[" + gameObject()->name + "] info labels and info strings count mismatch");
    }
    Show(std::move(onLeftButton), std::move(onRightButton));
}

void UIChoicePopup::Show(const std::string& infoTextKey, const std::string& leftButtonTextKey,
                         const std::string& rightButtonTextKey, Callback onLeftButton, Callback onRightButton) {
    ChangeKey(leftButtonLabel, leftButtonTextKey);
    ChangeKey(rightButtonLabel, rightButtonTextKey);
    // The single key becomes a one-entry list, so it is applied only when infoLabels holds exactly
    // one label.
    Show(std::vector<std::string>{infoTextKey}, std::move(onLeftButton), std::move(onRightButton));
}

void UIChoicePopup::UI_LeftButtonClick() {
    // The callback runs while the popup is still active; the hide follows it.
    Call(onLeftButtonClick);
    Deactivate(*this);
}

void UIChoicePopup::UI_RightButtonclick() {
    Call(onRightButtonClick);
    Deactivate(*this);
}

void UIChoicePopup::Back() { Deactivate(*this); }

// --- daily reward

void UIDailyRewardPopup::Show(Callback onComplete) { complete = std::move(onComplete); }

void UIDailyRewardPopup::UI_Hide() {
    Callback done = complete; // this component goes with its object
    Deactivate(*this);
    engine::Object::Destroy(gameObject());
    // Runs after the hide, unlike the choice and info callbacks, so it finds the popup already
    // inactive.
    Call(done);
}

void UIDailyRewardPopup::Back() { UI_Hide(); }

// --- info

void UIInfoPopup::Awake() {
    ASSERT_IS_SET(gameObject()->name, infoLabel, buttonLabel);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, infoLabel, buttonLabel);
}

void UIInfoPopup::Show(Callback onOk) {
    onOkClick = std::move(onOk);
    Activate(*this);
}

void UIInfoPopup::Show(const std::string& buttonTextKey, Callback onOk) {
    ChangeKey(buttonLabel, buttonTextKey);
    Show(std::move(onOk));
}

// Sets the info key, then leaves the button key and callback to the two-argument overload.
void UIInfoPopup::Show(const std::string& infoTextKey, const std::string& buttonTextKey, Callback onOk) {
    ChangeKey(infoLabel, infoTextKey);
    Show(buttonTextKey, std::move(onOk));
}

void UIInfoPopup::UI_OkClick() {
    Call(onOkClick);
    Deactivate(*this);
}

void UIInfoPopup::Back() { UI_OkClick(); }

// --- reconnect

void UIReconnectPopup::Show(Callback onReconnect, Callback onCancel) {
    reconnect = std::move(onReconnect);
    cancel = std::move(onCancel);
    Activate(*this);
}

void UIReconnectPopup::UI_Reconnect() {
    Call(reconnect);
    Deactivate(*this);
}

// Hiding counts as cancelling, so every caller of this method triggers the cancel callback.
void UIReconnectPopup::UI_Hide() {
    Call(cancel);
    Deactivate(*this);
}

void UIReconnectPopup::Back() { UI_Hide(); }

// --- technical error

void UITechErrorPopup::Show(Callback onComplete) {
    complete = std::move(onComplete);
    Activate(*this);
}

void UITechErrorPopup::Close() {
    Callback pending = std::move(complete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. If the
    // callback closes the popup again, the nested call finds nothing to run.
    complete = nullptr;
    Call(pending);
    Deactivate(*this);
}

// --- pack errors

void UIPackErrorsPopup::Awake() {
    ASSERT_IS_SET(gameObject()->name, packController, title, text);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, packController, title, text);
}

void UIPackErrorsPopup::UI_Close() { Deactivate(*this); }

// --- unavailable

void UIUnavailablePopup::UI_Show() {
    Activate(*this);
    // Replacing the action restarts the count: with showTime 1, a second call after 0.8 seconds
    // keeps the popup up until 1.8.
    hideAction = std::make_shared<Nimbrel::Utilities::DelayedAction>(showTime, nullptr, nullptr,
                                                                    [this] { Deactivate(*this); });
}

void UIUnavailablePopup::Update() {
    if (hideAction) hideAction->Update(static_cast<float>(engine::Time::deltaTime()));
}

} // namespace Talewind::Common::UI
