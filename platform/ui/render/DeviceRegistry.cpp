#include "ui/render/DeviceRegistry.h"

#include "ui/render/Texture.h"

#include <unordered_set>

namespace ui {

namespace {
// Never destroyed: textures held in static storage may go after it at exit.
std::unordered_set<Texture*>& Live() {
    static auto* set = new std::unordered_set<Texture*>();
    return *set;
}
} // namespace

void DeviceRegistry::Add(Texture* t) { Live().insert(t); }
void DeviceRegistry::Remove(Texture* t) { Live().erase(t); }
void DeviceRegistry::ReleaseAll() {
    for (Texture* t : Live()) t->ReleaseDevice();
}
void DeviceRegistry::ReleaseRenderer(SDL_Renderer* renderer) {
    for (Texture* t : Live()) t->ReleaseDevice(renderer);
}

} // namespace ui
