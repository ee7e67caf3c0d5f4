#pragma once
// An orthographic camera over the 2D stage: it looks along +z from its position, orthographicSize
// world units from the centre to the top edge, aspect = screen width / height. Viewport points run
// 0..1 from the bottom left; screen points are pixels from the bottom left.
#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <vector>

namespace ui {

class RenderTexture;

enum class CameraClearFlags : int32_t { SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public engine::Component {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    float orthographicSize = 5;
    bool orthographic = true;
    engine::Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// Cameras draw from the lowest depth up.
    float depth = 0;
    /// Layers drawn (bit i for layer i).
    uint32_t cullingMask = 0xFFFFFFFFu;
    /// Where the camera draws: nullptr draws on the screen; a render texture is drawn into each
    /// frame before the screen's cameras, its pixel size and aspect the camera's own.
    std::shared_ptr<RenderTexture> targetTexture;

    /// Draws this camera now (its stage, its canvases, its image effects) into its target texture,
    /// or onto the screen's frame when it has none.
    void Render();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    engine::Vector3 WorldToViewportPoint(engine::Vector3 world) const;
    engine::Vector3 ViewportToWorldPoint(engine::Vector3 viewport) const;
    engine::Vector3 WorldToScreenPoint(engine::Vector3 world) const;
    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const;
    engine::Vector3 ScreenToViewportPoint(engine::Vector3 screen) const;
    engine::Vector3 ViewportToScreenPoint(engine::Vector3 viewport) const;

    /// The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    /// Enabled cameras sorted by depth.
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }
};

} // namespace ui
