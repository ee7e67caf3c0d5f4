#pragma once
// The root of the scene shell's content configuration: the catalogue, the main screen's shelves and
// carousel, the templates of pack and quest actions, daily quests and shop tiles, wardrobe layers,
// languages, shop events, the app-wide links and the editor id lists. Read-only while the game runs;
// every accessor that hands out a stored key hands out a copy.
//
// The lookups (TryGet..., Get...) find one thing of a book: the first entry whose key equals the key
// asked for. A miss logs one line naming what is missing (a lookup built on another logs only the
// first miss on its path) and gives false or an empty result; none throws.
#include "content/blocks/BookBlocksData.h"
#include "content/config/BookData.h"
#include "content/config/BookshelfConfigData.h"
#include "content/config/References.h"
#include "content/localisation/Language.h"
#include "content/saves/CharacterSide.h"
#include "content/saves/Keys.h"

#include <memory>
#include <string>
#include <vector>

namespace Talewind::Configs {

class ConfigData {
public:
    struct ConfigAdvertisement {
        std::string iosKey;
        std::string androidKey;
        /// The key passed to the ads SDK: the Android one.
        const std::string& Key() const { return androidKey; }
        NIMBREL_RECORD(ConfigAdvertisement, iosKey, androidKey)
    };
    struct ConfigBook {
        Game::Books::Book::Item item;
        ConfigRef<BookData> book;
        Game::Books::Book::Item Item() const { return item; }
        const BookData* Book() const { return book.get(); }
        NIMBREL_RECORD(ConfigBook, item, book)
    };
    /// An entry keyed by an id key with an object template (pack and quest actions, daily quests,
    /// real-money packs).
    template <class TKey>
    struct ConfigTemplate {
        TKey item;
        ObjectTemplateReference prefab;
        TKey Item() const { return item; }
        const ObjectTemplateReference& Prefab() const { return prefab; }
        static constexpr auto Fields() {
            return std::make_tuple(Nimbrel::Utilities::Field("item", &ConfigTemplate::item),
                                   Nimbrel::Utilities::Field("prefab", &ConfigTemplate::prefab));
        }
    };
    using ConfigPackAction = ConfigTemplate<Talewind::PackActions::PackActionItem>;
    using ConfigQuestAction = ConfigTemplate<Talewind::QuestActions::QuestActionItem>;
    using ConfigDailyQuest = ConfigTemplate<Talewind::Quests::Quest::Item>;
    using ConfigRealmarketItemPack = ConfigTemplate<Talewind::Packs::Pack::Item>;
    struct ConfigFeaturedItem {
        Game::Books::Book::Item bookItem;
        Game::Books::Book::Item BookItem() const { return bookItem; }
        NIMBREL_RECORD(ConfigFeaturedItem, bookItem)
    };
    struct ConfigWardrobeLayer {
        Game::Wardrobes::WardrobeLayer::Item item;
        std::string title;
        SpriteReference sprite;
        Game::Wardrobes::WardrobeLayer::Item Item() const { return item; }
        const std::string& Title() const { return title; }
        const SpriteReference& Sprite() const { return sprite; }
        NIMBREL_RECORD(ConfigWardrobeLayer, item, title, sprite)
    };
    struct ConfigLanguage {
        Localization::Language language = Localization::Language::Russian;
        SpriteReference sprite;
        std::string title;
        Localization::Language Language() const { return language; }
        const SpriteReference& Sprite() const { return sprite; }
        const std::string& Title() const { return title; }
        NIMBREL_RECORD(ConfigLanguage, language, sprite, title)
    };
    struct ConfigShopEvent {
        Talewind::ShopEvents::ShopEvent::Item shopEventItem;
        SpriteReference miniIconSprite;
        Talewind::ShopEvents::ShopEvent::Item ShopEventItem() const { return shopEventItem; }
        const SpriteReference& MiniIconSprite() const { return miniIconSprite; }
        NIMBREL_RECORD(ConfigShopEvent, shopEventItem, miniIconSprite)
    };

