#pragma once
// The game scene's music: one current track fading in on the mixer's "in" group and at most one
// track fading out (or paused) on the "out" group. Fades move the groups' exposed volume parameters
// on the game clock. Tracks are object templates with an Audio component, loaded by the asset name
// the configuration gives; a stopped track stays loaded until a later cross-fade drops it.
#include "app/assets/AddressableBundlesController.h"
#include "audio/AudioMixer.h"
#include "content/config/ConfigData.h"
#include "content/saves/Audio.h"
#include "engine/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Talewind::Game {

/// Linear volume to the mixer's decibels: 20 log10 of the value clamped to 0.0001..1.
void SetVolume(audio::AudioMixer* mixer, const std::string& exposedParam, float value);
/// The parameter's decibels back to a linear volume.
float GetVolume(const audio::AudioMixer* mixer, const std::string& exposedParam);

class MusicController : public engine::Component {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    /// One fade of a mixer parameter between two linear volumes on the game clock.
    class FadeProcess {
    public:
        using Callback = std::function<void(FadeProcess&)>;

        FadeProcess(Audios::Audio* audio, audio::AudioMixer* mixer, std::string paramName, float startValue,
                    float targetValue, double startTime, double endTime, Callback startCallback, Callback finishCallback);

        Audios::Audio* Audio() const { return _audio.Get(); }
        bool IsStarted() const { return _isStarted; }
        bool IsFinished() const { return _isFinished; }
        /// Steps the fade to `time`; the start callback at the first step from startTime, the finish
        /// callback at the first step past endTime.
        void Update(double time);
        /// Runs the finish callback now (when it has not run yet).
        void Finish();

        std::string paramName;
        float startValue;
        float targetValue;
        double startTime;
        double endTime;

    private:
        engine::ObjectRef<Audios::Audio> _audio;
        audio::AudioMixer* _mixer;
        Callback _startCallback;
        Callback _finishCallback;
        bool _isStarted = false;
        bool _isFinished = false;
    };

    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<AddressableBundlesController> bundle;
    engine::ObjectRef<engine::Transform> pivot;
    audio::AudioMixer* mixer = nullptr;
    audio::AudioMixerGroup* inMusicGroup = nullptr;
    audio::AudioMixerGroup* outMusicGroup = nullptr;
    std::string inMusicVolume = "InMusicVolume";
    std::string outMusicVolume = "OutMusicVolume";

    /// onComplete with the track once it is ready, before its fade runs; or onError.
    void Play(const Books::Book::Item& bookItem, const Audios::Audio::Item& item, float fadeOutDuration,
              float fadeInDuration, bool crossFade, bool loop, std::function<void(Audios::Audio*)> onComplete,
              ErrorCallback onError);
    /// Fades the current track out and pauses it, keeping its place.
    void Pause(float fadeOutDuration);

    const FadeProcess* fadeIn() const { return _fadeIn.get(); }
    const FadeProcess* fadeOut() const { return _fadeOut.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DoCrossFade(Audios::Audio* fadeInAudio, Audios::Audio* fadeOutAudio, float fadeOutDuration, float fadeInDuration,
                     bool crossFade, bool loop);
    /// The track's volume as its group's parameter gives it; `otherwise` on neither group.
    float CurrentVolume(const Audios::Audio* audio, float otherwise) const;
    void Drop(Audios::Audio* audio);
    void OnLoaded(engine::GameObject* prefab, const std::string& assetName, const Audios::Audio::Item& item,
                  float fadeOutDuration, float fadeInDuration, bool crossFade, bool loop,
                  const std::function<void(Audios::Audio*)>& onComplete, const ErrorCallback& onError);

    std::unique_ptr<FadeProcess> _fadeIn;
    std::unique_ptr<FadeProcess> _fadeOut;
};

} // namespace Talewind::Game
