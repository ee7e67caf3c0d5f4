#pragma once
// List and text queries over the content configuration for the editor's pickers and the flow-graph
// editor's node descriptions. The configuration comes from the source the editing tools set and is
// dropped again every 10 seconds; without a source (the running game) every query gives its empty
// result: an empty list, "", a new unset key or a new empty block. Nothing is logged.
#include "base/DateTime.h"
#include "content/config/ConfigData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Talewind::Configs {

/// What a character's object template offers; read by the editing tools only.
struct CharacterTemplateLists {
    std::vector<Game::Characters::CharacterAppearance::Item> appearances;
    std::vector<Game::Characters::CharacterVariant::Item> variants;
    std::vector<std::string> emotions;
    std::vector<Game::Characters::CharacterDressLayer> layers;
    std::vector<Game::Characters::CharacterRace::Item> races;
    std::vector<Game::Characters::CharacterDressItem> dresses;
};

class ConfigHelper {
public:
    using BookItem = Game::Books::Book::Item;
    using CharacterItem = Game::Characters::CharacterItem;

    /// Seconds after which the cached configuration is dropped.
    static constexpr float ResetConfigTimeSec = 10;

    /// The cached configuration, or none (see the file comment).
    static std::shared_ptr<ConfigData> Config();
    /// How the editing tools load the configuration when the cache is empty (none: the game).
    static void SetConfigSource(std::function<std::shared_ptr<ConfigData>()> source);
    /// How the editing tools open a character's template (none: every template list is empty).
    static void SetTemplateReader(std::function<CharacterTemplateLists(const CharacterData&)> reader);
    /// The clock of the cache (local time; tests set their own). None restores the system's.
    static void SetClock(std::function<base::DateTime()> now);
    /// Forgets the cache, the source, the reader and the clock (tests).
    static void Reset();

    static std::vector<BookItem> GetBookItems();
    static std::vector<Packs::Pack::Item> GetPackItems();
    static std::vector<PackActions::PackActionItem> GetPackActionItems();
    static std::vector<Labels::Label::Item> GetLabelItems();
    static std::vector<Genres::Genre::Item> GetGenreItems();
    static std::vector<Quests::Quest::Item> GetQuestItems();
    static std::vector<QuestActions::QuestActionItem> GetQuestActionItems();
    static std::vector<ShopEvents::ShopEvent::Item> GetShopEventItems();
    /// The catalogue's keys, in order.
    static std::vector<BookItem> GetBooks();
    static std::vector<Game::Wardrobes::WardrobeLayer::Item> GetWardrobeLayers();
    /// 0 .. n-1 for the book's n chapter slots, unset slots included.
    static std::vector<int32_t> GetBookChapters(const BookItem& bookItem);
    static std::shared_ptr<const BookBlocks::BookBlock> GetBookChapterBookBlock(const BookItem& bookItem, int32_t chapterIndex,
                                                                                const BookBlocks::BookBlockItem& blockItem);
    static std::string GetBookChapterBookBlockText(const BookItem& bookItem, int32_t chapterIndex,
                                                   const BookBlocks::BookBlockItem& blockItem, Localization::Language language);
    static CharacterItem GetBookChapterMainCharacter(const BookItem& bookItem, int32_t chapterIndex);
    static std::vector<std::string> GetBookVariables(const BookItem& bookItem);
    /// The comments of the first variable with that id; "".
    static std::string GetBookVariableComments(const BookItem& bookItem, const std::string& variableId);
    static std::vector<Game::Characteristics::Characteristic::Item> GetBookCharacteristics(const BookItem& bookItem);
    static std::vector<Game::Sympathies::Sympathy::Item> GetBookSympathies(const BookItem& bookItem);
    static std::vector<Game::Locations::LocationItem> GetBookLocations(const BookItem& bookItem);
    static std::vector<Game::Cutscenes::CutsceneItem> GetBookCutscenes(const BookItem& bookItem);
    static std::vector<Game::Audios::AudioItem> GetBookSounds(const BookItem& bookItem);
    static std::vector<Game::Audios::AudioItem> GetBookMusics(const BookItem& bookItem);
    static std::vector<CharacterItem> GetBookCharacters(const BookItem& bookItem);
    static std::vector<std::string> GetBookCharacterDisplayNames(const BookItem& bookItem, const CharacterItem& characterItem);
    static std::vector<Game::Wardrobes::WardrobeDress::Item> GetBookCharacterWardrobeDresses(
        const BookItem& bookItem, const CharacterItem& characterItem, const Game::Wardrobes::WardrobeLayer::Item& layerItem);
    static std::vector<Game::Characters::CharacterAppearance::Item> GetBookCharacterAppearance(const BookItem& bookItem,
                                                                                               const CharacterItem& characterItem);
    static std::vector<Game::Characters::CharacterVariant::Item> GetBookCharacterVariants(const BookItem& bookItem,
                                                                                          const CharacterItem& characterItem);
    static std::vector<std::string> GetBookCharacterEmotions(const BookItem& bookItem, const CharacterItem& characterItem);
    static std::vector<Game::Characters::CharacterDressLayer> GetBookCharacterLayers(const BookItem& bookItem,
                                                                                     const CharacterItem& characterItem);
    static std::vector<Game::Characters::CharacterRace::Item> GetBookCharacterRaces(const BookItem& bookItem,
                                                                                    const CharacterItem& characterItem);
    static std::vector<Game::Characters::CharacterDressItem> GetBookCharacterDresses(const BookItem& bookItem,
                                                                                     const CharacterItem& characterItem);

private:
    static const BookData* FindBook(const BookItem& bookItem);
    static const ChapterData* FindChapter(const BookItem& bookItem, int32_t chapterIndex);
    static const CharacterData* FindCharacterData(const BookItem& bookItem, const CharacterItem& characterItem);
    static CharacterTemplateLists TemplateLists(const BookItem& bookItem, const CharacterItem& characterItem);
};

} // namespace Talewind::Configs
