#pragma once
// Widget events as streams: clicks, value changes and focus. Each subscription listens to the
// widget's event and ends listening when disposed; tie it to its subscriber (AddTo) as usual.
//
//   ui::OnClickAsObservable(*playButton).Subscribe([this] { Play(); }).AddTo(this);
#include "rx/FromEvent.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/ScrollRect.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

#include <string>

namespace ui {

inline rx::Observable<rx::Unit> OnClickAsObservable(const Button& button) { return rx::FromEvent(button.onClick); }
/// True when the widget becomes the event system's selected object, false when it stops being it.
inline rx::Observable<bool> OnFocusChangedAsObservable(const Selectable& widget) {
    return rx::FromEvent(widget.onFocusChanged);
}
inline rx::Observable<bool> OnValueChangedAsObservable(const Toggle& toggle) { return rx::FromEvent(toggle.onValueChanged); }
inline rx::Observable<float> OnValueChangedAsObservable(const Slider& slider) { return rx::FromEvent(slider.onValueChanged); }
inline rx::Observable<engine::Vector2> OnValueChangedAsObservable(const ScrollRect& scroll) {
    return rx::FromEvent(scroll.onValueChanged);
}
inline rx::Observable<std::string> OnValueChangedAsObservable(const InputField& field) {
    return rx::FromEvent(field.onValueChanged);
}
inline rx::Observable<std::string> OnEndEditAsObservable(const InputField& field) { return rx::FromEvent(field.onEndEdit); }

} // namespace ui
