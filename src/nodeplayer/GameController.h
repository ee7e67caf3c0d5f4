#pragma once
// The one component of the game scene through which the story nodes of a node book reach the screen,
// the speakers and the sound. It turns a text-block key into the line the player reads (the block's
// text in the book's language, the node's values in its placeholders, the characters' names in place
// of their tags), chooses the speaker's shown name and side, and forwards everything else: bubbles and
// choices to the dialog controller, staging to the location, cutscene, music, sound and fade controllers.
//
// It keeps no state beyond its references. Every operation returns at once; a completion may run
// inside the call when nothing has to be loaded or shown. A load error of a staging controller is
// logged as an error with the controller's text and the request then completes with no object, so
// the story goes on past a missing asset.
//
// Names the player typed are shown with their markup escaped and cut to kShownNameLength characters,
// as the speaker label and in place of tags; the saves keep them as typed. Configured names are
// content and shown as written.
#include "content/config/ConfigData.h"
#include "content/saves/Audio.h"
#include "content/saves/CharacterSide.h"
#include "content/saves/Keys.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "foundation/utilities/Record.h"
#include "nodeplayer/CutsceneController.h"
#include "nodeplayer/DialogController.h"
#include "nodeplayer/FadeController.h"
#include "nodeplayer/GameScreens.h"
#include "nodeplayer/Location.h"
#include "nodeplayer/LocationController.h"
#include "nodeplayer/MusicController.h"
#include "nodeplayer/PlayerController.h"
#include "nodeplayer/SoundController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Talewind::Game {

class GameController : public engine::Component {
public:
    /// The kind of a text block (no member 3).
    enum class DialogMode : int32_t { Character = 0, Author = 1, Thoughts = 2, Phone = 4, Info = 5 };
    /// The kind of a cutscene text.
    enum class CutsceneDialogMode : int32_t { Character = 0, Thought = 1, Author = 2 };
    using CharacterSide = Game::CharacterSide;
    enum class VibrationType : int32_t { Time = 0, Weak = 1, Strong = 2, Three = 3 };
    enum class AlertMode : int32_t { Info = 0, Success = 1 };
    /// A fade layer.
    enum class FXLayers : int32_t { Locations = 0, Characters = 1, Cutscenes = 2, UI = 3 };

    /// One option of a choice node.
    struct Choice {
        BookBlocks::BookBlockItem blockItem;
        bool isAvailable = false;
        /// Packs to buy before the option can be taken.
        std::vector<Packs::Pack::Item> packItems;
        NIMBREL_RECORD(Choice, blockItem, isAvailable, packItems)
    };
    /// One goal line of the chapter-finish screen.
    struct ChapterPurpose {
        bool isPass = false;
        BookBlocks::BookBlockItem blockItem;
        NIMBREL_RECORD(ChapterPurpose, isPass, blockItem)
    };

    /// Characters of a player-set name that are shown.
    static constexpr size_t kShownNameLength = 32;
    /// Vibration presets, milliseconds.
    static constexpr int64_t kWeakVibration = 15;
    static constexpr int64_t kStrongVibration = 25;
    /// Three 40 ms pulses 60 ms apart, as off/on durations.
    static const std::vector<int64_t>& ThreePulses();

    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<LocationController> location;
    engine::ObjectRef<CutsceneController> cutscene;
    engine::ObjectRef<SoundController> sound;
    engine::ObjectRef<MusicController> music;
    engine::ObjectRef<FX::FadeController> fade;
    engine::ObjectRef<DialogController> dialog;
    engine::ObjectRef<IWardrobeController> wardrobe;
    engine::ObjectRef<IUIGame> game;

    /// The scene's player facade: the stored saves and the working copy.
    PlayerController* Player() const { return player.Get(); }

    // Checkpoints.
    /// The working copy's entry for the book becomes a deep copy of the stored save (created empty
    /// when the book has none).
    void Load(const Books::Book::Item& bookItem);
    /// Records saveId in the working chapter and stores a deep copy of the working book save; stamps
    /// the stored info's `modify` with the UTC now. Nothing is written to the device here.
    void Save(const Books::Book::Item& bookItem, int32_t chapterIndex, const std::string& saveId);
    /// Puts the chapter's saved music, location, framing and fades back; the framing and fades land
    /// at the next frame, music and location once loaded.
    void RestoreProgress(const Books::Book::Item& bookItem, int32_t chapterIndex);

