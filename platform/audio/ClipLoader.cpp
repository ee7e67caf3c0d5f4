/*
 * Lets the asset system load .wav and .ogg entries as AudioClip assets named after their address;
 * a failed decode becomes an exception with the entry name and the reason.
 */
#include "audio/ClipLoader.h"

#include "assets/AssetLoaders.h"
#include "audio/AudioClip.h"

#include <stdexcept>

namespace audio {

namespace {

AudioClipPtr DecodeClip(const assets::AssetSource& source) {
    std::string error;
    auto clip = AudioClip::LoadFromMemory(source.address, source.bytes.data(), source.bytes.size(), error);
    if (!clip) throw std::runtime_error("\"" + source.entry + "\" is not a sound: " + error);
    return clip;
}

} // namespace

void RegisterAssetLoaders() { assets::AssetLoaders::Register<AudioClip>("AudioClip", &DecodeClip, {".wav", ".ogg"}); }

} // namespace audio
