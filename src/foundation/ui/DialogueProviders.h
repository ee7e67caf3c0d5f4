#pragma once
// The app-wide yes/no dialogue and one-button notice, served by UIPopup.
#include <cstdint>
#include <functional>
#include <string>

namespace Quorvane::Talewind {

enum class PopupButtonsLayout : int32_t { Vertical = 0, Horizontal = 1 };

class IDialogueUIProvider {
public:
    virtual ~IDialogueUIProvider() = default;
    /// The dialogue with the localised "ConfirmSc/Yes" and "ConfirmSc/No" and the horizontal layout.
    virtual void ShowDialog(const std::string& text, std::function<void()> onYesCallback,
                            std::function<void()> onNoCallback) = 0;
    /// Either callback may be empty; a layout other than Horizontal gives the vertical one.
    virtual void ShowDialog(const std::string& text, const std::string& yesText, const std::string& noText,
                            std::function<void()> onYesCallback, std::function<void()> onNoCallback,
                            PopupButtonsLayout layoutType) = 0;
    virtual void Hide(bool instantly) = 0;
};

class IInfoNotificationUIProvider {
public:
    virtual ~IInfoNotificationUIProvider() = default;
    /// The one-button notice; the callback may be empty.
    virtual void ShowInfo(const std::string& text, std::function<void()> onOkCallback) = 0;
    virtual void Hide(bool instantly) = 0;
};

} // namespace Quorvane::Talewind
