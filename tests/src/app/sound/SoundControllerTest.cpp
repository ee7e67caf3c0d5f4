/*
 * Checks the sound controller, which sets mixer levels, fades between music clips and plays
 * effects, and two helper components for button clicks and for voices that outlive their parent. A
 * name is looked up among the predefined clips or else loaded by address from a local content
 * server; the controller holds the loaded clip until another replaces it. Fades advance with the
 * frames, so the tests step in tenths of a second and read the volume of the music source. The
 * audio system runs on a silent backend, which still moves playback time forward.
 */
#include "app/sound/SoundAliver.h"
#include "app/sound/SoundController.h"
#include "app/sound/UiButtonSound.h"

#include "../assets/ContentServer.h"
#include "assets/Addressables.h"
#include "audio/AudioSystem.h"
#include "loaders/Loaders.h"
#include "support/EngineTest.h"
#include "ui/Button.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Quorvane::Talewind::MusicVolumeChangedSignal;
using Quorvane::Talewind::SoundController;
using Quorvane::Talewind::SoundVolumeChangedSignal;

// Builds a controller with a music source, an effect source on a child object and three predefined
// clips. The mixer belongs to the fixture, and the controller only points to it.
class SoundControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio::AudioSystem::Start(audio::AudioBackend::Silent);
        // The third argument is the exposed parameter that Db reads back, so these names must
        // match the ones the controller sets.
        mixer.AddGroup("Sound", nullptr, "AudioVolume");
        mixer.AddGroup("Music", nullptr, "MusicVolume");
        auto* object = engine::GameObject::Create("Sound");
        sound = object->AddComponent<SoundController>();
        sound->musicSource = object->AddComponent<audio::AudioSource>();
        sound->soundSource = engine::GameObject::Create("Effects", object->transform())->AddComponent<audio::AudioSource>();
        sound->mixer = &mixer;
        sound->predefinedSounds = {{"ButtonClick", click}, {"menuMusicTheme", menu}, {"night", night}};
    }
    void TearDown() override {
        assets::Addressables::Shutdown();
        EngineTest::TearDown();
        // Stopped last, so that it is still running while the engine's own teardown deals with the
        // remaining objects.
        audio::AudioSystem::Shutdown();
    }

    float Db(const std::string& parameter) {
        // Far from any level a test expects, so a parameter that is not written cannot pass for a
        // real one.
        float db = 1234;
        EXPECT_TRUE(mixer.GetFloat(parameter, db));
        return db;
    }
    audio::AudioSource& music() { return *sound->musicSource; }
    audio::AudioSource& effects() { return *sound->soundSource; }
    /// The music volume after each of `steps` frames of 0.1 s.
    std::vector<float> FadeSteps(int steps) {
        std::vector<float> volumes;
        for (int i = 0; i < steps; ++i) {
            // The volume is read after the step, so a step that the controller takes inside
            // PlayMusic itself is not in the list.
            Step(1, 0.1);
            volumes.push_back(music().volume());
        }
        return volumes;
    }
    /// Serves clips by address through the loaders the game registers: the "sounds" bundle holds
    /// two 2 s WAV files.
    void ServeClips() {
        loaders::RegisterAll();
        ASSERT_TRUE(content.server->Start());
        auto init = assets::Addressables::Initialize({content.Url("/content/catalogue.json"), "", cache.path()});
        // Initialisation ends some frames later, so frames are run until it reports that it is
        // done.
        ASSERT_TRUE(apptest::StepUntil([&] { return init.IsDone(); }));
    }

    audio::AudioMixer mixer{"Mixer"};
    audio::AudioClipPtr click = audio::AudioClip::CreateSilent("click", 0.5f);
    audio::AudioClipPtr menu = audio::AudioClip::CreateSilent("menu", 30.0f);
    audio::AudioClipPtr night = audio::AudioClip::CreateSilent("night", 30.0f);
    engine::ObjectRef<SoundController> sound;
    apptest::ContentServer content;
    testsupport::TempDir cache;
};

