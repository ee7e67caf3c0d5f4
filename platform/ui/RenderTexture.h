#pragma once
// Render textures: pictures that cameras and blits draw into, shown by widgets, sprites and materials
// like any other texture.
//
// A render texture draws in memory with the software renderer whichever backend shows the screen, so
// its picture is the same offscreen and in a window; after each drawing its pixels are copied into
// the texture (RGBA32, rows from the top) and the device copies of the shown texture are made again.
// A new render texture is transparent black. A camera whose targetTexture is set draws into it each
// frame, before the screen's cameras (Camera::Render draws it at once).
//
// Alpha: a camera that clears to a transparent colour leaves colours multiplied by the coverage of
// what it drew; show such a picture with BlendMode::Premultiplied to land it as drawn.
#include "engine/Math.h"
#include "ui/render/Texture.h"

#include <memory>

struct SDL_Renderer;

namespace ui {

class Material;
class RenderDevice;

class RenderTexture : public Texture {
public:
    /// A w x h picture (at least 1 x 1), transparent black.
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    /// A render texture of that size from the pool of temporary ones (made when none is free); hand
    /// it back with ReleaseTemporary. Its picture is whatever was left in it.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    /// Puts a temporary render texture back in the pool (others are ignored).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Temporaries in the pool, in use or free (for tests).
    static int temporaryCount();

    /// The render texture that ReadPixels reads from; nullptr reads the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    /// The device that draws into this picture; EndDraw makes what it drew the texture's pixels.
    RenderDevice& BeginDraw();
    void EndDraw();
    /// Clears to a colour (alpha kept).
    void Clear(engine::Color color);

private:
    SDL_Surface* _canvas = nullptr; // ARGB8888, what the software renderer draws into
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<RenderDevice> _device;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// Full-picture drawing without a camera.
class Graphics {
public:
    /// Copies `source` (stretched to fit) into `dest`, replacing its pixels, then runs the
    /// material's full-picture pass over it (blurs, grey, fades, vignettes; see ImageEffect.h). A
    /// material that draws textures (silhouette, fader) draws `source` through it onto a cleared
    /// picture instead; nullptr or the default kind copies.
    static void Blit(Texture& source, RenderTexture& dest, const Material* material = nullptr);
};

} // namespace ui
