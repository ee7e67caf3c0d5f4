#pragma once
// On/off widgets: a Toggle flips on click; toggles in a ToggleGroup keep at most one on (exactly
// one unless the group allows switching all off).
#include "ui/Selectable.h"

#include <vector>

namespace ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    /// Shown while on (its tint alpha follows the state).
    engine::ObjectRef<Graphic> graphic;
    engine::Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    /// Sets the state; onValueChanged runs when it changed (and notify is set).
    void SetIsOn(bool value, bool notify = true);
    ToggleGroup* group() const { return _group.Get(); }
    /// Joins a group (leaving the old one); nullptr leaves.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowState();
    bool _isOn = false;
    engine::ObjectRef<ToggleGroup> _group;
};

class ToggleGroup : public engine::Component {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup&) = default;

    /// When false, clicking the toggle that is on leaves it on, and the group turns its first
    /// toggle on when it has toggles and none is on.
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    /// Turns every other toggle off (the toggle that was just turned on stays).
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    /// Turns the first toggle on when switching off is not allowed and none is on.
    void EnsureValidState();

protected:
    bool receivesUpdates() const override { return false; }

private:
    std::vector<engine::ObjectRef<Toggle>> _toggles;
};

} // namespace ui
