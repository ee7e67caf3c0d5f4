#pragma once
// Stand-ins of the main menu, whose subsystem the game does not contain yet: its top panel and a
// menu that offers the last opened book (see ShellScenes.h).
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "menus/MainMenuController.h"
#include "menus/UIInfoPanel.h"
#include "tween/Tween.h"

#include <array>

namespace ui {
class CanvasGroup;
class Button;
class Text;
}

namespace game {

using namespace Quorvane::Talewind;

/// The top panel: a bar naming the current layout (menu 0, game 2; the phone layout 4 shows none).
class StandInInfoPanel : public UIInfoPanel {
public:
    static constexpr int MenuLayout = 0;
    static constexpr int GameLayout = 2;
    /// Shows none of the layouts.
    static constexpr int PhoneLayout = 4;
    /// Editor-set: the panel's group (faded in by ShowLayout) and one object per layout.
    engine::ObjectRef<ui::CanvasGroup> group;
    std::array<engine::ObjectRef<engine::GameObject>, 3> layouts;
    /// Seconds of the fade-in.
    float fadeDuration = 0.3f;

    void SetMenuLayout() override { SwitchTo(MenuLayout); }
    void SetGameLayout() override { SwitchTo(GameLayout); }
    void SetPhoneLayout() override { SwitchTo(PhoneLayout); }
    void ShowLayout() override;
    void HideLayout() override;
    int currentLayout() const { return _current; }
    int previousLayout() const { return _previous; }

protected:
    bool receivesUpdates() const override { return false; }

private:
    void SwitchTo(int layout);
    int _current = MenuLayout;
    int _previous = MenuLayout;
    tween::Tween _fade;
};

/// The menu: names the last opened book and starts it.
class StandInMenu : public engine::Component, public di::Injectable<StandInMenu> {
public:
    engine::ObjectRef<ui::Text> title;
    engine::ObjectRef<ui::Button> playButton;
    void Setup(di::SignalBus& bus) { _bus = &bus; }

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }

private:
    di::SignalBus* _bus = nullptr;
};

} // namespace game
