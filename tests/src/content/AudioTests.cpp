/*
 * Checks a component that drives an audio source on the same object: it tells paused from stopped,
 * passes loop and mixer group through to the source, and reports a source that was never set.
 */
#include "audio/AudioClip.h"
#include "content/saves/Audio.h"
#include "engine/GameObject.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using Talewind::Game::Audios::Audio;

class AudioComponent : public testsupport::EngineTest {
protected:
    Audio* MakeTrack() {
        // Holds back waking until the function returns, so audioSource is already set when the
        // component checks it. Without this the track would log the error tested at the end.
        engine::DeferActivation building;
        auto* go = engine::GameObject::Create("Track");
        auto* source = go->AddComponent<audio::AudioSource>();
        source->clip = audio::AudioClip::CreateSilent("theme", 10);
        auto* track = go->AddComponent<Audio>();
        track->audioSource = source;
        return track;
    }
};

TEST_F(AudioComponent, PauseThenPlayResumesAndStopThenPlayStartsOver) {
    Audio* track = MakeTrack();
    audio::AudioSource* source = track->audioSource.Get();
    track->Play();
    source->SetTime(4);
    track->Pause();
    EXPECT_TRUE(track->IsPaused());
    EXPECT_FALSE(track->IsPlaying());
    // After a pause Play goes on from 4 s; after Stop further down the same call begins at 0.
    track->Play();
    EXPECT_FALSE(track->IsPaused());
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_FLOAT_EQ(source->time(), 4);
    track->Stop();
    EXPECT_FALSE(track->IsPaused());
    track->Play();
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->SetTime(3);
    track->Play();
    EXPECT_FLOAT_EQ(source->time(), 0) << "play while playing restarts the clip";
}

TEST_F(AudioComponent, LoopAndMixerGroupAreTheSourcesOwn) {
    Audio* track = MakeTrack();
    track->SetLoop(true);
    EXPECT_TRUE(track->audioSource.Get()->loop);
    EXPECT_TRUE(track->Loop());
    // Null because the source was given no group.
    EXPECT_EQ(track->MixerGroup(), nullptr);
}

TEST_F(AudioComponent, AMissingSourceIsReportedWhenTheObjectWakes) {
    ExpectLogged("Track:  audioSource not set");
    // Nothing defers activation here, so the component wakes inside AddComponent with no source.
    engine::GameObject::Create("Track")->AddComponent<Audio>();
    EXPECT_TRUE(log.Contains("Track:  audioSource not set"));
}

} // namespace
