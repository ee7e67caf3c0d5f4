/*
 * Makes clips from sound files, from bytes in memory or from a bare length. Loading first opens
 * the mixer if needed, since SDL_mixer decodes into the format of the open device. A successful
 * load ends in Wrap, which takes over the chunk and works out the length; a failed one gives
 * nullptr, with the reason logged or returned in a string.
 */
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
    std::string error;
    auto clip = LoadFromMemory(name, data, size, error);
    if (!clip) engine::Debug::LogError("[Audio] cannot load " + name + ": " + error);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(const std::string& name, const void* data, size_t size,
                                                     std::string& error) {
    if (!AudioSystem::mixerOpen()) AudioSystem::Start(AudioBackend::Auto);
    if (!AudioSystem::mixerOpen()) {
        error = "no audio mixer";
        return nullptr;
    }
    // SDL_RWFromConstMem takes the size as an int, hence the upper limit.
    if (!data || size == 0 || size > size_t(INT32_MAX)) {
        error = size == 0 ? "no bytes" : "too large";
        return nullptr;
    }
    // The 1 makes SDL_mixer close the stream, on failure too. Decoding fills the chunk's own
    // buffer, so `data` need not outlive the call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1);
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    return Wrap(chunk, name);
}

std::shared_ptr<AudioClip> AudioClip::FromChunk(Mix_Chunk* chunk, std::string name, const std::string& source) {
    if (!chunk) {
        engine::Debug::LogError("[Audio] cannot load " + source + ": " + Mix_GetError());
        return nullptr;
    }
    return Wrap(chunk, std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::Wrap(Mix_Chunk* chunk, std::string name) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->_chunk = chunk;
    // The samples were converted to the device format on loading, so the length follows from that
    // format and not the file's: 16-bit stereo has 4 bytes a frame, and 352800 bytes at 44100 Hz
    // last 2 seconds.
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
