#pragma once
// Base of what a stage camera draws: sorting layer and order, a material, and drawing itself.
// Cameras draw renderers on layers in their culling mask by sorting layer, then sortingOrder, then
// farther z first, then creation order.
#include "engine/Component.h"
#include "ui/Material.h"

#include <string>
#include <vector>

namespace ui {

class Camera;
class RenderDevice;

class Renderer : public engine::Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// Optional material; the renderer applies its shader kind and properties.
    MaterialPtr sharedMaterial;
    /// This renderer's own copy of the material (made from sharedMaterial on first use).
    MaterialPtr material();

    virtual void Render(const Camera& camera, RenderDevice& device) = 0;

    /// Enabled renderers in creation order.
    static const std::vector<Renderer*>& all();
    uint64_t serial() const { return _serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    uint64_t _serial = 0;
    bool _instanced = false; // sharedMaterial is this renderer's own copy
};

} // namespace ui
