// The game controller's operations that open the HUD's windows for a story node: the name entry, the
// chapter description, the alerts, the score toasts and the chapter-finish screen with its summary.
// The windows that take the screen wait until the dialogue has hidden; what was read at the call (the
// book's language, the shown name) is what the deferred step uses.
#include "nodeplayer/GameController.h"

#include "content/config/Sprites.h"
#include "content/localisation/LocalizationManager.h"
#include "engine/Debug.h"

#include <fmt/format.h>

namespace Talewind::Game {

namespace {

/// Shows a score's toast with its configured picture; without the score in the configuration logs
/// the error and shows nothing.
template <class TKey>
void ShowScoreToast(const Configs::ConfigData& config, IUIGame& hud, const Books::Book::Item& bookItem, const TKey& key,
                    int32_t value,
                    bool (Configs::ConfigData::*lookup)(const Books::Book::Item&, const TKey&, Configs::SpriteReference&) const,
                    void (IUIGame::*show)(ui::SpritePtr, int32_t)) {
    // The lookup and the HUD call arrive as member pointers, so sympathies and characteristics
    // share this body; a new kind of score needs a key with ToString and a matching pair of
    // members.
    Configs::SpriteReference sprite;
    if (!(config.*lookup)(bookItem, key, sprite)) {
        engine::Debug::LogError(fmt::format("Can't find sprite for {0} {1}", bookItem.ToString(), key.ToString()));
        return;
    }
    (hud.*show)(Configs::LoadSprite(sprite), value);
}

/// One summary line per key: its value at the chapter, its change since the chapter before and its
/// configured picture (none when the book has none; the configuration warns).
template <class TLine, class TKey>
std::vector<TLine> SummaryLines(const Configs::ConfigData& config, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                const std::vector<TKey>& keys, const SaveBookCounters<TKey>& scores,
                                bool (Configs::ConfigData::*lookup)(const Books::Book::Item&, const TKey&,
                                                                    Configs::SpriteReference&) const) {
    // The result has one line per key in the order of `keys`, so the caller's order is the order
    // handed to the screen.
    std::vector<TLine> lines;
    lines.reserve(keys.size());
    for (const TKey& key : keys) {
        // Made afresh for each key, so a failed lookup cannot leave the previous key's picture on
        // this line. The lookup's result is not tested: a key without a picture still gets its
        // line with the numbers.
        Configs::SpriteReference sprite;
        (config.*lookup)(bookItem, key, sprite);
        TLine line;
        line.count = scores.Get(key, chapterIndex, 0);
        // A value of 7 after 5 in the chapter before gives 2, and 4 after 5 gives -1. Both reads
        // pass 0 as the fallback, so a score with nothing to read before this chapter shows its
        // whole value as the change.
        line.dif = line.count - scores.Get(key, chapterIndex - 1, 0);
        line.sprite = Configs::LoadSprite(sprite);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

// Runs `step` once the dialogue reports that it has hidden. The step receives the controller as an
// argument instead of capturing `this`, which could dangle by then; if the controller is gone the
// step is dropped, and so are the callbacks it carries.
void GameController::AfterDialogHid(std::function<void(GameController&)> step) {
    engine::ObjectRef<GameController> self(this);
    dialog.Get()->Hide([self, step = std::move(step)] {
        if (GameController* game = self.Get()) step(*game);
    });
}

std::string GameController::GetDisplayName(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                           const Characters::Character::Item& characterItem,
                                           Localization::Language language) {
    // The name saved for this chapter comes first. What is stored is treated as a localisation
    // key, not as finished text, and goes through Localize like the configured one.
    std::string key = CharacterSave(bookItem, characterItem).displayName.Get(chapterIndex, "");
    const Configs::CharacterData* data = nullptr;
    // The configuration is asked only when the save gave no name, and `data` is read only after
    // the lookup succeeded. If both come up empty, the empty key is what Localize receives.
    if (key.empty() && config->TryGetBookCharacter(bookItem, characterItem, data)) key = data->displayedName;
    return Localization::LocalizationManager::Localize(key, language);
}

void GameController::ShowSetName(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                 const Characters::Character::Item& characterItem,
                                 std::function<void(const std::string&)> onComplete) {
    // The name the author chose; the one the player typed before is not offered.
    std::string name = GetDisplayName(bookItem, chapterIndex, characterItem, LanguageOf(bookItem));
    // The name is resolved before the wait and moved into the step, so a change of name or
    // language while the dialogue hides does not alter what the entry window offers.
    AfterDialogHid([name = std::move(name), onComplete = std::move(onComplete)](GameController& game) {
        // `game` is the controller handed in by AfterDialogHid, and its member `game` is the HUD.
        game.game.Get()->ShowSetNameDialog(name, onComplete);
    });
}

void GameController::ShowChapterDescription(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                            const BookBlocks::BookBlockItem& labelBlockItem,
                                            const BookBlocks::BookBlockItem& descriptionBlockItem,
                                            std::function<void()> onComplete) {
    // Only the language is fixed at the call; the two texts are looked up in the configuration
    // when the step runs.
    const Localization::Language language = LanguageOf(bookItem);
    // The blocks and the book are copied by [=]. Members must be reached through the `game`
    // parameter: naming one directly would make [=] capture a bare `this` and bypass the lifetime
    // check in AfterDialogHid.
    AfterDialogHid([=, onComplete = std::move(onComplete)](GameController& game) {
        // Plain texts: neither formatted nor name-replaced.
        game.game.Get()->ShowChapterDescription(
            game.config->GetBookBlockText(bookItem, chapterIndex, labelBlockItem, language),
            game.config->GetBookBlockText(bookItem, chapterIndex, descriptionBlockItem, language), onComplete);
    });
}

// Common body of the two alerts, with `show` choosing the kind. Unlike the windows that take the
// screen, an alert does not go through AfterDialogHid: it is shown within this call and the
// dialogue is left as it is.
void GameController::ShowAlert(void (IUIGame::*show)(const std::string&, const std::string&),
                               const Books::Book::Item& bookItem, int32_t chapterIndex,
                               const BookBlocks::BookBlockItem& titleBlockItem, const BookBlocks::BookBlockItem& blockItem,
                               const std::vector<std::string>& values) {
    // The title is name-replaced but not formatted; the text is a whole line.
    const std::string title = ReplaceCharacterName(
        bookItem, chapterIndex, config->GetBookBlockText(bookItem, chapterIndex, titleBlockItem, LanguageOf(bookItem)));
    // `values` are passed for the text alone; the title has no part in them.
    const std::string text = GetBlockText(bookItem, chapterIndex, blockItem, values);
    (game.Get()->*show)(title, text);
}

void GameController::ShowAlertInfo(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                   const BookBlocks::BookBlockItem& titleBlockItem, const BookBlocks::BookBlockItem& blockItem,
                                   const std::vector<std::string>& values) {
    ShowAlert(&IUIGame::ShowAlertInfo, bookItem, chapterIndex, titleBlockItem, blockItem, values);
}

void GameController::ShowAlertSuccess(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                      const BookBlocks::BookBlockItem& titleBlockItem,
                                      const BookBlocks::BookBlockItem& blockItem, const std::vector<std::string>& values) {
    ShowAlert(&IUIGame::ShowAlertSuccess, bookItem, chapterIndex, titleBlockItem, blockItem, values);
}

void GameController::ShowChangeSympathy(const Books::Book::Item& bookItem, const Sympathies::Sympathy::Item& sympathyItem,
                                        int32_t value) {
    // Shown within the call, without waiting for the dialogue. The configuration and the HUD must
    // both be in place, since references to them are taken here.
    ShowScoreToast(*config, *game.Get(), bookItem, sympathyItem, value, &Configs::ConfigData::TryGetBookSympathySprite,
                   &IUIGame::ShowChangeSympathy);
}

void GameController::ShowChangeCharacteristic(const Books::Book::Item& bookItem,
                                              const Characteristics::Characteristic::Item& characteristicItem,
                                              int32_t value) {
    // `value` is passed on with its sign, because the HUD picks the rising or falling toast from
    // it.
    ShowScoreToast(*config, *game.Get(), bookItem, characteristicItem, value,
                   &Configs::ConfigData::TryGetBookCharacteristicSprite, &IUIGame::ShowChangeCharacteristic);
}

void GameController::ChapterFinish(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                   const BookBlocks::BookBlockItem& blockItem,
                                   const std::vector<Sympathies::Sympathy::Item>& sympathies,
                                   const std::vector<ChapterPurpose>& purposes) {
    // Read before the wait, so the title and the goals come out in the language that was in force
    // when the chapter ended.
    const Localization::Language language = LanguageOf(bookItem);
    // The sympathies and purposes are copied into the step, since the caller's vectors need not
    // outlive this call.
    AfterDialogHid([=](GameController& game) {
        using Records = UI::UIChapterFinishRecords;
        const Configs::ConfigData& config = *game.config;
        // The save is looked up inside the step, so the summary counts the scores as they stand
        // once the dialogue has hidden, not as they stood at the call.
        SaveBook& save = game.player.Get()->ProgressBooks().Get(bookItem);
        const std::string label = config.GetBookBlockText(bookItem, chapterIndex, blockItem, language);
        // Characteristics cover the book's whole configured list, while the sympathies below are
        // just those the caller named, in the caller's order.
        const auto characteristics = SummaryLines<Records::ChapterCharacteristic>(
            config, bookItem, chapterIndex, config.GetBookCharacteristics(bookItem), save.Characteristics(),
            &Configs::ConfigData::TryGetBookCharacteristicSprite);
        const auto sympathyLines = SummaryLines<Records::ChapterSympathy>(
            config, bookItem, chapterIndex, sympathies, save.Sympathies(), &Configs::ConfigData::TryGetBookSympathySprite);
        std::vector<Records::ChapterPurpose> goals;
        goals.reserve(purposes.size());
        for (const ChapterPurpose& purpose : purposes) {
            goals.push_back({purpose.isPass, config.GetBookBlockText(bookItem, chapterIndex, purpose.blockItem, language)});
        }
        IUIGame* hud = game.game.Get();
        // The HUD is hidden after all the lines are ready and before the screen opens. Nothing in
        // this step shows it again.
        hud->HideGameUIs();
        hud->ChapterFinish(bookItem, chapterIndex, label, characteristics, sympathyLines, goals);
    });
}

} // namespace Talewind::Game
