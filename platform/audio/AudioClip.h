#pragma once
// Sound data: a clip decoded from a WAV or OGG file (through SDL_mixer), or a silent clip of a given
// length for tests and headless runs. Clips are shared; sources hold them by shared pointer.
#include <cstddef>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace audio {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Decodes a WAV or OGG file; nullptr and "[Audio] ..." in the error log when it cannot.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Decodes the bytes of a WAV or OGG file; nullptr and "[Audio] ..." in the error log when it cannot.
    static std::shared_ptr<AudioClip> LoadFromMemory(const std::string& name, const void* data, size_t size);
    /// The same, with the reason in `error` instead of the log.
    static std::shared_ptr<AudioClip> LoadFromMemory(const std::string& name, const void* data, size_t size,
                                                     std::string& error);
    /// A clip without samples that lasts `seconds`.
    static std::shared_ptr<AudioClip> CreateSilent(const std::string& name, float seconds);

    std::string name;
    /// Length in seconds.
    float length() const { return _length; }
    /// The decoded samples (nullptr for silent clips).
    Mix_Chunk* chunk() const { return _chunk; }

private:
    AudioClip() = default;
    static std::shared_ptr<AudioClip> FromChunk(Mix_Chunk* chunk, std::string name, const std::string& source);
    static std::shared_ptr<AudioClip> Wrap(Mix_Chunk* chunk, std::string name);
    float _length = 0;
    Mix_Chunk* _chunk = nullptr;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace audio
