#pragma once
// The window in which the player types the hero's name: it slides up prefilled with a name, takes at
// most 10 characters, and on OK accepts a name of more than 2 characters without its leading and
// trailing blanks (reporting it as typed) and slides down again.
#include "foundation/ui/WindowContracts.h"
#include "rx/Disposable.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"

#include <string>

namespace Quorvane::Talewind {

class UIChangeName : public CUIChangeName {
public:
    static constexpr int kMaxNameLength = 10;

    engine::ObjectRef<ui::RectTransform> view;
    engine::ObjectRef<ui::InputField> input;
    engine::ObjectRef<ui::Button> okBtn;

    /// Opens the window with `name` in the field.
    void Init(const std::string& name);
    /// Slides the view down and closes the window.
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Confirm();

    rx::CompositeDisposable _lifetimeDisposables;
};

} // namespace Quorvane::Talewind
