#pragma once
// The game server's replies as they come (JSON members named as the server names them, missing ones
// left at the defaults below) and the results the client hands its callers. `ServerController`
// inherits this holder, so every record is named as its own: `ServerController::BooksResponse`.
#include "base/DateTime.h"
#include "content/localisation/Language.h"
#include "content/preferences/AvailableQuestsInfo.h"
#include "content/saves/Keys.h"
#include "foundation/utilities/Record.h"
#include "sdk/StoreTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Talewind {

struct ServerControllerRecords {
    using BookItem = Game::Books::Book::Item;
    using PackItem = Packs::Pack::Item;
    using LabelItem = Labels::Label::Item;

    // ---- account, social, profile, wallet and ad replies ----
    struct LoginResponse {
        std::string token;
        NIMBREL_RECORD(LoginResponse, token)
    };
    struct SocialsResponse {
        struct Item {
            std::string id;
            std::string social_id;
            std::string social_type;
            NIMBREL_RECORD(Item, id, social_id, social_type)
        };
        std::vector<Item> socials;
        NIMBREL_RECORD(SocialsResponse, socials)
    };
    struct ProfilesResponse {
        struct Profile {
            std::string id;
            int32_t crystals = 0;
            bool active = false;
            NIMBREL_RECORD(Profile, id, crystals, active)
        };
        std::vector<Profile> profiles;
        NIMBREL_RECORD(ProfilesResponse, profiles)
    };
    struct CrystalsResponse {
        int32_t crystals = 0;
        NIMBREL_RECORD(CrystalsResponse, crystals)
    };
    struct TicketsResponse {
        int32_t tickets = 0;
        NIMBREL_RECORD(TicketsResponse, tickets)
    };
    struct CheckAdResponse {
        bool show_ad = true;
        NIMBREL_RECORD(CheckAdResponse, show_ad)
    };
    struct AdResponse {
        int32_t ad_count = 0;
        int32_t max_count = 0;
        std::string time;
        NIMBREL_RECORD(AdResponse, ad_count, max_count, time)
    };

    // ---- book and save replies ----
    struct BooksResponse {
        struct Item {
            std::string id;
            bool is_coming_soon = false;
            int32_t current_chapter = 0;
            int32_t available_chaptes = 0;
            float readtime = 0;
            float rating = 0;
            NIMBREL_RECORD(Item, id, is_coming_soon, current_chapter, available_chaptes, readtime, rating)
        };
        std::vector<Item> books;
        std::string last_open_book_id;
        NIMBREL_RECORD(BooksResponse, books, last_open_book_id)
    };
    /// A save embedded as JSON text: a node book's (`BookResponse`), an ink book's (`InkBookResponse`) or
    /// the quest progress (`QuestsResponse`).
    struct EmbeddedSaveResponse {
        std::string data;
        std::string version;
        NIMBREL_RECORD(EmbeddedSaveResponse, data, version)
    };
    using BookResponse = EmbeddedSaveResponse;
    using InkBookResponse = EmbeddedSaveResponse;
    using QuestsResponse = EmbeddedSaveResponse;
    struct LobbyBookResponse {
        struct AvailableChapter {
            std::string lang;
            int32_t max_chapter = 0;
            NIMBREL_RECORD(AvailableChapter, lang, max_chapter)
        };
        int32_t current_chapter = 0;
        float readtime = 0;
        bool show_reward = false;
        int32_t reward = 0;
        std::vector<AvailableChapter> available_chaptes;
        NIMBREL_RECORD(LobbyBookResponse, current_chapter, readtime, show_reward, reward, available_chaptes)
    };
    struct ChapterFinishResponse {
        int32_t current_chapter = 0;
        NIMBREL_RECORD(ChapterFinishResponse, current_chapter)
    };
    /// Sent as the "paid_data" field of an ink book's save.
    struct InkBookSavePaidDataRequest {
        struct PaidItem {
            std::string id;
            int32_t crystal_price = 0;
            std::string datetime;
            std::string data;
            NIMBREL_RECORD(PaidItem, id, crystal_price, datetime, data)
        };
        struct AccrualItem {
            int32_t crystals = 0;
            std::string datetime;
            std::string data;
            NIMBREL_RECORD(AccrualItem, crystals, datetime, data)
        };
        int32_t crystals = 0;
        std::vector<PaidItem> paid_items;
        std::vector<AccrualItem> accruals;
        NIMBREL_RECORD(InkBookSavePaidDataRequest, crystals, paid_items, accruals)
    };

