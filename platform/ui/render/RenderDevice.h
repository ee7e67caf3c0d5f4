#pragma once
// Drawing on the current frame through an SDL renderer. Coordinates are screen pixels with the
// origin at the bottom left (y up), as the stage and canvases use them; the device flips them.
#include "engine/Math.h"
#include "ui/Material.h"
#include "ui/render/Texture.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_Color;

namespace ui {

namespace raster {
class Batch;
}

struct Vertex {
    engine::Vector2 position; // screen pixels, y up
    engine::Color color = engine::Color::white();
    engine::Vector2 uv;       // texture coordinates, v up
};

class RenderDevice {
public:
    /// `frame`: the renderer's ARGB8888 target in memory when it has one; triangles are then drawn
    /// into it directly. `keepsAlpha`: clears keep the colour's alpha (a render texture's picture
    /// can be transparent); the screen's clears are opaque.
    RenderDevice(SDL_Renderer* renderer, int width, int height, SDL_Surface* frame = nullptr, bool keepsAlpha = false);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// Starts a frame: stretched pictures not drawn in the last frame are let go.
    void NewFrame();

    SDL_Renderer* sdl() const { return _renderer; }
    int width() const { return _width; }
    int height() const { return _height; }
    /// Counts draw calls since the last Clear (for benchmarks and tests).
    int drawCalls() const { return _drawCalls; }

    /// Clears the frame to a colour, opaque unless the device keeps alpha (done when the next
    /// drawing needs it, so a clear that another replaces costs nothing).
    void Clear(engine::Color color);
    bool keepsAlpha() const { return _keepsAlpha; }
    /// Scales every position and clip handed to the device (screen-sized canvases drawn into a
    /// smaller picture); (1, 1) draws as given.
    void SetScale(engine::Vector2 scale);
    /// Replaces the whole frame by an RGBA32 picture of the device's size, alpha and all.
    void ReplacePixels(SDL_Surface* rgba32);
    /// Carries out what is pending, so the frame holds everything drawn so far.
    void Flush();
    /// Restricts drawing to a screen rectangle; nullopt draws everywhere.
    void SetClip(const std::optional<engine::Rect>& screenRect);
    const std::optional<engine::Rect>& clip() const { return _clip; }

    /// A textured quad. Corners bl, tl, tr, br in screen pixels; uv is the normalised texture
    /// rectangle (v up); texture nullptr draws the colour. The material's kind decides how.
    void DrawQuad(const std::array<engine::Vector2, 4>& corners, Texture* texture, engine::Rect uv,
                  engine::Color color, const Material* material = nullptr);
    /// Textured triangles (indices into vertices, three per triangle).
    /// `blend` applies where the material keeps the default (alpha) blending.
    void DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                       const Material* material = nullptr, BlendMode blend = BlendMode::Alpha);
    void FillRect(engine::Rect screen, engine::Color color);

private:
    void DrawQuadVariant(const std::array<engine::Vector2, 4>& corners, Texture* texture, engine::Rect uv,
                         engine::Color color, TextureVariant variant, int blurRadius = 0);
    void DrawQuadPlain(const std::array<engine::Vector2, 4>& corners, Texture* texture, engine::Rect uv,
                       engine::Color color, TextureVariant variant, int blurRadius);
    void DrawTrianglesVariant(Texture* texture, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices, engine::Color tint, TextureVariant variant);
    /// A rectangle copy into the frame in memory, through the renderer's own blitters; stretched
    /// pictures are kept between frames. False when there is no frame in memory.
    /// `record`: adds the copy to a batch instead of drawing it now.
    bool CopyToFrame(Texture& texture, TextureVariant variant, const SDL_Rect& src, const SDL_Rect& dst,
                     const SDL_Color& mod, int blendMode, raster::Batch* record = nullptr);
    /// Triangles in renderer coordinates: axis-aligned pairs go to the renderer's copy, the rest are
    /// scan-converted into the frame (or all to the renderer when there is no frame in memory).
    void Geometry(Texture* texture, TextureVariant variant, SDL_Texture* device, const SDL_Vertex* vertices,
                  int vertexCount, const int* indices, int indexCount);

    SDL_Renderer* _renderer;
    SDL_Surface* _frame;
    int _clipRect[4] = {0, 0, 0, 0}; // x, y (from the top), w, h in the frame
    void Settle();
    /// Sets how the texture lands for one draw on the renderer's own path.
    void UseBlend(SDL_Texture* texture) const;
    BlendMode _blend = BlendMode::Alpha; // of the draw in progress
    std::optional<uint32_t> _pendingClear; // ARGB
    struct Stretched;
    std::unique_ptr<Stretched> _stretched;
    int _width;
    int _height;
    bool _keepsAlpha;
    engine::Vector2 _scale{1, 1};
    bool scaled() const { return _scale.x != 1 || _scale.y != 1; }
    int _drawCalls = 0;
    std::optional<engine::Rect> _clip;          // in whole pixels
    std::optional<engine::Rect> _requestedClip; // as last asked for
};

} // namespace ui
