/*
 * Keeps the list of enabled renderers that cameras draw from, and gives each renderer a private
 * material on demand.
 */
#include "ui/Renderer.h"

#include "ui/UISystem.h"

#include <algorithm>

namespace ui {

namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> list;
    return list;
}
uint64_t nextSerial = 1;
} // namespace

// _instanced is not copied: the copy shares the material until its own material() call clones it.
Renderer::Renderer(const Renderer& other)
    : engine::Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder),
      sharedMaterial(other.sharedMaterial) {}

MaterialPtr Renderer::material() {
    if (!sharedMaterial) sharedMaterial = Material::Create("Sprites/Default");
    if (!_instanced) {
        sharedMaterial = std::make_shared<Material>(*sharedMaterial);
        _instanced = true;
    }
    return sharedMaterial;
}

void Renderer::OnEnable() {
    UISystem::EnsureInstalled();
    // Given once, so disabling and enabling again keeps the serial, though the list entry moves to
    // the end.
    if (_serial == 0) _serial = nextSerial++;
    Enabled().push_back(this);
}

void Renderer::OnDisable() { std::erase(Enabled(), this); }

const std::vector<Renderer*>& Renderer::all() { return Enabled(); }

} // namespace ui
