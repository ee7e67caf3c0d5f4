// The music, sound and vibration tags through the real chapter runner and the real sound service
// (silent audio backend, clips by name).
#include "StageContent.h"

#include "app/sound/SoundController.h"

#include "audio/AudioMixer.h"
#include "audio/AudioSystem.h"
#include "engine/Device.h"
#include "engine/GameObject.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using engine::Vibration;
using engine::VibrationKind;

// Plays a chapter whose lines carry sound tags and checks the audio sources, the recorded
// vibrations and the book profile after each tap. The fixture builds a real sound controller with
// two sources and two silent clips and binds it in the scene's container in place of the earlier
// binding. This has to happen before a test starts the runner. Taps advance one line, so the
// checks depend on the order of lines in the chapter.
class SoundChapterTest : public ChapterTest {
protected:
    SoundChapterTest() : ChapterTest("sound") {}
    void SetUp() override {
        // The audio system is started before the base SetUp and shut down after the base TearDown,
        // so it is there for as long as the scene and its sources are.
        audio::AudioSystem::Start(audio::AudioBackend::Silent);
        ChapterTest::SetUp();
        mixer.AddGroup("Sound", nullptr, "AudioVolume");
        mixer.AddGroup("Music", nullptr, "MusicVolume");
        auto* object = engine::GameObject::Create("Sound");
        sound = object->AddComponent<SoundController>();
        sound->musicSource = object->AddComponent<audio::AudioSource>();
        sound->soundSource = engine::GameObject::Create("Effects", object->transform())->AddComponent<audio::AudioSource>();
        sound->mixer = &mixer;
        // These names are the ones that the chapter's tags use; the clips carry the same names.
        sound->predefinedSounds = {{"theme", theme}, {"knock", knock}};
        scene->container.Rebind<ISoundController>().FromInstance(static_cast<ISoundController*>(sound));
    }
    void TearDown() override {
        ChapterTest::TearDown();
        audio::AudioSystem::Shutdown();
    }
    audio::AudioSource& music() { return *sound->musicSource; }

    audio::AudioMixer mixer{"Mixer"};
    audio::AudioClipPtr theme = audio::AudioClip::CreateSilent("theme", 60.0f);
    audio::AudioClipPtr knock = audio::AudioClip::CreateSilent("knock", 0.5f);
    SoundController* sound = nullptr;
};

TEST_F(SoundChapterTest, TheMusicTagsPlayStopAndPauseAndTheProfileRemembersOnlyWhatPlays) {
    BookProfileData& profile = scene->profile;
    runnerScene->Start();
    ASSERT_GE(SecondsUntilText("Music."), 0) << LastText();
    // Two seconds of frames let the music get going before the source is checked.
    Step(120);
    EXPECT_EQ(profile.music, "theme");
    EXPECT_EQ(music().clip, theme);
    EXPECT_TRUE(music().isPlaying());

    Next(); // PauseMusic
    EXPECT_NE(LastText().find("Paused."), std::string::npos);
    EXPECT_TRUE(music().isPaused());
    // A pause leaves the stored name alone, while StopMusic further down clears it.
    EXPECT_EQ(profile.music, "theme") << "a reopened chapter plays it again";

    Next(); // UnpauseMusic PlaySound(knock)
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(sound->soundSource->clip, knock);

    Next(); // StopMusic
    EXPECT_NE(LastText().find("Quiet."), std::string::npos);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(profile.music, "") << "a reopened chapter starts silent";
}

TEST_F(SoundChapterTest, VibrateChoosesByItsParameterExactlyAndTheSoundFlagIsKept) {
    BookProfileData& profile = scene->profile;
    runnerScene->Start();
    ASSERT_GE(SecondsUntilText("Music."), 0);
    // Three taps pass the pause, resume and stop lines; the fourth reaches the vibrations.
    for (int i = 0; i < 4; ++i) Next();
    ASSERT_NE(LastText().find("Buzz."), std::string::npos) << LastText();
    // Vibrate, Weak, Strong, Three, 300 and ' 300'; 'weak' and '()' do nothing.
    std::vector<Vibration> expected = {
        {VibrationKind::Default, 0, {}, -1},      {VibrationKind::Milliseconds, 15, {}, -1},
        {VibrationKind::Milliseconds, 25, {}, -1}, {VibrationKind::Pattern, 0, {0, 5, 5, 5}, -1},
        {VibrationKind::Milliseconds, 300, {}, -1}, {VibrationKind::Milliseconds, 300, {}, -1}};
    // The whole list is compared, so the two words that do nothing must leave no entry between or
    // after the six.
    EXPECT_EQ(engine::Handheld::vibrations(), expected);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Bad parameter"), 0u) << "a word that is no vibration logs nothing";

    Next();
    EXPECT_NE(LastText().find("Sound off."), std::string::npos);
    EXPECT_FALSE(profile.enabledSound);
    Next();
    EXPECT_TRUE(profile.enabledSound) << "' TRUE ' is a boolean word";

    profile.music = "";
    ExpectLogged("Bad parameter");
    Next(); // SetSoundState(no) PlayMusic PlaySound
    EXPECT_NE(LastText().find("Not a word."), std::string::npos) << "the line is not held up";
    // Each of the three bad tags must warn exactly once under its own command name, and the flag
    // keeps the true it got from the line before.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdSetSoundState] Bad parameter 'no'"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdPlayMusic] Bad parameter ''"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdPlaySound] Bad parameter ''"), 1u);
    EXPECT_TRUE(profile.enabledSound);
    EXPECT_EQ(profile.music, "") << "a music tag without a name stores nothing";
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
