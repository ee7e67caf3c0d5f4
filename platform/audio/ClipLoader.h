#pragma once
// Asset loader of the audio layer: ".wav" and ".ogg" entries as audio::AudioClip, decoded from the
// bundle's bytes. Registered by loaders::RegisterAll().
namespace audio {

void RegisterAssetLoaders();

} // namespace audio
