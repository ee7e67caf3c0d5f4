#pragma once
// The commands that fade the screen, show and hide the sleep effect, flash the screen, and play
// cutscenes step by step. A lasting fade is remembered in the book profile for a reopened chapter.
#include "foundation/ui/ServiceContracts.h"
#include "ink/BookProfileData.h"
#include "ink/commands/Command.h"

#include "engine/Object.h"
#include "rx/Disposable.h"

#include <string>

namespace Quorvane::Talewind {

/// Base of the commands that act on the screen effects and complete after their own time.
class ScreenFxCommand : public Command {
public:
    using Command::Command;
    void Setup(CScreenFX& screenFx) { _screenFx = &screenFx; }

protected:
    /// Completes `seconds` later, while the effects are there.
    void CompleteAfter(float seconds);

    engine::ObjectRef<CScreenFX> _screenFx;
};

/// Base of the two fades that the profile remembers.
class FadeCommand : public ScreenFxCommand {
public:
    using ScreenFxCommand::ScreenFxCommand;
    void Setup(CScreenFX& screenFx, BookProfileData& bookProfile) {
        ScreenFxCommand::Setup(screenFx);
        _bookProfile = &bookProfile;
    }

    static constexpr const char* DefaultColor = "000000";

protected:
    /// p0 seconds, p1 (optional) the colour as written; false after the bad-parameter warning.
    bool ReadFade(float& seconds, std::string& color);

    BookProfileData* _bookProfile = nullptr;
};

/// "FadeIn": (seconds[, colour]); the picture emerges from the colour; `faded` is cleared.
class CmdFadeIn : public FadeCommand {
public:
    using FadeCommand::FadeCommand;
    void Run() override;
};

/// "FadeOut": (seconds[, colour]); the picture goes into the colour and stays so; `faded` and
/// `fadeColor` are stored.
class CmdFadeOut : public FadeCommand {
public:
    using FadeCommand::FadeCommand;
    void Run() override;
};

/// "FadeInOut": (in, stay, out, colour), all four required; completes after the three times.
class CmdFadeInOut : public ScreenFxCommand {
public:
    using ScreenFxCommand::ScreenFxCommand;
    void Run() override;
};

/// "SleepIn": (seconds); the sleep vignette closes.
class CmdSleepIn : public ScreenFxCommand {
public:
    using ScreenFxCommand::ScreenFxCommand;
    void Run() override;
};

/// "SleepOut": (seconds); the sleep vignette opens.
class CmdSleepOut : public ScreenFxCommand {
public:
    using ScreenFxCommand::ScreenFxCommand;
    void Run() override;
};

/// "FX_SuddenFlash": the flash; completes after 0.3 s.
class CmdFxSuddenFlash : public ScreenFxCommand {
public:
    using ScreenFxCommand::ScreenFxCommand;
    void Run() override;

    static constexpr float FlashTime = 0.3f;
};

/// Base of the cutscene commands: each completes on the player's first completion after its request.
class CutsceneCommand : public Command {
public:
    using Command::Command;
    void Setup(CCutscenePlayer& cutscenePlayer) { _player = &cutscenePlayer; }

protected:
    /// Listens for the player's next completion; call before making the request.
    CCutscenePlayer* ListenForCompletion();

    engine::ObjectRef<CCutscenePlayer> _player;

private:
    rx::SerialDisposable _completion;
    bool _completed = false;
};

/// "Cutscene": (name[, seconds]); plays that long and freezes, or to the end without a time.
class CmdCutscene : public CutsceneCommand {
public:
    using CutsceneCommand::CutsceneCommand;
    void Run() override;
};

/// "StartCutscene": (name, seconds), the time required.
class CmdStartCutscene : public CutsceneCommand {
public:
    using CutsceneCommand::CutsceneCommand;
    void Run() override;
};

/// "ContinueCutscene": (seconds); a further step, or the rest with 0.
class CmdContinueCutscene : public CutsceneCommand {
public:
    using CutsceneCommand::CutsceneCommand;
    void Run() override;
};

/// "CompleteCutscene": plays the rest.
class CmdCompleteCutscene : public CutsceneCommand {
public:
    using CutsceneCommand::CutsceneCommand;
    void Run() override;
};

} // namespace Quorvane::Talewind
