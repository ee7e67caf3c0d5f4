// The story command table: each tag name with its command type, and the command input record, apart
// from the factory so that the content build can check tags against the same table.
#include "ink/CommandFactory.h"

namespace Quorvane::Talewind {

using CommandType = CommandFactory::CommandType;
using CommandCreateInput = CommandFactory::CommandCreateInput;

// Leaves parameters absent, which a reader can tell apart from a list that is present but empty.
// The time stays at its default 0 while isManagedComplete stays false, so a time of 0 alone does
// not show that a command is managed; read the flag for that.
CommandCreateInput::CommandCreateInput(std::string name) : commandName(std::move(name)) {}

// The argument hides the member of the same name, so std::move(parameters) takes from the
// argument. The optional holds a value afterwards even when the list is empty. As no time is
// given, the command is not managed.
CommandCreateInput::CommandCreateInput(std::string name, std::vector<std::string> parameters)
    : commandName(std::move(name)), parameters(std::move(parameters)) {}

// A time of 0 or 2.5 gives a managed command; -1 gives one that is not, yet executionTime still
// keeps the -1. The comparison is false for NaN, so NaN ends up unmanaged too. Members are
// initialised in the order of their declaration, with the flag ahead of the time, so the flag has
// to be worked out from the argument and not from the member.
CommandCreateInput::CommandCreateInput(std::string name, std::vector<std::string> parameters, float executionTime)
    : commandName(std::move(name)),
      parameters(std::move(parameters)),
      isManagedComplete(executionTime >= 0),
      executionTime(executionTime) {}

// UNKNOWN has no tag, which is why there is one row fewer than CommandTypeCount: 67 rows for the
// numbers 1 to 67. The row at index i holds number i + 1, so "ChangeLocation" at 0 is 1 and
// "CompleteChapter" at 66 is 67. A new type needs its enumerator, its row and a higher count
// together.
const std::array<CommandFactory::TagName, CommandFactory::CommandTypeCount - 1>& CommandFactory::TagNames() {
    // A missing row still compiles and leaves a last entry with an empty name and UNKNOWN, while a
    // row too many does not compile. Tag texts can't be derived from the enumerators:
    // PAID_RESPONCE is written "SetPaidResponse" and ZOOM_IN is "BackgroundZoomIn".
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
    // The array is static and its names view string literals, so the reference and the views stay
    // valid after the call.
    return names;
}

} // namespace Quorvane::Talewind
