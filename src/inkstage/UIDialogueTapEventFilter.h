#pragma once
// The dialogue panel's continue control: a full-area pointer target whose taps become PointerClick,
// except a tap that ends a drag. A drag ends with its end-drag event or, at the latest, 5 s after it
// began (each begin-drag starts its own timer; an end-drag does not cancel it).
#include "engine/Component.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"
#include "ui/EventSystem.h"

namespace Quorvane::Talewind {

class CUIDialogueTapEventFilter : public ui::EventTrigger {
public:
    CUIDialogueTapEventFilter() = default;
    CUIDialogueTapEventFilter(const CUIDialogueTapEventFilter& other) : ui::EventTrigger(other) {}

    rx::ReactiveCommand<> PointerClick; ///< out: a tap that is not the end of a drag
};

class UIDialogueTapEventFilter : public CUIDialogueTapEventFilter {
public:
    static constexpr float _timeForDisableDrag = 5.0f;

    UIDialogueTapEventFilter() = default;
    UIDialogueTapEventFilter(const UIDialogueTapEventFilter& other) : CUIDialogueTapEventFilter(other) {}

    void OnPointerClick(ui::PointerEventData& e) override;
    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnEndDrag(ui::PointerEventData& e) override;

    bool isDrag() const { return _isDrag; }

protected:
    void OnEnable() override { _isDrag = false; }
    void OnDisable() override { _lifetimeDisposable.Clear(); }

private:
    bool _isDrag = false;
    rx::CompositeDisposable _lifetimeDisposable;
};

} // namespace Quorvane::Talewind