    std::string testServerUrl = "https://127.0.0.1/api/v2/";
    std::string serverUrl = "https://127.0.0.1/api/v2/";
    std::string androidMarket = "market://details?id=com.quorvane.talewind";
    std::string iosMarket = "https://apps.apple.com/app/talewind/id0000000000";
    std::string vkCommunityUrl = "https://vk.com/talewind";
    std::string instaCommunityUrl = "https://www.instagram.com/talewind/";
    std::string fbCommunityUrl = "https://www.facebook.com/talewind";
    std::string tikTokCommunityUrl = "https://www.tiktok.com/@talewind";
    std::string privacyPolicyUrl = "https://quorvane.example/privacy";
    ConfigAdvertisement advertisement;
    Game::Books::Book::Item firstRunBookItem;
    std::vector<ConfigBook> books;
    std::vector<ConfigPackAction> packActions;
    std::vector<ConfigQuestAction> questActions;
    std::vector<ConfigDailyQuest> dailyQuests;
    std::vector<ConfigRef<BookshelfConfigData>> bookshelves;
    std::vector<ConfigFeaturedItem> featuredItems;
    std::vector<ConfigRealmarketItemPack> realmarketPacks;
    std::vector<ConfigWardrobeLayer> wardrobeLayers;
    std::vector<ConfigLanguage> languages;
    std::vector<ConfigShopEvent> shopEvents;
    // Editor id lists, filled from the game server by the editing tools.
    std::vector<Game::Books::Book::Item> bookItems;
    std::vector<Talewind::Packs::Pack::Item> packItems;
    std::vector<Talewind::PackActions::PackActionItem> packActionItems;
    std::vector<Talewind::Labels::Label::Item> labelItems;
    std::vector<Talewind::Genres::Genre::Item> genreItems;
    std::vector<Talewind::Quests::Quest::Item> questItems;
    std::vector<Talewind::QuestActions::QuestActionItem> questActionItems;
    std::vector<Talewind::ShopEvents::ShopEvent::Item> shopEventItems;

    const std::string& ServerUrl() const { return serverUrl; }
    const std::string& AndroidMarketUrl() const { return androidMarket; }
    const std::string& IOSMarketUrl() const { return iosMarket; }
    const std::string& VkCommunityUrl() const { return vkCommunityUrl; }
    const std::string& InstaCommunityUrl() const { return instaCommunityUrl; }
    const std::string& FbCommunityUrl() const { return fbCommunityUrl; }
    const std::string& TikTokCommunityUrl() const { return tikTokCommunityUrl; }
    const std::string& PrivacyPoilicyUrl() const { return privacyPolicyUrl; }
    const ConfigAdvertisement& Advertisement() const { return advertisement; }
    Game::Books::Book::Item FirstRunBookItem() const { return firstRunBookItem; }
    const std::vector<ConfigBook>& Books() const { return books; }
    const std::vector<ConfigPackAction>& PackActions() const { return packActions; }
    const std::vector<ConfigQuestAction>& QuestActions() const { return questActions; }
    const std::vector<ConfigDailyQuest>& DailyQuests() const { return dailyQuests; }
    const std::vector<ConfigRef<BookshelfConfigData>>& Bookshelves() const { return bookshelves; }
    const std::vector<ConfigFeaturedItem>& FeaturedItems() const { return featuredItems; }
    const std::vector<ConfigRealmarketItemPack>& RealmarketPacks() const { return realmarketPacks; }
    const std::vector<ConfigWardrobeLayer>& WardrobeLayers() const { return wardrobeLayers; }
    const std::vector<ConfigLanguage>& Languages() const { return languages; }
    const std::vector<ConfigShopEvent>& ShopEvents() const { return shopEvents; }
    std::vector<Game::Books::Book::Item> BookItems() const { return bookItems; }
    std::vector<Talewind::Packs::Pack::Item> PackItems() const { return packItems; }
    std::vector<Talewind::PackActions::PackActionItem> PackActionItems() const { return packActionItems; }
    std::vector<Talewind::Labels::Label::Item> LabelItems() const { return labelItems; }
    std::vector<Talewind::Genres::Genre::Item> GenreItems() const { return genreItems; }
    std::vector<Talewind::Quests::Quest::Item> QuestItems() const { return questItems; }
    std::vector<Talewind::QuestActions::QuestActionItem> QuestActionItems() const { return questActionItems; }
    std::vector<Talewind::ShopEvents::ShopEvent::Item> ShopEventItems() const { return shopEventItems; }

