// The game controller's operations that open the HUD's windows for a story node: the name entry, the
// chapter description, the alerts and the score toasts. The windows that take the screen wait until
// the dialogue has hidden; what was read at the call (the book's language, the shown name) is what
// the deferred step uses.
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
    Configs::SpriteReference sprite;
    if (!(config.*lookup)(bookItem, key, sprite)) {
        engine::Debug::LogError(fmt::format("Can't find sprite for {0} {1}", bookItem.ToString(), key.ToString()));
        return;
    }
    (hud.*show)(Configs::LoadSprite(sprite), value);
}

} // namespace

void GameController::AfterDialogHid(std::function<void(GameController&)> step) {
    engine::ObjectRef<GameController> self(this);
    dialog.Get()->Hide([self, step = std::move(step)] {
        if (GameController* game = self.Get()) step(*game);
    });
}

std::string GameController::GetDisplayName(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                           const Characters::Character::Item& characterItem,
                                           Localization::Language language) {
    std::string key = CharacterSave(bookItem, characterItem).displayName.Get(chapterIndex, "");
    const Configs::CharacterData* data = nullptr;
    if (key.empty() && config->TryGetBookCharacter(bookItem, characterItem, data)) key = data->displayedName;
    return Localization::LocalizationManager::Localize(key, language);
}

void GameController::ShowSetName(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                 const Characters::Character::Item& characterItem,
                                 std::function<void(const std::string&)> onComplete) {
    // The name the author chose; the one the player typed before is not offered.
    std::string name = GetDisplayName(bookItem, chapterIndex, characterItem, LanguageOf(bookItem));
    AfterDialogHid([name = std::move(name), onComplete = std::move(onComplete)](GameController& game) {
        game.game.Get()->ShowSetNameDialog(name, onComplete);
    });
}

void GameController::ShowChapterDescription(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                            const BookBlocks::BookBlockItem& labelBlockItem,
                                            const BookBlocks::BookBlockItem& descriptionBlockItem,
                                            std::function<void()> onComplete) {
    const Localization::Language language = LanguageOf(bookItem);
    AfterDialogHid([=, onComplete = std::move(onComplete)](GameController& game) {
        // Plain texts: neither formatted nor name-replaced.
        game.game.Get()->ShowChapterDescription(
            game.config->GetBookBlockText(bookItem, chapterIndex, labelBlockItem, language),
            game.config->GetBookBlockText(bookItem, chapterIndex, descriptionBlockItem, language), onComplete);
    });
}

void GameController::ShowAlert(void (IUIGame::*show)(const std::string&, const std::string&),
                               const Books::Book::Item& bookItem, int32_t chapterIndex,
                               const BookBlocks::BookBlockItem& titleBlockItem, const BookBlocks::BookBlockItem& blockItem,
                               const std::vector<std::string>& values) {
    // The title is name-replaced but not formatted; the text is a whole line.
    const std::string title = ReplaceCharacterName(
        bookItem, chapterIndex, config->GetBookBlockText(bookItem, chapterIndex, titleBlockItem, LanguageOf(bookItem)));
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
    ShowScoreToast(*config, *game.Get(), bookItem, sympathyItem, value, &Configs::ConfigData::TryGetBookSympathySprite,
                   &IUIGame::ShowChangeSympathy);
}

void GameController::ShowChangeCharacteristic(const Books::Book::Item& bookItem,
                                              const Characteristics::Characteristic::Item& characteristicItem,
                                              int32_t value) {
    ShowScoreToast(*config, *game.Get(), bookItem, characteristicItem, value,
                   &Configs::ConfigData::TryGetBookCharacteristicSprite, &IUIGame::ShowChangeCharacteristic);
}

} // namespace Talewind::Game
