#pragma once
// One card of the graphic choices: face down (the common back) until it is bought, then turned over
// to show its item's picture. Selecting its toggle marks it, grows its picture a little and reports
// its choice index and price; Open turns it and reports when it has turned.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "tween/Tween.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Toggle.h"

#include <cstdint>

namespace Quorvane::Talewind {

class UITarotItem : public engine::Component {
public:
    /// The picture: the back, or the front once turned.
    engine::ObjectRef<ui::Image> icon;
    /// The picture's rectangle, which is scaled.
    engine::ObjectRef<ui::RectTransform> iconRect;
    /// Shown while the card is selected.
    engine::ObjectRef<engine::GameObject> select;
    /// Switched on when the card turns.
    engine::ObjectRef<engine::GameObject> particles;
    engine::ObjectRef<ui::Toggle> toggle;
    ui::SpritePtr cardBack;
    ui::SpritePtr cardForward;
    /// (choice index, price in crystals) when the card becomes selected.
    engine::Event<int32_t, int32_t> OnSelect;
    /// Raised when the card has turned.
    engine::Event<> OnOpen;
    /// The choice index; -1 until Init.
    int32_t idx = -1;
    int32_t price = 0;
    /// The running scale tween.
    tween::Tween tween;

    static constexpr float kSelectedScale = 1.05f;
    static constexpr float kSelectTime = 0.2f;
    /// Each half of the turn: to a sliver, then to the front slightly larger.
    static constexpr float kTurnTime = 0.3f;
    static constexpr float kTurnedEdge = 0.05f;
    static constexpr float kTurnedScale = 1.1f;

    /// Keeps the four values and shows the back.
    void Init(ui::SpritePtr nSpriteBack, ui::SpritePtr nSpriteForward, int32_t nIdx, int32_t nPrice);
    /// Turns the card over; OnOpen when done.
    void Open();
    ui::Toggle* Toggle() const { return toggle.Get(); }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    void OnToggle(bool isOn);
    void ShowPicture(const ui::SpritePtr& sprite);
    engine::Transform* Picture() const;
};

} // namespace Quorvane::Talewind
