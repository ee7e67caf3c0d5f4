/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Viewport space is the middle step: world to screen and screen to world are both chained through
 * it. Pixel size comes from the target texture if there is one, else from the screen, and aspect
 * follows from it, so the same world point can map differently once a target texture is set.
 */
#include "ui/Camera.h"

#include "engine/GameObject.h"
#include "ui/RenderTexture.h"
#include "ui/Screen.h"
#include "ui/UISystem.h"
#include "ui/render/FrameRenderer.h"

#include <algorithm>

namespace ui {

using engine::Vector3;

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
} // namespace

void Camera::OnEnable() {
    UISystem::EnsureInstalled();
    Enabled().push_back(this);
}
void Camera::OnDisable() { std::erase(Enabled(), this); }

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

void Camera::Render() {
    UISystem::PrepareFrame();
    FrameRenderer::RenderCamera(*this);
}
// A height of 0 gives an aspect of 1 instead of a division by zero.
float Camera::aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f; }

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {(p.x - c.x) / (2 * halfW) + 0.5f, (p.y - c.y) / (2 * halfH) + 0.5f, p.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}
Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

// With several tagged cameras, the one enabled earliest is returned, whatever its depth.
Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy, because main() relies on the list staying in the order of enabling. Cameras of
    // equal depth keep that order too.
    std::vector<Camera*> out = Enabled();
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

} // namespace ui