    // ---- shop, pack, quest and event replies ----
    /// An element that is only an id (bought packs, pending pack actions, quest actions).
    struct IdItem {
        std::string id;
        NIMBREL_RECORD(IdItem, id)
    };
    struct AvailableRealmarketPacksResponse {
        struct PackInfo {
            std::string id;
            std::vector<std::string> labels;
            float sale = 0;
            std::string storeID;
            int32_t reward = 0;
            NIMBREL_RECORD(PackInfo, id, labels, sale, storeID, reward)
        };
        std::vector<PackInfo> packs;
        NIMBREL_RECORD(AvailableRealmarketPacksResponse, packs)
    };
    struct AvailableWardrobePacksResponse {
        struct Item {
            std::string id;
            int32_t crystalsPrice = 0;
            float sale = 0;
            std::vector<std::string> labels;
            NIMBREL_RECORD(Item, id, crystalsPrice, sale, labels)
        };
        std::vector<Item> packs;
        NIMBREL_RECORD(AvailableWardrobePacksResponse, packs)
    };
    struct AvailableBookChapterPacksResponse {
        struct Item {
            std::string id;
            int32_t crystals_price = 0;
            float sale = 0;
            NIMBREL_RECORD(Item, id, crystals_price, sale)
        };
        std::vector<Item> packs;
        NIMBREL_RECORD(AvailableBookChapterPacksResponse, packs)
    };
    struct BoughtPacksResponse {
        std::vector<IdItem> packs;
        NIMBREL_RECORD(BoughtPacksResponse, packs)
    };
    using WardrobeBoughtPacksResponse = BoughtPacksResponse;
    using BookChapterBoughtPacksResponse = BoughtPacksResponse;
    struct ShopEventsResponse {
        struct Event {
            struct Pack {
                std::string id;
                int32_t crystals_price = 0;
                bool is_bought = false;
                NIMBREL_RECORD(Pack, id, crystals_price, is_bought)
            };
            std::string id;
            std::string datetime_end;
            std::vector<Pack> packs;
            NIMBREL_RECORD(Event, id, datetime_end, packs)
        };
        std::vector<Event> events;
        NIMBREL_RECORD(ShopEventsResponse, events)
    };
    struct AvailableQuestsResponse {
        using PackAction = IdItem;
        using QuestAction = IdItem;
        struct Quest {
            std::string id;
            std::string name;
            std::string status;
            std::vector<PackAction> actions;
            std::vector<QuestAction> questActions;
            NIMBREL_RECORD(Quest, id, name, status, actions, questActions)
        };
        struct DailyQuest {
            std::string id;
            std::string name;
            std::string dateTimeEnd;
            std::string status;
            std::vector<PackAction> actions;
            std::vector<QuestAction> questActions;
            NIMBREL_RECORD(DailyQuest, id, name, dateTimeEnd, status, actions, questActions)
        };
        std::vector<DailyQuest> dailyQuests;
        std::vector<Quest> quests;
        NIMBREL_RECORD(AvailableQuestsResponse, dailyQuests, quests)
    };
    struct PackActionsResponse {
        std::vector<IdItem> actions;
        NIMBREL_RECORD(PackActionsResponse, actions)
    };

    // ---- results handed to the callers ----
    struct SocialItemInfo {
        /// The binding's id on the game server.
        std::string id;
        /// The account's id at the provider.
        std::string socialId;
        /// The provider's kind ("Facebook", "VK", "AppleId").
        std::string socialType;
    };
    struct ProfileInfo {
        std::string id;
        int32_t crystals = 0;
        /// The profile in use.
        bool active = false;
    };
    struct AdInfo {
        int32_t adCount = 0;
        int32_t maxCount = 0;
        /// When the box is full again (UTC); the minimum date when the server sent none.
        base::DateTime time = base::DateTime::MinValue;
    };
    struct AvailableBooksInfo {
        struct BooksInfo {
            BookItem bookItem;
            int32_t currentChapter = 0;
            bool isComingSoon = false;
            int32_t availableChapters = 0;
            float readTime = 0;
            float rating = 0;
        };
        std::vector<BooksInfo> books;
        BookItem lastOpenBook;
    };
    struct LobbyBookInfo {
        struct AvailableChapter {
            Localization::Language language = Localization::Language::English;
            int32_t maxChapter = 0;
        };
        int32_t currentChapter = 0;
        float readTime = 0;
        bool showReward = false;
        int32_t reward = 0;
        std::vector<AvailableChapter> availableChapters;
    };
    /// A real-money pack; it presents itself to the store as a consumable product under its store id.
    struct AvailableRealmarketPacksInfo {
        PackItem packItem;
        std::vector<LabelItem> labelItems;
        float sale = 0;
        std::string storeId;
        int32_t reward = 0;

        const std::string& Id() const { return storeId; }
        const std::string& AppleStoreId() const { return storeId; }
        const std::string& GoogleStoreId() const { return storeId; }
        sdk::ProductType Type() const { return sdk::ProductType::Consumable; }
    };
    struct AvailableWardrobePackInfo {
        PackItem packItem;
        std::vector<LabelItem> labelItems;
        float sale = 0;
        int32_t crystalsPrice = 0;
    };
    struct AvailableBookChapterPackInfo {
        PackItem packItem;
        float sale = 0;
        int32_t crystalsPrice = 0;
    };
    struct ShopEventInfo {
        struct PackInfo {
            PackItem packItem;
            int32_t crystalsPrice = 0;
            bool isBought = false;
        };
        ShopEvents::ShopEvent::Item shopEventItem;
        /// The minimum date when the server's text is no date.
        base::DateTime endDate = base::DateTime::MinValue;
        std::vector<PackInfo> items;
    };
    /// Also kept in the stored preferences between visits of the main screen.
    using AvailableQuestsInfo = Talewind::AvailableQuestsInfo;
};

} // namespace Talewind