TEST_F(SoundControllerTest, LevelsAreSetInDecibelsOnTheTwoExposedParameters) {
    struct Case {
        float level;
        float db;
    };
    // The level in decibels is 20 * log10(level): 0.5 gives -6.0206 and 0.0001 gives -80. Lower
    // levels, zero and negatives stay at -80, where the logarithm would have no usable value, and
    // levels above 1 stay at 0 dB.
    const Case cases[] = {{0, -80}, {0.00001f, -80}, {0.0001f, -80}, {0.5f, -6.0206f}, {1, 0}, {2, 0}, {-1, -80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        sound->ChangeSoundVolume(c.level);
        EXPECT_NEAR(Db("AudioVolume"), c.db, 1e-3);
        sound->ChangeMusicVolume(c.level);
        EXPECT_NEAR(Db("MusicVolume"), c.db, 1e-3);
    }
}

TEST_F(SoundControllerTest, TheVolumeSignalsSetTheLevels) {
    di::SignalBus bus;
    bus.Declare<SoundVolumeChangedSignal>();
    bus.Declare<MusicVolumeChangedSignal>();
    // Setup comes after the declarations and before the signals are fired, as it connects the
    // controller to the bus.
    sound->Setup(bus);
    bus.Fire(SoundVolumeChangedSignal{0.5f});
    bus.Fire(MusicVolumeChangedSignal{0.0f});
    EXPECT_NEAR(Db("AudioVolume"), -6.0206f, 1e-3);
    EXPECT_NEAR(Db("MusicVolume"), -80.0f, 1e-3);
}

TEST_F(SoundControllerTest, AMusicChangeFadesOutAndInByAQuarterEveryTenthOfASecond) {
    music().clip = night;
    music().Play();
    sound->PlayMusic("menuMusicTheme");
    EXPECT_FLOAT_EQ(music().volume(), 0.75f); // the first step is taken at once
    EXPECT_EQ(music().clip, night);
    // From 0.75 three frames bring the volume down to 0. The old clip is still set at that point,
    // so the switch cannot be heard.
    EXPECT_EQ(FadeSteps(3), (std::vector<float>{0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(music().clip, night);
    EXPECT_EQ(FadeSteps(4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(music().clip, menu);
    EXPECT_TRUE(music().isPlaying());
    // One more frame is allowed after the volume is back at 1 before the change has to report its
    // end.
    Step(1, 0.1);
    EXPECT_FALSE(sound->isChangingMusic());
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
}

TEST_F(SoundControllerTest, TwoQuickChangesEndAtTheNominalVolumeWithTheLaterClip) {
    // The nominal volume is 0.8 here, so a quarter step is 0.2: 0.6 in the call, then 0.4 and 0.2.
    music().SetVolume(0.8f);
    sound->PlayMusic("night");
    FadeSteps(2); // 0.8 -> 0.2
    // Starts from 0.2 in the middle of a fade. Taking that as the volume to return to would leave
    // the music at 0.2, so the 0.8 has to be remembered from the first change.
    sound->PlayMusic("menuMusicTheme");
    // Twelve frames are more than a whole change takes, which is four steps down, four up and one
    // to finish.
    FadeSteps(12);
    EXPECT_FALSE(sound->isChangingMusic());
    EXPECT_FLOAT_EQ(music().volume(), 0.8f);
    EXPECT_EQ(music().clip, menu);
}

TEST_F(SoundControllerTest, AStopDuringAFadeEndsItAndTheNextChangeStillFadesToTheNominalVolume) {
    sound->PlayMusic("night");
    FadeSteps(5); // out, switched, a quarter back in
    sound->StopMusic();
    EXPECT_FALSE(sound->isChangingMusic());
    EXPECT_FALSE(music().isPlaying());
    // Whatever the fade had reached when it was stopped. It must hold over the next three frames,
    // or the fade is still running.
    float left = music().volume();
    FadeSteps(3);
    EXPECT_FLOAT_EQ(music().volume(), left);

    // The volume left by the stop must not become the new nominal volume: this change still ends
    // at 1.
    sound->PlayMusic("menuMusicTheme");
    FadeSteps(12);
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
    EXPECT_EQ(music().clip, menu);
}

TEST_F(SoundControllerTest, AtVolumeZeroAChangeSwitchesAtOnceAndStaysSilent) {
    music().SetVolume(0);
    sound->PlayMusic("night");
    // No frame has run since the call. With no volume to fade there is nothing to wait for, so the
    // clip is set inside PlayMusic.
    EXPECT_EQ(music().clip, night);
    EXPECT_TRUE(music().isPlaying());
    FadeSteps(3);
    EXPECT_FLOAT_EQ(music().volume(), 0.0f);
}

TEST_F(SoundControllerTest, PlayingTheMusicThatPlaysFadesItOutAndStartsItAgain) {
    sound->PlayMusic("night");
    FadeSteps(10);
    // Ten seconds of a 30 s clip, so the position is far from the start without reaching the end.
    Step(20, 0.5);
    ASSERT_GT(music().time(), 5.0f);
    sound->PlayMusic("night");
    // The call and three frames fade out, and the fourth frame starts the clip again, so its
    // position is close to 0.
    FadeSteps(4);
    EXPECT_LT(music().time(), 0.5f);
}

TEST_F(SoundControllerTest, PauseOnlyActsOnAPlayingOrAStoppedSource) {
    sound->PauseMusic(true); // stopped: nothing
    EXPECT_FALSE(music().isPaused());
    music().clip = night;
    music().Play();
    Step(4, 0.5);
    float at = music().time();
    sound->PauseMusic(false); // playing: nothing
    EXPECT_FLOAT_EQ(music().time(), at);
    sound->PauseMusic(true);
    EXPECT_TRUE(music().isPaused());
    // A second goes by while paused. The position must still equal the one saved before, so
    // resuming neither skips nor restarts.
    Step(2, 0.5);
    sound->PauseMusic(false);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(music().time(), at);
}

TEST_F(SoundControllerTest, MuteSetsBothSourcesAndReadsTheEffectSource) {
    sound->SetMute(true);
    EXPECT_TRUE(music().mute);
    EXPECT_TRUE(effects().mute);
    EXPECT_TRUE(sound->Mute());
    // Checks the resulting gain too, not just the flag.
    EXPECT_FLOAT_EQ(effects().effectiveGain(), 0.0f);
    sound->SetMute(false);
    EXPECT_FALSE(music().mute);
    EXPECT_FALSE(sound->Mute());
}

TEST_F(SoundControllerTest, EffectsByAddressAreHeldUntilTheNextEffectReleasesThem) {
    ServeClips();
    sound->PlaySound("beep");
    // The clip is loaded over several frames, so the source has no clip right after the call.
    ASSERT_TRUE(apptest::StepUntil([&] { return effects().clip != nullptr; }));
    EXPECT_EQ(effects().clip->name, "beep");
    EXPECT_TRUE(effects().isPlaying());
    // The loaded clip stays held while it is the current effect, as releasing it would end its
    // sound.
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1);

    sound->PlaySound("ButtonClick"); // a predefined name releases the clip by address too
    EXPECT_EQ(effects().clip, click);
    // Checked without a step: the handle is released within the call.
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 0);
}

TEST_F(SoundControllerTest, OverlappingLoadsLeaveOneHandleHeld) {
    ServeClips();
    sound->PlaySound("beep");
    // Asked for before the first load has ended. The later request has to win, and the handle of
    // the earlier one must not be left behind.
    sound->PlaySound("theme");
    ASSERT_TRUE(apptest::StepUntil([&] { return effects().clip && effects().clip->name == "theme"; }));
    // Extra frames let the earlier load settle, whichever of the two finishes first.
    Step(5);
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1);
    // Destroying the controller gives back the last handle; the destruction takes effect in the
    // step below.
    engine::Object::Destroy(sound->gameObject());
    Step();
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 0);
}

TEST_F(SoundControllerTest, MusicByAddressChangesWithAFade) {
    ServeClips();
    sound->PlayMusic("theme");
    // The clip is tested as well, because a controller whose fade has not begun also reports that
    // no change is going on.
    ASSERT_TRUE(apptest::StepUntil([&] { return music().clip && !sound->isChangingMusic(); }));
    EXPECT_EQ(music().clip->name, "theme");
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
    sound->PlayMusic("night"); // releases the clip by address, which stops playing at once
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 0);
    FadeSteps(10);
    EXPECT_EQ(music().clip, night);
}

TEST_F(SoundControllerTest, ANameNeitherPredefinedNorLoadableIsOnlyLogged) {
    ServeClips();
    ExpectLogged("unable to load");
    music().clip = night;
    music().Play();
    sound->PlayMusic("missing");
    ASSERT_TRUE(apptest::StepUntil([&] { return log.Contains("unable to load"); }));
    // Logged once, and the playing music is left alone: no fade starts for a clip that could not
    // be loaded.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[Sound] unable to load 'missing'"), 1u);
    EXPECT_FALSE(sound->isChangingMusic());
    EXPECT_EQ(music().clip, night);
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
}

TEST_F(SoundControllerTest, AButtonWithAClickSoundPlaysButtonClick) {
    auto* buttonObject = engine::GameObject::Create("Button");
    // Kept inactive until Inject has handed over the controller, so the component is not enabled
    // without it.
    buttonObject->SetActive(false);
    auto* button = buttonObject->AddComponent<ui::Button>();
    buttonObject->AddComponent<Quorvane::Talewind::UiButtonSound>()->Inject(*sound);
    buttonObject->SetActive(true);
    button->onClick.Invoke();
    EXPECT_EQ(effects().clip, click);
    EXPECT_TRUE(effects().isPlaying());
}

// Makes voices with a 1 s clip that may sit under a parent. A voice leaves its parent to outlive
// it, but still starts and ends its sound by the parent's state.
class SoundAliverTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio::AudioSystem::Start(audio::AudioBackend::Silent);
    }
    void TearDown() override {
        EngineTest::TearDown();
        audio::AudioSystem::Shutdown();
    }
    engine::GameObject* SoundObject(engine::Transform* parent) {
        auto* object = engine::GameObject::Create("Voice", parent);
        auto* source = object->AddComponent<audio::AudioSource>();
        source->clip = audio::AudioClip::CreateSilent("voice", 1.0f);
        object->AddComponent<Quorvane::Talewind::SoundAliver>()->playOnEnable = true;
        return object;
    }
};

