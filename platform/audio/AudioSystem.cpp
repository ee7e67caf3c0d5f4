/*
 * Opens SDL_mixer, picks the backend and plays chunks on numbered voices. One State is shared by
 * everything here: mixerOpen says whether clips can be decoded, backend whether voices are played,
 * so a silent run can have the mixer open on the dummy driver. PlayVoice gives voices only after
 * Start has chosen the mixer backend; its number then goes to the other voice calls, which ignore
 * -1 and a closed mixer.
 */
#include "audio/AudioSystem.h"

#include "engine/Debug.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <vector>

namespace audio {

namespace {
// Both the number of mixer channels and the size of `partial`, so a voice number indexes that list
// directly.
constexpr int kVoices = 32;
struct State {
    AudioBackend backend = AudioBackend::Silent;
    bool mixerOpen = false;
    std::string driver = "none";
    std::vector<Mix_Chunk*> partial = std::vector<Mix_Chunk*>(kVoices, nullptr); // chunks made for a start offset
};
State& S() {
    // Never deleted, so destructors that run at exit can still call StopVoice.
    static auto* s = new State();
    return *s;
}

bool OpenMixer(const char* forcedDriver) {
    // Override priority beats an SDL_AUDIODRIVER environment variable.
    if (forcedDriver && *forcedDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the SDL_InitSubSystem above, so Start can try again with the dummy driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kVoices);
    const char* d = SDL_GetCurrentAudioDriver();
    S().driver = d ? d : "unknown";
    S().mixerOpen = true;
    return true;
}

void FreePartial(int voice) {
    if (voice < 0 || voice >= kVoices || !S().partial[voice]) return;
    // The samples belong to the clip; for a chunk from Mix_QuickLoad_RAW this frees only the
    // chunk's own record.
    Mix_FreeChunk(S().partial[voice]);
    S().partial[voice] = nullptr;
}

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 gives 64.
int ToMixVolume(float gain) { return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

AudioBackend AudioSystem::Start(AudioBackend wanted, const std::string& driverName) {
    Shutdown();
    if (wanted != AudioBackend::Silent && OpenMixer(driverName.c_str())) {
        if (S().driver != "dummy" && S().driver != "disk") {
            S().backend = AudioBackend::Mixer;
            engine::Debug::Log("[Audio] SDL_mixer on " + S().driver);
            return S().backend;
        }
        // Auto treats the dummy and disk drivers as silence, but a caller who asked for Mixer gets
        // it on them too.
        if (wanted == AudioBackend::Mixer) {
            S().backend = AudioBackend::Mixer;
            return S().backend;
        }
    }
    // When Auto landed on a dummy or disk driver, the mixer is already open and is kept for
    // decoding. If even the dummy driver fails, the run goes on silent, without a decoder.
    if (!S().mixerOpen && !OpenMixer("dummy")) {
        engine::Debug::LogWarning(std::string("[Audio] no decoder: ") + Mix_GetError());
    }
    S().backend = AudioBackend::Silent;
    engine::Debug::Log("[Audio] silent");
    return S().backend;
}

std::vector<std::string> AudioSystem::DeviceDrivers() {
    std::vector<std::string> out;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        std::string name = SDL_GetAudioDriver(i);
        if (name == "dummy" || name == "disk") continue;
        if (SDL_AudioInit(name.c_str()) != 0) continue;
        // Listing a device is not enough (some drivers always list a default): open it.
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        // Allowing no changes makes SDL convert, so a device with another native format still
        // counts.
        SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (dev != 0) {
            out.push_back(name);
            SDL_CloseAudioDevice(dev);
        }
        SDL_AudioQuit();
    }
    return out;
}

void AudioSystem::Shutdown() {
    if (!S().mixerOpen) return;
    Mix_HaltChannel(-1);
    for (int v = 0; v < kVoices; ++v) FreePartial(v);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    S().mixerOpen = false;
    S().driver = "none";
    S().backend = AudioBackend::Silent;
}

AudioBackend AudioSystem::backend() { return S().backend; }
bool AudioSystem::mixerOpen() { return S().mixerOpen; }
std::string AudioSystem::driver() { return S().driver; }

int AudioSystem::PlayVoice(void* chunkPtr, bool loop, float gain, float startSeconds) {
    auto* chunk = static_cast<Mix_Chunk*>(chunkPtr);
    if (S().backend != AudioBackend::Mixer || !chunk) return -1;
    Mix_Chunk* play = chunk;
    Mix_Chunk* partial = nullptr;
    if (startSeconds > 0) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        auto frameBytes = Uint32(channels * (SDL_AUDIO_BITSIZE(format) / 8));
        // Cutting to whole frames before multiplying keeps the channels aligned: 1.5 s at 44100 Hz
        // is 66150 frames, or 264600 bytes in 16-bit stereo.
        auto offset = Uint32(startSeconds * float(freq)) * frameBytes;
        if (offset >= chunk->alen) return -1;
        partial = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        play = partial;
    }
    // A looping clip started mid-way plays the rest once; the source restarts it on the wrap.
    int voice = Mix_PlayChannel(-1, play, loop && !partial ? -1 : 0);
    if (voice < 0) {
        if (partial) Mix_FreeChunk(partial);
        return -1;
    }
    // A voice that ended by itself still has its partial chunk here; it is freed before the slot
    // is overwritten.
    FreePartial(voice);
    if (voice < kVoices) S().partial[voice] = partial;
    Mix_Volume(voice, ToMixVolume(gain));
    return voice;
}

void AudioSystem::PauseVoice(int voice) {
    if (voice >= 0 && S().mixerOpen) Mix_Pause(voice);
}
void AudioSystem::ResumeVoice(int voice) {
    if (voice >= 0 && S().mixerOpen) Mix_Resume(voice);
}
void AudioSystem::StopVoice(int voice) {
    if (voice < 0 || !S().mixerOpen) return;
    // Halted first, as the voice may still be reading the partial chunk.
    Mix_HaltChannel(voice);
    FreePartial(voice);
}
void AudioSystem::SetVoiceGain(int voice, float gain) {
    if (voice >= 0 && S().mixerOpen) Mix_Volume(voice, ToMixVolume(gain));
}
// A paused voice counts as playing, as Mix_Playing does not look at pausing.
bool AudioSystem::VoicePlaying(int voice) { return voice >= 0 && S().mixerOpen && Mix_Playing(voice) != 0; }

} // namespace audio
