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

CommandCreateInput::CommandCreateInput(std::string name) : commandName(std::move(name)) {}

CommandCreateInput::CommandCreateInput(std::string name, std::vector<std::string> parameters)
    : commandName(std::move(name)), parameters(std::move(parameters)) {}

CommandCreateInput::CommandCreateInput(std::string name, std::vector<std::string> parameters, float executionTime)
    : commandName(std::move(name)),
      parameters(std::move(parameters)),
      isManagedComplete(executionTime >= 0),
      executionTime(executionTime) {}

const std::array<CommandFactory::TagName, CommandFactory::CommandTypeCount - 1>& CommandFactory::TagNames() {
    static const std::array<TagName, CommandTypeCount - 1> names = {{
        {"ChangeLocation", CommandType::CHANGE_LOCATION},
        {"ShowDressingRoom", CommandType::SHOW_DRESSING_ROOM},
        {"SetEmotion", CommandType::SET_EMOTION},
        {"SetMood", CommandType::SET_MOOD},
        {"BackgroundPan", CommandType::BACKGROUND_PAN},
        {"SetPaidResponse", CommandType::PAID_RESPONCE},
        {"TimerProgress", CommandType::TIMER_PROGRESS},
        {"GiveItem", CommandType::GIVE_ITEM},
        {"FadeInOut", CommandType::FADE_IN_OUT},
        {"SetLeft", CommandType::SET_LEFT},
        {"SetRight", CommandType::SET_RIGHT},
        {"PlayMusic", CommandType::PLAY_MUSIC},
        {"Alert", CommandType::SHOW_ALERT},
        {"FadeIn", CommandType::FADE_IN},
        {"FadeOut", CommandType::FADE_OUT},
        {"WaitTime", CommandType::WAIT_TIME},
        {"BackgroundPanAbs", CommandType::BACKGROUND_PAN_ABS},
        {"HideDialog", CommandType::HIDE_DIALOG},
        {"ShowDialog", CommandType::SHOW_DIALOG},
        {"ImportantMoment", CommandType::IMPORTANT_MOMENT},
        {"ApplyEquipment", CommandType::APPLY_EQUIPMENT},
        {"SetName", CommandType::SET_NAME},
        {"ShowGraphicChoices", CommandType::SHOW_GRAPHIC_CHOICES},
        {"BackgroundZoomIn", CommandType::ZOOM_IN},
        {"PlaySound", CommandType::PLAY_SOUND},
        {"ShowItem", CommandType::SHOW_ITEM},
        {"SleepIn", CommandType::SLEEP_IN},
        {"SleepOut", CommandType::SLEEP_OUT},
        {"Vibrate", CommandType::VIBRATE},
        {"QuestionID", CommandType::QUESTION},
        {"GiveDress", CommandType::GIVE_DRESS},
        {"Cutscene", CommandType::CUTSCENE},
        {"FX_SuddenFlash", CommandType::FX_SUDDEN_FLASH},
        {"EnableSilhoutte", CommandType::ENABLE_SILHOUTTE_CHAR},
        {"DisableSilhoutte", CommandType::DISABLE_SILHOUTTE_CHAR},
        {"ShowText", CommandType::SHOW_TEXT},
        {"AddChoices", CommandType::ADD_CHOICES},
        {"InitBook", CommandType::INIT_BOOK},
        {"Continue", CommandType::CONTINUE_BOOK},
        {"ChooseAnswer", CommandType::CHOOSE_ANSWER},
        {"PreloadBackgrounds", CommandType::PRELOAD_LOCATIONS},
        {"BackgroundDark", CommandType::BACKGROUND_DARK},
        {"ShowChapterDescription", CommandType::SHOW_CHAPTER_DESCRIPTION},
        {"SetCharacterSide", CommandType::SET_CHARACTER_SIDE},
        {"Think", CommandType::THINK},
        {"ShowPhone", CommandType::SHOW_PHONE},
        {"HidePhone", CommandType::HIDE_PHONE},
        {"SetAct", CommandType::SET_ACT},
        {"ChapterActsEnded", CommandType::CHAPTER_ACTS_ENDED},
        {"StopMusic", CommandType::STOP_MUSIC},
        {"SetSoundState", CommandType::SET_SOUND_STATE},
        {"ShowCutsceneDialogue", CommandType::SET_CUTSCENE_DIALOG},
        {"HideCutsceneDialogue", CommandType::HIDE_CUTSCENE_DIALOG},
        {"StartCutscene", CommandType::START_CUTSCENE},
        {"ContinueCutscene", CommandType::CONTINUE_CUTSCENE},
        {"CompleteCutscene", CommandType::COMPLETE_CUTSCENE},
        {"SetDress", CommandType::SET_DRESS},
        {"SetHair", CommandType::SET_HAIR},
        {"SaveEquipment", CommandType::SAVE_EQUIPMENT},
        {"ReleaseCharacter", CommandType::RELEASE_CHARACTER},
        {"ResetAllAccessories", CommandType::RESET_ALL_ACCESORIES},
        {"ResetAccessory", CommandType::RESET_ACCESORY},
        {"AddAccessory", CommandType::ADD_ACCESSORY},
        {"SendImageToChat", CommandType::SEND_IMAGE_TO_CHAT},
        {"PauseMusic", CommandType::PAUSE_MUSIC},
        {"UnpauseMusic", CommandType::UNPAUSE_MUSIC},
        {"CompleteChapter", CommandType::COMPLETE_CHAPTER},
    }};
    return names;
}

namespace {

using Creator = CommandPtr (*)(di::DiContainer&, const CommandCreateInput&);

/// The class's constructor takes the input; the container then calls its Setup.
template <class T>
CommandPtr Make(di::DiContainer& container, const CommandCreateInput& input) {
    auto command = std::make_shared<T>(input);
    container.Inject(command.get());
    return command;
}

/// The class each number makes. A number missing here has no class: it makes a CmdUnknown after the
/// no-implementation error.
const std::unordered_map<CommandType, Creator>& Classes() {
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
    for (const TagName& tag : TagNames()) _commandDict.emplace(std::string(tag.name), tag.type);
}

CommandPtr CommandFactory::CommandFactoryImpl::Create(CommandCreateInput input) {
    auto found = _commandDict.find(input.commandName);
    if (found == _commandDict.end()) {
        engine::Debug::LogWarning(fmt::format("[Command Factory] Unknown command '{0}'", input.commandName));
    } else if (found->second != CommandType::SET_MOOD) {
        auto made = Classes().find(found->second);
        if (made != Classes().end()) return made->second(*_container, input);
        engine::Debug::LogError(fmt::format("[Command Factory] Command '{0}' has no implementation", input.commandName));
    }
    return std::make_shared<CmdUnknown>(CommandCreateInput(""));
}

bool CommandHelper::ControlledComplete(const CommandFactory::CommandCreateInput& input, std::function<void()> complete) {
    if (!(input.executionTime >= 0)) return false;
    rx::FrameScheduler::Schedule(input.executionTime, std::move(complete));
    return true;
}

} // namespace Quorvane::Talewind
