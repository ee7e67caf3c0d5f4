/*
 * Runs each source's play state and clock, and mirrors them on a backend voice when there is one.
 * Awake puts the source in a shared list, and one frame hook advances the enabled sources in it.
 * The clock does not depend on the voice: _channel may be -1 while the source is playing, and
 * calls that control the voice then do nothing.
 */
#include "audio/AudioSource.h"

#include "audio/AudioSystem.h"
#include "engine/Application.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace audio {

namespace {
std::vector<AudioSource*>& Live() {
    static std::vector<AudioSource*> list;
    return list;
}
void EnsureHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // After game code changed volumes and groups this frame.
    engine::Application::AddPhaseHook(engine::FramePhase::LateUpdate,
                                      [] { AudioSource::AdvanceAll(engine::Time::unscaledDeltaTime()); });
}
} // namespace

// Copies settings only. State, position and voice start fresh, so the copy does not control the
// original's voice; it joins Live in its own Awake.
AudioSource::AudioSource(const AudioSource& other)
    : engine::Component(other), clip(other.clip), loop(other.loop), mute(other.mute), playOnAwake(other.playOnAwake),
      outputAudioMixerGroup(other.outputAudioMixerGroup), _volume(other._volume) {}

AudioSource::~AudioSource() {
    // Live holds raw pointers, so a dying source must leave it.
    std::erase(Live(), this);
    AudioSystem::StopVoice(_channel);
}

void AudioSource::Awake() {
    EnsureHook();
    Live().push_back(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnEnable() {
    if (_wasPlayingWhenDisabled) {
        _wasPlayingWhenDisabled = false;
        Play();
    }
}

void AudioSource::OnDisable() {
    // A disabled source stops; with playOnAwake it starts over when enabled again.
    _wasPlayingWhenDisabled = playOnAwake && isPlaying();
    // Must come after the flag is taken, since Stop clears the state that isPlaying() reads.
    Stop();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SetVolume(float v) {
    _volume = std::clamp(v, 0.0f, 1.0f);
    // Reaches the voice at once; a change of mute, group or mixer parameter waits for the next
    // Advance.
    AudioSystem::SetVoiceGain(_channel, effectiveGain());
}

float AudioSource::effectiveGain() const {
    if (mute) return 0;
    return _volume * (outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.0f);
}

void AudioSource::Play() {
    AudioSystem::StopVoice(_channel);
    _channel = -1;
    _time = 0;
    if (!clip) {
        _state = State::Stopped;
        return;
    }
    _state = State::Playing;
    _channel = AudioSystem::PlayVoice(clip->chunk(), loop, effectiveGain(), 0);
}

void AudioSource::Stop() {
    AudioSystem::StopVoice(_channel);
    _channel = -1;
    _state = State::Stopped;
    _time = 0;
}

void AudioSource::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    AudioSystem::PauseVoice(_channel);
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    AudioSystem::ResumeVoice(_channel);
}

void AudioSource::SetTime(float seconds) {
    float len = clip ? clip->length() : 0;
    _time = std::clamp(seconds, 0.0f, len);
    if (_state == State::Stopped) return;
    AudioSystem::StopVoice(_channel);
    // Starting at an offset takes a new voice. It begins to sound at once, hence the pause below
    // for a paused source.
    _channel = AudioSystem::PlayVoice(clip->chunk(), loop, effectiveGain(), _time);
    if (_state == State::Paused) AudioSystem::PauseVoice(_channel);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    // The voice number is dropped, so Stop, Pause and later gain changes do not reach this sound.
    AudioSystem::PlayVoice(oneShot->chunk(), false, effectiveGain() * std::clamp(volumeScale, 0.0f, 1.0f), 0);
}

void AudioSource::Advance(float seconds) {
    if (_state != State::Playing || !clip) return;
    AudioSystem::SetVoiceGain(_channel, effectiveGain());
    float len = clip->length();
    _time += seconds;
    if (_time < len) return;
    // Length 0 cannot wrap, since fmod by 0 gives NaN, so such a clip stops even with loop.
    // Otherwise the overshoot is kept: 1.9 s plus 0.3 s in a 2 s clip gives 0.2 s.
    if (loop && len > 0) {
        _time = std::fmod(_time, len);
        // A voice started mid-clip played the rest once: start the whole clip looping.
        if (!AudioSystem::VoicePlaying(_channel)) {
            AudioSystem::StopVoice(_channel);
            _channel = AudioSystem::PlayVoice(clip->chunk(), true, effectiveGain(), _time);
        }
        return;
    }
    Stop();
}

void AudioSource::AdvanceAll(float seconds) {
    // Walks a copy, so a change to Live does not upset the loop.
    for (AudioSource* s : std::vector<AudioSource*>(Live())) {
        if (s->isActiveAndEnabled()) s->Advance(seconds);
    }
}

} // namespace audio
