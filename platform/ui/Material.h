#pragma once
// Materials: a shader kind with named properties that the renderer applies.
//
// Shaders are found by name (Shader::Find). Built-in kinds and the properties they read:
//   Default      "Sprites/Default", "UI/Default": the texture times the colour.
//   Silhouette   "Custom/Silhouette": every opaque pixel becomes "_FillColor" (alpha kept).
//   Grayscale    "Custom/Grayscale": luminance of the texture, mixed by "_Amount" (default 1).
//   Fader        "Custom/Fader": the texture laid under "_FaderColor" by "_Amount" (default 1).
//   Blur         "Custom/Blur": a box blur of radius "_Radius" texels (of the texture; of the frame in
//                image passes).
//   SeparableBlur "Custom/SeparableBlur": one direction of a Gaussian blur ("_TexelSizeX",
//                "_TexelSizeY"), in image passes and blits only; see ImageEffect.h.
//   Vignette     "Hidden/ColorfulVignette/ColorfulVignette": see ImageEffect.h.
//   ScreenFade   "Hidden/CameraFade": "_Color" laid over the picture by its alpha.
// mainTextureOffset shifts the texture coordinates of sprites (wrapping). blendMode says how the
// result lands on the picture: over it by alpha, added to it (light, glows), or as a texture whose
// colours are already multiplied by their alpha.
#include "engine/Math.h"
#include "ui/render/Texture.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace ui {

enum class ShaderKind : int32_t { Default, Silhouette, Grayscale, Fader, Blur, Vignette, ScreenFade, SeparableBlur };
enum class BlendMode : int32_t { Alpha = 0, Additive = 1, Premultiplied = 2 };

class Shader {
public:
    std::string name;
    ShaderKind kind = ShaderKind::Default;
    /// The shader of that name, or nullptr (and nothing logged) when none is known.
    static std::shared_ptr<Shader> Find(const std::string& name);
    /// Registers another name for a kind (for shaders named by content).
    static std::shared_ptr<Shader> Register(const std::string& name, ShaderKind kind);
};

using ShaderPtr = std::shared_ptr<Shader>;

class Material {
public:
    Material() = default;
    explicit Material(ShaderPtr shader) : shader(std::move(shader)) {}
    Material(const Material&) = default;

    /// A material of the named shader (the default kind when the name is unknown).
    static std::shared_ptr<Material> Create(const std::string& shaderName);

    ShaderPtr shader;
    std::string name;
    engine::Color color = engine::Color::white();
    TexturePtr mainTexture;
    engine::Vector2 mainTextureOffset;
    engine::Vector2 mainTextureScale{1, 1};
    BlendMode blendMode = BlendMode::Alpha;

    ShaderKind kind() const { return shader ? shader->kind : ShaderKind::Default; }

    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0) const;
    bool HasFloat(const std::string& property) const { return _floats.count(property) > 0; }
    void SetColor(const std::string& property, engine::Color value) { _colors[property] = value; }
    engine::Color GetColor(const std::string& property, engine::Color fallback = engine::Color::white()) const;
    bool HasColor(const std::string& property) const { return _colors.count(property) > 0; }
    void SetVector(const std::string& property, engine::Vector4 value) { _vectors[property] = value; }
    engine::Vector4 GetVector(const std::string& property) const;
    void SetTexture(const std::string& property, TexturePtr value) { _textures[property] = std::move(value); }
    TexturePtr GetTexture(const std::string& property) const;
    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) > 0; }

private:
    std::map<std::string, float> _floats;
    std::map<std::string, engine::Color> _colors;
    std::map<std::string, engine::Vector4> _vectors;
    std::map<std::string, TexturePtr> _textures;
    std::set<std::string> _keywords;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace ui
