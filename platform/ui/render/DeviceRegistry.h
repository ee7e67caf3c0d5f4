#pragma once
// Every live Texture, so a renderer that goes away can first drop their device copies.
namespace ui {

class Texture;

class DeviceRegistry {
public:
    static void Add(Texture* t);
    static void Remove(Texture* t);
    /// Drops the device copies of every texture.
    static void ReleaseAll();
};

} // namespace ui
