/*
 * Serves the account side of the game's HTTP API: the constructor ties each URL pattern to a
 * handler, which reads the form or path, works on the database through the shared store and
 * answers with JSON. Apart from login, which issues the token, the handlers run inside the store's
 * withSession and take the account and its active profile from the Session, not from request
 * fields. Most state lives in database rows, so handlers cooperate through tables: linking or
 * choosing a profile changes the account's active profile, and both ad box routes first bring the
 * same profile row up to date.
 */
#include "servers/AccountRoutes.h"

#include "servers/FormFields.h"
#include "servers/SocialTypes.h"

namespace servers {
namespace {

// Builds an explicit object so that the body is {}; a default-constructed json value would
// serialize as null.
Reply empty() { return Reply::ofJson(nlohmann::json::object()); }

} // namespace

// The handlers are bound to this, so the object must stay alive and in place while the host
// serves. The base is joined by plain concatenation and therefore has to end with a slash:
// "/api/v2/" gives "/api/v2/user/login".
AccountRoutes::AccountRoutes(HttpHost& host, GameStore& store, const std::string& base) : _host(host), _store(store) {
    const std::string user = base + "user/";
    host.post(user + "login", "Login", bindMethod(this, &AccountRoutes::login));
    host.get(user + "check", "CheckToken", bindMethod(this, &AccountRoutes::checkToken));
    host.get(user + "socials/", "GetSocials", bindMethod(this, &AccountRoutes::getSocials));
    host.post(user + "socials/", "AddSocial", bindMethod(this, &AccountRoutes::addSocial));
    // The group ([^/]+) captures one path segment, which the handler reads as request.matches[1];
    // the two consume routes take their action id the same way.
    host.post(user + "socials/([^/]+)/delete", "DeleteSocial", bindMethod(this, &AccountRoutes::deleteSocial));
    host.get(user + "profiles/", "UserProfiles", bindMethod(this, &AccountRoutes::userProfiles));
    host.post(user + "profiles/choose", "ChooseProfile", bindMethod(this, &AccountRoutes::chooseProfile));
    host.get(user + "crystals", "Crystals", bindMethod(this, &AccountRoutes::crystals));
    host.post(user + "actions/([^/]+)/consume/crystals", "ConsumeAddCrystals",
              bindMethod(this, &AccountRoutes::consumeAddCrystals));
    host.get(user + "tickets", "Tickets", bindMethod(this, &AccountRoutes::tickets));
    host.post(user + "actions/([^/]+)/consume/ticket", "ConsumeAddTickets",
              bindMethod(this, &AccountRoutes::consumeAddTickets));
    host.get(user + "check_show_ad", "CheckShowAd", bindMethod(this, &AccountRoutes::checkShowAd));
    host.get(user + "ad_box", "GetAd", bindMethod(this, &AccountRoutes::getAd));
    host.post(user + "ad_box", "AdViewed", bindMethod(this, &AccountRoutes::adViewed));
    host.post(user + "reports", "SendUserReport", bindMethod(this, &AccountRoutes::sendUserReport));
}

Reply AccountRoutes::login(const httplib::Request& request) {
    FormFields form(request);
    std::string accountId = form.nonEmpty("accountID");
    std::string accountType = form.nonEmpty("accountType");
    std::string deviceId = form.text("deviceId");
    std::string legacyProfile = form.find("profileID").value_or("");
    // The token is sent only after the commit, so a client never holds one whose login was not
    // stored. If the store's login throws, commit is not reached.
    Transaction transaction(_store.db());
    std::string token = _store.login(accountId, accountType, deviceId, legacyProfile, _host.now());
    transaction.commit();
    return Reply::ofJson({{"token", token}});
}

Reply AccountRoutes::checkToken(const httplib::Request& request) {
    return _store.withSession(request, [](const Session&) { return empty(); });
}

Reply AccountRoutes::getSocials(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        nlohmann::json socials = nlohmann::json::array();
        Statement rows(_store.db(), "SELECT id, social_id, social_type FROM socials WHERE profile = ? ORDER BY id");
        rows.bindAll(session.profile);
        while (rows.step()) {
            // The numeric row id goes out as a string, the form in which deleteSocial gets it back
            // in its path.
            socials.push_back(
                {{"id", std::to_string(rows.integer(0))}, {"social_id", rows.text(1)}, {"social_type", rows.text(2)}});
        }
        return Reply::ofJson({{"socials", socials}});
    });
}

