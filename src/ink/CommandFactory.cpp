/*
 * Turns the command name of a story tag into a ready command object. The name leads to a number
 * through _commandDict, filled from TagNames(), and the number to a creator through Classes(),
 * which builds the object and has the container inject it. A new command therefore needs both a
 * tag name and a row in the table. When either lookup fails, the result is a CmdUnknown, so Create
 * does not return null. ControlledComplete stands apart from this path and schedules the end of a
 * command that has an execution time.
 */
#include "ink/CommandFactory.h"

#include "engine/Debug.h"
#include "ink/commands/BookFlowCommands.h"
#include "ink/commands/ChoiceCommands.h"
#include "ink/commands/CmdCompleteChapter.h"
#include "ink/commands/CmdShowText.h"
#include "ink/commands/CmdUnknown.h"
#include "ink/commands/DialogueCommands.h"
#include "ink/commands/EffectCommands.h"
#include "ink/commands/ItemCommands.h"
#include "ink/commands/PhoneCommands.h"
#include "ink/commands/SoundCommands.h"
#include "ink/commands/StageCommands.h"
#include "ink/commands/WardrobeCommands.h"
#include "rx/FrameScheduler.h"

#include <fmt/format.h>

namespace Quorvane::Talewind {

using CommandType = CommandFactory::CommandType;
using CommandCreateInput = CommandFactory::CommandCreateInput;
using CommandPtr = CommandFactory::CommandPtr;

namespace {

using Creator = CommandPtr (*)(di::DiContainer&, const CommandCreateInput&);

/// The class's constructor takes the input; the container then calls its Setup.
template <class T>
CommandPtr Make(di::DiContainer& container, const CommandCreateInput& input) {
    // The constructor runs before Inject, so T can use its injected dependencies from Setup on,
    // but not while it is being constructed. The container gets a bare pointer; ownership stays
    // with the shared_ptr returned.
    auto command = std::make_shared<T>(input);
    container.Inject(command.get());
    return command;
}

/// The class each number makes. A number missing here has no class: it makes a CmdUnknown after the
/// no-implementation error.
const std::unordered_map<CommandType, Creator>& Classes() {
    // Built once, on the first call, and shared by all factories: the creators are plain function
    // pointers that hold no container and receive it with each call. A number listed twice would
    // keep just one of its rows, without any error.
    static const std::unordered_map<CommandType, Creator> classes = {
        {CommandType::SET_EMOTION, &Make<CmdSetEmotion>},
        {CommandType::PAID_RESPONCE, &Make<CmdPaidResponce>},
        {CommandType::TIMER_PROGRESS, &Make<CmdTimerProgress>},
        {CommandType::SHOW_ALERT, &Make<CmdShowAlert>},
        {CommandType::HIDE_DIALOG, &Make<CmdHideDialog>},
        {CommandType::SHOW_DIALOG, &Make<CmdShowDialog>},
        {CommandType::IMPORTANT_MOMENT, &Make<CmdImportantMoment>},
        {CommandType::SET_NAME, &Make<CmdSetName>},
        {CommandType::QUESTION, &Make<CmdSetQuestionId>},
        {CommandType::ADD_CHOICES, &Make<CmdAddChoices>},
        {CommandType::CONTINUE_BOOK, &Make<CmdContinueBook>},
        {CommandType::CHOOSE_ANSWER, &Make<CmdChooseAnswer>},
        {CommandType::THINK, &Make<CmdSetMindBubble>},
        {CommandType::SHOW_TEXT, &Make<CmdShowText>},
        {CommandType::COMPLETE_CHAPTER, &Make<CmdCompleteChapter>},
        {CommandType::CHANGE_LOCATION, &Make<CmdChangeLocation>},
        {CommandType::BACKGROUND_PAN, &Make<CmdBackgroundPan>},
        {CommandType::SET_LEFT, &Make<CmdSetLeft>},
        {CommandType::SET_RIGHT, &Make<CmdSetRight>},
        {CommandType::BACKGROUND_PAN_ABS, &Make<CmdBackgroundPanAbs>},
        {CommandType::ZOOM_IN, &Make<CmdZoomIn>},
        {CommandType::ENABLE_SILHOUTTE_CHAR, &Make<CmdEnableSilhoutte>},
        {CommandType::DISABLE_SILHOUTTE_CHAR, &Make<CmdDisableSilhoutte>},
        {CommandType::BACKGROUND_DARK, &Make<CmdBackgroundDark>},
        {CommandType::SET_CHARACTER_SIDE, &Make<CmdSetCharacterSide>},
        {CommandType::RELEASE_CHARACTER, &Make<CmdReleaseCharacter>},
        {CommandType::PLAY_MUSIC, &Make<CmdPlayMusic>},
        {CommandType::STOP_MUSIC, &Make<CmdStopMusic>},
        {CommandType::PAUSE_MUSIC, &Make<CmdPauseMusic>},
        {CommandType::UNPAUSE_MUSIC, &Make<CmdUnpauseMusic>},
        {CommandType::PLAY_SOUND, &Make<CmdPlaySound>},
        {CommandType::SET_SOUND_STATE, &Make<CmdSetSoundState>},
        {CommandType::VIBRATE, &Make<CmdVibrate>},
        {CommandType::FADE_IN, &Make<CmdFadeIn>},
        {CommandType::FADE_OUT, &Make<CmdFadeOut>},
        {CommandType::FADE_IN_OUT, &Make<CmdFadeInOut>},
        {CommandType::SLEEP_IN, &Make<CmdSleepIn>},
        {CommandType::SLEEP_OUT, &Make<CmdSleepOut>},
        {CommandType::FX_SUDDEN_FLASH, &Make<CmdFxSuddenFlash>},
        {CommandType::CUTSCENE, &Make<CmdCutscene>},
        {CommandType::START_CUTSCENE, &Make<CmdStartCutscene>},
        {CommandType::CONTINUE_CUTSCENE, &Make<CmdContinueCutscene>},
        {CommandType::COMPLETE_CUTSCENE, &Make<CmdCompleteCutscene>},
        {CommandType::SET_CUTSCENE_DIALOG, &Make<CmdShowCutsceneDialog>},
        {CommandType::HIDE_CUTSCENE_DIALOG, &Make<CmdHideCutsceneDialog>},
        {CommandType::SHOW_DRESSING_ROOM, &Make<CmdShowDressingRoom>},
        {CommandType::APPLY_EQUIPMENT, &Make<CmdApplyEquipment>},
        {CommandType::SAVE_EQUIPMENT, &Make<CmdSaveEquipment>},
        {CommandType::SET_DRESS, &Make<CmdSetDress>},
        {CommandType::SET_HAIR, &Make<CmdSetHair>},
        {CommandType::ADD_ACCESSORY, &Make<CmdSetAccessory>},
        {CommandType::RESET_ACCESORY, &Make<CmdResetAccesory>},
        {CommandType::RESET_ALL_ACCESORIES, &Make<CmdResetAllAccesories>},
        {CommandType::GIVE_DRESS, &Make<CmdGiveDress>},
        {CommandType::INIT_BOOK, &Make<CmdInitBook>},
        {CommandType::SET_ACT, &Make<CmdSetAct>},
        {CommandType::WAIT_TIME, &Make<CmdWaitTime>},
        {CommandType::SHOW_CHAPTER_DESCRIPTION, &Make<CmdShowChapterDescription>},
        {CommandType::GIVE_ITEM, &Make<CmdGiveItem>},
        {CommandType::SHOW_ITEM, &Make<CmdShowItem>},
        {CommandType::SHOW_GRAPHIC_CHOICES, &Make<CmdShowGraphicChoices>},
        {CommandType::SHOW_PHONE, &Make<CmdShowPhone>},
        {CommandType::HIDE_PHONE, &Make<CmdHidePhone>},
        {CommandType::SEND_IMAGE_TO_CHAT, &Make<CmdSendImageToChat>},
    };
    return classes;
}

} // namespace

CommandFactory::CommandFactoryImpl::CommandFactoryImpl(di::DiContainer& container) : _container(&container) {
    // Several names may lead to the same number. Should one name be listed twice, emplace keeps
    // the number met first and ignores the later one.
    for (const TagName& tag : TagNames()) _commandDict.emplace(std::string(tag.name), tag.type);
}

CommandPtr CommandFactory::CommandFactoryImpl::Create(CommandCreateInput input) {
    auto found = _commandDict.find(input.commandName);
    if (found == _commandDict.end()) {
        // A name absent from the tag list is only a warning, and control falls through to the
        // CmdUnknown at the end.
        engine::Debug::LogWarning(fmt::format("[Command Factory] Unknown command '{0}'", input.commandName));
    } else if (found->second != CommandType::SET_MOOD) {
        // SET_MOOD does not get here: it is a known name that goes straight to CmdUnknown, with
        // neither the warning nor the error logged.
        auto made = Classes().find(found->second);
        if (made != Classes().end()) return made->second(*_container, input);
        // Reached when the tag list has the name but the table has no row for its number, for
        // instance after only the first of the two was extended.
        engine::Debug::LogError(fmt::format("[Command Factory] Command '{0}' has no implementation", input.commandName));
    }
    // Made with an empty name instead of `input`, so the command carries nothing of the tag that
    // failed. It also bypasses Make, and so gets no injection.
    return std::make_shared<CmdUnknown>(CommandCreateInput(""));
}

// The result tells who finishes the command. On true, `complete` has been handed to the scheduler
// and the caller must not run it as well; on false it was neither run nor kept, and finishing is
// left to the caller.
bool CommandHelper::ControlledComplete(const CommandFactory::CommandCreateInput& input, std::function<void()> complete) {
    // Zero counts as a given time: 0 is scheduled and gives true, while -1 gives false. Negating
    // >= 0 instead of testing < 0 also turns away a NaN time.
    if (!(input.executionTime >= 0)) return false;
    rx::FrameScheduler::Schedule(input.executionTime, std::move(complete));
    return true;
}

} // namespace Quorvane::Talewind
