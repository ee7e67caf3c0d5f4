/*
 * Draws a sprite, or a flat colour when there is none, into the rectangle of its transform. Draw
 * combines colour, tint and group alpha, then chooses a path by type. Simple and filled images may
 * first be shrunk to the sprite's proportions, while the sliced type uses the whole rectangle.
 * Each path pairs pieces of the local rectangle with matching pieces of the sprite's texture
 * coordinates, and sends them to the device in screen space.
 */
#include "ui/Image.h"

#include "ui/RectTransform.h"
#include "ui/render/RenderDevice.h"

#include <cmath>

namespace ui {

using engine::Color;
using engine::Rect;
using engine::Vector2;

void Image::SetSprite(SpritePtr s) {
    // Setting the same sprite again returns early, so it causes no new layout.
    if (s == _sprite) return;
    _sprite = std::move(s);
    SetLayoutDirty();
}

// The clamp also keeps a radial sweep within one full turn, which DrawRadial counts on.
void Image::SetFillAmount(float v) { _fillAmount = std::clamp(v, 0.0f, 1.0f); }

// A sprite 64 pixels wide at 200 pixels per unit prefers 64 * 100 / 200 = 32 canvas units; without
// a sprite the width is 0.
float Image::preferredWidth() const {
    return _sprite ? _sprite->rect.width * 100.0f / _sprite->pixelsPerUnit : 0;
}
float Image::preferredHeight() const {
    return _sprite ? _sprite->rect.height * 100.0f / _sprite->pixelsPerUnit : 0;
}

void Image::SetNativeSize() {
    if (!_sprite || !rectTransform()) return;
    RectTransform* rt = rectTransform();
    // The anchors are brought together first, so that the size delta is the whole size and not an
    // addition to a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

Rect Image::SpriteUv() const {
    // The full range serves a plain colour, and a texture of zero width would otherwise be a
    // divisor below.
    if (!_sprite || !_sprite->texture || _sprite->texture->width() == 0) return {0, 0, 1, 1};
    float tw = float(_sprite->texture->width()), th = float(_sprite->texture->height());
    const Rect& r = _sprite->rect;
    return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

Rect Image::AspectRect(Rect r) const {
    if (!preserveAspect || !_sprite || _sprite->rect.height <= 0 || r.height <= 0) return r;
    float spriteAspect = _sprite->rect.width / _sprite->rect.height;
    float rectAspect = r.width / r.height;
    RectTransform* rt = rectTransform();
    Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    // The sprite is wider than the rect, so the width stays and the height shrinks. A 2:1 sprite
    // in a 100 x 100 rect gets h = 50; pivot.y 0.5 leaves 25 below it, and pivot.y 0 puts it at
    // the bottom edge.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::Draw(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = color * tint;
    c.a *= ctx.alpha;
    // Nearly invisible images cost no draw call.
    if (c.a <= 0.001f) return;
    Rect r = rt->rect();
    switch (type) {
    case Type::Sliced:
        if (_sprite && (_sprite->border.x > 0 || _sprite->border.y > 0 || _sprite->border.z > 0 || _sprite->border.w > 0)) {
            DrawSliced(ctx, r, c);
            return;
        }
        DrawSimple(ctx, r, c);
        return;
    case Type::Filled:
        DrawFilled(ctx, AspectRect(r), c);
        return;
    default:
        DrawSimple(ctx, AspectRect(r), c);
    }
}

void Image::DrawSimple(UIDrawContext& ctx, Rect r, Color c) {
    ctx.device.DrawQuad(ScreenCorners(r), _sprite ? _sprite->texture.get() : nullptr, SpriteUv(), c, material.get());
}

void Image::DrawSliced(UIDrawContext& ctx, Rect r, Color c) {
    Rect uv = SpriteUv();
    float tw = float(_sprite->texture->width()), th = float(_sprite->texture->height());
    float unit = 100.0f / _sprite->pixelsPerUnit;
    // Borders in canvas units, shrunk evenly when the rect is smaller than both together.
    float bl = _sprite->border.x * unit, bb = _sprite->border.y * unit;
    float br = _sprite->border.z * unit, bt = _sprite->border.w * unit;
    // Borders of 30 and 10 in a rect 20 wide give k = 0.5, so they become 15 and 5 and the middle
    // column has no width left.
    if (bl + br > r.width && bl + br > 0) {
        float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    // Texture cuts use the sprite's own border pixels, not the shrunk sizes, so a shrunk border
    // still shows all of its art, only squeezed.
    float us[4] = {uv.xMin(), uv.xMin() + _sprite->border.x / tw, uv.xMax() - _sprite->border.z / tw, uv.xMax()};
    float vs[4] = {uv.yMin(), uv.yMin() + _sprite->border.y / th, uv.yMax() - _sprite->border.w / th, uv.yMax()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // Skips columns or rows without size, such as a side with no border or a middle that
            // the borders used up.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            ctx.device.DrawQuad(ScreenCorners(Rect::MinMax(xs[x], ys[y], xs[x + 1], ys[y + 1])), _sprite->texture.get(),
                                Rect::MinMax(us[x], vs[y], us[x + 1], vs[y + 1]), c, material.get());
        }
    }
}

void Image::DrawFilled(UIDrawContext& ctx, Rect r, Color c) {
    if (_fillAmount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(ctx, r, c);
        return;
    }
    Rect uv = SpriteUv();
    Rect part = r, partUv = uv;
    float f = _fillAmount;
    if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture range are cut by the same fraction, so the picture is uncovered
        // rather than squeezed. At 0.25 from the right, a rect 100 wide draws 75 to 100 with the
        // last quarter of the texture range.
        part.width = r.width * f;
        partUv.width = uv.width * f;
        if (fillOrigin == 1) {
            part.x = r.xMax() - part.width;
            partUv.x = uv.xMax() - partUv.width;
        }
    } else {
        part.height = r.height * f;
        partUv.height = uv.height * f;
        if (fillOrigin == 1) {
            part.y = r.yMax() - part.height;
            partUv.y = uv.yMax() - partUv.height;
        }
    }
    ctx.device.DrawQuad(ScreenCorners(part), _sprite ? _sprite->texture.get() : nullptr, partUv, c, material.get());
}

namespace {

/// Where a ray from the centre of r at `angle` (radians) leaves the rectangle.
Vector2 RayToEdge(Rect r, float angle) {
    Vector2 c = r.center();
    float dx = std::cos(angle), dy = std::sin(angle);
    float hx = r.width / 2, hy = r.height / 2;
    // A direction almost parallel to an axis never meets the sides across the other axis, so a
    // huge distance lets the other pair of sides win the min.
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

} // namespace

void Image::DrawRadial(UIDrawContext& ctx, Rect r, Color c) {
    constexpr float pi = engine::Mathf::PI;
    static const float startAngles[4] = {-pi / 2, 0, pi / 2, pi}; // bottom, right, top, left
    float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow anticlockwise, so a clockwise fill has a negative sweep. DrawFilled has already
    // returned for an amount of 0, so the divisions by sweep below are sound.
    float sweep = 2 * pi * _fillAmount * (fillClockwise ? -1.0f : 1.0f);
    // Boundary points: the start, every corner passed, the end.
    std::vector<float> angles{start};
    float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width),
                             std::atan2(-r.height, -r.width), std::atan2(-r.height, r.width)};
    std::vector<float> passed;
    for (float ca : cornerAngles) {
        // Corner angles lie within one turn around 0 but the sweep may run past that, so shifted
        // copies are tried. Starting left at 180 degrees and going anticlockwise, the bottom left
        // corner of a square, at -135, is met at 225 with k = 1.
        for (int k = -2; k <= 2; ++k) {
            float a = ca + 2 * pi * float(k);
            float rel = (a - start) / sweep;
            // rel is the fraction of the sweep at which the corner is met. The margins drop
            // corners that fall on either end, which would only add an empty triangle.
            if (rel > 1e-4f && rel < 1 - 1e-4f) passed.push_back(a);
        }
    }
    // Sorting by fraction of the sweep gives drawing order in both directions. Half a square
    // clockwise from the bottom runs from -90 to -270 degrees and passes corners at -135 (0.25)
    // and -225 (0.75).
    std::sort(passed.begin(), passed.end(), [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    angles.insert(angles.end(), passed.begin(), passed.end());
    angles.push_back(start + sweep);

    Rect uv = SpriteUv();
    auto toUv = [&](Vector2 p) {
        return Vector2{uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height};
    };
    engine::Affine2D m = transform()->localToWorldMatrix();
    auto vertex = [&](Vector2 p) {
        engine::Vector3 w = m.Apply({p.x, p.y, 0});
        return Vertex{{w.x, w.y}, c, toUv(p)};
    };
    std::vector<Vertex> verts{vertex(r.center())};
    for (float a : angles) verts.push_back(vertex(RayToEdge(r, a)));
    std::vector<int> indices;
    // The triangles fan out from the centre at index 0; four boundary points make three of them.
    for (int i = 1; i + 1 < int(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    ctx.device.DrawTriangles(_sprite ? _sprite->texture.get() : nullptr, verts, indices, material.get());
}

} // namespace ui