    // Lookups (every out result is assigned, also on a miss).
    bool TryGetBook(const Game::Books::Book::Item& bookItem, const BookData*& book) const;
    bool TryGetBookChapter(const Game::Books::Book::Item& bookItem, int32_t chapterIndex, const ChapterData*& chapter) const;
    bool TryGetBookMainCharacter(const Game::Books::Book::Item& bookItem, int32_t chapterIndex,
                                 Game::Characters::CharacterItem& characterItem) const;
    /// Fills in the default stage side: a side already chosen stays (true, no lookup); otherwise Left
    /// for the chapter's main character and Right for the others, Left with false on a miss.
    bool TryGetBookCharacterSide(const Game::Books::Book::Item& bookItem, int32_t chapterIndex,
                                 const Game::Characters::CharacterItem& characterItem, Game::CharacterSide& side) const;
    bool TryGetBookCharacter(const Game::Books::Book::Item& bookItem, const Game::Characters::CharacterItem& characterItem,
                             const CharacterData*& character) const;
    bool TryGetBookCharacterAsset(const Game::Books::Book::Item& bookItem,
                                  const Game::Characters::CharacterItem& characterItem, std::string& assetName) const;
    bool TryGetBookLocationAsset(const Game::Books::Book::Item& bookItem, const Game::Locations::LocationItem& item,
                                 std::string& assetName) const;
    bool TryGetBookCutsceneAsset(const Game::Books::Book::Item& bookItem, const Game::Cutscenes::CutsceneItem& item,
                                 std::string& assetName) const;
    bool TryGetBookMusicAsset(const Game::Books::Book::Item& bookItem, const Game::Audios::AudioItem& item,
                              std::string& assetName) const;
    bool TryGetBookSoundAsset(const Game::Books::Book::Item& bookItem, const Game::Audios::AudioItem& item,
                              std::string& assetName) const;
    /// True with the entry's sprite (which may be unset) when the book has the characteristic.
    bool TryGetBookCharacteristicSprite(const Game::Books::Book::Item& bookItem,
                                        const Game::Characteristics::Characteristic::Item& characteristicItem,
                                        SpriteReference& sprite) const;
    bool TryGetBookSympathySprite(const Game::Books::Book::Item& bookItem,
                                  const Game::Sympathies::Sympathy::Item& sympathyItem, SpriteReference& sprite) const;
    /// The book's characteristic keys in stored order; empty on a miss.
    std::vector<Game::Characteristics::Characteristic::Item> GetBookCharacteristics(const Game::Books::Book::Item& bookItem) const;
    /// The chapter's block itself, or a new empty block on any miss.
    std::shared_ptr<const BookBlocks::BookBlock> GetBookBlock(const Game::Books::Book::Item& bookItem, int32_t chapterIndex,
                                                              const BookBlocks::BookBlockItem& blockItem) const;
    /// The block's text for `language`; false (unlogged) when the block has none.
    bool TryGetBookBlockText(const Game::Books::Book::Item& bookItem, int32_t chapterIndex,
                             const BookBlocks::BookBlockItem& blockItem, Localization::Language language,
                             std::string& text) const;
    std::string GetBookBlockText(const Game::Books::Book::Item& bookItem, int32_t chapterIndex,
                                 const BookBlocks::BookBlockItem& blockItem, Localization::Language language) const;

    NIMBREL_RECORD(ConfigData, testServerUrl, serverUrl, androidMarket, iosMarket, vkCommunityUrl, instaCommunityUrl,
                   fbCommunityUrl, tikTokCommunityUrl, privacyPolicyUrl, advertisement, firstRunBookItem, books,
                   packActions, questActions, dailyQuests, bookshelves, featuredItems, realmarketPacks, wardrobeLayers,
                   languages, shopEvents, bookItems, packItems, packActionItems, labelItems, genreItems, questItems,
                   questActionItems, shopEventItems)

private:
    const ConfigBook* FindBook(const Game::Books::Book::Item& bookItem) const;
    /// The chapter at a valid, set slot; logs the chapter misses (not the book's).
    const ChapterData* ChapterOf(const BookData& book, const Game::Books::Book::Item& bookItem, int32_t chapterIndex) const;
    template <class TEntry, class TKey>
    bool TryGetAsset(const Game::Books::Book::Item& bookItem, const std::vector<TEntry> BookData::*list, const TKey& item,
                     const char* word, std::string& assetName) const;
};

} // namespace Talewind::Configs