// A free account is bound to the active profile; an account bound to another player's profile makes that
// profile one of this account's profiles, and the active one, until the player chooses.
Reply AccountRoutes::addSocial(const httplib::Request& request) {
    // There are three outcomes: a free social account gets a new binding, one owned by a profile
    // this account lacks links that profile and activates it, and one owned by an already linked
    // profile changes nothing.
    return _store.withSession(request, [&](const Session& session) {
        FormFields form(request);
        std::string socialId = form.nonEmpty("id");
        std::string type = form.text("type");
        if (!isSocialType(type)) {
            throw badRequest("Unknown social type " + type);
        }
        Database& db = _store.db();
        Statement owner(db, "SELECT profile FROM socials WHERE social_type = ? AND social_id = ?");
        if (!owner.bindAll(type, socialId).step()) {
            Statement(db, "INSERT INTO socials(profile, social_id, social_type) VALUES(?, ?, ?)")
                .bindAll(session.profile, socialId, type)
                .run();
            return empty();
        }
        std::string other = owner.text(0);
        // OR IGNORE turns an existing link into a write of zero rows, given a unique account and
        // profile pair. The change count then tells a new link from a repeated one, so it must be
        // read before any other write.
        Statement(db, "INSERT OR IGNORE INTO account_profiles(account, profile) VALUES(?, ?)")
            .bindAll(session.account, other)
            .run();
        // Repeating a binding that is already linked leaves the active profile alone, so it does
        // not undo an earlier choice by the player.
        if (db.changes() > 0) {
            Statement(db, "UPDATE accounts SET active_profile = ? WHERE id = ?").bindAll(other, session.account).run();
        }
        return empty();
    });
}

Reply AccountRoutes::deleteSocial(const httplib::Request& request) {
    std::optional<std::int32_t> binding = parseInteger(request.matches[1].str());
    return _store.withSession(request, [&](const Session& session) {
        // The subquery limits deletion to bindings of profiles linked to this account, whether
        // active or not. Another account's binding id matches no row and gets the same not-found
        // answer as an unknown id.
        Statement(_store.db(), "DELETE FROM socials WHERE id = ? AND profile IN "
                               "(SELECT profile FROM account_profiles WHERE account = ?)")
            .bindAll(binding.value_or(-1), session.account)
            .run();
        // An id that did not parse was bound as -1, and testing binding first reports it as not
        // found whatever the statement did.
        if (!binding || _store.db().changes() == 0) {
            throw notFound("No social binding " + request.matches[1].str());
        }
        return empty();
    });
}

Reply AccountRoutes::userProfiles(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        nlohmann::json profiles = nlohmann::json::array();
        // Sorting by the link's rowid keeps the list in a stable order, which does not shift when
        // another profile becomes active.
        Statement rows(_store.db(), "SELECT profiles.id, profiles.crystals FROM account_profiles JOIN profiles "
                                    "ON profiles.id = account_profiles.profile WHERE account_profiles.account = ? "
                                    "ORDER BY account_profiles.rowid");
        rows.bindAll(session.account);
        while (rows.step()) {
            profiles.push_back(
                {{"id", rows.text(0)}, {"crystals", rows.integer(1)}, {"active", rows.text(0) == session.profile}});
        }
        return Reply::ofJson({{"profiles", profiles}});
    });
}

Reply AccountRoutes::chooseProfile(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        std::string profile = FormFields(request).nonEmpty("id");
        // Ownership is checked before the update, because the update itself would accept any
        // profile id for the account.
        Statement owned(_store.db(), "SELECT 1 FROM account_profiles WHERE account = ? AND profile = ?");
        if (!owned.bindAll(session.account, profile).step()) {
            throw notFound("No profile " + profile + " for this account");
        }
        Statement(_store.db(), "UPDATE accounts SET active_profile = ? WHERE id = ?")
            .bindAll(profile, session.account)
            .run();
        return empty();
    });
}

Reply AccountRoutes::crystals(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        return Reply::ofJson({{"crystals", _store.crystals(session.profile)}});
    });
}

Reply AccountRoutes::consumeAddCrystals(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        // The claim comes before the credit, so a claim that throws adds nothing. The amount comes
        // from the action's content; the client supplies only the action id.
        const ActionContent& action = _store.claimAction(session.profile, request.matches[1].str(), "crystals");
        _store.addCrystals(session.profile, action.amount);
        return empty();
    });
}

