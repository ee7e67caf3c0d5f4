/*
 * Builds sprites; the whole-texture overload works out a rectangle and name, then passes them to
 * the other one.
 */
#include "ui/Sprite.h"

namespace ui {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, engine::Vector2 pivot, float pixelsPerUnit) {
    engine::Rect r{0, 0, texture ? float(texture->width()) : 0.0f, texture ? float(texture->height()) : 0.0f};
    // Read before the texture is moved away below.
    std::string name = texture ? texture->name() : "";
    return Create(std::move(texture), r, pivot, pixelsPerUnit, name);
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, engine::Rect rect, engine::Vector2 pivot,
                                       float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Zero or negative would make bounds() divide by zero or give a negative size.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->name = std::move(name);
    return s;
}

} // namespace ui
