/*
 * Plays a book's music through two mixer groups, one for the track coming in and one for the track
 * going out, each with its own volume parameter driven by a FadeProcess. Play finds the track in
 * one of the two fades or loads a new instance, and DoCrossFade then assigns the groups and builds
 * new fades. Fades are kept after their ramp ends, because they also record which tracks are held.
 * Pause moves the current track to the outgoing fade, where a later Play of the same item finds
 * it.
 */
#include "nodeplayer/MusicController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/utilities/Assert.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Talewind::Game {

using Audios::Audio;

void SetVolume(audio::AudioMixer* mixer, const std::string& exposedParam, float value) {
    if (!mixer) return;
    // The parameter is in decibels: volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. The
    // floor of 0.0001 puts silence at -80 dB and keeps log10 away from 0, where it has no finite
    // value.
    mixer->SetFloat(exposedParam, 20.0f * std::log10(std::clamp(value, 0.0001f, 1.0f)));
}

float GetVolume(const audio::AudioMixer* mixer, const std::string& exposedParam) {
    float db = 0;
    if (mixer) mixer->GetFloat(exposedParam, db);
    // The inverse of SetVolume: -20 dB gives 0.1. Without a mixer db stays 0 and the answer is
    // full volume, 1.
    return std::pow(10.0f, db / 20.0f);
}

// Stores the ramp without writing to the mixer. DoCrossFade needs this, as it reads the incoming
// track's volume after building the outgoing fade. The start is clamped because a parameter above
// 0 dB reads back as more than 1.
MusicController::FadeProcess::FadeProcess(Audios::Audio* audio, audio::AudioMixer* mixer, std::string paramName, float startValue,
                                          float targetValue, double startTime, double endTime, Callback startCallback,
                                          Callback finishCallback)
    : paramName(std::move(paramName)), startValue(std::clamp(startValue, 0.0f, 1.0f)),
      targetValue(std::clamp(targetValue, 0.0f, 1.0f)), startTime(startTime), endTime(endTime), _audio(audio),
      _mixer(mixer), _startCallback(std::move(startCallback)), _finishCallback(std::move(finishCallback)) {}

void MusicController::FadeProcess::Update(double time) {
    if (time < startTime) return;
    if (!_isStarted) {
        _isStarted = true;
        if (_startCallback) _startCallback(*this);
    }
    // An empty span counts as complete, which avoids a division by zero. Fading 0.8 to 0 between
    // 10 s and 14 s, time 11 gives fraction 0.25 and volume 0.6.
    const double fraction = endTime > startTime ? std::clamp((time - startTime) / (endTime - startTime), 0.0, 1.0) : 1.0;
    SetVolume(_mixer, paramName, startValue + (targetValue - startValue) * static_cast<float>(fraction));
    // At exactly endTime the target is written but the fade finishes only on a later step. Updates
    // after that go on writing the target.
    if (time > endTime && !_isFinished) Finish();
}

void MusicController::FadeProcess::Finish() {
    if (_isFinished) return;
    // Set before the callback, so a call to Finish from inside it returns at once.
    _isFinished = true;
    if (_finishCallback) _finishCallback(*this);
}

void MusicController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, bundle, pivot, mixer, inMusicGroup, outMusicGroup);
    ASSERT_IS_SCENE_OBJECT(name, bundle, pivot);
}

void MusicController::Update() {
    const double now = engine::Time::timeAsDouble();
    if (_fadeIn) _fadeIn->Update(now);
    if (_fadeOut) _fadeOut->Update(now);
}

void MusicController::OnDestroy() {
    for (auto* fade : {_fadeIn.get(), _fadeOut.get()}) {
        if (fade && fade->Audio()) Drop(fade->Audio());
    }
    _fadeIn.reset();
    _fadeOut.reset();
}

void MusicController::Drop(Audio* audio) {
    if (AddressableBundlesController* assets = bundle.Get()) assets->ReleaseAsset(audio->assetName);
    engine::Object::Destroy(audio->gameObject());
}

float MusicController::CurrentVolume(const Audio* audio, float otherwise) const {
    // Volume belongs to the group, not the track, so this must be asked before SetMixerGroup moves
    // the track.
    audio::AudioMixerGroup* group = audio->MixerGroup();
    if (group && group == inMusicGroup) return GetVolume(mixer, inMusicVolume);
    if (group && group == outMusicGroup) return GetVolume(mixer, outMusicVolume);
    return otherwise;
}

void MusicController::Play(const Books::Book::Item& bookItem, const Audio::Item& item, float fadeOutDuration,
                           float fadeInDuration, bool crossFade, bool loop, std::function<void(Audio*)> onComplete,
                           ErrorCallback onError) {
    Audio* current = _fadeIn ? _fadeIn->Audio() : nullptr;
    Audio* outgoing = _fadeOut ? _fadeOut->Audio() : nullptr;
    if (current && current->item == item) {
        if (onComplete) onComplete(current);
        DoCrossFade(current, outgoing, fadeInDuration, fadeInDuration, crossFade, loop);
        return;
    }
    // The track is still fading out or was paused, so its instance is brought back without a load,
    // and the current one, if there is one, goes out in its place.
    if (outgoing && outgoing->item == item) {
        if (onComplete) onComplete(outgoing);
        DoCrossFade(outgoing, current, fadeInDuration, fadeInDuration, crossFade, loop);
        return;
    }
    std::string assetName;
    if (!config->TryGetBookMusicAsset(bookItem, item, assetName)) {
        if (onError) onError(fmt::format("Can't find asset name {0} {1}", bookItem.ToString(), item.ToString()));
        return;
    }
    engine::ObjectRef<MusicController> self(this);
    bundle.Get()->LoadAsset<engine::GameObject>(
        assetName,
        [self, assetName, item, fadeOutDuration, fadeInDuration, crossFade, loop, onComplete, onError](engine::GameObject* prefab) {
            if (MusicController* controller = self.Get()) {
                controller->OnLoaded(prefab, assetName, item, fadeOutDuration, fadeInDuration, crossFade, loop, onComplete,
                                     onError);
            }
        },
        onError);
}

