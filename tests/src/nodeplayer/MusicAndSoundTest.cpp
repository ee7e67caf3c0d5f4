/*
 * Plays music and sounds on controllers wired by hand to a private mixer, with the scene's bundle
 * controller loading the tracks. Music keeps at most a track fading in and one fading out, each
 * routed to its own mixer group; a new track pushes the current one to the fading-out side and
 * drops what was there. Sounds have a single place, where a newly loaded sound replaces the old
 * one. Volumes are read back from the mixer's exposed parameters, and time is stepped in chosen
 * frame lengths.
 */
#include "nodeplayer/MusicController.h"
#include "nodeplayer/SoundController.h"

#include "assets/TemplateBuilders.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include "support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Talewind::Game;
using Audios::Audio;
using Talewind::Game::Books::Book;
using testsupport::StepUntil;

class MusicAndSound : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // An empty builder: a template of this kind yields an object to which the builder adds no
        // components. It is registered before the scene loads.
        assets::TemplateBuilders::Register("Plain", [](engine::GameObject&, const nlohmann::json&, const assets::AssetSource&) {});
        LoadGameScene();
        bundle = Find<Talewind::AddressableBundlesController>("Bundles");
        ASSERT_NE(bundle, nullptr);
        music = mixer.master();
        in = mixer.AddGroup("In", music, "InMusicVolume", -80);
        // Both groups start at -80 dB, the floor SetVolume clamps to, so neither is heard before a
        // fade raises it.
        out = mixer.AddGroup("Out", music, "OutMusicVolume", -80);

        engine::GameObject* go = engine::GameObject::Create("Music");
        // Inactive until all fields are set, so the component does not wake with missing
        // references. The sound object below is built the same way.
        go->SetActive(false);
        controller = go->AddComponent<MusicController>();
        controller->config = config;
        controller->bundle = bundle;
        controller->pivot = go->transform();
        controller->mixer = &mixer;
        controller->inMusicGroup = in;
        controller->outMusicGroup = out;
        go->SetActive(true);

        engine::GameObject* sounds = engine::GameObject::Create("Sound");
        sounds->SetActive(false);
        sound = sounds->AddComponent<SoundController>();
        sound->config = config;
        sound->bundle = bundle;
        sound->pivot = sounds->transform();
        sounds->SetActive(true);
    }
    void TearDown() override {
        engine::Object::Destroy(controller->gameObject()); // before the mixer goes
        // Lets the destruction take effect while the mixer, a member of this fixture, and the rest
        // of the scene still exist.
        Step();
        GameSceneTest::TearDown();
        // Builders are registered globally, so the entry is taken out again for later tests.
        assets::TemplateBuilders::Unregister("Plain");
    }

    // Returns once the track is loaded and handed over, which may be long before its fades end. A
    // failure gives null and adds its text to `errors`.
    Audio* PlayAndWait(const char* id, float fadeOut, float fadeIn, bool crossFade = true) {
        Audio* got = nullptr;
        bool done = false;
        controller->Play(nb, Audio::Item::Of(id), fadeOut, fadeIn, crossFade, true, [&](Audio* a) { got = a; done = true; },
                         [&](const std::string& e) { errors.push_back(e); done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return got;
    }
    Audio* SoundAndWait(const char* id) {
        Audio* got = nullptr;
        bool done = false;
        sound->Play(nb, Audio::Item::Of(id), [&](Audio* a) { got = a; done = true; },
                    [&](const std::string& e) { errors.push_back(e); done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return got;
    }
    // Linear volume, converted back from the decibels stored in the mixer; a silent group
    // therefore reads 0.0001 and not 0.
    float InVolume() const { return GetVolume(&mixer, "InMusicVolume"); }
    float OutVolume() const { return GetVolume(&mixer, "OutMusicVolume"); }
    // Counts handles still held, so 0 means that the key was released.
    int Loads(const std::string& name) const {
        int n = 0;
        for (const auto& h : bundle->assetHandles()) n += h.name == name;
        return n;
    }
    /// Steps 0.1 s frames for `seconds`.
    void Run(double seconds) { Step(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    const Book::Item nb = Book::Item::Of("nb");
    audio::AudioMixer mixer{"Music"};
    audio::AudioMixerGroup* music = nullptr;
    audio::AudioMixerGroup* in = nullptr;
    audio::AudioMixerGroup* out = nullptr;
    Talewind::AddressableBundlesController* bundle = nullptr;
    MusicController* controller = nullptr;
    SoundController* sound = nullptr;
    std::vector<std::string> errors;
};

TEST(MusicVolume, DecibelsAreClampedAndReadBack) {
    audio::AudioMixer mixer("m");
    mixer.ExposeParameter("V");
    // Zero has no logarithm, so it is clamped: 20 * log10(0.0001) = -80 dB. At the other end 3 is
    // clamped to 1, which is 0 dB.
    SetVolume(&mixer, "V", 0);
    float db = 0;
    ASSERT_TRUE(mixer.GetFloat("V", db));
    EXPECT_FLOAT_EQ(db, -80);
    EXPECT_NEAR(GetVolume(&mixer, "V"), 0.0001f, 1e-7f);
    SetVolume(&mixer, "V", 3);
    EXPECT_NEAR(GetVolume(&mixer, "V"), 1, 1e-6f);
    SetVolume(&mixer, "V", 0.5f);
    EXPECT_NEAR(GetVolume(&mixer, "V"), 0.5f, 1e-5f);
}

class MusicCrossFade : public MusicAndSound, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicCrossFade, EndsBothFadesTogetherAndWithoutItTheNewTrackWaits) {
    const bool crossFade = GetParam();
    Audio* a = PlayAndWait("a", 0, 2);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), controller->transform());
    EXPECT_EQ(a->MixerGroup(), in);
    // Longer than the fade-in of 2 s, so the first track is at full volume before the second is
    // asked for.
    Run(2.5);
    EXPECT_NEAR(InVolume(), 1, 1e-4f);
    EXPECT_TRUE(a->IsPlaying());

    Audio* b = PlayAndWait("b", 3, 1, crossFade);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->MixerGroup(), out);
    EXPECT_FALSE(b->IsPlaying()) << "stopped until its fade-in starts";
    const double start = engine::Time::timeAsDouble();
    // The fade-out takes 3 s and the fade-in 1 s. Cross-fading delays the fade-in to second 2, so
    // both end at second 3; without it the new track waits for second 3 and ends at 4.
    const double inStart = start + (crossFade ? 2 : 3);
    EXPECT_NEAR(controller->fadeIn()->startTime, inStart, 1e-6);
    EXPECT_NEAR(controller->fadeIn()->endTime, inStart + 1, 1e-6);
    EXPECT_NEAR(controller->fadeOut()->endTime, start + 3, 1e-6);
    // Half of the 3 s fade-out in one frame, and in both variants still before the fade-in starts.
    Step(1, 1.5);
    EXPECT_NEAR(OutVolume(), 0.5f, 1e-3f) << "A falls linearly over 3 s";
    EXPECT_FALSE(b->IsPlaying());
    // Steps to just past the fade-in's start: 0.51 s more with the cross-fade, 1.51 s without.
    Step(1, (inStart - start) - 1.5 + 0.01);
    EXPECT_TRUE(b->IsPlaying());
    // Longer than the fade-in, so both fades are over in either variant.
    Step(1, 1.2);
    EXPECT_NEAR(InVolume(), 1, 1e-4f);
    EXPECT_NEAR(OutVolume(), 0.0001f, 1e-6f);
    EXPECT_FALSE(a->IsPlaying()) << "stopped after its fade-out";
    EXPECT_NE(a->gameObject(), nullptr);
    EXPECT_EQ(Loads("nb-music-a"), 1) << "a stopped track stays loaded";
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, MusicCrossFade, ::testing::Bool());

TEST_F(MusicAndSound, TheCurrentTrackCompletesAtOnceAndTheFadingOneComesBackWithoutAReload) {
    Audio* a = PlayAndWait("a", 0, 0);
    Run(0.2);
    Audio* b = PlayAndWait("b", 2, 2);
    const int loadsOfA = Loads("nb-music-a");
    Run(1.05);
    // About 1.1 s into a fade of 2 s, so near 0.45. The wide bounds merely make sure the fade is
    // neither fresh nor finished.
    const float reached = OutVolume();
    EXPECT_GT(reached, 0.3f);
    EXPECT_LT(reached, 0.7f);

    Audio* again = nullptr;
    controller->Play(nb, Audio::Item::Of("b"), 2, 0.5f, true, true, [&](Audio* x) { again = x; }, nullptr);
    EXPECT_EQ(again, b) << "completes in the call";
    // Asking for the current track again still retimes the other one's fade-out, which now lasts
    // the 0.5 s given for the fade-in and not its former 2 s.
    EXPECT_NEAR(controller->fadeOut()->endTime - controller->fadeOut()->startTime, 0.5, 1e-6);

    Audio* back = nullptr;
    controller->Play(nb, Audio::Item::Of("a"), 3, 1, true, true, [&](Audio* x) { back = x; }, nullptr);
    EXPECT_EQ(back, a) << "the fading-out track, not reloaded";
    EXPECT_EQ(Loads("nb-music-a"), loadsOfA);
    EXPECT_EQ(a->MixerGroup(), in);
    // No frame has passed since the call, so the outgoing group still holds the volume the track
    // had reached. Starting from there avoids a jump to silence.
    EXPECT_NEAR(controller->fadeIn()->startValue, OutVolume(), 1e-4f) << "from its current volume";
    EXPECT_EQ(controller->fadeOut()->Audio(), b);
}

TEST_F(MusicAndSound, AThirdTrackDropsTheFadingOneAndReleasesIt) {
    PlayAndWait("a", 0, 0);
    Run(0.2);
    Audio* b = PlayAndWait("b", 2, 2);
    // A reference that turns null on destruction, since the track is expected to be gone after the
    // third one arrives.
    engine::ObjectRef<Audio> a(controller->fadeOut()->Audio());
    ASSERT_NE(a.Get(), nullptr);
    Audio* c = PlayAndWait("c", 2, 2);
    ASSERT_NE(c, nullptr);
    Step();
    EXPECT_EQ(a.Get(), nullptr) << "destroyed";
    EXPECT_EQ(Loads("nb-music-a"), 0) << "released";
    // The second track moves from fading in to fading out, taking the place of the one that was
    // dropped.
    EXPECT_EQ(controller->fadeOut()->Audio(), b);
    EXPECT_EQ(controller->fadeIn()->Audio(), c);
}

TEST_F(MusicAndSound, PauseFadesKeepsThePlaceAndALaterPlayResumesIt) {
    controller->Pause(1); // no music: nothing happens
    EXPECT_EQ(controller->fadeIn(), nullptr);
    EXPECT_EQ(controller->fadeOut(), nullptr);

    Audio* a = PlayAndWait("a", 0, 0);
    Run(0.5);
    const float position = a->audioSource.Get()->time();
    EXPECT_GT(position, 0);
    controller->Pause(1);
    // Pausing moves the track to the fading-out side and leaves nothing on the other, so the fade
    // uses the outgoing group's volume.
    EXPECT_EQ(controller->fadeIn(), nullptr);
    EXPECT_EQ(a->MixerGroup(), out);
    Run(0.5);
    // Half way through a fade of 1 s; the tolerance leaves room for about half a frame of 0.1 s.
    EXPECT_NEAR(OutVolume(), 0.5f, 0.06f);
    Run(0.7);
    EXPECT_TRUE(a->IsPaused());
    // A second pause must not start a fade that would end by resuming or dropping the track.
    controller->Pause(1); // twice: stays paused
    Run(1.2);
    EXPECT_TRUE(a->IsPaused());
    const float pausedAt = a->audioSource.Get()->time();

    Audio* back = PlayAndWait("a", 0, 1);
    EXPECT_EQ(back, a);
    Step();
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_GE(a->audioSource.Get()->time(), pausedAt) << "resumed, not restarted";
}

TEST_F(MusicAndSound, LookupAndComponentFailuresGoToOnError) {
    EXPECT_EQ(PlayAndWait("nowhere", 0, 0), nullptr);
    // This asset does load but has no Audio component, so unlike an unknown name it leaves a copy
    // and a handle to clean up, both checked below.
    EXPECT_EQ(PlayAndWait("mute", 0, 0), nullptr);
    EXPECT_EQ(SoundAndWait("nowhere"), nullptr);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Can't find asset name nb nowhere");
    EXPECT_EQ(errors[1], "Can't find Audio component in nb-music-mute [mute]");
    EXPECT_EQ(errors[2], "Can't find asset name nb nowhere");
    EXPECT_EQ(Loads("nb-music-mute"), 0) << "released";
    EXPECT_EQ(controller->fadeIn(), nullptr);
    EXPECT_EQ(controller->pivot->childCount(), 0);
}

TEST_F(MusicAndSound, TheSameSoundRestartsAndAnotherCutsItOnceLoaded) {
    Audio* knock = SoundAndWait("knock");
    ASSERT_NE(knock, nullptr);
    EXPECT_TRUE(knock->IsPlaying());
    Run(0.3);
    const int loads = Loads("nb-sound-knock");
    Audio* again = nullptr;
    sound->Play(nb, Audio::Item::Of("knock"), [&](Audio* x) { again = x; }, nullptr);
    EXPECT_EQ(again, knock);
    // The sound had played for 0.3 s, so a time near zero shows a restart and not merely a
    // continued sound.
    EXPECT_LT(knock->audioSource.Get()->time(), 0.05f) << "from the beginning";
    EXPECT_EQ(Loads("nb-sound-knock"), loads);

    engine::ObjectRef<Audio> first(knock);
    bool done = false;
    sound->Play(nb, Audio::Item::Of("bell"), [&](Audio*) { done = true; }, nullptr);
    // The old sound is given up when the new one has loaded, not when it is requested, so there is
    // no silent gap during the load.
    EXPECT_NE(first.Get(), nullptr) << "plays on until the other loads";
    ASSERT_TRUE(StepUntil([&] { return done; }));
    Step();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(Loads("nb-sound-knock"), 0);
    EXPECT_TRUE(sound->currentObj.Get()->IsPlaying());
}

} // namespace
