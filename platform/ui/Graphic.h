#pragma once
// Base of everything a canvas draws: a colour, a material and whether it takes pointer hits.
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/Material.h"

#include <array>

namespace ui {

class RectTransform;
class RenderDevice;
class Canvas;

/// What a graphic needs to draw itself.
struct UIDrawContext {
    RenderDevice& device;
    /// Alpha of the canvas groups above.
    float alpha = 1;
    /// Canvas units to screen pixels.
    float scale = 1;
};

class Graphic : public engine::Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    engine::Color color = engine::Color::white();
    /// Multiplies color when drawn; selectables tint their target graphic through it.
    engine::Color tint = engine::Color::white();
    /// Pointer hits stop at this graphic when set.
    bool raycastTarget = true;
    /// Optional; shared unless the caller copies it.
    MaterialPtr material;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    void SetAlpha(float a) { color.a = a; }
    float alpha() const { return color.a; }

    /// Draws the graphic in screen space.
    virtual void Draw(UIDrawContext& ctx) = 0;
    /// True when a screen point hits the graphic (its rectangle by default).
    virtual bool Raycast(engine::Vector2 screenPoint) const;
    /// Asks the canvas to lay out again (sizes that depend on content changed).
    void SetLayoutDirty();

protected:
    void Awake() override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    bool receivesUpdates() const override { return false; }
    /// The four world corners of the rectangle mapped to screen points: bl, tl, tr, br.
    std::array<engine::Vector2, 4> ScreenCorners(engine::Rect local) const;
};

} // namespace ui
