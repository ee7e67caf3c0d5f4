#pragma once
// One answer button of the dialogue screens: the answer's text, a crystal price badge for a paid
// answer, an in and out animation by its button tweener, and the press reported with index and price.
// It cannot be pressed from Init until its in animation has ended, nor from Lock or Hide on.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "foundation/ui/UIButtonTweener.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvane::Talewind {

class ResponceButton : public engine::Component {
public:
    engine::ObjectRef<ui::Text> text;
    engine::ObjectRef<engine::Transform> body;
    /// The price badge; active only for a paid answer.
    engine::ObjectRef<engine::GameObject> paid;
    engine::ObjectRef<ui::Text> price;
    engine::ObjectRef<UIButtonTweener> tweener;
    /// (index from 0, price in crystals)
    engine::Event<int32_t, int32_t> OnChoose;

    /// Fills the button and animates it in after `waitTime` seconds.
    void Init(const std::string& txt, int32_t idx, int32_t nPriceCount, float waitTime);
    void Lock();
    /// Locks at once and animates out after `waitTime` seconds; `onComplete` (may be empty) runs when
    /// the out animation has ended.
    void Hide(float waitTime, std::function<void()> onComplete);

    int32_t index() const { return _index; }
    int32_t priceCount() const { return _priceCount; }
    ui::Button* button() const { return btn.Get(); }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    void SetPressable(bool value);

    engine::ObjectRef<ui::Button> btn;
    int32_t _index = -1;
    int32_t _priceCount = 0;
};

} // namespace Quorvane::Talewind
