/*
 * Holds one process-wide table of shaders by name and builds materials from it. Material::Create
 * looks its shader up through Shader::Find, and Register adds to the same table, which has no
 * lock. The property getters use find, so reading an unset property does not insert an entry.
 */
#include "ui/Material.h"

#include <unordered_map>

namespace ui {

namespace {
// The table is built on the first call, which makes it usable during static initialization in any
// order.
std::unordered_map<std::string, ShaderPtr>& Shaders() {
    static std::unordered_map<std::string, ShaderPtr> shaders = [] {
        std::unordered_map<std::string, ShaderPtr> m;
        auto add = [&m](const char* name, ShaderKind kind) {
            auto s = std::make_shared<Shader>();
            s->name = name;
            s->kind = kind;
            m[name] = s;
        };
        add("Sprites/Default", ShaderKind::Default);
        add("UI/Default", ShaderKind::Default);
        add("Custom/Silhouette", ShaderKind::Silhouette);
        add("Custom/Grayscale", ShaderKind::Grayscale);
        add("Custom/Fader", ShaderKind::Fader);
        add("Custom/Blur", ShaderKind::Blur);
        add("Custom/SeparableBlur", ShaderKind::SeparableBlur);
        add("Hidden/ColorfulVignette/ColorfulVignette", ShaderKind::Vignette);
        add("Hidden/CameraFade", ShaderKind::ScreenFade);
        return m;
    }();
    return shaders;
}
} // namespace

ShaderPtr Shader::Find(const std::string& name) {
    auto it = Shaders().find(name);
    return it == Shaders().end() ? nullptr : it->second;
}

ShaderPtr Shader::Register(const std::string& name, ShaderKind kind) {
    auto s = std::make_shared<Shader>();
    s->name = name;
    s->kind = kind;
    // A known name is replaced. Materials made earlier hold their old Shader by shared pointer and
    // do not change.
    Shaders()[name] = s;
    return s;
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
    ShaderPtr s = Shader::Find(shaderName);
    // Entries are never erased, so this second lookup always succeeds.
    if (!s) s = Shader::Find("Sprites/Default");
    auto m = std::make_shared<Material>(s);
    // The requested name stays even after the fallback: an unknown "Custom/Foo" gives a material
    // of that name with the "Sprites/Default" shader.
    m->name = shaderName;
    return m;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? fallback : it->second;
}

engine::Color Material::GetColor(const std::string& property, engine::Color fallback) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? fallback : it->second;
}

engine::Vector4 Material::GetVector(const std::string& property) const {
    auto it = _vectors.find(property);
    return it == _vectors.end() ? engine::Vector4{} : it->second;
}

TexturePtr Material::GetTexture(const std::string& property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? nullptr : it->second;
}

} // namespace ui
