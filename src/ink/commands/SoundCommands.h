#pragma once
// The commands that start, stop and pause the book's music, play sounds, keep the story's sound flag
// and make the device vibrate. The music playing is remembered in the book profile, so that a reopened
// chapter starts it again; a pause is not. All complete at the end of Run.
#include "app/sound/ISoundController.h"
#include "ink/BookProfileData.h"
#include "ink/commands/Command.h"

namespace Quorvane::Talewind {

/// Base of the commands that act on the music and remember it in the profile.
class MusicCommand : public Command {
public:
    using Command::Command;
    void Setup(ISoundController& soundController, BookProfileData& bookProfile) {
        _sound = &soundController;
        _bookProfile = &bookProfile;
    }

protected:
    ISoundController* _sound = nullptr;
    BookProfileData* _bookProfile = nullptr;
};

/// "PlayMusic": p0 the music's name; stored in the profile, then played.
class CmdPlayMusic : public MusicCommand {
public:
    using MusicCommand::MusicCommand;
    void Run() override;
};

/// "StopMusic": stops the music and forgets it.
class CmdStopMusic : public MusicCommand {
public:
    using MusicCommand::MusicCommand;
    void Run() override;
};

/// "PauseMusic": pauses the music; the profile keeps it.
class CmdPauseMusic : public MusicCommand {
public:
    using MusicCommand::MusicCommand;
    void Run() override;
};

/// "UnpauseMusic": plays a paused music again.
class CmdUnpauseMusic : public MusicCommand {
public:
    using MusicCommand::MusicCommand;
    void Run() override;
};

/// "PlaySound": p0 the sound's name, played once.
class CmdPlaySound : public Command {
public:
    using Command::Command;
    void Setup(ISoundController& soundController) { _sound = &soundController; }
    void Run() override;

private:
    ISoundController* _sound = nullptr;
};

/// "SetSoundState": p0 true or false, kept in the profile's `enabledSound`; nothing is played or stopped.
class CmdSetSoundState : public Command {
public:
    using Command::Command;
    void Setup(BookProfileData& bookProfile) { _bookProfile = &bookProfile; }
    void Run() override;

private:
    BookProfileData* _bookProfile = nullptr;
};

/// "Vibrate": without parameters the default vibration; "Weak" 15 ms, "Strong" 25 ms, "Three" a pattern
/// of three short pulses, a whole number that many milliseconds; anything else nothing, silently.
class CmdVibrate : public Command {
public:
    using Command::Command;
    void Run() override;

    static constexpr int64_t WeakMilliseconds = 15;
    static constexpr int64_t StrongMilliseconds = 25;
};

} // namespace Quorvane::Talewind
