/*
 * Serves the shop and quest routes: pack lists, events and quests come from the store's content,
 * while balances, bought packs, quest statuses and quest saves belong to a profile. The
 * constructor binds URL patterns to handlers, and each handler does its work in a callback given
 * to GameStore::withSession, whose session names the profile. Rewards are not applied here:
 * completing a quest or buying a pack queues action ids, and the actions route lists the pending
 * ones. Refusals are thrown as errors instead of being returned as replies.
 */
#include "servers/ShopRoutes.h"

#include "servers/FormFields.h"

namespace servers {
namespace {

// The write routes answer with {} and not with an empty body, so a client can parse every reply as
// JSON.
Reply empty() { return Reply::ofJson(nlohmann::json::object()); }

// Wraps each id in an object: "a" and "b" become [{"id":"a"},{"id":"b"}]. The list starts as an
// explicit array because a default json value is null, and no ids must give [].
nlohmann::json idList(const std::vector<std::string>& ids) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& id : ids) {
        list.push_back({{"id", id}});
    }
    return list;
}

// Only for the chapter routes, whose pattern captures the book first and the chapter second;
// matches[0] is the whole path. Text that is no integer is refused as a bad request.
int chapterOf(const httplib::Request& request) {
    std::optional<std::int32_t> chapter = parseInteger(request.matches[2].str());
    if (!chapter) {
        throw badRequest("Chapter " + request.matches[2].str() + " is not a whole number");
    }
    return *chapter;
}

// An empty quest progress: {"quests":{"keyData":[],"valueData":[]}}.
std::string emptyQuestProgress() {
    // Dumped to text because the quests reply carries the progress as a JSON string, not as a
    // nested object, just as it does for a saved progress.
    return nlohmann::json{{"quests", {{"keyData", nlohmann::json::array()}, {"valueData", nlohmann::json::array()}}}}
        .dump();
}

} // namespace

// `base` must end with a slash, since "user/" is appended directly: "/api/v2/" gives
// "/api/v2/user/quests". The handlers are bound to `this`, so this object too must live for as
// long as the host serves.
ShopRoutes::ShopRoutes(HttpHost& host, GameStore& store, const std::string& base) : _host(host), _store(store) {
    const std::string user = base + "user/";
    // One non-empty path segment. It cannot span a slash, so the groups count from the left:
    // matches[1] is the book, quest or pack, and matches[2] the chapter.
    const std::string id = "([^/]+)";
    host.get(user + "realmarket/packs", "AvailableRealmarketPacks", bindMethod(this, &ShopRoutes::realmarketPacks));
    host.get(user + "books/" + id + "/dressroom/packs", "AvailableWardrobePacks",
             bindMethod(this, &ShopRoutes::wardrobePacks));
    host.get(user + "books/" + id + "/dressroom/packs/bought", "WardrobeBoughtPacks",
             bindMethod(this, &ShopRoutes::wardrobeBoughtPacks));
    host.get(user + "books/" + id + "/chapters/" + id + "/packs", "AvailableBookChapterPacks",
             bindMethod(this, &ShopRoutes::chapterPacks));
    host.get(user + "books/" + id + "/chapters/" + id + "/packs/bought", "BookChapterBoughtPacks",
             bindMethod(this, &ShopRoutes::chapterBoughtPacks));
    host.get(user + "mainmenu/events", "ShopEvents", bindMethod(this, &ShopRoutes::shopEvents));
    host.get(user + "mainmenu/quests", "AvailableQuests", bindMethod(this, &ShopRoutes::availableQuests));
    host.post(user + "mainmenu/quests/" + id, "QuestComplete", bindMethod(this, &ShopRoutes::questComplete));
    host.get(user + "quests", "Quests", bindMethod(this, &ShopRoutes::quests));
    host.post(user + "quests", "QuestsSave", bindMethod(this, &ShopRoutes::questsSave));
    host.post(user + "packs/" + id, "BuyPack", bindMethod(this, &ShopRoutes::buyPack));
    host.get(user + "actions", "PackActions", bindMethod(this, &ShopRoutes::packActions));
    // The path is written in full, so this route does not move with `base`.
    host.adminPost("/admin/realmarket/" + id + "/purchase", bindMethod(this, &ShopRoutes::storePurchase));
}

// Sends the store id and the reward but no crystal price, as buyPack refuses packs of this kind.
Reply ShopRoutes::realmarketPacks(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session&) {
        nlohmann::json packs = nlohmann::json::array();
        for (const PackContent& pack : _store.content().packs) {
            if (pack.kind == "realmarket") {
                packs.push_back({{"id", pack.id},
                                 {"labels", pack.labels},
                                 {"sale", pack.sale},
                                 {"storeID", pack.storeID},
                                 {"reward", pack.reward}});
            }
        }
        return Reply::ofJson({{"packs", packs}});
    });
}

