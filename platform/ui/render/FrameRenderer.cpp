/*
 * Walks cameras, stage renderers and canvas trees in drawing order and issues their draws to a
 * RenderDevice. DrawFrame and RenderCamera both go through DrawCamera, directly for the screen or
 * by way of DrawIntoTarget for a texture. Canvases are drawn by a recursive walk that hands alpha
 * and clip down by value, so a branch cannot affect its siblings. Clip and scale are state of the
 * device, so the passes put them back when they finish with them.
 */
#include "ui/render/FrameRenderer.h"

#include "engine/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/ImageEffect.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"
#include "ui/RenderTexture.h"
#include "ui/Renderer.h"
#include "ui/Screen.h"
#include "ui/SortingLayer.h"
#include "ui/render/Display.h"
#include "ui/render/RenderDevice.h"

#include <algorithm>

namespace ui {

using engine::Rect;

namespace {

/// Screen-aligned bounds of a rect transform.
Rect ScreenBounds(const RectTransform& rt) {
    // The smallest upright rectangle around all four corners, so a rotated mask clips to its
    // bounding box and not to its tilted outline.
    auto c = rt.GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    // No clip yet means unlimited, so the new rectangle is taken whole.
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    // Disjoint inputs give a zero-sized rectangle, never a negative one: x ranges 0..10 and 20..30
    // give 20..20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Draws one object and then its children, so children land on top of their parent and later
// siblings on top of earlier ones. An inactive object hides its whole subtree.
void DrawTree(engine::GameObject& go, RenderDevice& device, float alpha, std::optional<Rect> clip, float scale) {
    if (!go.activeInHierarchy()) return;
    bool clipsChildren = false;
    bool hideOwnGraphic = false;
    for (auto& c : go.components()) {
        engine::Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. With ignoreParentGroups the inner
            // group starts again at its own 0.5.
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        } else if (auto* m = dynamic_cast<Mask*>(comp)) {
            clipsChildren = true;
            hideOwnGraphic = !m->showMaskGraphic;
        } else if (dynamic_cast<RectMask2D*>(comp)) {
            clipsChildren = true;
        }
    }
    // Alpha is tested after the groups are read, and the return skips the children as well, even
    // those whose own group ignores its parents.
    if (alpha <= 0.001f) return;
    std::optional<Rect> childClip = clip;
    RectTransform* rt = RectOf(&go);
    if (clipsChildren && rt) childClip = Intersect(clip, ScreenBounds(*rt));
    // A Mask's own graphic lies inside its own clip.
    if (!hideOwnGraphic) {
        // A second loop, because a group or mask may come after the graphic in the component list
        // and must still apply to it.
        for (auto& c : go.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            // Set for each graphic, since a sibling's subtree drawn before may have left a
            // narrower clip on the device.
            device.SetClip(clip);
            UIDrawContext ctx{device, alpha, scale};
            g->Draw(ctx);
        }
    }
    for (auto& child : go.children()) DrawTree(*child, device, alpha, childClip, scale);
}

void DrawStage(const Camera& cam, RenderDevice& device) {
    std::vector<Renderer*> list;
    for (Renderer* r : Renderer::all()) {
        int layer = r->gameObject()->layer;
        // Each layer from 0 to 31 has one bit in the mask; a layer outside that range has none and
        // is drawn by every camera.
        if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
        list.push_back(r);
    }
    // Sort values are gathered once per renderer instead of inside the comparison. The serial
    // breaks ties, which keeps equal renderers from swapping between frames, as std::sort does not
    // preserve their order.
    struct Key {
        int layer;
        int order;
        float z;
        uint64_t serial;
    };
    std::vector<std::pair<Key, Renderer*>> keyed;
    keyed.reserve(list.size());
    for (Renderer* r : list) {
        keyed.push_back({{SortingLayer::GetLayerValueFromName(r->sortingLayerName), r->sortingOrder,
                          r->transform()->position().z, r->serial()},
                         r});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.layer != b.first.layer) return a.first.layer < b.first.layer;
        if (a.first.order != b.first.order) return a.first.order < b.first.order;
        if (a.first.z != b.first.z) return a.first.z > b.first.z; // farther first
        return a.first.serial < b.first.serial;
    });
    for (auto& [key, r] : keyed) r->Render(cam, device);
}

