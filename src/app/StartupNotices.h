#pragma once
// The start-up notices: technical warning, technical error and the skip-chapter notice. Each shows its
// view while open and executes OnClose when closed.
#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/ReactiveCommand.h"

#include <string>

namespace ui {
class Text;
}

namespace Quorvane::Talewind {

/// The part the two technical notices share: the view, the id line and the close event.
class UIPopupTechNotice : public engine::Component {
public:
    engine::ObjectRef<engine::GameObject> viewRoot;
    /// Editor-set label of the id line.
    engine::ObjectRef<ui::Text> idText;
    rx::ReactiveCommand<> OnClose;

    /// Shows the view with "id: <id> ver: <app version>".
    virtual void Open(const std::string& id);
    /// Hides the view and executes OnClose.
    virtual void Close();
};

class UIPopupTechWarning : public UIPopupTechNotice {
public:
    /// The continue button.
    void OnContinueClick() { Close(); }
};

class UIPopupTechError : public UIPopupTechNotice {};

class UIPopupSkipChapterWarning : public engine::Component {
public:
    engine::ObjectRef<engine::GameObject> viewRoot;
    rx::ReactiveCommand<> OnClose;

    virtual void Open();
    /// The ready button.
    void OnReadyClick() { Close(); }
    virtual void Close();
};

} // namespace Quorvane::Talewind