// Returns pointers into the store's content, so they hold only while its pack list stays
// unchanged. An unknown book gives an empty list, which the routes send as an empty "packs" array
// and not as an error.
std::vector<const PackContent*> ShopRoutes::bookPacks(const std::string& kind, const std::string& book,
                                                      int chapter) const {
    std::vector<const PackContent*> packs;
    for (const PackContent& pack : _store.content().packs) {
        // The chapter counts only for the kind "chapter"; wardrobe callers pass 0 as a filler, and
        // it excludes nothing.
        if (pack.kind == kind && pack.book == book && (kind != "chapter" || pack.chapter == chapter)) {
            packs.push_back(&pack);
        }
    }
    return packs;
}

// The price key is "crystalsPrice" here but "crystals_price" for chapter packs and shop events.
// Unifying the spelling would change what clients receive.
Reply ShopRoutes::wardrobePacks(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session&) {
        nlohmann::json packs = nlohmann::json::array();
        for (const PackContent* pack : bookPacks("wardrobe", request.matches[1].str(), 0)) {
            packs.push_back({{"id", pack->id},
                             {"crystalsPrice", pack->crystalsPrice},
                             {"sale", pack->sale},
                             {"labels", pack->labels}});
        }
        return Reply::ofJson({{"packs", packs}});
    });
}

Reply ShopRoutes::chapterPacks(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session&) {
        nlohmann::json packs = nlohmann::json::array();
        for (const PackContent* pack : bookPacks("chapter", request.matches[1].str(), chapterOf(request))) {
            packs.push_back({{"id", pack->id}, {"crystals_price", pack->crystalsPrice}, {"sale", pack->sale}});
        }
        return Reply::ofJson({{"packs", packs}});
    });
}

// Walks the content and keeps what the profile has bought, so the ids come in content order and a
// bought pack that the content no longer holds is left out.
Reply ShopRoutes::boughtList(const httplib::Request& request, const std::string& kind, int chapter) {
    return _store.withSession(request, [&](const Session& session) {
        std::vector<std::string> ids;
        for (const PackContent* pack : bookPacks(kind, request.matches[1].str(), chapter)) {
            if (_store.isBought(session.profile, pack->id)) {
                ids.push_back(pack->id);
            }
        }
        return Reply::ofJson({{"packs", idList(ids)}});
    });
}

Reply ShopRoutes::wardrobeBoughtPacks(const httplib::Request& request) { return boughtList(request, "wardrobe", 0); }

Reply ShopRoutes::chapterBoughtPacks(const httplib::Request& request) {
    // The chapter is parsed before withSession is called, so a malformed one is refused ahead of
    // any session handling; chapterPacks parses it inside the callback.
    return boughtList(request, "chapter", chapterOf(request));
}

// Events are not filtered by time: datetime_end goes out as the content has it. Only is_bought
// depends on the profile.
Reply ShopRoutes::shopEvents(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        nlohmann::json events = nlohmann::json::array();
        for (const EventContent& event : _store.content().events) {
            nlohmann::json packs = nlohmann::json::array();
            for (const std::string& id : event.packs) {
                packs.push_back({{"id", id},
                                 {"crystals_price", _store.content().findPack(id)->crystalsPrice},
                                 {"is_bought", _store.isBought(session.profile, id)}});
            }
            events.push_back({{"id", event.id}, {"datetime_end", event.datetimeEnd}, {"packs", packs}});
        }
        return Reply::ofJson({{"events", events}});
    });
}

// Daily quests keep their status for the current UTC day only; other quests for good.
std::string ShopRoutes::questDay(const QuestContent& quest) const { return quest.daily ? dayText(_host.now()) : ""; }

// A quest without a stored row counts as "Incomplete". Daily quests need no reset because the day
// is part of the key: a row written under 2024-05-03 is simply not found on 2024-05-04.
nlohmann::json ShopRoutes::questJson(const std::string& profile, const QuestContent& quest) {
    Statement status(_store.db(), "SELECT status FROM quest_states WHERE profile = ? AND quest = ? AND day = ?");
    nlohmann::json json = {{"id", quest.id},
                           {"name", quest.name},
                           {"status", status.bindAll(profile, quest.id, questDay(quest)).step() ? status.text(0)
                                                                                                : "Incomplete"},
                           {"actions", idList(quest.actions)},
                           {"questActions", idList(quest.questActions)}};
    // The end is the moment at which the day key changes: at 2024-05-03 18:00:00 the text is
    // "2024-05-04 00:00:00".
    if (quest.daily) {
        json["dateTimeEnd"] = sortableText(nextMidnight(_host.now()));
    }
    return json;
}

Reply ShopRoutes::availableQuests(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        // Both lists start as arrays, so a group without quests is still sent as [] under its key.
        nlohmann::json daily = nlohmann::json::array();
        nlohmann::json other = nlohmann::json::array();
        for (const QuestContent& quest : _store.content().quests) {
            (quest.daily ? daily : other).push_back(questJson(session.profile, quest));
        }
        return Reply::ofJson({{"dailyQuests", daily}, {"quests", other}});
    });
}

