#pragma once
// Where sound goes: SDL_mixer on the audio device, or nowhere (silent). Both run the same source
// state machine and clock; the mixer backend also plays the samples.
//
// Start chooses SDL_mixer when an audio device opens (or when asked), silent otherwise; a frame hook
// advances every source and sends gains to the device.
#include <string>
#include <vector>

namespace audio {

enum class AudioBackend : int32_t { Auto = 0, Mixer = 1, Silent = 2 };

class AudioSystem {
public:
    /// Opens the backend; returns the one in use. Clips need SDL_mixer: with a silent backend it is
    /// opened on SDL's dummy driver to decode them.
    /// `driver` names an SDL audio driver to use ("" lets SDL choose).
    static AudioBackend Start(AudioBackend wanted = AudioBackend::Auto, const std::string& driver = "");
    /// SDL audio drivers other than dummy and disk that can open an output device here.
    static std::vector<std::string> DeviceDrivers();
    static void Shutdown();
    static AudioBackend backend();
    /// True while SDL_mixer is open (on a device or the dummy driver).
    static bool mixerOpen();
    /// A backend voice playing a clip's samples (-1 when silent or when none is free).
    static int PlayVoice(void* chunk, bool loop, float gain, float startSeconds);
    static void PauseVoice(int voice);
    static void ResumeVoice(int voice);
    static void StopVoice(int voice);
    static void SetVoiceGain(int voice, float gain);
    static bool VoicePlaying(int voice);
    /// The driver in use ("pulseaudio", "dummy", "none").
    static std::string driver();
};

} // namespace audio