TEST_F(SoundAliverTest, UnderADestroyedParentItPlaysToTheEndThenGoes) {
    auto* parent = engine::GameObject::Create("Character");
    engine::ObjectRef<engine::GameObject> voice = SoundObject(parent->transform());
    Step(1, 0.1);
    // Already moved to the root after one frame. As a child it would be destroyed together with
    // its parent.
    EXPECT_EQ(voice->transform()->parent(), nullptr);
    EXPECT_TRUE(voice->GetComponent<audio::AudioSource>()->isPlaying()); // the parent was active
    engine::Object::Destroy(parent);
    // Only 0.4 s of the 1 s clip have gone by, so the voice must still be there. Ten more frames
    // take it past the end.
    Step(3, 0.1);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->GetComponent<audio::AudioSource>()->isPlaying());
    Step(10, 0.1);
    EXPECT_FALSE(voice);
}

TEST_F(SoundAliverTest, WithoutAParentItIsNeverDestroyedByItself) {
    engine::ObjectRef<engine::GameObject> voice = SoundObject(nullptr);
    // Three seconds, well past the end of the clip: only a voice that lost a parent removes
    // itself.
    Step(30, 0.1);
    EXPECT_TRUE(voice);
}

TEST_F(SoundAliverTest, ItStartsItsSoundWhenTheParentBecomesActive) {
    auto* parent = engine::GameObject::Create("Character");
    auto* voice = SoundObject(parent->transform());
    Step(1, 0.1);
    parent->SetActive(false);
    // Runs for 1.5 s, so the sound from the first activation is over and the last check can only
    // see a new start. The voice survives the end of its clip because the parent still exists.
    Step(15, 0.1);
    auto* source = voice->GetComponent<audio::AudioSource>();
    EXPECT_FALSE(source->isPlaying());
    parent->SetActive(true);
    Step(1, 0.1);
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
