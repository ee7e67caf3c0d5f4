#pragma once
// Game server: login and token check, social bindings, profiles, crystals and tickets, the ad box, reports.
#include <string>

#include "servers/GameStore.h"
#include "servers/HttpHost.h"

namespace servers {

class AccountRoutes {
public:
    /// Registers the routes under `base` ("/api/v2/"); both references must outlive the host's serving.
    AccountRoutes(HttpHost& host, GameStore& store, const std::string& base);

private:
    Reply login(const httplib::Request& request);
    Reply checkToken(const httplib::Request& request);
    Reply getSocials(const httplib::Request& request);
    Reply addSocial(const httplib::Request& request);
    Reply deleteSocial(const httplib::Request& request);
    Reply userProfiles(const httplib::Request& request);
    Reply chooseProfile(const httplib::Request& request);
    Reply crystals(const httplib::Request& request);
    Reply consumeAddCrystals(const httplib::Request& request);
    Reply tickets(const httplib::Request& request);
    Reply consumeAddTickets(const httplib::Request& request);
    Reply checkShowAd(const httplib::Request& request);
    Reply getAd(const httplib::Request& request);
    Reply adViewed(const httplib::Request& request);
    Reply sendUserReport(const httplib::Request& request);

    /// Refills the ad box once its waiting time has passed; returns (count, next time in seconds, 0 = now).
    std::pair<std::int64_t, std::int64_t> refreshAdBox(const std::string& profile);

    HttpHost& _host;
    GameStore& _store;
};

} // namespace servers
