#pragma once
// The game scene's HUD and in-story wardrobe as the game controller holds them. The screens
// (src/nodescreens) implement these; this module never sees them by their own types.
#include "content/saves/Keys.h"
#include "content/saves/SaveBookCharacter.h"
#include "ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Talewind::Game::UI {

/// The summary lines of the chapter-finish screen (`UIChapterFinish` carries them as its own records).
struct UIChapterFinishRecords {
    /// A characteristic at the end of the chapter: its value, its change over the chapter, its picture
    /// (none when the book configures none).
    struct ChapterCharacteristic {
        int32_t count = 0;
        int32_t dif = 0;
        ui::SpritePtr sprite;
    };
    /// The same for a sympathy.
    struct ChapterSympathy {
        int32_t count = 0;
        int32_t dif = 0;
        ui::SpritePtr sprite;
    };
    /// A chapter goal: reached or not, and its text in the book's language.
    struct ChapterPurpose {
        bool isPass = false;
        std::string text;
    };
};

} // namespace Talewind::Game::UI

namespace Talewind::Game {

/// The HUD: name entry, chapter description, alerts, toasts and the chapter-finish screen.
class IUIGame {
public:
    virtual ~IUIGame() = default;

    /// A characteristic that changed by `value`: the falling toast below 0, else the rising one.
    virtual void ShowChangeCharacteristic(ui::SpritePtr sprite, int32_t value) = 0;
    /// The same for a sympathy.
    virtual void ShowChangeSympathy(ui::SpritePtr sprite, int32_t value) = 0;
    virtual void ShowAlertInfo(const std::string& title, const std::string& text) = 0;
    virtual void ShowAlertSuccess(const std::string& title, const std::string& text) = 0;
    /// Hides the HUD's layout while the description is up; shows it again before `onComplete`.
    virtual void ShowChapterDescription(const std::string& label, const std::string& description,
                                        std::function<void()> onComplete) = 0;
    virtual void ShowSetNameDialog(const std::string& characterName,
                                   std::function<void(const std::string&)> onComplete) = 0;
    /// The HUD parts hidden while a full-screen window is up.
    virtual void HideGameUIs() = 0;
    virtual void ShowGameUIs() = 0;
    /// Opens the chapter-finish screen on `book` and `chapterIndex` with the title and the summary lines
    /// (characteristics in the book's order, sympathies, goals), then uploads the book's stored save.
    virtual void ChapterFinish(const Books::Book::Item& book, int32_t chapterIndex, const std::string& label,
                               const std::vector<UI::UIChapterFinishRecords::ChapterCharacteristic>& characteristics,
                               const std::vector<UI::UIChapterFinishRecords::ChapterSympathy>& sympathies,
                               const std::vector<UI::UIChapterFinishRecords::ChapterPurpose>& purposes) = 0;
};

/// The story's wardrobe: one visit of a book's chapter for one character.
class IWardrobeController {
public:
    using ErrorCallback = std::function<void(const std::string&)>;
    /// The applied outfit: its race and complete dress list.
    using Finish = std::function<void(const Characters::CharacterRace::Item&, const std::vector<Characters::CharacterDressItem>&)>;

    virtual ~IWardrobeController() = default;

    /// The visit's book, chapter and character, set by the caller before ShowItems.
    Books::Book::Item bookItem;
    int32_t chapterIndex = 0;
    Characters::CharacterItem characterItem;

    /// Records the offered dresses as the character's, shows it and opens the wardrobe screen, then
    /// onComplete; onFinish when the player applies; onError once when the wardrobe cannot open.
    virtual void ShowItems(const std::vector<Wardrobes::WardrobeDress::Item>& items, std::function<void()> onComplete,
                           Finish onFinish, ErrorCallback onError) = 0;

    /// Writes an applied outfit at `chapterIndex`: the race, and the dress list in force there emptied
    /// and worn again from `dresses` in order (edited in place, as the dress nodes do).
    static void WriteOutfit(SaveBookCharacter& character, int32_t chapterIndex, const Characters::CharacterRace::Item& race,
                            const std::vector<Characters::CharacterDressItem>& dresses);
};

} // namespace Talewind::Game
