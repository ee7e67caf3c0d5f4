#include "audio/AudioClip.h"

#include "audio/AudioSystem.h"
#include "engine/Debug.h"

#include <SDL_mixer.h>

#include <filesystem>

namespace audio {

AudioClip::~AudioClip() {
    if (_chunk) Mix_FreeChunk(_chunk);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (!AudioSystem::mixerOpen()) AudioSystem::Start(AudioBackend::Auto);
    Mix_Chunk* chunk = AudioSystem::mixerOpen() ? Mix_LoadWAV(path.c_str()) : nullptr;
    return FromChunk(chunk, std::filesystem::path(path).stem().string(), path);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(const std::string& name, const void* data, size_t size) {
    if (!AudioSystem::mixerOpen()) AudioSystem::Start(AudioBackend::Auto);
    Mix_Chunk* chunk = nullptr;
    if (AudioSystem::mixerOpen() && data && size <= size_t(INT32_MAX)) {
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1);
    }
    return FromChunk(chunk, name, name);
}

std::shared_ptr<AudioClip> AudioClip::FromChunk(Mix_Chunk* chunk, std::string name, const std::string& source) {
    if (!chunk) {
        engine::Debug::LogError("[Audio] cannot load " + source + ": " + Mix_GetError());
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->_chunk = chunk;
    float frameBytes = float(channels * (SDL_AUDIO_BITSIZE(format) / 8));
    clip->_length = freq > 0 && frameBytes > 0 ? float(chunk->alen) / frameBytes / float(freq) : 0;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(const std::string& name, float seconds) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = name;
    clip->_length = std::max(0.0f, seconds);
    return clip;
}

} // namespace audio