Reply AccountRoutes::tickets(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        return Reply::ofJson({{"tickets", _store.tickets(session.profile)}});
    });
}

Reply AccountRoutes::consumeAddTickets(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        // Same order as for crystals, but the claim names the "tickets" kind.
        const ActionContent& action = _store.claimAction(session.profile, request.matches[1].str(), "tickets");
        _store.addTickets(session.profile, action.amount);
        return empty();
    });
}

// An interstitial is due when none was due within the rules' period.
Reply AccountRoutes::checkShowAd(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        std::int64_t now = _host.now().time_since_epoch().count();
        std::int64_t period = std::int64_t{_store.content().rules.interstitialMinutes} * 60;
        // Test and mark are one statement: the row changes only if an ad is due, and the change
        // count is the answer. With a period of 3 minutes (180 s) and a last mark of 1000, a check
        // at 1179 changes nothing, while one at 1180 stores 1180 and returns true. A stored 0
        // means no mark yet, so the first check is due at once.
        Statement(_store.db(), "UPDATE profiles SET last_interstitial = ? WHERE id = ? AND "
                               "(last_interstitial = 0 OR ? - last_interstitial >= ?)")
            .bindAll(now, session.profile, now, period)
            .run();
        return Reply::ofJson({{"show_ad", _store.db().changes() > 0}});
    });
}

std::pair<std::int64_t, std::int64_t> AccountRoutes::refreshAdBox(const std::string& profile) {
    std::int64_t now = _host.now().time_since_epoch().count();
    // No timer refills the box; it happens on the next read. An ad_time of 0 means no wait is
    // running, so the ad_time > 0 test keeps a partly used box from being refilled.
    Statement(_store.db(), "UPDATE profiles SET ad_count = ?, ad_time = 0 WHERE id = ? AND ad_time > 0 AND ad_time <= ?")
        .bindAll(_store.content().rules.adMaxCount, profile, now)
        .run();
    Statement box(_store.db(), "SELECT ad_count, ad_time FROM profiles WHERE id = ?");
    box.bindAll(profile).step();
    return {box.integer(0), box.integer(1)};
}

Reply AccountRoutes::getAd(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        auto [count, next] = refreshAdBox(session.profile);
        // Without a running wait the reply carries the current time, meaning an ad is available
        // now, instead of the epoch that a stored 0 would give.
        TimePoint time = next > 0 ? TimePoint(std::chrono::seconds(next)) : _host.now();
        return Reply::ofJson(
            {{"ad_count", count}, {"max_count", _store.content().rules.adMaxCount}, {"time", sortableText(time)}});
    });
}

// A watched ad uses one of the box's ads and queues the ad reward; the last one starts the waiting time.
Reply AccountRoutes::adViewed(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        // The refresh must precede the count check, or a box whose wait has ended would still be
        // refused as empty.
        auto [count, next] = refreshAdBox(session.profile);
        if (count <= 0) {
            throw ApiError(409, ServerStatus::NoAdsLeft, "No ads left until " +
                                                             sortableText(TimePoint(std::chrono::seconds(next))));
        }
        std::int64_t wait = std::int64_t{_store.content().rules.adPeriodMinutes} * 60;
        // Only the view that takes the count from 1 to 0 sets a refill time. With a period of 30
        // minutes, a view at 5000 that uses the last ad stores 6800; a view that takes the count
        // from 3 to 2 stores 0.
        std::int64_t time = count == 1 ? _host.now().time_since_epoch().count() + wait : 0;
        Statement(_store.db(), "UPDATE profiles SET ad_count = ad_count - 1, ad_time = ? WHERE id = ?")
            .bindAll(time, session.profile)
            .run();
        // An empty action name in the rules means that views carry no reward; the ad is still used
        // up.
        if (!_store.content().rules.adRewardAction.empty()) {
            _store.queueActions(session.profile, {_store.content().rules.adRewardAction});
        }
        return empty();
    });
}

Reply AccountRoutes::sendUserReport(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        FormFields form(request);
        std::string name = form.text("name");
        std::string email = form.text("email");
        std::string message = form.text("message");
        // The report is filed under the session's profile; name and email are stored as the form
        // gave them and do not identify the sender.
        Statement(_store.db(), "INSERT INTO reports(profile, name, email, message, received_at) VALUES(?, ?, ?, ?, ?)")
            .bindAll(session.profile, name, email, message, _host.now().time_since_epoch().count())
            .run();
        return empty();
    });
}

} // namespace servers
