#pragma once
// Every live Texture, so a renderer that goes away can first drop their device copies.
struct SDL_Renderer;

namespace ui {

class Texture;

class DeviceRegistry {
public:
    static void Add(Texture* t);
    static void Remove(Texture* t);
    /// Drops the device copies of every texture.
    static void ReleaseAll();
    /// Drops what every texture made for `renderer`.
    static void ReleaseRenderer(SDL_Renderer* renderer);
};

} // namespace ui