    // Staging.
    void ChangeLocation(const Books::Book::Item& bookItem, const Locations::Location::Item& value,
                        std::function<void(Locations::Location*)> onComplete);
    void PanLocation(engine::Vector2 target, float duration, std::optional<engine::AnimationCurve> curve,
                     std::function<void()> onComplete);
    void ZoomLocation(engine::Vector2 target, float duration, std::optional<engine::AnimationCurve> curve,
                      std::function<void()> onComplete);
    /// Shows the book's cutscene: onComplete once placed (in the call when it is the current one),
    /// onFinish once it completed and was removed. One that cannot be shown is logged, then onComplete
    /// gets none and onFinish runs at once.
    void SetCutscene(const Books::Book::Item& bookItem, const Cutscenes::Cutscene::Item& value,
                     std::function<void(Cutscenes::Cutscene*)> onComplete, std::function<void()> onFinish);
    void PlaySound(const Books::Book::Item& bookItem, const Audios::Audio::Item& value,
                   std::function<void(Audios::Audio*)> onComplete);
    void PlayMusic(const Books::Book::Item& bookItem, const Audios::Audio::Item& value, float fadeOutDuration,
                   float fadeInDuration, bool crossfade, bool loop, std::function<void(Audios::Audio*)> onComplete);
    void PauseMusic(float fadeOutDuration);
    void FadeLocations(engine::Color target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                       std::function<void()> onComplete);
    void FadeCharacters(engine::Color target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                        std::function<void()> onComplete);
    void FadeUI(float target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                std::function<void()> onComplete);
    /// Time (and any other value): `time` milliseconds; the presets ignore `time`.
    void Vibrate(VibrationType type, int32_t time);
    void ReleaseCharacter(const Characters::Character::Item& characterItem);

    // Dialogue: onComplete on the tap (at once for an empty text), onMakeChoice with the option's
    // index in `choices`.
    void ShowCharacterDialog(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                             const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                             const Characters::Character::Item& characterItem, const std::string& emotion,
                             std::function<void()> onComplete);
    void ShowThoughtsDialog(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                            const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                            const Characters::Character::Item& characterItem, const std::string& emotion,
                            std::function<void()> onComplete);
    void ShowAuthorDialog(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                          const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                          std::function<void()> onComplete);
    void ShowInfoDialog(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                        const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                        std::function<void()> onComplete);
    /// A phone message: the text in the information bubble at once, the speaking character untouched.
    void ShowPhoneDialog(const Books::Book::Item& bookItem, int32_t chapterIndex, const BookBlocks::BookBlockItem& blockItem,
                         const std::vector<std::string>& values, const Characters::Character::Item& characterItem,
                         std::function<void()> onComplete);
    void ShowCharacterChoice(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                             const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                             const Characters::Character::Item& characterItem, const std::string& emotion,
                             const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice);
    void ShowThoughtChoice(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                           const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                           const Characters::Character::Item& characterItem, const std::string& emotion,
                           const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice);
    void ShowAuthorChoice(float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                          const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                          const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice);
    /// A phone question: asked at once through the narrator's choice window.
    void ShowPhoneChoice(const Books::Book::Item& bookItem, int32_t chapterIndex, const BookBlocks::BookBlockItem& blockItem,
                         const std::vector<std::string>& values, const std::vector<Choice>& choices,
                         std::function<void(int)> onMakeChoice);
    /// Hides every bubble and choice window (the character slides out), then onComplete.
    void HideDialog(std::function<void()> onComplete);

    // Windows of the HUD. The name entry and the description first hide the dialogue; the alerts and
    // toasts show over it and nothing waits for them.
    /// Opens the name entry with the character's display name (saved, else configured, localised);
    /// onComplete gets the text as typed once the window has hidden.
    void ShowSetName(const Books::Book::Item& bookItem, int32_t chapterIndex, const Characters::Character::Item& characterItem,
                     std::function<void(const std::string&)> onComplete);
    /// Shows the chapter's title and description as written; onComplete once the player closed them.
    void ShowChapterDescription(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                const BookBlocks::BookBlockItem& labelBlockItem,
                                const BookBlocks::BookBlockItem& descriptionBlockItem, std::function<void()> onComplete);
    /// An alert: the title block with the characters' names, the text block as a line with `values`.
    void ShowAlertInfo(const Books::Book::Item& bookItem, int32_t chapterIndex, const BookBlocks::BookBlockItem& titleBlockItem,
                       const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values);
    void ShowAlertSuccess(const Books::Book::Item& bookItem, int32_t chapterIndex,
                          const BookBlocks::BookBlockItem& titleBlockItem, const BookBlocks::BookBlockItem& blockItem,
                          const std::vector<std::string>& values);
    /// The toast of a score's change with its configured picture; a score the book does not configure
    /// logs "Can't find sprite for {book} {score}" and shows nothing.
    void ShowChangeSympathy(const Books::Book::Item& bookItem, const Sympathies::Sympathy::Item& sympathyItem, int32_t value);
    void ShowChangeCharacteristic(const Books::Book::Item& bookItem,
                                  const Characteristics::Characteristic::Item& characteristicItem, int32_t value);
    /// Hides the dialogue, then the HUD's layout, and opens the chapter-finish screen with the title
    /// block and the summary from the working copy: the book's characteristics in their configured
    /// order, then `sympathies` in their order (each its value at the chapter and its change since
    /// the chapter before), then the goals with their texts. The screen leaves the chapter.
    void ChapterFinish(const Books::Book::Item& bookItem, int32_t chapterIndex, const BookBlocks::BookBlockItem& blockItem,
                       const std::vector<Sympathies::Sympathy::Item>& sympathies, const std::vector<ChapterPurpose>& purposes);

