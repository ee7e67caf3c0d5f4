/*
 * Fits root canvases to the screen, puts them in drawing order and supplies the Screen size
 * functions. Canvases are listed while enabled; UpdateAllRoots and DrawOrder go through that list
 * and leave nested canvases alone. The scale and the root rect are both computed from the Screen
 * size, so UpdateRootRect has to run again whenever that size changes.
 */
#include "ui/Canvas.h"

#include "ui/Camera.h"
#include "ui/RectTransform.h"
#include "ui/Screen.h"
#include "ui/UISystem.h"
#include "ui/render/Display.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
// 0 means not set: Screen then reports 1080 by 1920 while no display is open.
int headlessW = 0, headlessH = 0;
} // namespace

int Screen::width() { return Display::isOpen() ? Display::width() : (headlessW > 0 ? headlessW : 1080); }
int Screen::height() { return Display::isOpen() ? Display::height() : (headlessH > 0 ? headlessH : 1920); }
engine::Rect Screen::safeArea() { return {0, 0, float(width()), float(height())}; }
void Screen::SetHeadlessSize(int w, int h) {
    headlessW = w;
    headlessH = h;
}

Canvas* CanvasOf(const engine::GameObject* go) { return go ? go->GetComponentInParent<Canvas>() : nullptr; }

void Canvas::Awake() {
    EnsureRect(gameObject());
}

void Canvas::OnEnable() {
    UISystem::EnsureInstalled();
    Enabled().push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

const std::vector<Canvas*>& Canvas::all() { return Enabled(); }

// Gives nullptr when the object has a plain transform; UpdateRootRect then does nothing.
RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// The search starts at the parent so that this canvas is not taken for the one above it.
bool Canvas::isRootCanvas() const {
    engine::GameObject* p = gameObject()->parent();
    return !p || !CanvasOf(p);
}

// Climbs all the way up instead of stopping at the first canvas, so the last one found is the
// outermost.
Canvas* Canvas::rootCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    for (engine::GameObject* p = gameObject()->parent(); p; p = p->parent()) {
        if (auto* above = p->GetComponent<Canvas>()) c = above;
    }
    return c;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    float w = float(Screen::width()), h = float(Screen::height());
    // Blending the logarithms makes equal ratios up and down cancel out. For a 1080x1920 reference
    // on a 2160x960 screen, lw = 1 and lh = -1: match 0 gives a scale of 2, match 1 gives 0.5, and
    // match 0.5 gives 2^0 = 1.
    float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    return std::pow(2.0f, lw + (lh - lw) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

engine::Rect Canvas::pixelRect() const { return {0, 0, float(Screen::width()), float(Screen::height())}; }

void Canvas::UpdateRootRect() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float s = scaleFactor();
    float w = float(Screen::width()), h = float(Screen::height());
    // A screen-space canvas ignores the transforms above it: its world space is screen pixels.
    engine::Transform* above = rt->parent();
    engine::Vector3 parentScale = above ? above->lossyScale() : engine::Vector3::one();
    auto safe = [](float v) { return std::fabs(v) < 1e-6f ? 1.0f : v; };
    // Dividing by the parent's scale cancels it: with s = 2 under a parent scaled by 4, the local
    // scale is 0.5 and the world scale is 2 again. A parent scale close to 0 is replaced by 1 to
    // avoid dividing by it.
    rt->localScale = {s / safe(parentScale.x), s / safe(parentScale.y), s / safe(parentScale.z)};
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // The size is in canvas units: 2160 pixels at s = 2 make 1080 units, which the scale turns
    // back into the full width.
    rt->SetSizeDelta({w / s, h / s});
    rt->SetEulerZ(0);
    // With the pivot in the middle, placing it at the screen's centre makes the rect run from (0,
    // 0) to (w, h). z is kept.
    rt->SetPosition({w / 2, h / 2, rt->position().z});
}

void Canvas::UpdateAllRoots() {
    for (Canvas* c : Enabled()) c->UpdateRootRect();
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Enabled()) {
        if (c->isRootCanvas()) roots.push_back(c);
    }
    // Overlays, and camera canvases whose camera is missing, get a huge depth so that they come
    // after the canvases of ordinary cameras.
    auto camDepth = [](const Canvas* c) -> float {
        Camera* cam = c->renderMode == RenderMode::ScreenSpaceCamera ? c->worldCamera.Get() : nullptr;
        return cam ? cam->depth : 1e9f;
    };
    // Canvases equal in depth and sortingOrder stay in the order of enabling.
    std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
        float da = camDepth(a), db = camDepth(b);
        if (da != db) return da < db;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

} // namespace ui
