#pragma once
// A player of one clip at a time on a game object.
//
// State machine: stopped -> Play -> playing; Pause -> paused (isPlaying false, position kept);
// UnPause -> playing from there; Stop -> stopped at 0; the end of a clip stops it, or wraps with
// loop. The position advances with real frame time, whatever the backend, so silent runs answer
// what plays and where. Effective gain = volume x (mute ? 0 : 1) x the output group's gain.
#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "engine/Component.h"

namespace audio {

class AudioSource : public engine::Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    /// The group the source plays through (none: straight to the master). The mixer must outlive it.
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    /// 0..1 (clamped).
    float volume() const { return _volume; }
    void SetVolume(float v);

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever plays, at volume x volumeScale (not tracked by isPlaying).
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    /// Position in the clip in seconds.
    float time() const { return _time; }
    void SetTime(float seconds);
    float effectiveGain() const;

    /// Advances playing sources by `seconds` (the audio system calls this once a frame).
    static void AdvanceAll(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    enum class State { Stopped, Playing, Paused };
    void Advance(float seconds);
    State _state = State::Stopped;
    float _volume = 1;
    float _time = 0;
    int _channel = -1; // backend voice, -1 for none
    bool _wasPlayingWhenDisabled = false;
};

} // namespace audio
