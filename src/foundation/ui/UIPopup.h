#pragma once
// The shell's modal message window: a yes/no dialogue (horizontal or vertical buttons) and a
// one-button notice. A show first drops the button callbacks of an earlier show, so one press runs
// the actions of the latest show only.
#include "foundation/ui/DialogueProviders.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIPopupLayoutContainer.h"
#include "rx/ReactiveCommand.h"

namespace Quorvane::Talewind {

class UIPopup : public Common::UI::UIBase, public IDialogueUIProvider, public IInfoNotificationUIProvider {
public:
    /// Editor-set layouts.
    engine::ObjectRef<UIPopupLayoutContainer> _horizontalButtonsLayout;
    engine::ObjectRef<UIPopupLayoutContainer> _verticalButtonsLayout;
    engine::ObjectRef<UIPopupLayoutContainer> _oneButtonLayout;

    /// Executed after a notice is dismissed and after the dialogue's close button.
    rx::ReactiveCommand<> OnClose;

    void CloseInternal() override;
    void ShowDialog(const std::string& text, std::function<void()> onYesCallback,
                    std::function<void()> onNoCallback) override;
    void ShowDialog(const std::string& text, const std::string& yesText, const std::string& noText,
                    std::function<void()> onYesCallback, std::function<void()> onNoCallback,
                    PopupButtonsLayout layoutType) override;
    void ShowInfo(const std::string& text, std::function<void()> onOkCallback) override;
    /// false: closes as usual (no callback, no OnClose); true: hides the content at once and drops the
    /// callbacks, leaving state and window stack as they are.
    void Hide(bool instantly) override;

private:
    void RemoveButtonCallbacks();
    void ActivateOnly(UIPopupLayoutContainer* layout);
    static void PutMessage(UIPopupLayoutContainer& layout, const std::string& text);
};

} // namespace Quorvane::Talewind
