#pragma once
// The component on the object of a book's music track or sound: its key, the asset it was made from,
// and play, pause and stop over its audio source. The game scene's music and sound controllers set
// `item` and `assetName` right after creating the object and reuse it for the same key.
#include "audio/AudioSource.h"
#include "content/saves/Keys.h"
#include "engine/Component.h"

#include <string>

namespace Talewind::Game::Audios {

class Audio : public engine::Component {
public:
    using Item = AudioItem;

    Audio() = default;
    Audio(const Audio&) = default;

    Item item;
    /// Set on the object template; must be a scene object once the copy wakes.
    engine::ObjectRef<audio::AudioSource> audioSource;
    std::string assetName;

    /// True only between Pause and the next Play or Stop.
    bool IsPaused() const { return _isPaused; }
    bool Loop() const;
    void SetLoop(bool loop);
    audio::AudioMixerGroup* MixerGroup() const;
    void SetMixerGroup(audio::AudioMixerGroup* group);
    bool IsPlaying() const;

    /// Resumes a paused source where it stopped; otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    void Stop();

protected:
    /// Checks the audio source: set, and a scene object (throws naming the object otherwise).
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    bool _isPaused = false;
};

} // namespace Talewind::Game::Audios
