/*
 * Turns a JSON seed into a GameContent and stops with a runtime_error at the first problem. load
 * parses the file and hands the JSON to fromJson, which reads the rules and then each list, item
 * by item. Cross-references are checked last, because an item may name another that is read later.
 * Optional members that are absent take the defaults given in the readers. The find methods then
 * search the filled vectors by id.
 */
#include "servers/GameContent.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "servers/JsonMember.h"
#include "servers/TimeText.h"

namespace servers {
namespace {

[[noreturn]] void invalid(const std::string& what) { throw std::runtime_error("servers: game content: " + what); }

// Turns jsonMember's invalid_argument into this loader's runtime_error and adds the JSON that
// caused it. Calls with a text fallback must spell out std::string, since T would otherwise be
// deduced from the literal as const char*.
template <typename T>
T member(const nlohmann::json& json, const char* name, T fallback) {
    try {
        return jsonMember<T>(json, name, fallback);
    } catch (const std::invalid_argument& e) {
        invalid(std::string(e.what()) + " in " + json.dump());
    }
}

// The empty fallback makes an absent member and an empty one the same refusal, so a required id
// can never be "".
std::string requiredText(const nlohmann::json& json, const char* name) {
    std::string value = member<std::string>(json, name, "");
    if (value.empty()) {
        invalid(std::string("missing ") + name + " in " + json.dump());
    }
    return value;
}

// Readers call this first, so that a number or a text in a list is refused with its kind named
// before any member is looked up.
const nlohmann::json& object(const nlohmann::json& json, const char* what) {
    if (!json.is_object()) {
        invalid(std::string(what) + " is not a JSON object: " + json.dump());
    }
    return json;
}

const nlohmann::json& list(const nlohmann::json& json, const char* name) {
    // Static, because the function returns a reference: a local array would be gone by the time
    // the caller loops over it.
    static const nlohmann::json Empty = nlohmann::json::array();
    auto found = json.find(name);
    if (found == json.end()) {
        return Empty;
    }
    if (!found->is_array()) {
        invalid(std::string(name) + " is not an array");
    }
    return *found;
}

// The braces fill BookContent by position, so the values must keep the order of the struct's
// fields. The last, empty one is the language list, filled below.
BookContent readBook(const nlohmann::json& json) {
    object(json, "a book");
    BookContent book{requiredText(json, "id"), member<std::string>(json, "kind", "node"),
                     member(json, "chapters", 0), member(json, "comingSoon", false), member(json, "rating", 0.0),
                     member(json, "showReward", false), member(json, "reward", 0), {}};
    // An absent kind has already become "node" here, so only a kind that was written wrongly is
    // refused.
    if (book.kind != "node" && book.kind != "ink") {
        invalid("book " + book.id + " has the kind " + book.kind);
    }
    for (const auto& language : list(json, "languages")) {
        object(language, "a book language");
        book.languages.push_back({requiredText(language, "lang"), member(language, "maxChapter", 0)});
    }
    return book;
}

ActionContent readAction(const nlohmann::json& json) {
    object(json, "an action");
    // An absent book stays "", which means the action is not tied to one book when it is claimed.
    ActionContent action{requiredText(json, "id"), requiredText(json, "type"), member(json, "amount", 0),
                         member<std::string>(json, "book", "")};
    static const std::set<std::string> Types = {"crystals", "tickets", "book", "inkbook"};
    if (!Types.count(action.type)) {
        invalid("action " + action.id + " has the type " + action.type);
    }
    return action;
}

PackContent readPack(const nlohmann::json& json) {
    object(json, "a pack");
    // Filled by position like a book: a field added to PackContent in the middle shifts all later
    // values.
    PackContent pack{requiredText(json, "id"),
                     requiredText(json, "kind"),
                     member<std::string>(json, "book", ""),
                     member(json, "chapter", 0),
                     member(json, "crystalsPrice", 0),
                     member(json, "sale", 0.0),
                     member(json, "labels", std::vector<std::string>{}),
                     member<std::string>(json, "storeID", ""),
                     member(json, "reward", 0),
                     member(json, "actions", std::vector<std::string>{})};
    static const std::set<std::string> Kinds = {"realmarket", "wardrobe", "chapter", "event"};
    if (!Kinds.count(pack.kind)) {
        invalid("pack " + pack.id + " has the kind " + pack.kind);
    }
    // A price of 0 passes; only a negative one is refused.
    if (pack.crystalsPrice < 0) {
        invalid("pack " + pack.id + " has a negative price");
    }
    return pack;
}

EventContent readEvent(const nlohmann::json& json) {
    object(json, "an event");
    EventContent event{requiredText(json, "id"), requiredText(json, "datetimeEnd"),
                       member(json, "packs", std::vector<std::string>{})};
    // The parsed time is only a check. The event keeps the original text.
    if (!parseSortableText(event.datetimeEnd)) {
        invalid("event " + event.id + " ends at " + event.datetimeEnd + ", not a yyyy-MM-dd HH:mm:ss date");
    }
    return event;
}

QuestContent readQuest(const nlohmann::json& json) {
    object(json, "a quest");
    return {requiredText(json, "id"), member<std::string>(json, "name", ""), member(json, "daily", false),
            member(json, "actions", std::vector<std::string>{}),
            member(json, "questActions", std::vector<std::string>{})};
}

GameRules readRules(const nlohmann::json& json) {
    object(json, "rules");
    // Without "ads" an empty object stands in, so the ad defaults apply: a count of 0 and a period
    // of 60 minutes. An "ads" that is present but null is not replaced and fails the next check.
    nlohmann::json ads = json.value("ads", nlohmann::json::object());
    object(ads, "rules.ads");
    return {member(json, "startCrystals", 0),     member(json, "startTickets", 0),
            member<std::string>(json, "dailyRewardAction", ""), member(ads, "maxCount", 0),
            member(ads, "periodMinutes", 60),     member<std::string>(ads, "rewardAction", ""),
            member(ads, "interstitialMinutes", 0)};
}

// insert reports false in second when the id is already in the set. A repeated id must stop the
// load, since findById returns the first match and the later item could never be reached.
template <typename T>
void requireUniqueIds(const std::vector<T>& items, const char* what) {
    std::set<std::string> seen;
    for (const auto& item : items) {
        if (!seen.insert(item.id).second) {
            invalid(std::string(what) + " id " + item.id + " repeats");
        }
    }
}

void requireActions(const GameContent& content, const std::vector<std::string>& ids, const std::string& owner) {
    for (const auto& id : ids) {
        if (!content.findAction(id)) {
            invalid(owner + " names the unknown action " + id);
        }
    }
}

// Needs every list filled. Ids are checked for repeats first, so that each reference then leads to
// exactly one item. A quest's questActions are not looked up, as they name client-side checks and
// not entries of actions.
void checkReferences(const GameContent& content) {
    requireUniqueIds(content.books, "book");
    requireUniqueIds(content.actions, "action");
    requireUniqueIds(content.packs, "pack");
    requireUniqueIds(content.events, "event");
    requireUniqueIds(content.quests, "quest");
    for (const auto& pack : content.packs) {
        requireActions(content, pack.actions, "pack " + pack.id);
    }
    for (const auto& quest : content.quests) {
        requireActions(content, quest.actions, "quest " + quest.id);
    }
    for (const auto& event : content.events) {
        for (const auto& pack : event.packs) {
            if (!content.findPack(pack)) {
                invalid("event " + event.id + " names the unknown pack " + pack);
            }
        }
    }
    for (const std::string& id : {content.rules.dailyRewardAction, content.rules.adRewardAction}) {
        // An empty id means the rule grants no action, so there is nothing to look up.
        if (!id.empty()) {
            requireActions(content, {id}, "the rules");
        }
    }
}

// Linear search; null when no item has the id. The pointer aims into the vector itself, so adding
// items to that vector may leave it dangling.
template <typename T>
const T* findById(const std::vector<T>& items, const std::string& id) {
    auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

GameContent GameContent::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        invalid("cannot read " + file.string());
    }
    // With exceptions off, a syntax error yields a discarded value instead of the JSON library's
    // own exception, and the message can name the file.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        invalid(file.string() + " is not JSON");
    }
    return fromJson(json);
}

