/*
 * Checks gain, playback position and clip decoding. The fixture starts the silent backend and
 * routes one source into the group "In", which sits below "Music", and the tests move playback on
 * by stepping the engine with fixed time steps. Decoding tests write their own WAV file first. The
 * last two tests start the audio system again with the mixer backend, on a dummy driver and on a
 * real device.
 */
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "engine/GameObject.h"

#include <cmath>
#include <cstdint>
#include <fstream>

using namespace audio;

namespace {

/// A 16-bit mono WAV of a 440 Hz tone.
void WriteTone(const std::string& path, float seconds, int rate = 22050) {
    auto samples = uint32_t(seconds * float(rate));
    std::ofstream f(path, std::ios::binary);
    // The bytes are copied as they lie in memory, which gives the little-endian order WAV asks for
    // on a little-endian machine.
    auto u32 = [&f](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&f](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus two bytes per sample. A tone of 1.5 s at 22050 Hz has
    // 33075 samples, so 66186 is written.
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, the sample rate, bytes per second,
    // bytes per frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    // The cast goes through int16_t because converting a negative floating-point value straight to
    // an unsigned type is undefined.
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
}

class AudioTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::Start(AudioBackend::Silent);
        mixer = std::make_unique<AudioMixer>("Main");
        music = mixer->AddGroup("Music", nullptr, "MusicVolume");
        in = mixer->AddGroup("In", music, "InMusicVolume");
        source = engine::GameObject::Create("Source")->AddComponent<AudioSource>();
        source->clip = AudioClip::CreateSilent("theme", 2.0f);
        source->outputAudioMixerGroup = in;
    }
    void TearDown() override {
        // The engine is torn down while the audio system is still up, so component code that runs
        // during teardown can still reach it. The mixer lives until the fixture object itself is
        // destroyed.
        EngineTest::TearDown();
        AudioSystem::Shutdown();
    }
    std::unique_ptr<AudioMixer> mixer;
    AudioMixerGroup* music = nullptr;
    AudioMixerGroup* in = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, GainIsVolumeTimesTheGroupChainInDecibels) {
    EXPECT_FLOAT_EQ(source->effectiveGain(), 1);
    // Decibels become a factor of 10^(dB/20), so -6.02 dB is about 0.5. With the volume at 0.5 and
    // both groups at -6.02 dB the product is 0.125.
    ASSERT_TRUE(mixer->SetFloat("InMusicVolume", -6.02f));
    EXPECT_NEAR(source->effectiveGain(), 0.5f, 1e-3);
    source->SetVolume(0.5f);
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -6.02f));
    EXPECT_NEAR(source->effectiveGain(), 0.125f, 1e-3);
    // The formula would give 0.0001 for -80 dB, but this level counts as complete silence.
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -80));
    EXPECT_EQ(source->effectiveGain(), 0);
    mixer->ClearFloat("MusicVolume");
    source->mute = true;
    EXPECT_EQ(source->effectiveGain(), 0);
    // Volume is clamped to at most 1.
    source->SetVolume(3);
    EXPECT_EQ(source->volume(), 1);
    float db = 1;
    // A parameter that no group exposes is reported by false from both calls. After ClearFloat the
    // exposed one reads 0 dB again, and db starts at 1 so that this 0 must have been written.
    EXPECT_FALSE(mixer->SetFloat("AudioVolume", 0));
    EXPECT_FALSE(mixer->GetFloat("AudioVolume", db));
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
    EXPECT_EQ(db, 0);
    EXPECT_EQ(mixer->FindMatchingGroups("Music/In").size(), 1u);
}

TEST_F(AudioTest, PauseAndResumeKeepThePosition) {
    source->Play();
    Step(30, 1.0 / 60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Step(60, 1.0 / 60);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3);
    source->UnPause();
    Step(30, 1.0 / 60);
    EXPECT_NEAR(source->time(), 1.0f, 1e-3);
    source->Play(); // from the start again
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, ClipEndStopsOrWraps) {
    source->Play();
    // Five steps of 0.5 s make 2.5 s on a 2 s clip. Without loop the source stops and its time
    // returns to 0; with loop it wraps to 0.5.
    Step(5, 0.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    source->loop = true;
    source->Play();
    Step(5, 0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(false);
    source->Play();
    Step(5, 0.5);
    EXPECT_EQ(source->time(), 0); // a source of an inactive object does not advance
}

TEST_F(AudioTest, WavClipsDecodeWithTheirLength) {
    testsupport::TempDir dir;
    WriteTone((dir / "tone.wav").string(), 1.5f);
    auto clip = AudioClip::Load((dir / "tone.wav").string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "tone");
    EXPECT_NEAR(clip->length(), 1.5f, 0.01f);
    // The expected message is announced before the call that logs it.
    ExpectLogged("[Audio] cannot load");
    EXPECT_EQ(AudioClip::Load((dir / "missing.ogg").string()), nullptr);
}

TEST_F(AudioTest, WavBytesDecodeFromMemory) {
    testsupport::TempDir dir;
    WriteTone((dir / "tone.wav").string(), 0.5f);
    std::ifstream in(dir / "tone.wav", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = AudioClip::LoadFromMemory("theme", bytes.data(), bytes.size());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "theme");
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    ExpectLogged("[Audio] cannot load broken");
    // Twenty bytes end right after the size field of the format chunk, so neither a sample format
    // nor any data is left to decode.
    const std::string broken = bytes.substr(0, 20);
    EXPECT_EQ(AudioClip::LoadFromMemory("broken", broken.data(), broken.size()), nullptr);
}

TEST_F(AudioTest, MixerBackendPlaysVoicesOnTheDummyDriver) {
    // This replaces the silent backend from SetUp. The returned backend is compared because a
    // start that ended up on another one would make the test meaningless.
    ASSERT_EQ(AudioSystem::Start(AudioBackend::Mixer, "dummy"), AudioBackend::Mixer);
    testsupport::TempDir dir;
    WriteTone((dir / "tone.wav").string(), 1.0f);
    source->clip = AudioClip::Load((dir / "tone.wav").string());
    ASSERT_TRUE(source->clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    source->UnPause();
    source->SetTime(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MixerPlaysAGeneratedWavOnTheAudioDevice) {
    auto drivers = AudioSystem::DeviceDrivers();
    if (drivers.empty()) GTEST_SKIP() << "this machine has no audio device at all: SDL_mixer smoke test skipped";
    ASSERT_EQ(AudioSystem::Start(AudioBackend::Mixer, drivers.front()), AudioBackend::Mixer);
    testsupport::TempDir dir;
    WriteTone((dir / "tone.wav").string(), 0.3f);
    source->clip = AudioClip::Load((dir / "tone.wav").string());
    ASSERT_TRUE(source->clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Half a second of steps outlasts the 0.3 s tone, so the source must have stopped without a
    // call to Stop.
    Step(30, 1.0 / 60);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace

// Probing the ALSA driver for a device leaks a few bytes inside libasound itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libasound.so\n"; }
