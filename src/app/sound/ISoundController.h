#pragma once
// The app's sound service as its callers know it: effects and the one music track, by name.
#include <string>

namespace Quorvane::Talewind {

class ISoundController {
public:
    virtual ~ISoundController() = default;
    /// Plays the named clip on the effect source, replacing the effect that was playing.
    virtual void PlaySound(const std::string& name) = 0;
    /// Changes the music to the named clip, fading the old one out and the new one in.
    virtual void PlayMusic(const std::string& name) = 0;
    /// Ends a music change under way and stops the music.
    virtual void StopMusic() = 0;
    /// true: pauses playing music; false: plays music that is not playing.
    virtual void PauseMusic(bool pause) = 0;
    /// The effect source's mute flag.
    virtual bool Mute() const = 0;
    /// Mutes or unmutes both sources.
    virtual void SetMute(bool mute) = 0;
};

} // namespace Quorvane::Talewind