    // The story's wardrobe.
    /// Hides the dialogue and the HUD and opens a wardrobe visit; onComplete once its screen is up,
    /// onFinish with the applied outfit after the HUD is back. A wardrobe that cannot open shows the HUD
    /// again and hands the text to onError (logged as a character load error when there is none).
    void ShowWardrobe(const Books::Book::Item& bookItem, int32_t chapterIndex, const Characters::Character::Item& characterItem,
                      const std::vector<Wardrobes::WardrobeDress::Item>& items, std::function<void()> onComplete,
                      IWardrobeController::Finish onFinish, std::function<void(const std::string&)> onError = {});

    // Texts and names.
    /// The block's text in the book's language, formatted with `values` (the template unchanged when
    /// formatting fails), with the characters' tags replaced.
    std::string GetBlockText(const Books::Book::Item& bookItem, int32_t chapterIndex,
                             const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values);
    /// The speaker's shown name: the player-set name (escaped), else the saved display-name key or the
    /// configured one, localised into the book's language.
    std::string GetCharacterName(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                 const Characters::Character::Item& characterItem);
    /// Every "<id>" of a book character replaced by its player-set name (escaped) at the chapter, else
    /// its configured display name localised; other tags stay.
    std::string ReplaceCharacterName(const Books::Book::Item& bookItem, int32_t chapterIndex, std::string text);
    /// The side the speaker speaks on: the saved one, else Left for the chapter's main character and
    /// Right for the others (Left without the chapter).
    CharacterSide GetCharacterSide(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                   const Characters::Character::Item& characterItem);
    /// How a player-set name is shown.
    static std::string ShownName(const std::string& typed);

    // Load errors, each logged as an error.
    static void OnCharacterLoadError(const std::string& error);
    static void OnLocationLoadError(const std::string& error);
    static void OnSoundLoadError(const std::string& error);
    static void OnMusicLoadError(const std::string& error);
    static void OnCutsceneLoadError(const std::string& error);

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    using SpeakerLine = void (DialogController::*)(float, CharacterSide, const Books::Book::Item&, int32_t,
                                                   const Characters::Character::Item&, const std::string&,
                                                   const std::string&, const std::string&, std::function<void()>,
                                                   DialogController::ErrorCallback);
    using SpeakerChoice = void (DialogController::*)(float, CharacterSide, const Books::Book::Item&, int32_t,
                                                     const Characters::Character::Item&, const std::string&,
                                                     const std::string&, const std::string&,
                                                     const std::vector<DialogController::Choice>&, std::function<void(int)>,
                                                     DialogController::ErrorCallback);

    /// A speaker's speech or thought: the built text with the speaker's name and side.
    void ShowSpeakerLine(SpeakerLine show, float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                         const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                         const Characters::Character::Item& characterItem, const std::string& emotion,
                         std::function<void()> onComplete);
    /// A speaker's or a thought choice: the built question with the speaker's name, on the left.
    void ShowSpeakerChoice(SpeakerChoice show, float bubbleDelay, const Books::Book::Item& bookItem, int32_t chapterIndex,
                           const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values,
                           const Characters::Character::Item& characterItem, const std::string& emotion,
                           const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice);
    /// Runs `step` once the dialogue has hidden (the speaker sliding out), while this controller lives.
    void AfterDialogHid(std::function<void(GameController&)> step);
    void ShowAlert(void (IUIGame::*show)(const std::string&, const std::string&), const Books::Book::Item& bookItem,
                   int32_t chapterIndex, const BookBlocks::BookBlockItem& titleBlockItem,
                   const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values);
    /// The display-name key in force (else the configured one) localised into `language`.
    std::string GetDisplayName(const Books::Book::Item& bookItem, int32_t chapterIndex,
                               const Characters::Character::Item& characterItem, Localization::Language language);
    /// The book's language: its stored info's.
    Localization::Language LanguageOf(const Books::Book::Item& bookItem);
    SaveBookCharacter& CharacterSave(const Books::Book::Item& bookItem, const Characters::Character::Item& characterItem);
    std::vector<DialogController::Choice> OptionsOf(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                                    const std::vector<Choice>& choices);
};

} // namespace Talewind::Game
