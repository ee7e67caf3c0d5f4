/*
 * Passes a click on as PointerClick unless the drag flag is up: begin-drag raises it, and
 * end-drag, the timer or the next enable lowers it.
 */
#include "inkstage/UIDialogueTapEventFilter.h"

#include "rx/Timers.h"

namespace Quorvane::Talewind {

void UIDialogueTapEventFilter::OnPointerClick(ui::PointerEventData& e) {
    CUIDialogueTapEventFilter::OnPointerClick(e);
    if (!_isDrag) PointerClick.Execute();
}

void UIDialogueTapEventFilter::OnBeginDrag(ui::PointerEventData& e) {
    CUIDialogueTapEventFilter::OnBeginDrag(e);
    _isDrag = true;
    // OnDisable clears this disposable, so a pending timer does not outlive the disable.
    rx::Timer(_timeForDisableDrag).Subscribe([this] { _isDrag = false; }).AddTo(_lifetimeDisposable);
}

void UIDialogueTapEventFilter::OnEndDrag(ui::PointerEventData& e) {
    CUIDialogueTapEventFilter::OnEndDrag(e);
    _isDrag = false;
}

} // namespace Quorvane::Talewind