void RunEffects(const Camera& cam, RenderDevice& device) {
    for (auto& c : cam.gameObject()->components()) {
        auto* e = dynamic_cast<ImageEffect*>(c.get());
        if (!e || !e->isActiveAndEnabled()) continue;
        // Effects work on the whole picture, so a clip left by an earlier pass or effect is
        // dropped first.
        device.SetClip(std::nullopt);
        ImagePass pass(device, &cam);
        e->OnRenderImage(pass);
    }
}

} // namespace

void FrameRenderer::DrawCanvas(Canvas& canvas, RenderDevice& device) {
    // Starts from the groups above the canvas; a group on the canvas object itself is applied by
    // DrawTree.
    float alpha = CanvasGroup::AlphaOf(canvas.gameObject()->parent());
    DrawTree(*canvas.gameObject(), device, alpha, std::nullopt, canvas.scaleFactor());
    device.SetClip(std::nullopt);
}

namespace {

/// One camera's pass: clear, stage, its canvases, its effects.
void DrawCamera(Camera& cam, RenderDevice& device, const std::vector<Canvas*>& canvases) {
    if (cam.clearFlags == CameraClearFlags::SolidColor) device.Clear(cam.backgroundColor);
    DrawStage(cam, device);
    // Canvases are laid out on the screen: a texture of another size takes them scaled.
    int sw = Screen::width(), sh = Screen::height();
    // A 540x960 screen drawn into a 270x480 texture gets a scale of 0.5 on both axes. The test
    // avoids dividing by an empty screen.
    if (sw > 0 && sh > 0) device.SetScale({float(device.width()) / float(sw), float(device.height()) / float(sh)});
    for (Canvas* c : canvases) {
        if (c->renderMode == RenderMode::ScreenSpaceCamera && c->worldCamera.Get() == &cam) {
            FrameRenderer::DrawCanvas(*c, device);
        }
    }
    // Back to one unit per pixel before the effects and before the next camera's stage.
    device.SetScale({1, 1});
    RunEffects(cam, device);
}

void DrawIntoTarget(Camera& cam, const std::vector<Canvas*>& canvases) {
    // The camera holds its texture while it draws, whatever the drawing does to the field.
    RenderTexturePtr target = cam.targetTexture;
    DrawCamera(cam, target->BeginDraw(), canvases);
    target->EndDraw();
}

} // namespace

void FrameRenderer::DrawFrame(RenderDevice& device) {
    std::vector<Canvas*> canvases = Canvas::DrawOrder();
    // Textures are filled first, so anything drawn on the screen afterwards can show this frame's
    // contents.
    for (Camera* cam : Camera::allCameras()) {
        if (cam->targetTexture) DrawIntoTarget(*cam, canvases);
    }
    device.NewFrame();
    device.Clear(engine::Color::black());
    for (Camera* cam : Camera::allCameras()) {
        if (!cam->targetTexture) DrawCamera(*cam, device, canvases);
    }
    for (Canvas* c : canvases) {
        // A camera canvas whose camera is missing or inactive is drawn here as an overlay, so it
        // does not vanish with its camera.
        Camera* cam = c->renderMode == RenderMode::ScreenSpaceCamera ? c->worldCamera.Get() : nullptr;
        if (!cam || !cam->isActiveAndEnabled()) DrawCanvas(*c, device);
    }
}

void FrameRenderer::RenderCamera(Camera& camera) {
    std::vector<Canvas*> canvases = Canvas::DrawOrder();
    if (camera.targetTexture) {
        DrawIntoTarget(camera, canvases);
    } else if (RenderDevice* device = Display::device()) {
        DrawCamera(camera, *device, canvases);
    }
}

} // namespace ui
