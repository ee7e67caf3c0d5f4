#pragma once
// The commands that fade the screen, show and hide the sleep effect, flash the screen, play
// cutscenes step by step and switch the story's lines to the cutscene dialogue and back. A lasting
// fade is remembered in the book profile for a reopened chapter.
#include "di/DiContainer.h"
#include "foundation/ui/ServiceContracts.h"
#include "ink/BookProfileData.h"
#include "ink/DialogueFactory.h"
#include "ink/commands/Command.h"
#include "inkstage/UIDialogueCutscene.h"

#include "engine/Object.h"
#include "rx/Disposable.h"

#include <memory>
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

/// Base of the two commands that move the story's lines between the dialogue panel and the cutscene
/// dialogue: each hides the panel that was current when its line was parsed and makes the other one
/// current, keeping it as its own.
class CutsceneDialogCommand : public Command {
public:
    using Command::Command;

protected:
    void Keep(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
              BookProfileData& bookProfile, di::DiContainer& container);
    /// Hides the kept panel and makes the screen of `type` current and kept (the old one stays kept
    /// when there is none).
    void SwitchTo(DialogueFactory::DialogueType type);

    DialogueFactory::IDialoguePanel* _panel = nullptr;
    DialogueFactory::Contract* _dialogueFactory = nullptr;
    BookProfileData* _bookProfile = nullptr;
    std::weak_ptr<void> _sceneAlive;
};

/// "ShowCutsceneDialogue": the runner stops recording the story's state; the lines go to the cutscene
/// dialogue, which shows; completes after 0.5 s.
class CmdShowCutsceneDialog : public CutsceneDialogCommand {
public:
    static constexpr double switchSeconds = 0.5;

    using CutsceneDialogCommand::CutsceneDialogCommand;
    void Setup(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
               UIDialogueCutscene& cutsceneDialogue, BookProfileData& bookProfile, di::DiContainer& container);
    void Run() override;

private:
    engine::ObjectRef<UIDialogueCutscene> _cutsceneDialogue;
};

/// "HideCutsceneDialogue": runs first in its batch; the lines go back to the dialogue panel; 0.3 s
/// later the runner records the story's state again, the command completes and the dialogue panel
/// shows (it was hidden when the cutscene dialogue came).
class CmdHideCutsceneDialog : public CutsceneDialogCommand {
public:
    static constexpr double switchSeconds = 0.3;

    explicit CmdHideCutsceneDialog(CommandFactory::CommandCreateInput input) : CutsceneDialogCommand(std::move(input)) {
        _orderPriority = -1;
    }
    void Setup(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
               BookProfileData& bookProfile, di::DiContainer& container) {
        Keep(panel, dialogueFactory, bookProfile, container);
    }
    void Run() override;
};

} // namespace Quorvane::Talewind
