#pragma once
// The two item popups of an ink book: the give-item popup (the hero received an item: its icon spins
// in on its plate, then its name and OK) and the show-item popup (an item with a title, a description
// and, when seconds are given, a countdown after which it closes by itself). Each, while enabled, is
// the only window on the window stack.
#include "foundation/ui/WindowContracts.h"
#include "rx/Disposable.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

class UIDialogueGiveItem : public CUIGiveItem {
public:
    engine::ObjectRef<engine::GameObject> view;
    engine::ObjectRef<ui::Image> viewImage;
    engine::ObjectRef<ui::Image> itemIcon;
    engine::ObjectRef<ui::Image> itemSubstrate;
    engine::ObjectRef<engine::GameObject> itemTitle;
    engine::ObjectRef<ui::Text> text;
    engine::ObjectRef<ui::Button> okBtn;
    /// Seconds before the backdrop fades in.
    float delay = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPopup(const std::string& title, const ui::SpritePtr& sprite);
    rx::CompositeDisposable _lifetimeDisposables;
};

class UIDialogueShowItem : public CUIShowItem {
public:
    engine::ObjectRef<engine::GameObject> view;
    engine::ObjectRef<ui::Image> viewImage;
    engine::ObjectRef<ui::Image> itemIcon;
    engine::ObjectRef<ui::Text> timer;
    engine::ObjectRef<engine::GameObject> timerBack;
    engine::ObjectRef<ui::Text> title;
    engine::ObjectRef<ui::Text> description;
    engine::ObjectRef<ui::Button> okBtn;
    /// Seconds before the backdrop fades in.
    float delay = 0;

    /// "hh:mm:ss" of a number of seconds.
    static std::string FormatTime(int32_t seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPopup(const std::string& titleText, const std::string& descriptionText, int32_t seconds,
                   const ui::SpritePtr& sprite);
    engine::Task<void> Countdown(int32_t seconds, int32_t number);
    void StopCountdown() { ++_countdownNumber; }
    void Close();

    rx::CompositeDisposable _lifetimeDisposables;
    /// The running countdown stops when this moves on.
    int32_t _countdownNumber = 0;
};

} // namespace Quorvane::Talewind
