/*
 * Runs the screen effects, the cutscene steps and the switches to and from the cutscene dialogue;
 * the commands start their work on a scene object and usually complete later. Screen effects take
 * their length from parameters or a constant and complete on a timer of that length, while
 * cutscene commands wait for the player's own completion signal. A parameter that cannot be read
 * ends Run before any effect, request or profile change. The two dialogue switches share
 * enableSaving in the book profile: showing clears it and hiding sets it again.
 */
#include "ink/commands/EffectCommands.h"

#include "rx/FrameScheduler.h"

#include <tuple>

namespace Quorvane::Talewind {

// This overload hides the base's name, hence the qualified call; the effects object goes along so
// that the wait is tied to its life.
void ScreenFxCommand::CompleteAfter(float seconds) { Command::CompleteAfter(seconds, _screenFx); }

bool FadeCommand::ReadFade(float& seconds, std::string& color) {
    if (!ReadFloat(0, seconds)) return false;
    // Set before the optional read, so a lone "2" gives 2 seconds and the default colour; a second
    // parameter that cannot be read fails the whole command instead of falling back.
    color = DefaultColor;
    return ParameterCount() < 2 || ReadText(1, color);
}

void CmdFadeIn::Run() {
    float seconds = 0;
    std::string color;
    if (!ReadFade(seconds, color)) return;
    if (CScreenFX* effects = _screenFx.Get()) effects->FadeIn(seconds, color);
    // Changed as the fade starts, not when it ends, and even if the effects object is gone;
    // fadeColor keeps its last value.
    _bookProfile->faded = false;
    CompleteAfter(seconds);
}

void CmdFadeOut::Run() {
    float seconds = 0;
    std::string color;
    if (!ReadFade(seconds, color)) return;
    if (CScreenFX* effects = _screenFx.Get()) effects->FadeOut(seconds, color);
    _bookProfile->faded = true;
    _bookProfile->fadeColor = color;
    CompleteAfter(seconds);
}

void CmdFadeInOut::Run() {
    float inTime = 0, stayTime = 0, outTime = 0;
    std::string color;
    if (!ReadFloat(0, inTime) || !ReadFloat(1, stayTime) || !ReadFloat(2, outTime) || !ReadText(3, color)) return;
    if (CScreenFX* effects = _screenFx.Get()) effects->FadeInOut(inTime, stayTime, outTime, color);
    // The three phases run one after another: 0.5 in, 1 stay and 0.5 out complete after 2 seconds.
    CompleteAfter(inTime + stayTime + outTime);
}

void CmdSleepIn::Run() {
    float seconds = 0;
    if (!ReadFloat(0, seconds)) return;
    if (CScreenFX* effects = _screenFx.Get()) effects->ShowSleep(seconds);
    CompleteAfter(seconds);
}

void CmdSleepOut::Run() {
    float seconds = 0;
    if (!ReadFloat(0, seconds)) return;
    if (CScreenFX* effects = _screenFx.Get()) effects->HideSleep(seconds);
    CompleteAfter(seconds);
}

void CmdFxSuddenFlash::Run() {
    if (CScreenFX* effects = _screenFx.Get()) effects->PlaySunnedFlash();
    CompleteAfter(FlashTime);
}

// Null means the command has already completed because the player is gone, so callers only have to
// skip their request.
CCutscenePlayer* CutsceneCommand::ListenForCompletion() {
    CCutscenePlayer* player = _player.Get();
    if (!player) {
        Complete();
        return nullptr;
    }
    // Held weakly so that the player's signal does not keep the command alive; the lock below
    // keeps it alive while the handler runs.
    std::weak_ptr<Command> weak = weak_from_this();
    _completion.Set(player->OnComplete.Subscribe([weak] {
        if (auto self = weak.lock()) {
            auto& command = static_cast<CutsceneCommand&>(*self);
            // The player is shared by the cutscene commands, so listening stops before Complete,
            // which may set off the next one; the flag then bars a second completion.
            command._completion.Dispose();
            if (command._completed) return;
            command._completed = true;
            command.Complete();
        }
    }));
    return player;
}

void CmdCutscene::Run() {
    std::string name;
    float time = 0;
    if (!ReadText(0, name)) return;
    if (ParameterCount() >= 2 && !ReadFloat(1, time)) return;
    // Listening starts before Play, so a completion raised during the call itself is heard too.
    // Without a second parameter the time sent is 0.
    if (CCutscenePlayer* player = ListenForCompletion()) player->Play.Execute(std::make_tuple(name, time));
}

void CmdStartCutscene::Run() {
    std::string name;
    float time = 0;
    if (!ReadText(0, name) || !ReadFloat(1, time)) return;
    if (CCutscenePlayer* player = ListenForCompletion()) player->Play.Execute(std::make_tuple(name, time));
}

void CmdContinueCutscene::Run() {
    float time = 0;
    if (!ReadFloat(0, time)) return;
    if (CCutscenePlayer* player = ListenForCompletion()) player->Continue(time);
}

void CmdCompleteCutscene::Run() {
    if (CCutscenePlayer* player = ListenForCompletion()) player->Continue(0);
}

void CutsceneDialogCommand::Keep(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
                                 BookProfileData& bookProfile, di::DiContainer& container) {
    _panel = &panel;
    _dialogueFactory = &dialogueFactory;
    _bookProfile = &bookProfile;
    _sceneAlive = container.aliveToken();
}

void CutsceneDialogCommand::SwitchTo(DialogueFactory::DialogueType type) {
    if (_panel) _panel->Hide();
    // If nothing is made, _panel still names the panel just hidden, and CmdHideCutsceneDialog will
    // show that one again.
    if (DialogueFactory::IDialoguePanel* made = _dialogueFactory->Create(type)) _panel = made;
}

void CmdShowCutsceneDialog::Setup(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
                                  UIDialogueCutscene& cutsceneDialogue, BookProfileData& bookProfile,
                                  di::DiContainer& container) {
    Keep(panel, dialogueFactory, bookProfile, container);
    _cutsceneDialogue = &cutsceneDialogue;
}

void CmdShowCutsceneDialog::Run() {
    _bookProfile->enableSaving = false;
    SwitchTo(DialogueFactory::DialogueType::Cutscene);
    if (UIDialogueCutscene* dialogue = _cutsceneDialogue.Get()) dialogue->Init();
    auto self = std::static_pointer_cast<CmdShowCutsceneDialog>(shared_from_this());
    // The timer owns the command through self, but the scene objects are held by plain pointers,
    // so the token must be checked before anything goes on.
    rx::FrameScheduler::Schedule(switchSeconds, [self, alive = _sceneAlive] {
        if (!alive.expired()) self->Complete();
    });
}

void CmdHideCutsceneDialog::Run() {
    SwitchTo(DialogueFactory::DialogueType::Simple);
    auto self = std::static_pointer_cast<CmdHideCutsceneDialog>(shared_from_this());
    rx::FrameScheduler::Schedule(switchSeconds, [self, alive = _sceneAlive] {
        if (alive.expired()) return;
        // Saving is back on before Complete, so whatever completion sets off already sees it; the
        // panel is shown last.
        self->_bookProfile->enableSaving = true;
        self->Complete();
        if (self->_panel) self->_panel->Show();
    });
}

} // namespace Quorvane::Talewind
