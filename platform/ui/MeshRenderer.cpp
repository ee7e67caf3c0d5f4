/*
 * Converts a mesh to screen-space vertices and draws it in one call. Each vertex passes through
 * the object's world matrix and then the camera, and its colour is multiplied by the renderer's
 * and the material's.
 */
#include "ui/MeshRenderer.h"

#include "ui/Camera.h"
#include "ui/render/RenderDevice.h"

namespace ui {

void MeshRenderer::Render(const Camera& camera, RenderDevice& device) {
    if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return;
    Texture* tex = texture ? texture.get() : (sharedMaterial ? sharedMaterial->mainTexture.get() : nullptr);
    engine::Affine2D m = transform()->localToWorldMatrix();
    engine::Color tint = color;
    if (sharedMaterial) tint = tint * sharedMaterial->color;
    std::vector<Vertex> verts(mesh->vertices.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        engine::Vector3 s = camera.WorldToScreenPoint(m.Apply(mesh->vertices[i]));
        verts[i].position = {s.x, s.y};
        // The uv and colour arrays may be shorter than the vertex array; the missing entries get a
        // default uv and white.
        verts[i].uv = i < mesh->uv.size() ? mesh->uv[i] : engine::Vector2{};
        verts[i].color = (i < mesh->colors.size() ? mesh->colors[i] : engine::Color::white()) * tint;
    }
    std::vector<int> indices;
    indices.reserve(mesh->triangles.size());
    // An incomplete last triangle is ignored: seven indices give two triangles.
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        int a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
        int n = int(verts.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue; // a bad index drops the triangle
        indices.insert(indices.end(), {a, b, c});
    }
    device.DrawTriangles(tex, verts, indices, sharedMaterial.get());
}

} // namespace ui
