#pragma once
// The sound service: effects on one source, music on another with a fade out and in on every
// change, and the two levels as decibels on the mixer's exposed parameters "AudioVolume" (effects)
// and "MusicVolume" (music). A name found in `predefinedSounds` plays that clip; any other name is
// loaded as an audio clip from the addressable-asset system at that address and held until the next
// request of its kind releases it.
#include "app/sound/ISoundController.h"
#include "app/GlobalSignals.h"
#include "assets/AsyncOperationHandle.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "di/SignalBus.h"
#include "engine/Component.h"
#include "rx/Disposable.h"

#include <map>
#include <string>

namespace Quorvane::Talewind {

/// Named clips set in the editor.
using SoundsCollection = std::map<std::string, audio::AudioClipPtr>;

class SoundController : public engine::Component, public ISoundController {
public:
    engine::ObjectRef<audio::AudioSource> musicSource;
    engine::ObjectRef<audio::AudioSource> soundSource;
    /// The fade step is the music volume divided by this (1 when not above 0): with 4, each half of
    /// a change takes 4 steps of 0.1 s.
    float timeForChangeMusic = 4;
    /// The mixer with the exposed level parameters; not owned, must outlive the component.
    audio::AudioMixer* mixer = nullptr;
    SoundsCollection predefinedSounds;

    void PlaySound(const std::string& name) override;
    void PlayMusic(const std::string& name) override;
    void StopMusic() override;
    void PauseMusic(bool pause) override;
    bool Mute() const override;
    void SetMute(bool mute) override;

    /// Levels 0..1 (clamped to 0.0001..1) as 20 x log10(level) dB: 1 is 0 dB, 0 is -80 dB.
    void ChangeSoundVolume(float level);
    void ChangeMusicVolume(float level);
    /// 20 x log10 of the level clamped to 0.0001..1.
    static float LevelToDecibels(float level);

    /// Keeps the bus and follows its two volume signals.
    void Setup(di::SignalBus& signalBus);

    /// True while a music change runs.
    bool isChangingMusic() const { return static_cast<bool>(_musicChange); }

protected:
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    enum class Kind { Sound, Music };
    engine::Task<void> PlayAsync(std::string name, Kind kind);
    void Play(Kind kind, const audio::AudioClipPtr& clip);
    void StartMusicChange(audio::AudioClipPtr clip);
    void EndMusicChange();
    engine::Task<void> ChangeMusic(audio::AudioClipPtr clip);
    assets::AsyncOperationHandle<>& LastHandle(Kind kind);
    /// Releases a clip held by address, taking it off the sources and ending a change to it first.
    void ReleaseClip(assets::AsyncOperationHandle<>& handle);
    void SetLevel(const char* parameter, float level);

    di::SignalBus* _signalBus = nullptr;
    rx::CompositeDisposable _subscriptions;
    engine::Coroutine _musicChange;
    audio::AudioClip* _musicChangeClip = nullptr;
    /// The music volume changes fade back to; taken when a change starts after the last one ended.
    float _nominalMusicVolume = 1;
    bool _musicVolumeSettled = true;
    assets::AsyncOperationHandle<> _lastSoundHandle;
    assets::AsyncOperationHandle<> _lastMusicHandle;
};

} // namespace Quorvane::Talewind
