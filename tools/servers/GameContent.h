#pragma once
// The game server's content: books, chapters, pack actions, packs, shop events and quests, read from a JSON
// seed file (data/servers/game-content.json documents the shape by example).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace servers {

struct BookLanguage {
    std::string lang; // a system-language name: "English", "Russian", ...
    int maxChapter = 0;
};

struct BookContent {
    std::string id;
    std::string kind; // "node" or "ink" (ink ids are whole numbers)
    int chapters = 0;
    bool comingSoon = false;
    double rating = 0;
    bool showReward = false;
    int reward = 0;
    std::vector<BookLanguage> languages;
};

/// A pending action's effect when consumed: "crystals" and "tickets" add `amount`; "book" and "inkbook"
/// store the save sent with the consume (of `book`, when set).
struct ActionContent {
    std::string id;
    std::string type;
    int amount = 0;
    std::string book;
};

struct PackContent {
    std::string id;
    std::string kind; // "realmarket", "wardrobe", "chapter", "event"
    std::string book;
    int chapter = 0;
    int crystalsPrice = 0;
    double sale = 0;
    std::vector<std::string> labels;
    std::string storeID;
    int reward = 0;
    std::vector<std::string> actions; // queued when bought
};

struct EventContent {
    std::string id;
    std::string datetimeEnd; // "yyyy-MM-dd HH:mm:ss"
    std::vector<std::string> packs;
};

struct QuestContent {
    std::string id;
    std::string name;
    bool daily = false;                    // status kept per UTC day; ends at the next midnight
    std::vector<std::string> actions;      // pack actions queued when completed
    std::vector<std::string> questActions; // client-side completion checks
};

struct GameRules {
    int startCrystals = 0;
    int startTickets = 0;
    std::string dailyRewardAction; // queued at the first login of each UTC day ("" = none)
    int adMaxCount = 0;
    int adPeriodMinutes = 60;
    std::string adRewardAction;
    int interstitialMinutes = 0; // an interstitial is due at most once in this period
};

struct GameContent {
    GameRules rules;
    std::vector<BookContent> books;
    std::vector<ActionContent> actions;
    std::vector<PackContent> packs;
    std::vector<EventContent> events;
    std::vector<QuestContent> quests;

    /// Reads and checks a seed file; throws std::runtime_error naming the first problem.
    static GameContent load(const std::filesystem::path& file);
    static GameContent fromJson(const nlohmann::json& json);

    const BookContent* findBook(const std::string& id) const;
    const ActionContent* findAction(const std::string& id) const;
    const PackContent* findPack(const std::string& id) const;
    const QuestContent* findQuest(const std::string& id) const;
};

} // namespace servers