void MusicController::OnLoaded(engine::GameObject* prefab, const std::string& assetName, const Audio::Item& item,
                               float fadeOutDuration, float fadeInDuration, bool crossFade, bool loop,
                               const std::function<void(Audio*)>& onComplete, const ErrorCallback& onError) {
    engine::GameObject* instance = engine::Instantiate(prefab, pivot.Get());
    Audio* audio = instance ? instance->GetComponent<Audio>() : nullptr;
    if (!audio) {
        if (instance) engine::Object::Destroy(instance);
        auto holds = [&assetName](const std::unique_ptr<FadeProcess>& fade) {
            return fade && fade->Audio() && fade->Audio()->assetName == assetName;
        };
        // The asset is returned only when neither fade holds a track made from it, since that
        // track still needs it.
        if (!holds(_fadeIn) && !holds(_fadeOut)) bundle.Get()->ReleaseAsset(assetName);
        if (onError) onError(fmt::format("Can't find {0} component in {1} [{2}]", "Audio", assetName, item.ToString()));
        return;
    }
    instance->SetActive(true);
    audio->item = item;
    audio->assetName = assetName;
    // Keeps the new instance silent until its fade begins; the start callback plays it then.
    audio->Stop();
    if (onComplete) onComplete(audio);
    // Read now and not at Play, since another call may have changed the fades during the load.
    // With no current track, one left by Pause becomes the outgoing one.
    Audio* current = _fadeIn ? _fadeIn->Audio() : nullptr;
    Audio* outgoing = current ? current : (_fadeOut ? _fadeOut->Audio() : nullptr);
    DoCrossFade(audio, outgoing, fadeOutDuration, fadeInDuration, crossFade, loop);
}

void MusicController::DoCrossFade(Audio* fadeInAudio, Audio* fadeOutAudio, float fadeOutDuration, float fadeInDuration,
                                  bool crossFade, bool loop) {
    // Only two tracks can be held. With B going out, A current and C arriving, A takes the
    // outgoing place and B is dropped here, before its fade is replaced. When the two tracks
    // merely swap, the third is one of them and stays.
    if (fadeOutAudio && _fadeOut) {
        Audio* third = _fadeOut->Audio();
        if (third && third != fadeInAudio && third != fadeOutAudio) Drop(third);
    }
    const double now = engine::Time::timeAsDouble();
    const double outEnd = now + fadeOutDuration;
    // With 3 s out and 1 s in, a cross-fade starts the new track at 2 s so both end at 3 s;
    // without it the new track runs from 3 s to 4 s. A fade-in longer than the fade-out starts at
    // once.
    const double inStart = crossFade ? now + std::max(0.0f, fadeOutDuration - fadeInDuration) : outEnd;

    if (fadeOutAudio) {
        const float volume = CurrentVolume(fadeOutAudio, 1);
        fadeOutAudio->SetMixerGroup(outMusicGroup);
        _fadeOut = std::make_unique<FadeProcess>(
            fadeOutAudio, mixer, outMusicVolume, volume, 0, now, outEnd,
            [](FadeProcess& fade) {
                if (Audio* audio = fade.Audio(); audio && audio->IsPaused()) audio->Play();
            },
            [](FadeProcess& fade) {
                if (Audio* audio = fade.Audio()) audio->Stop();
            });
    } else {
        _fadeOut.reset();
    }

    // A track coming back from the outgoing group rises from its present volume, while a new one
    // in neither group starts at 0.
    const float volume = CurrentVolume(fadeInAudio, 0);
    fadeInAudio->SetMixerGroup(inMusicGroup);
    fadeInAudio->SetLoop(loop);
    _fadeIn = std::make_unique<FadeProcess>(
        fadeInAudio, mixer, inMusicVolume, volume, 1, inStart, inStart + fadeInDuration,
        [](FadeProcess& fade) {
            if (Audio* audio = fade.Audio(); audio && !audio->IsPlaying()) audio->Play();
        },
        nullptr);
}

void MusicController::Pause(float fadeOutDuration) {
    const double now = engine::Time::timeAsDouble();
    auto pause = [](FadeProcess& fade) {
        if (Audio* audio = fade.Audio()) audio->Pause();
    };
    if (Audio* current = _fadeIn ? _fadeIn->Audio() : nullptr) {
        current->SetMixerGroup(outMusicGroup);
        // Stops the earlier outgoing track now; once its fade is replaced, no Update would reach
        // its finish callback.
        if (_fadeOut) _fadeOut->Finish();
        _fadeOut = std::make_unique<FadeProcess>(current, mixer, outMusicVolume, GetVolume(mixer, inMusicVolume), 0, now,
                                                 now + fadeOutDuration, nullptr, pause);
        // With no incoming fade left, Play finds the paused track through _fadeOut.
        _fadeIn.reset();
        return;
    }
    // A track already on its way out gets a new fade that ends in a pause instead of a stop. One
    // already paused is left alone.
    if (Audio* outgoing = _fadeOut ? _fadeOut->Audio() : nullptr; outgoing && !outgoing->IsPaused()) {
        _fadeOut = std::make_unique<FadeProcess>(outgoing, mixer, outMusicVolume, GetVolume(mixer, outMusicVolume), 0, now,
                                                 now + fadeOutDuration, nullptr, pause);
    }
}

} // namespace Talewind::Game
