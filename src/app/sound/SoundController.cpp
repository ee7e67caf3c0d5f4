/*
 * Turns play requests into clips on two audio sources. PlayAsync takes a clip from the predefined
 * map or loads it by address, then Play starts an effect directly or hands music to a fading
 * coroutine. Each kind holds at most one loaded handle, and ReleaseClip detaches its clip from
 * coroutine and sources before giving it back. Volume signals take a separate path to the mixer,
 * so they do not disturb the source volume that the fades change.
 */
#include "app/sound/SoundController.h"

#include "assets/Addressables.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Talewind {

namespace {

constexpr double kFadeStepSeconds = 0.1;
constexpr float kMinimumLevel = 0.0001f;

/// A clip the asset system owns: the source refers to it without owning it.
audio::AudioClipPtr Borrowed(audio::AudioClip* clip) { return audio::AudioClipPtr(audio::AudioClipPtr(), clip); }

void TakeOff(audio::AudioSource* source, const audio::AudioClip* clip) {
    // Compares identity, so a source that has moved on to another clip is left playing.
    if (!source || !clip || source->clip.get() != clip) return;
    source->Stop();
    source->clip.reset();
}

} // namespace

void SoundController::PlaySound(const std::string& name) { PlayAsync(name, Kind::Sound); }

void SoundController::PlayMusic(const std::string& name) { PlayAsync(name, Kind::Music); }

void SoundController::StopMusic() {
    // The coroutine has to end first, or it would go on to start its clip after the stop.
    EndMusicChange();
    if (musicSource) musicSource->Stop();
}

void SoundController::PauseMusic(bool pause) {
    audio::AudioSource* source = musicSource.Get();
    if (!source) return;
    if (pause) {
        if (source->isPlaying()) source->Pause();
    } else if (source->isPaused()) {
        source->UnPause();
    } else if (!source->isPlaying()) {
        source->Play();
    }
}

bool SoundController::Mute() const { return soundSource && soundSource->mute; }

void SoundController::SetMute(bool mute) {
    if (soundSource) soundSource->mute = mute;
    if (musicSource) musicSource->mute = mute;
}

void SoundController::ChangeSoundVolume(float level) { SetLevel("AudioVolume", level); }

void SoundController::ChangeMusicVolume(float level) { SetLevel("MusicVolume", level); }

float SoundController::LevelToDecibels(float level) {
    // The lower clamp keeps log10 away from 0, where it is minus infinity. A level of 0.5 gives
    // about -6 dB.
    return 20.0f * std::log10(std::clamp(level, kMinimumLevel, 1.0f));
}

void SoundController::Setup(di::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _subscriptions.Add(signalBus.Subscribe<SoundVolumeChangedSignal>(
        [this](const SoundVolumeChangedSignal& signal) { ChangeSoundVolume(signal.Value); }));
    _subscriptions.Add(signalBus.Subscribe<MusicVolumeChangedSignal>(
        [this](const MusicVolumeChangedSignal& signal) { ChangeMusicVolume(signal.Value); }));
}

void SoundController::OnDestroy() {
    // The subscriptions' callbacks capture this, so they end before the component goes away.
    _subscriptions.Dispose();
    ReleaseClip(_lastSoundHandle);
    ReleaseClip(_lastMusicHandle);
}

// One run per request; overlapping runs finish in the order their loads complete, and the last one
// decides what plays and which handle is held (a superseded handle is released).
engine::Task<void> SoundController::PlayAsync(std::string name, Kind kind) {
    std::exception_ptr failure;
    try {
        // Done before the lookup, so the previous loaded clip is let go even if the new name is
        // predefined or fails to load.
        ReleaseClip(LastHandle(kind));
        auto predefined = predefinedSounds.find(name);
        if (predefined != predefinedSounds.end()) {
            Play(kind, predefined->second);
            co_return;
        }
        auto load = assets::Addressables::LoadAssetAsync<audio::AudioClip>(name);
        co_await load;
        audio::AudioClip* clip = load.Result();
        // A failed load is given back here and never stored, so the kind holds no handle
        // afterwards.
        if (!clip || load.Status() == assets::AsyncOperationStatus::Failed) {
            if (load.IsValid()) assets::Addressables::Release(load);
            engine::Debug::LogError("[" + gameObject()->name + "] unable to load '" + name + "'");
            co_return;
        }
        // Needed again after the await: another request of this kind may have stored its own
        // handle meanwhile, and overwriting it would lose the only reference for releasing it.
        ReleaseClip(LastHandle(kind));
        // The source merely borrows the clip, so the handle must be held for as long as the clip
        // is in use.
        LastHandle(kind) = load;
        Play(kind, Borrowed(clip));
    } catch (...) {
        // Kept for logging, not rethrown: PlaySound and PlayMusic drop the task and could not
        // observe it.
        failure = std::current_exception();
    }
    if (failure) engine::Debug::LogException(failure);
}

