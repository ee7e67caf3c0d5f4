#pragma once
// A sprite (or a plain colour) in a rect: simple, nine-sliced, or filled.
#include "ui/Graphic.h"
#include "ui/LayoutElement.h"
#include "ui/Sprite.h"

namespace ui {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    /// Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2, Left 3.
    using FillOrigin = int32_t;

    Image() = default;
    Image(const Image&) = default;

    SpritePtr sprite() const { return _sprite; }
    void SetSprite(SpritePtr s);
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// Nine-slice: draw the centre part.
    bool fillCenter = true;

    /// 0..1, the filled part for Type::Filled.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float v);

    /// Sets the rect's size to the sprite's size in canvas units.
    void SetNativeSize();

    void Draw(UIDrawContext& ctx) override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

private:
    engine::Rect SpriteUv() const;
    engine::Rect AspectRect(engine::Rect r) const;
    void DrawSimple(UIDrawContext& ctx, engine::Rect r, engine::Color c);
    void DrawSliced(UIDrawContext& ctx, engine::Rect r, engine::Color c);
    void DrawFilled(UIDrawContext& ctx, engine::Rect r, engine::Color c);
    void DrawRadial(UIDrawContext& ctx, engine::Rect r, engine::Color c);
    SpritePtr _sprite;
    float _fillAmount = 1;
};

} // namespace ui
