#pragma once
// A picture in memory (RGBA, 8 bits per channel) and the device textures made from it.
//
// The pixels stay in a CPU surface, so a texture can be loaded before a display exists and read by
// tests; a device copy is made on first draw for each renderer that draws it (the screen's and those
// of render textures) and dropped when that renderer goes. Variants for materials (grey-scale, a
// white silhouette) are made once per texture and kept until its pixels change.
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
    virtual ~Texture();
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
    /// Unique for the life of the process and renewed when the pixels change (caches key on it
    /// rather than on addresses).
    uint64_t serial() const { return _serial; }
    /// True when every pixel is fully opaque (looked at once): such a texture draws as a plain copy.
    bool opaque();

    /// The device texture of a variant, made on first use for `renderer`.
    SDL_Texture* DeviceTexture(SDL_Renderer* renderer, TextureVariant variant = TextureVariant::Normal);
    /// A device copy blurred by `radius` pixels (a few radii are kept).
    SDL_Texture* BlurredTexture(SDL_Renderer* renderer, int radius);
    /// Drops device copies of every renderer.
    void ReleaseDevice();
    /// Drops the device copies made for `renderer` (it is going away).
    void ReleaseDevice(SDL_Renderer* renderer);

    /// Copies the pixels of the rectangle `source` (pixels from the bottom left) of the active
    /// render texture, or of the last screen frame when none is active, into this texture with the
    /// rectangle's bottom-left corner at (destX, destY) from this texture's bottom left; what falls
    /// outside either picture is left out. False (and a warning) when there is nothing to read.
    bool ReadPixels(engine::Rect source, int destX, int destY);
    /// Says the pixels were changed in place: variants, device copies and caches are made again.
    void Changed();

private:
    /// What was made from the pixels for one renderer.
    struct DeviceCopies {
        SDL_Renderer* renderer = nullptr;
        SDL_Texture* device[static_cast<int>(TextureVariant::Count)] = {};
        std::vector<std::pair<int, SDL_Texture*>> blurred; // most recent last
    };
    DeviceCopies* CopiesFor(SDL_Renderer* renderer);
    static void Destroy(DeviceCopies& copies);
    void DropDerived();

    SDL_Surface* _surface = nullptr;
    std::string _name;
    std::vector<DeviceCopies> _copies;
    SDL_Surface* _variants[static_cast<int>(TextureVariant::Count)] = {}; // Normal stays null: it is _surface
    int _opaque = -1;                                   // unknown until asked
    SDL_Surface* _views[static_cast<int>(TextureVariant::Count)] = {};
    uint64_t _serial;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace ui
