/*
 * Forwards playback calls to the audio source and keeps a paused flag beside it, which decides
 * whether Play resumes or restarts. Apart from the checks in Awake, the methods tolerate a missing
 * source: getters give false or nullptr, setters do nothing.
 */
#include "content/saves/Audio.h"

#include "foundation/utilities/Assert.h"

namespace Talewind::Game::Audios {

void Audio::Awake() {
    ASSERT_IS_SET(gameObject()->name, audioSource);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, audioSource);
}

bool Audio::Loop() const { return audioSource.Get() && audioSource.Get()->loop; }

void Audio::SetLoop(bool loop) {
    if (auto* source = audioSource.Get()) source->loop = loop;
}

audio::AudioMixerGroup* Audio::MixerGroup() const {
    auto* source = audioSource.Get();
    return source ? source->outputAudioMixerGroup : nullptr;
}

void Audio::SetMixerGroup(audio::AudioMixerGroup* group) {
    if (auto* source = audioSource.Get()) source->outputAudioMixerGroup = group;
}

bool Audio::IsPlaying() const { return audioSource.Get() && audioSource.Get()->isPlaying(); }

void Audio::Play() {
    if (auto* source = audioSource.Get()) {
        if (_isPaused) {
            source->UnPause();
        } else {
            source->Play();
        }
    }
    // Cleared after the branch that reads it, so a second Play starts the clip again instead of
    // resuming.
    _isPaused = false;
}

void Audio::Pause() {
    if (auto* source = audioSource.Get()) source->Pause();
    _isPaused = true;
}

void Audio::Stop() {
    if (auto* source = audioSource.Get()) source->Stop();
    // Without this, Play after Pause and Stop would try to resume.
    _isPaused = false;
}

} // namespace Talewind::Game::Audios
