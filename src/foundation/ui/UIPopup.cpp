/*
 * Shows one of three button layouts with a message and wires its buttons to the caller's actions.
 * The dialogue and the notice go through the same steps: activate the chosen layout, drop the old
 * press callbacks, fill in the texts, add the new callbacks, then open the window through UIBase.
 * A press runs the caller's action first and closes the window after it, and closing clears the
 * callbacks again. Layouts, buttons and labels sit behind references that may be empty, and an
 * empty one is skipped.
 */
#include "foundation/ui/UIPopup.h"

#include "engine/GameObject.h"
#include "foundation/ui/TextLocalization.h"
#include "ui/LayoutGroup.h"

namespace Quorvane::Talewind {

namespace {

void SetLabel(const engine::ObjectRef<ui::Text>& label, const std::string& text) {
    if (ui::Text* t = label.Get()) t->SetText(text);
}

/// Adds `action` to the button's presses when the layout has that button.
void OnPress(const engine::ObjectRef<ui::Button>& button, std::function<void()> action) {
    if (ui::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

void ClearPresses(const engine::ObjectRef<ui::Button>& button) {
    if (ui::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

} // namespace

void UIPopup::CloseInternal() {
    UIBase::CloseInternal();
    RemoveButtonCallbacks();
}

// Clears all three layouts, not just the visible one, since the previous show may have used
// another layout than the next.
void UIPopup::RemoveButtonCallbacks() {
    for (const auto* ref : {&_horizontalButtonsLayout, &_verticalButtonsLayout, &_oneButtonLayout}) {
        UIPopupLayoutContainer* layout = ref->Get();
        if (!layout) continue;
        ClearPresses(layout->OkButton);
        ClearPresses(layout->YesButton);
        ClearPresses(layout->NoButton);
        ClearPresses(layout->CloseButton);
    }
}

// Switches the three layouts off before switching one on, so no two stay visible together; null
// leaves them all off.
void UIPopup::ActivateOnly(UIPopupLayoutContainer* layout) {
    for (const auto* ref : {&_horizontalButtonsLayout, &_verticalButtonsLayout, &_oneButtonLayout}) {
        if (UIPopupLayoutContainer* l = ref->Get()) l->gameObject()->SetActive(false);
    }
    if (layout) layout->gameObject()->SetActive(true);
}

void UIPopup::PutMessage(UIPopupLayoutContainer& layout, const std::string& text) {
    ui::Text* label = layout.PopupWindowText.Get();
    if (!label) return;
    label->SetText(text);
    // the label's height follows its new text at once
    if (auto* fitter = label->GetComponent<ui::ContentSizeFitter>()) fitter->SetLayoutVertical();
}

void UIPopup::ShowDialog(const std::string& text, std::function<void()> onYesCallback,
                         std::function<void()> onNoCallback) {
    ShowDialog(text, ::Talewind::TextLocalization::Localize("ConfirmSc/Yes"),
               ::Talewind::TextLocalization::Localize("ConfirmSc/No"), std::move(onYesCallback),
               std::move(onNoCallback), PopupButtonsLayout::Horizontal);
}

void UIPopup::ShowDialog(const std::string& text, const std::string& yesText, const std::string& noText,
                         std::function<void()> onYesCallback, std::function<void()> onNoCallback,
                         PopupButtonsLayout layoutType) {
    isCloseable = true;
    // Any type other than Horizontal selects the vertical layout.
    UIPopupLayoutContainer* layout =
        (layoutType == PopupButtonsLayout::Horizontal ? _horizontalButtonsLayout : _verticalButtonsLayout).Get();
    ActivateOnly(layout);
    RemoveButtonCallbacks();
    if (layout) {
        PutMessage(*layout, text);
        SetLabel(layout->YesBtnTxt, yesText);
        SetLabel(layout->NoBtnTxt, noText);
        OnPress(layout->YesButton, [this, onYesCallback] {
            if (onYesCallback) onYesCallback();
            CloseInternal();
        });
        OnPress(layout->NoButton, [this, onNoCallback] {
            if (onNoCallback) onNoCallback();
            CloseInternal();
        });
        // This button answers neither yes nor no: neither callback runs, and OnClose reports the
        // dismissal once the window is closing. The yes and no handlers leave OnClose alone.
        OnPress(layout->CloseButton, [this] {
            CloseInternal();
            OnClose.Execute();
        });
    }
    OpenInternal(true);
}

void UIPopup::ShowInfo(const std::string& text, std::function<void()> onOkCallback) {
    UIPopupLayoutContainer* layout = _oneButtonLayout.Get();
    ActivateOnly(layout);
    RemoveButtonCallbacks();
    if (layout) {
        PutMessage(*layout, text);
        // Each button gets its own copy of this handler, so the close button confirms a notice
        // just as OK does, onOkCallback included.
        auto dismiss = [this, onOkCallback] {
            if (onOkCallback) onOkCallback();
            CloseInternal();
            OnClose.Execute();
        };
        OnPress(layout->OkButton, dismiss);
        OnPress(layout->CloseButton, dismiss);
    }
    OpenInternal(true);
}

void UIPopup::Hide(bool instantly) {
    if (!instantly) {
        CloseInternal();
        return;
    }
    if (engine::GameObject* root = viewRoot.Get()) root->SetActive(false);
    // CloseInternal, which otherwise drops the callbacks, does not run on this path.
    RemoveButtonCallbacks();
}

} // namespace Quorvane::Talewind
