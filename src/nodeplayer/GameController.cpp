/*
 * Carries out what the story asks of the game scene by handing each request to the controller for
 * locations, sound, music, fades or dialogue. Before a dialogue request goes on, block items
 * become finished texts in the book's language, with values and character names filled in, and the
 * speaker's name and, for lines, side are looked up. Progress lives in two copies: Load clones the
 * saved book into a working one, names and sides are read from the working one, and Save clones it
 * back. A failed location, sound or music request is logged and still completes, with null.
 */
#include "nodeplayer/GameController.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Utf8.h"
#include "content/localisation/LocalizationManager.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"
#include "foundation/utilities/DeepClone.h"
#include "nodeplayer/BlockTexts.h"
#include "ui/RichText.h"

#include <exception>

namespace Talewind::Game {

using Audios::Audio;
using Locations::Location;

namespace {

/// The story goes on past a missing asset: the error is logged, then the request completes with none.
template <class T>
std::function<void(const std::string&)> LogThenComplete(void (*log)(const std::string&), std::function<void(T*)> onComplete) {
    // Callbacks given to the staging methods must accept null, which is how they learn that the
    // asset is missing.
    return [log, onComplete = std::move(onComplete)](const std::string& error) {
        log(error);
        if (onComplete) onComplete(nullptr);
    };
}

/// Restores land at once: a duration of 0 along a flat curve at 1.
engine::AnimationCurve Landed() { return engine::AnimationCurve::Constant(0, 1, 1); }

} // namespace

// The pattern is built on first use and shared from then on, so the returned reference stays
// valid.
const std::vector<int64_t>& GameController::ThreePulses() {
    static const std::vector<int64_t> pattern{0, 40, 60, 40, 60, 40};
    return pattern;
}

void GameController::Awake() {
    const std::string& name = gameObject()->name;
    // config is checked only for being set; it is left out of the scene object check below.
    ASSERT_IS_SET(name, config, player, location, cutscene, sound, music, fade, dialog, wardrobe, game);
    ASSERT_IS_SCENE_OBJECT(name, player, location, cutscene, sound, music, fade, dialog, wardrobe, game);
}

// Checkpoints.

void GameController::Load(const Books::Book::Item& bookItem) {
    // Replaces the working copy with a clone of the saved book. Changes made while reading stay
    // out of the saved book until Save, and loading again throws away whatever was not saved.
    PlayerController* facade = player.Get();
    facade->ProgressBooks().Set(bookItem, Nimbrel::Utilities::Utils::DeepClone(facade->Books().Get(bookItem)));
}

// Copies the whole working book over the saved one, not just the given chapter. The clone keeps
// the two apart: later changes to the working copy must not show up in the checkpoint.
void GameController::Save(const Books::Book::Item& bookItem, int32_t chapterIndex, const std::string& saveId) {
    PlayerController* facade = player.Get();
    SaveBook& working = facade->ProgressBooks().Get(bookItem);
    // Written before the clone is taken, so that the saved book carries the new id as well.
    working.chapters.Get(chapterIndex).currentSaveId = saveId;
    facade->Books().Set(bookItem, Nimbrel::Utilities::Utils::DeepClone(working));
    // Stamped in UTC on the saved book's info, which is held beside the cloned book.
    facade->Books().GetBookInfo(bookItem).modify.value = base::DateTime::UtcNow();
}

void GameController::RestoreProgress(const Books::Book::Item& bookItem, int32_t chapterIndex) {
    // A copy: the completions below may run inside these calls and change the working copy.
    const SaveBookChapter saved = player.Get()->ProgressBooks().Get(bookItem).chapters.Get(chapterIndex);
    // Paused music is not started again. Otherwise it starts with both fade times at 0, without
    // crossfade and looping.
    if (!saved.isMusicPaused) PlayMusic(bookItem, saved.currentMusicItem, 0, 0, false, true, [](Audio*) {});
    // The pan and zoom that follow do not wait for the location to load; each request is made on
    // its own, and the empty completions mean that nothing here learns when it is done.
    ChangeLocation(bookItem, saved.currentLocationItem, [](Location*) {});
    location.Get()->PanLocation({saved.locationPosition.x, saved.locationPosition.y}, 0, Landed(), [] {});
    location.Get()->ZoomLocation({saved.locationScale.x, saved.locationScale.y}, 0, Landed(), [] {});
    // These calls only store a tween. The flat curve gives 1 at any progress, so the first step of
    // the fade controller already writes the full saved colour.
    FadeLocations(saved.locationsFade, 0, Landed(), [] {});
    FadeCharacters(saved.charactersFade, 0, Landed(), [] {});
    // The UI is faded through a canvas group's alpha, so only that part of the saved colour
    // counts.
    fade.Get()->FadeUI(saved.uiFade.a, 0, Landed(), [] {});
}

// Staging.

void GameController::ChangeLocation(const Books::Book::Item& bookItem, const Location::Item& value,
                                    std::function<void(Location*)> onComplete) {
    // The error handler must be made first, from a copy of onComplete, because the next call moves
    // the original away. Success and failure then each have their own callback.
    auto onError = LogThenComplete(&OnLocationLoadError, onComplete);
    location.Get()->Set(bookItem, value, std::move(onComplete), std::move(onError));
}

void GameController::PanLocation(engine::Vector2 target, float duration, std::optional<engine::AnimationCurve> curve,
                                 std::function<void()> onComplete) {
    location.Get()->PanLocation(target, duration, std::move(curve), std::move(onComplete));
}

void GameController::ZoomLocation(engine::Vector2 target, float duration, std::optional<engine::AnimationCurve> curve,
                                  std::function<void()> onComplete) {
    location.Get()->ZoomLocation(target, duration, std::move(curve), std::move(onComplete));
}

void GameController::PlaySound(const Books::Book::Item& bookItem, const Audio::Item& value,
                               std::function<void(Audio*)> onComplete) {
    // Same order as in ChangeLocation: copy for the error handler, then move.
    auto onError = LogThenComplete(&OnSoundLoadError, onComplete);
    sound.Get()->Play(bookItem, value, std::move(onComplete), std::move(onError));
}

void GameController::PlayMusic(const Books::Book::Item& bookItem, const Audio::Item& value, float fadeOutDuration,
                               float fadeInDuration, bool crossfade, bool loop, std::function<void(Audio*)> onComplete) {
    // Copied before the move here too, so music that cannot be loaded still completes.
    auto onError = LogThenComplete(&OnMusicLoadError, onComplete);
    music.Get()->Play(bookItem, value, fadeOutDuration, fadeInDuration, crossfade, loop, std::move(onComplete),
                      std::move(onError));
}

void GameController::PauseMusic(float fadeOutDuration) { music.Get()->Pause(fadeOutDuration); }

void GameController::FadeLocations(engine::Color target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                                   std::function<void()> onComplete) {
    // Puts the tween straight into the fade controller's field, where its Update picks it up. This
    // replaces a running locations fade, whose onComplete is then lost.
    FX::FadeController* fades = fade.Get();
    fades->locationsFadeProcess = FX::FadeController::StartFade(fades->locationsFader.Get(), target, duration,
                                                                std::move(animationCurve), std::move(onComplete));
}

void GameController::FadeCharacters(engine::Color target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                                    std::function<void()> onComplete) {
    // Works as FadeLocations does but on its own field, so the two layers can fade at the same
    // time.
    FX::FadeController* fades = fade.Get();
    fades->charactersFadeProcess = FX::FadeController::StartFade(fades->charactersFader.Get(), target, duration,
                                                                 std::move(animationCurve), std::move(onComplete));
}

void GameController::FadeUI(float target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                            std::function<void()> onComplete) {
    fade.Get()->FadeUI(target, duration, std::move(animationCurve), std::move(onComplete));
}

// time counts only for the Time type; the other three use fixed strengths or patterns and ignore
// it.
void GameController::Vibrate(VibrationType type, int32_t time) {
    switch (type) {
    case VibrationType::Weak: engine::Handheld::Vibrate(kWeakVibration); return;
    case VibrationType::Strong: engine::Handheld::Vibrate(kStrongVibration); return;
    case VibrationType::Three: engine::Handheld::Vibrate(ThreePulses()); return;
    // Leaves the switch for the call below, as would a value outside the four named ones.
    case VibrationType::Time: break;
    }
    engine::Handheld::Vibrate(static_cast<int64_t>(time));
}

void GameController::ReleaseCharacter(const Characters::Character::Item& characterItem) {
    // Goes directly to the dialogue's character controller; windows and a pending bubble are not
    // affected.
    dialog.Get()->character.Get()->Release(characterItem);
}

// Dialogue.

void GameController::ShowSpeakerLine(SpeakerLine show, float bubbleDelay, const Books::Book::Item& bookItem,
                                     int32_t chapterIndex, const BookBlocks::BookBlockItem& blockItem,
                                     const std::vector<std::string>& values, const Characters::Character::Item& characterItem,
                                     const std::string& emotion, std::function<void()> onComplete) {
    // show points to the DialogController method that opens the bubble, so speech and thoughts
    // share these look-ups. Text, name and side are settled now, before any hide or delay: a name
    // changed while the bubble waits does not alter this line.
    const std::string text = GetBlockText(bookItem, chapterIndex, blockItem, values);
    const std::string name = GetCharacterName(bookItem, chapterIndex, characterItem);
    // If neither the save nor the config gives a side this is Default, for which ShowSpeaker
    // reports an error and opens no bubble. The error handler passed below only logs, so
    // onComplete does not run in that case.
    const CharacterSide side = GetCharacterSide(bookItem, chapterIndex, characterItem);
    (dialog.Get()->*show)(bubbleDelay, side, bookItem, chapterIndex, characterItem, emotion, name, text, std::move(onComplete),
                          &OnCharacterLoadError);
}

void GameController::ShowCharacterDialog(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                         const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                         const Characters::Character::Item& characterItem, const std::string& emotion,
                                         std::function<void()> onComplete) {
    ShowSpeakerLine(&DialogController::ShowCharacterDialog, bubbleDelay, bookItem, chapterIndex, blockItem, values,
                    characterItem, emotion, std::move(onComplete));
}

void GameController::ShowThoughtsDialog(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                        const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                        const Characters::Character::Item& characterItem, const std::string& emotion,
                                        std::function<void()> onComplete) {
    ShowSpeakerLine(&DialogController::ShowThoughtsDialog, bubbleDelay, bookItem, chapterIndex, blockItem, values,
                    characterItem, emotion, std::move(onComplete));
}

void GameController::ShowAuthorDialog(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                      const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                      std::function<void()> onComplete) {
    // If the finished text is empty, the dialogue controller calls onComplete at once and leaves
    // the character where it is.
    dialog.Get()->ShowAuthorDialog(bubbleDelay, GetBlockText(bookItem, chapterIndex, blockItem, values), std::move(onComplete));
}

void GameController::ShowInfoDialog(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                    const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                    std::function<void()> onComplete) {
    dialog.Get()->ShowInfoDialog(bubbleDelay, GetBlockText(bookItem, chapterIndex, blockItem, values), std::move(onComplete));
}

// The sender is accepted but not shown. The delay of 0 still opens the bubble no earlier than the
// next frame, since a new delay is not stepped in the frame it was made in.
void GameController::ShowPhoneDialog(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                     const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                     const Characters::Character::Item&, std::function<void()> onComplete) {
    // The game scene has no phone window: the message is read in the information bubble.
    dialog.Get()->ShowInfoDialog(0, GetBlockText(bookItem, chapterIndex, blockItem, values), std::move(onComplete));
}

void GameController::ShowSpeakerChoice(SpeakerChoice show, float bubbleDelay, const Books::Book::Item& bookItem,
                                       int32_t chapterIndex, const BookBlocks::BookBlockItem& blockItem,
                                       const std::vector<std::string>& values,
                                       const Characters::Character::Item& characterItem, const std::string& emotion,
                                       const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice) {
    // The question goes through the same formatting and name replacement as a line; the options do
    // not. An empty question still opens the window.
    const std::string question = GetBlockText(bookItem, chapterIndex, blockItem, values);
    const std::string name = GetCharacterName(bookItem, chapterIndex, characterItem);
    // A choice is always asked on the left; the saved side is not consulted.
    (dialog.Get()->*show)(bubbleDelay, CharacterSide::Left, bookItem, chapterIndex, characterItem, emotion, name, question,
                          OptionsOf(bookItem, chapterIndex, choices), std::move(onMakeChoice), &OnCharacterLoadError);
}

void GameController::ShowCharacterChoice(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                         const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                         const Characters::Character::Item& characterItem, const std::string& emotion,
                                         const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice) {
    ShowSpeakerChoice(&DialogController::ShowCharacterChoice, bubbleDelay, bookItem, chapterIndex, blockItem, values,
                      characterItem, emotion, choices, std::move(onMakeChoice));
}

void GameController::ShowThoughtChoice(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                       const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                       const Characters::Character::Item& characterItem, const std::string& emotion,
                                       const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice) {
    ShowSpeakerChoice(&DialogController::ShowThoughtChoice, bubbleDelay, bookItem, chapterIndex, blockItem, values,
                      characterItem, emotion, choices, std::move(onMakeChoice));
}

void GameController::ShowAuthorChoice(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                      const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                      const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice) {
    // Has no speaker, so no name, side or character error handler is passed on.
    dialog.Get()->ShowAuthorChoice(bubbleDelay, GetBlockText(bookItem, chapterIndex, blockItem, values),
                                   OptionsOf(bookItem, chapterIndex, choices), std::move(onMakeChoice));
}

void GameController::ShowPhoneChoice(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                     const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                                     const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice) {
    // Uses the narrator's choice window without a bubble delay. Unlike the phone message, which
    // leaves the character in place, this makes it slide out.
    dialog.Get()->ShowAuthorChoice(0, GetBlockText(bookItem, chapterIndex, blockItem, values),
                                   OptionsOf(bookItem, chapterIndex, choices), std::move(onMakeChoice));
}

// Also sends the character out; onComplete waits for the windows only.
void GameController::HideDialog(std::function<void()> onComplete) { dialog.Get()->Hide(std::move(onComplete)); }

// Gives exactly one option per choice, in the same order, because the index handed to onMakeChoice
// is a position in this list. Unavailable choices are kept with their flag: of three choices with
// the second unavailable, the third is still index 2. Leaving one out would shift the answers
// after it.
std::vector<DialogController::Choice> GameController::OptionsOf(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                                                const std::vector<Choice>& choices) {
    const Localization::Language language = LanguageOf(bookItem);
    std::vector<DialogController::Choice> options;
    options.reserve(choices.size());
    for (const Choice& choice : choices) {
        // Option texts are shown as written: neither formatted nor name-replaced.
        options.push_back({config->GetBookBlockText(bookItem, chapterIndex, choice.blockItem, language), choice.isAvailable,
                           choice.packItems});
    }
    return options;
}

// Texts and names.

Localization::Language GameController::LanguageOf(const Books::Book::Item& bookItem) {
    // The language is read from the saved books' info, not from the working copy, so Load and Save
    // do not change it. It is looked up for each text, and a changed language applies from the
    // next request on.
    return player.Get()->Books().GetBookInfo(bookItem).language;
}

// Returns a reference into the working copy. Use it at once and do not keep it across a Load,
// which replaces that book.
SaveBookCharacter& GameController::CharacterSave(const Books::Book::Item& bookItem,
                                                 const Characters::Character::Item& characterItem) {
    return player.Get()->ProgressBooks().Get(bookItem).characters.Get(characterItem);
}

std::string GameController::ShownName(const std::string& typed) {
    // Cut first, then escape. The other way round the escape characters would count towards the
    // length, and the cut could fall in the middle of one. Escaping keeps markup typed into a name
    // from being read as rich text.
    return ui::RichText::Escape(base::Utf8::Substring(typed, 0, kShownNameLength));
}

std::string GameController::GetBlockText(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                         const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values) {
    // The pattern comes from the config in the book's language and may still hold places for
    // values and names.
    const std::string pattern = config->GetBookBlockText(bookItem, chapterIndex, blockItem, LanguageOf(bookItem));
    // Values go in before names. A typed name is therefore not seen by Format, and nothing in it
    // can be taken for a place to fill; name marks that arrive with a value are still replaced.
    return ReplaceCharacterName(bookItem, chapterIndex, BlockTexts::Format(pattern, values));
}

std::string GameController::ReplaceCharacterName(const Books::Book::Item& bookItem, int32_t chapterIndex, std::string text) {
    // Uses the working copy, so a name typed a moment ago already appears in the next line, before
    // any Save.
    return BlockTexts::ReplaceCharacterNames(*config, bookItem, chapterIndex, player.Get()->ProgressBooks().Get(bookItem),
                                             LanguageOf(bookItem), std::move(text));
}

std::string GameController::GetCharacterName(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                             const Characters::Character::Item& characterItem) {
    // Asks the working save for the name at this chapter, with an empty string standing for none
    // typed.
    const std::string typed = CharacterSave(bookItem, characterItem).name.Get(chapterIndex, "");
    if (!typed.empty()) return ShownName(typed);
    // Without a typed name the display name in the book's language is used as it comes; the cut
    // and the escape above are for typed names.
    return GetDisplayName(bookItem, chapterIndex, characterItem, LanguageOf(bookItem));
}

GameController::CharacterSide GameController::GetCharacterSide(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                                               const Characters::Character::Item& characterItem) {
    // The saved side is only the starting value. The config call receives it by reference and can
    // overwrite it, so a side set in the book's content beats the saved one, and the saved one
    // stands when the config writes nothing. Swapping the two steps would turn this round.
    CharacterSide side = CharacterSave(bookItem, characterItem).side.Get(chapterIndex, CharacterSide::Default);
    config->TryGetBookCharacterSide(bookItem, chapterIndex, characterItem, side);
    return side;
}

// These handlers only log. For locations, sounds and music LogThenComplete adds the completion;
// this one is passed to the dialogue controller as it is, because a bubble does not wait for its
// character and a failed load need not hold up the line.
void GameController::OnCharacterLoadError(const std::string& error) { engine::Debug::LogError(error); }
void GameController::OnLocationLoadError(const std::string& error) { engine::Debug::LogError(error); }
void GameController::OnSoundLoadError(const std::string& error) { engine::Debug::LogError(error); }
void GameController::OnMusicLoadError(const std::string& error) { engine::Debug::LogError(error); }
void GameController::OnCutsceneLoadError(const std::string& error) { engine::Debug::LogError(error); }

} // namespace Talewind::Game
