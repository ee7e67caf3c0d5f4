/*
 * Creates, moves and removes the debug overlay. SelectWidgetByToggleGroup forwards each toggle
 * change to the IToggleWidget on the toggle's own object, which instantiates or destroys the
 * widget. PanelWidget saves its position at the end of a drag and reads it back in Start, so the
 * position survives hiding and showing again.
 */
#ifndef NDEBUG
#include "app/debug/PanelWidgets.h"

#include "engine/PlayerPrefs.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "ui/RectTransform.h"

namespace Quorvane::Talewind {

namespace {
constexpr const char* kPositionX = "DebugWidgetPositionX";
constexpr const char* kPositionY = "DebugWidgetPositionY";

IToggleWidget* ToggleWidgetOf(ui::Toggle* toggle) { return toggle ? toggle->GetComponent<IToggleWidget>() : nullptr; }
} // namespace

void PanelWidget::Start() {
    auto* rect = dynamic_cast<ui::RectTransform*>(transform());
    // Both coordinates must be stored; otherwise the widget keeps the position it was created
    // with.
    if (rect && engine::PlayerPrefs::HasKey(kPositionX) && engine::PlayerPrefs::HasKey(kPositionY)) {
        rect->SetAnchoredPosition({engine::PlayerPrefs::GetFloat(kPositionX), engine::PlayerPrefs::GetFloat(kPositionY)});
    }
}

// Nothing to prepare: OnDrag adds each event's delta to the current position, so no starting point
// is kept.
void PanelWidget::OnBeginDrag(ui::PointerEventData&) {}

void PanelWidget::OnDrag(ui::PointerEventData& e) {
    auto* rect = dynamic_cast<ui::RectTransform*>(transform());
    if (rect) rect->SetAnchoredPosition(rect->anchoredPosition() + e.delta);
}

void PanelWidget::OnEndDrag(ui::PointerEventData&) {
    auto* rect = dynamic_cast<ui::RectTransform*>(transform());
    if (!rect) return;
    engine::PlayerPrefs::SetFloat(kPositionX, rect->anchoredPosition().x);
    engine::PlayerPrefs::SetFloat(kPositionY, rect->anchoredPosition().y);
}

void PanelWidget::OnPointerClick(ui::PointerEventData& e) {
    if (!e.dragging) sdk::DeveloperOptionsPanel::Show();
}

void EnableDebugPanelWidget::OnEnable() {
    auto* found = engine::FindObjectOfType<PanelWidget>();
    // Adopts a matching widget already in the scene, so a later Show finds _widget set and creates
    // no second one.
    if (found && found->widgetType() == _widgetType) _widget = found->gameObject();
}

void EnableDebugPanelWidget::Show() {
    if (!_panel || _widget) return;
    _widget = engine::Instantiate(_panel.Get());
}

void EnableDebugPanelWidget::Hide() {
    if (_widget) engine::Object::Destroy(_widget.Get());
    // Cleared at once, so a following Show can create a new widget whenever the destruction takes
    // effect.
    _widget = nullptr;
}

void SelectWidgetByToggleGroup::Start() {
    // Runs before the listeners below are added, so switching a toggle on here does not reach them
    // and call Show for a widget that already exists.
    for (auto* widget : engine::FindObjectsOfType<IPanelWidget>()) {
        for (auto& toggle : _toggles) {
            IToggleWidget* target = ToggleWidgetOf(toggle.Get());
            if (target && target->widgetType() == widget->widgetType()) toggle->SetIsOn(true);
        }
    }
    for (auto& toggle : _toggles) {
        if (!toggle) {
            // The placeholder keeps _listeners[i] matched to _toggles[i], which OnDestroy relies
            // on.
            _listeners.push_back(-1);
            continue;
        }
        engine::ObjectRef<ui::Toggle> ref = toggle;
        _listeners.push_back(toggle->onValueChanged.AddListener([ref](bool on) {
            IToggleWidget* target = ToggleWidgetOf(ref.Get());
            if (!target) return;
            if (on) {
                target->Show();
            } else {
                target->Hide();
            }
        }));
    }
}

void SelectWidgetByToggleGroup::OnDestroy() {
    // Bounded by both sizes, as _toggles is public and may have changed length since Start.
    for (size_t i = 0; i < _listeners.size() && i < _toggles.size(); ++i) {
        if (_toggles[i] && _listeners[i] >= 0) _toggles[i]->onValueChanged.RemoveListener(_listeners[i]);
    }
    _listeners.clear();
}

} // namespace Quorvane::Talewind
#endif