void SoundController::Play(Kind kind, const audio::AudioClipPtr& clip) {
    if (kind == Kind::Music) {
        StartMusicChange(clip);
        return;
    }
    if (!soundSource) return;
    soundSource->clip = clip;
    soundSource->Play();
}

void SoundController::StartMusicChange(audio::AudioClipPtr clip) {
    EndMusicChange();
    if (!musicSource) return;
    // Samples the volume only when no fade was cut short. If a fade from 0.8 is interrupted at
    // 0.4, the flag is still false and the next change fades back to 0.8, not 0.4.
    if (_musicVolumeSettled) _nominalMusicVolume = musicSource->volume();
    _musicVolumeSettled = false;
    // The raw pointer is read before the next line moves the clip away. ReleaseClip uses it to
    // recognise a change to the clip being released.
    _musicChangeClip = clip.get();
    _musicChange = StartCoroutine(ChangeMusic(std::move(clip)));
}

void SoundController::EndMusicChange() {
    // Leaves the volume wherever the fade had got to and _musicVolumeSettled false, so the nominal
    // volume is not sampled again too early.
    if (_musicChange) StopCoroutine(_musicChange);
    _musicChange = {};
    _musicChangeClip = nullptr;
}

// Fades the music out, switches the clip and fades back in to the nominal volume, one step every
// 0.1 s. A step never passes the end value.
engine::Task<void> SoundController::ChangeMusic(audio::AudioClipPtr clip) {
    const float target = _nominalMusicVolume;
    // With a volume of 1 and a time of 4 the step is 0.25: 1, 0.75, 0.5, 0.25, 0, then back up. A
    // time of 0 divides by 1, giving a single step each way.
    const float step = target / (timeForChangeMusic > 0 ? timeForChangeMusic : 1.0f);
    // The source is tested again on each round because it may be destroyed during the delay.
    while (musicSource && musicSource->volume() > 0) {
        // A nominal volume of 0 gives a step of 0, which would never end this loop, so the volume
        // then drops straight to 0.
        musicSource->SetVolume(step > 0 ? musicSource->volume() - step : 0.0f);
        co_await engine::Delay(kFadeStepSeconds);
    }
    if (!musicSource) co_return;
    musicSource->clip = std::move(clip);
    musicSource->Play();
    while (musicSource && musicSource->volume() < target) {
        musicSource->SetVolume(std::min(musicSource->volume() + step, target));
        co_await engine::Delay(kFadeStepSeconds);
    }
    // Reached only by a fade that ran to its end; the next change may then take the current volume
    // as nominal.
    _musicVolumeSettled = true;
    _musicChange = {};
    _musicChangeClip = nullptr;
}

assets::AsyncOperationHandle<>& SoundController::LastHandle(Kind kind) {
    return kind == Kind::Sound ? _lastSoundHandle : _lastMusicHandle;
}

void SoundController::ReleaseClip(assets::AsyncOperationHandle<>& handle) {
    if (!handle.IsValid()) return;
    auto* clip = assets::AsyncOperationHandle<audio::AudioClip*>(handle.state()).Result();
    // Must come before the release: the coroutine holds a borrowed pointer and would otherwise put
    // a released clip on the source.
    if (clip && clip == _musicChangeClip) EndMusicChange();
    TakeOff(soundSource.Get(), clip);
    TakeOff(musicSource.Get(), clip);
    // The copy lets the member be emptied first, so it no longer refers to the handle when Release
    // runs.
    assets::AsyncOperationHandle<> released = handle;
    handle = {};
    assets::Addressables::Release(released);
}

void SoundController::SetLevel(const char* parameter, float level) {
    if (mixer) mixer->SetFloat(parameter, LevelToDecibels(level));
}

} // namespace Quorvane::Talewind
