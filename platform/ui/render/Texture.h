#pragma once
// A picture in memory (RGBA, 8 bits per channel) and the device textures made from it.
//
// The pixels stay in a CPU surface, so a texture can be loaded before a display exists and read by
// tests; the device copy is made on first draw and dropped when the device changes. Variants for
// materials (grey-scale, a white silhouette) are made once per texture and kept.
#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace ui {

enum class TextureVariant : int32_t { Normal = 0, Grayscale = 1, Silhouette = 2, Count = 3 };

class Texture {
public:
    /// Takes ownership of `surface` (converted to RGBA32 when needed). Null gives an empty texture.
    explicit Texture(SDL_Surface* surface, std::string name = "");
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Loads a PNG (or any format SDL_image reads); nullptr and an error in the log on failure.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// Decodes the bytes of a PNG (or any format SDL_image reads) held in memory; nullptr and `error`
    /// (nothing logged) when they are not a picture.
    static std::shared_ptr<Texture> LoadFromMemory(std::string_view bytes, std::string name, std::string& error);
    /// A texture of one colour.
    static std::shared_ptr<Texture> Solid(int width, int height, engine::Color32 color);
    /// The shared 1x1 white texture used to draw untextured rectangles.
    static std::shared_ptr<Texture> White();

    const std::string& name() const { return _name; }
    int width() const;
    int height() const;
    /// Pixel at (x, y) with y counted from the top row; transparent outside.
    engine::Color32 GetPixel(int x, int y) const;
    SDL_Surface* surface() const { return _surface; }
    /// The pixels of a variant (RGBA32), made on first use and kept; null for an empty texture.
    SDL_Surface* VariantSurface(TextureVariant variant);
    /// A surface sharing a variant's pixels, for blitting with its own colour and blend settings.
    SDL_Surface* BlitView(TextureVariant variant);
    /// Unique for the life of the process (caches key on it rather than on addresses).
    uint64_t serial() const { return _serial; }
    /// True when every pixel is fully opaque (looked at once): such a texture draws as a plain copy.
    bool opaque();

    /// The device texture of a variant, made on first use for `renderer`.
    SDL_Texture* DeviceTexture(SDL_Renderer* renderer, TextureVariant variant = TextureVariant::Normal);
    /// A device copy blurred by `radius` pixels (a few radii are kept).
    SDL_Texture* BlurredTexture(SDL_Renderer* renderer, int radius);
    /// Drops device copies (the renderer is going away).
    void ReleaseDevice();

private:
    SDL_Surface* _surface = nullptr;
    std::string _name;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _device[static_cast<int>(TextureVariant::Count)] = {};
    SDL_Surface* _variants[static_cast<int>(TextureVariant::Count)] = {}; // Normal stays null: it is _surface
    std::vector<std::pair<int, SDL_Texture*>> _blurred; // most recent last
    int _opaque = -1;                                   // unknown until asked
    SDL_Surface* _views[static_cast<int>(TextureVariant::Count)] = {};
    uint64_t _serial;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace ui