GameContent GameContent::fromJson(const nlohmann::json& json) {
    // value() below throws the library's type error on anything but an object; this check keeps
    // the failure a runtime_error.
    if (!json.is_object()) {
        invalid("the seed is not a JSON object");
    }
    GameContent content;
    content.rules = readRules(json.value("rules", nlohmann::json::object()));
    for (const auto& item : list(json, "books")) {
        content.books.push_back(readBook(item));
    }
    for (const auto& item : list(json, "actions")) {
        content.actions.push_back(readAction(item));
    }
    for (const auto& item : list(json, "packs")) {
        content.packs.push_back(readPack(item));
    }
    for (const auto& item : list(json, "events")) {
        content.events.push_back(readEvent(item));
    }
    for (const auto& item : list(json, "quests")) {
        content.quests.push_back(readQuest(item));
    }
    // Must stay after the loops: a pack may name any action, and an event any pack.
    checkReferences(content);
    return content;
}

const BookContent* GameContent::findBook(const std::string& id) const { return findById(books, id); }
const ActionContent* GameContent::findAction(const std::string& id) const { return findById(actions, id); }
const PackContent* GameContent::findPack(const std::string& id) const { return findById(packs, id); }
const QuestContent* GameContent::findQuest(const std::string& id) const { return findById(quests, id); }

} // namespace servers
