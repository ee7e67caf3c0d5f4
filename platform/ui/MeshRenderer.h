#pragma once
// Textured triangle meshes on the stage (skeletal characters draw through these).
#include "ui/Renderer.h"
#include "ui/render/Texture.h"

#include <memory>
#include <vector>

namespace ui {

struct Mesh {
    std::vector<engine::Vector3> vertices; // local space
    std::vector<engine::Vector2> uv;       // 0..1, v up
    std::vector<engine::Color> colors;     // optional, white when missing
    std::vector<int> triangles;            // three indices per triangle
    void Clear() {
        vertices.clear();
        uv.clear();
        colors.clear();
        triangles.clear();
    }
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    /// The texture drawn; the material's main texture when unset.
    TexturePtr texture;
    engine::Color color = engine::Color::white();

    void Render(const Camera& camera, RenderDevice& device) override;
};

} // namespace ui
