/*
 * Decodes picture bytes held in memory into a surface through an SDL stream and hands it to a new
 * texture.
 */
#include "ui/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

namespace ui {

std::shared_ptr<Texture> Texture::LoadFromMemory(std::string_view bytes, std::string name, std::string& error) {
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) {
        error = bytes.empty() ? "no bytes" : "too large";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the stream, also when decoding fails.
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        error = std::string("not a picture: ") + IMG_GetError();
        return nullptr;
    }
    return std::make_shared<Texture>(surface, std::move(name));
}

} // namespace ui