// The first report of a quest as complete (per day for daily quests) queues its reward actions.
Reply ShopRoutes::questComplete(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        std::string status = FormFields(request).text("status");
        // Only these two texts may reach the table, since questJson sends the stored status to
        // clients unchanged.
        if (status != "Complete" && status != "Incomplete") {
            throw badRequest("Unknown quest status " + status);
        }
        const QuestContent* quest = _store.content().findQuest(request.matches[1].str());
        if (!quest) {
            throw notFound("No quest " + request.matches[1].str());
        }
        // The old status must be read before the write below; afterwards the row holds the new
        // status and a first completion could no longer be told from a repeated one.
        Statement before(_store.db(), "SELECT status FROM quest_states WHERE profile = ? AND quest = ? AND day = ?");
        bool wasComplete =
            before.bindAll(session.profile, quest->id, questDay(*quest)).step() && before.text(0) == "Complete";
        // One row per profile, quest and day: a later report on the same key overwrites the
        // status, while a daily quest gets a new row each day.
        Statement(_store.db(), "INSERT INTO quest_states(profile, quest, day, status) VALUES(?, ?, ?, ?) "
                               "ON CONFLICT(profile, quest, day) DO UPDATE SET status = excluded.status")
            .bindAll(session.profile, quest->id, questDay(*quest), status)
            .run();
        // A "Complete" sent again right after the first finds that status stored and queues
        // nothing, so a client's retry does not double the reward.
        if (status == "Complete" && !wasComplete) {
            _store.queueActions(session.profile, quest->actions);
        }
        return empty();
    });
}

Reply ShopRoutes::quests(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        Statement save(_store.db(), "SELECT data, version FROM quest_saves WHERE profile = ?");
        // A profile that has never saved gets the empty progress and an empty version, so a new
        // player is no error case.
        if (!save.bindAll(session.profile).step()) {
            return Reply::ofJson({{"data", emptyQuestProgress()}, {"version", ""}});
        }
        return Reply::ofJson({{"data", save.text(0)}, {"version", save.text(1)}});
    });
}

Reply ShopRoutes::questsSave(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        FormFields form(request);
        // Parsed only to check its shape. The original text is what gets stored, so the quests
        // route returns it exactly as the client sent it.
        if (!form.json("data").is_object()) {
            throw badRequest("Form field data is not a JSON object");
        }
        // Each save replaces the profile's single row. The version is stored without being
        // compared to the old one, so the last save wins.
        Statement(_store.db(), "INSERT INTO quest_saves(profile, data, version) VALUES(?, ?, ?) "
                               "ON CONFLICT(profile) DO UPDATE SET data = excluded.data, version = excluded.version")
            .bindAll(session.profile, form.text("data"), form.text("version"))
            .run();
        return empty();
    });
}

// Packs for crystals are bought once: the price is debited and the pack's actions queued.
Reply ShopRoutes::buyPack(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        const PackContent* pack = _store.content().findPack(request.matches[1].str());
        if (!pack) {
            throw notFound("No pack " + request.matches[1].str());
        }
        // This check and the two after it come before the first write, so a refused purchase
        // leaves balance, bought packs and queued actions as they were.
        if (pack->kind == "realmarket") {
            throw ApiError(409, ServerStatus::NotForSale, "Pack " + pack->id + " is sold by the store");
        }
        if (_store.isBought(session.profile, pack->id)) {
            throw ApiError(409, ServerStatus::AlreadyBought, "Pack " + pack->id + " is already bought");
        }
        // A balance equal to the price is enough: 50 crystals buy a pack for 50 and leave 0.
        if (_store.crystals(session.profile) < pack->crystalsPrice) {
            throw ApiError(409, ServerStatus::NotEnoughCrystals, "Not enough crystals for pack " + pack->id);
        }
        // The debit is a negative credit. Marking the pack as bought is what makes the next
        // attempt end in AlreadyBought.
        _store.addCrystals(session.profile, -pack->crystalsPrice);
        _store.markBought(session.profile, pack->id);
        _store.queueActions(session.profile, pack->actions);
        return empty();
    });
}

Reply ShopRoutes::packActions(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        return Reply::ofJson({{"actions", idList(_store.pendingActions(session.profile))}});
    });
}

// Stands in for the store's confirmation of a real-money purchase: queues the pack's actions.
Reply ShopRoutes::storePurchase(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        const PackContent* pack = _store.content().findPack(request.matches[1].str());
        // A pack sold for crystals gets the same answer as an unknown one, so its actions cannot
        // be queued here without paying.
        if (!pack || pack->kind != "realmarket") {
            throw notFound("No real-money pack " + request.matches[1].str());
        }
        // The pack is neither checked nor marked as bought: each confirmation queues the actions
        // again, so a real-money pack can be bought repeatedly.
        _store.queueActions(session.profile, pack->actions);
        return empty();
    });
}

} // namespace servers
