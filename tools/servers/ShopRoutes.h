#pragma once
// Game server: packs (real-money, wardrobe, chapter), shop events, quests, quest progress, buying a pack,
// the pending pack actions, and the test purchase of a real-money pack (admin only).
#include <string>

#include "servers/GameStore.h"
#include "servers/HttpHost.h"

namespace servers {

class ShopRoutes {
public:
    /// Registers the routes under `base` ("/api/v2/"); both references must outlive the host's serving.
    ShopRoutes(HttpHost& host, GameStore& store, const std::string& base);

private:
    Reply realmarketPacks(const httplib::Request& request);
    Reply wardrobePacks(const httplib::Request& request);
    Reply wardrobeBoughtPacks(const httplib::Request& request);
    Reply chapterPacks(const httplib::Request& request);
    Reply chapterBoughtPacks(const httplib::Request& request);
    Reply shopEvents(const httplib::Request& request);
    Reply availableQuests(const httplib::Request& request);
    Reply questComplete(const httplib::Request& request);
    Reply quests(const httplib::Request& request);
    Reply questsSave(const httplib::Request& request);
    Reply buyPack(const httplib::Request& request);
    Reply packActions(const httplib::Request& request);
    Reply storePurchase(const httplib::Request& request);

    /// The book's packs of `kind` ("wardrobe" or "chapter"; chapter packs of `chapter` only).
    std::vector<const PackContent*> bookPacks(const std::string& kind, const std::string& book, int chapter) const;
    Reply boughtList(const httplib::Request& request, const std::string& kind, int chapter);
    nlohmann::json questJson(const std::string& profile, const QuestContent& quest);
    std::string questDay(const QuestContent& quest) const;

    HttpHost& _host;
    GameStore& _store;
};

} // namespace servers
