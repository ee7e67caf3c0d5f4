/*
 * Keeps toggles, their graphics and their groups in step. Every state change goes through
 * Toggle::SetIsOn, which tells the group; the group then calls SetIsOn(false) on the other
 * toggles. Group membership follows enabling: a disabled toggle leaves the group's list but keeps
 * its reference, and registers again in OnEnable.
 */
#include "ui/Toggle.h"

#include <algorithm>

namespace ui {

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = _group.Get()) g->RegisterToggle(this);
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
}

void Toggle::Update() {
    Selectable::Update();
    ShowState(); // the graphic may have been set after the toggle woke
}

// Changes only the tint's alpha, so the graphic's own colour is left alone.
void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->tint.a = _isOn ? 1.0f : 0.0f;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = group;
    // An inactive toggle only stores the group here; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value, bool notify) {
    ToggleGroup* g = _group.Get();
    // The one toggle on in a group that must keep one stays on.
    if (!value && _isOn && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (value == _isOn) return;
    // Set before the group is told, so this toggle already counts as on while the others go off.
    // Their events therefore run before this one's.
    _isOn = value;
    if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowState();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : _toggles) {
        // SetGroup and OnEnable may both register the same toggle, so a repeat is ignored.
        if (r.Get() == t) return;
    }
    _toggles.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also sweeps out references whose toggle no longer exists.
    std::erase_if(_toggles, [t](const engine::ObjectRef<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Walks a copy because SetIsOn runs listeners, and one that joins or leaves the group would
    // change _toggles during the loop.
    for (auto& r : std::vector<engine::ObjectRef<Toggle>>(_toggles)) {
        Toggle* t = r.Get();
        if (t && t != on && t->isOn()) {
            bool keep = allowSwitchOff;
            allowSwitchOff = true; // switching the others off is always allowed here
            t->SetIsOn(false, notify);
            allowSwitchOff = keep;
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : _toggles) {
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Without this, SetIsOn would refuse to turn off the last toggle still on.
    allowSwitchOff = true;
    for (auto& r : std::vector<engine::ObjectRef<Toggle>>(_toggles)) {
        if (Toggle* t = r.Get()) t->SetIsOn(false, notify);
    }
    allowSwitchOff = keep;
}

// Picks the first live toggle in registration order and raises its change event; a group without
// toggles is left as it is.
void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (auto& r : _toggles) {
        if (Toggle* t = r.Get()) {
            t->SetIsOn(true);
            return;
        }
    }
}

} // namespace ui
