#pragma once
// The debug overlay's widgets and the toggles that choose which one shows. Debug builds only.
#ifndef NDEBUG
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/EventSystem.h"
#include "ui/Toggle.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Talewind {

enum class WidgetType : int32_t { Base = 0, FpsOnly = 1 };

/// An overlay widget in the scene.
class IPanelWidget {
public:
    virtual ~IPanelWidget() = default;
    virtual WidgetType widgetType() const = 0;
};

/// What a toggle of the overlay switches.
class IToggleWidget {
public:
    virtual ~IToggleWidget() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual WidgetType widgetType() const = 0;
};

/// A draggable overlay widget; a tap that ends no drag opens the developer options panel. Its
/// position is kept in the preferences "DebugWidgetPositionX" and "DebugWidgetPositionY".
class PanelWidget : public engine::Component,
                    public IPanelWidget,
                    public ui::IBeginDragHandler,
                    public ui::IDragHandler,
                    public ui::IEndDragHandler,
                    public ui::IPointerClickHandler {
public:
    WidgetType _widgetType = WidgetType::Base;
    WidgetType widgetType() const override { return _widgetType; }

    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnEndDrag(ui::PointerEventData& e) override;
    void OnPointerClick(ui::PointerEventData& e) override;

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }
};

/// Creates its widget from `_panel` on Show and destroys it on Hide.
class EnableDebugPanelWidget : public engine::Component, public IToggleWidget {
public:
    WidgetType _widgetType = WidgetType::Base;
    /// The template of the widget (not owned; a template object).
    engine::ObjectRef<engine::GameObject> _panel;

    void Show() override;
    void Hide() override;
    WidgetType widgetType() const override { return _widgetType; }
    engine::GameObject* widget() const { return _widget.Get(); }

protected:
    void OnEnable() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::ObjectRef<engine::GameObject> _widget;
};

/// Switches on the toggles of the widgets already in the scene, then shows or hides a widget as its
/// toggle is switched.
class SelectWidgetByToggleGroup : public engine::Component {
public:
    std::vector<engine::ObjectRef<ui::Toggle>> _toggles;

protected:
    void Start() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    std::vector<int> _listeners;
};

} // namespace Quorvane::Talewind
#endif
