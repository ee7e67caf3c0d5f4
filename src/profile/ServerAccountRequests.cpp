// Sign-in, social bindings, server profiles, the two balances, ads and the support message.
#include "profile/ServerControllerDetail.h"
#include "profile/ServerFormText.h"

#include "foundation/utilities/JsonIO.h"

namespace Talewind {

using namespace ServerControllerDetail;

namespace {

// The login reply carries the token, so a reply that does not read is named by its length only, in the
// error and in the log; the reader's own message could quote it.
BodyCallback ReadLogin(std::string url, ServerController::Completion<const std::string&> onComplete, Failure onError) {
    // The lambda owns the URL and both callbacks because it runs once the reply has arrived, after
    // Login has returned.
    return [url = std::move(url), onComplete = std::move(onComplete), onError = std::move(onError)](const std::string& body) {
        ServerController::LoginResponse reply;
        // The last argument asks the parser not to throw. Malformed text then gives a value that
        // is not an object, so is_object() rejects it together with arrays, numbers and null.
        const auto parsed = Nimbrel::Utilities::Json::parse(body, nullptr, false);
        bool read = parsed.is_object();
        if (read) {
            try {
                // An object can still hold a field of the wrong kind. The reader's throw is turned
                // into `read = false`, so both kinds of bad reply leave through the one block
                // below.
                Nimbrel::Utilities::JsonIO::Read(parsed, reply);
            } catch (const std::exception&) {
                read = false;
            }
        }
        if (!read) {
            // A body of 42 bytes gives "Can't deserialize 42".
            std::string text = "Can't deserialize " + std::to_string(body.size());
            engine::Debug::LogWarning(text);
            Fail(onError, ServerRequestError(url, text));
            return;
        }
        // The token is passed by reference to a local record, so a callback that needs it later
        // must copy it.
        if (onComplete) onComplete(reply.token);
    };
}

} // namespace

// Starts Post directly, through the overload without headers, because there is no token yet. The
// other requests here go through StartGet or StartPost, which add the Authorization header.
void ServerController::Login(const std::string& accountId, const std::string& accountType, const std::string& deviceId,
                             const std::string& profileId, Completion<const std::string&> onComplete, Failure onError) {
    Form form = {{"accountID", accountId}, {"accountType", accountType}, {"deviceId", deviceId}};
    // An empty profile id leaves the field out altogether, so the server can tell "none given"
    // from a value.
    if (!profileId.empty()) form.emplace_back("profileID", profileId);
    std::string url = UrlOf("user/login");
    // `onError` is copied, not moved, because two places need it: Post for a failed request and
    // ReadLogin for a reply that does not read. One request reaches at most one of them, since the
    // body callback runs after a success and Post's handler after a failure.
    StartCoroutine(Post(url, std::move(form), ReadLogin(url, std::move(onComplete), onError), onError));
}

// The outcome of the request is the whole answer: success reaches `onComplete` without any data,
// and a failed request reaches `onError`.
void ServerController::CheckToken(const std::string& token, Done onComplete, Failure onError) {
    StartGet(UrlOf("user/check"), token, IgnoreBody(std::move(onComplete)), std::move(onError));
}

void ServerController::GetSocials(const std::string& token, Completion<const std::vector<SocialItemInfo>&> onComplete,
                                  Failure onError) {
    // Turns the reply record into the type callers see. The braces fill SocialItemInfo by
    // position, so reordering its fields would silently swap ids and types. An empty list gives an
    // empty vector, not an error.
    auto convert = [](const SocialsResponse& reply) {
        std::vector<SocialItemInfo> socials;
        for (const auto& item : reply.socials) socials.push_back({item.id, item.social_id, item.social_type});
        return socials;
    };
    std::string url = UrlOf("user/socials/");
    StartGet(url, token, Read<SocialsResponse>(url, std::move(onComplete), onError, convert),
             onError);
}

// The reply carries nothing back to the caller; GetSocials has to be called again to see the new
// list.
void ServerController::AddSocial(const std::string& token, const SocialItem& social, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/socials/"), token, {{"id", social.id}, {"type", social.type}}, IgnoreBody(std::move(onComplete)),
              std::move(onError));
}

// Deletion is a POST with an empty form: the binding is named in the path alone. Binding 7 goes to
// "user/socials/7/delete".
void ServerController::DeleteSocial(const std::string& token, const std::string& bindingId, Done onComplete,
                                    Failure onError) {
    StartPost(UrlOf("user/socials/" + Segment(bindingId) + "/delete"), token, {}, IgnoreBody(std::move(onComplete)),
              std::move(onError));
}

void ServerController::UserProfiles(const std::string& token, Completion<const std::vector<ProfileInfo>&> onComplete,
                                    Failure onError) {
    // Filled by position as well: id, crystals, active.
    auto convert = [](const ProfilesResponse& reply) {
        std::vector<ProfileInfo> profiles;
        for (const auto& profile : reply.profiles) profiles.push_back({profile.id, profile.crystals, profile.active});
        return profiles;
    };
    std::string url = UrlOf("user/profiles/");
    StartGet(url, token,
             Read<ProfilesResponse>(url, std::move(onComplete), onError, convert), onError);
}

// The profile id travels as a form field here, so unlike the ids placed in a path it does not go
// through Segment.
void ServerController::ChooseProfile(const std::string& token, const std::string& profileId, Done onComplete,
                                     Failure onError) {
    StartPost(UrlOf("user/profiles/choose"), token, {{"id", profileId}}, IgnoreBody(std::move(onComplete)), std::move(onError));
}

void ServerController::Crystals(const std::string& token, Completion<int32_t> onComplete, Failure onError) {
    // Unwraps the single number, so callers get an int32_t and never see the reply record.
    auto convert = [](const CrystalsResponse& reply) { return reply.crystals; };
    std::string url = UrlOf("user/crystals");
    StartGet(url, token, Read<CrystalsResponse>(url, std::move(onComplete), onError, convert),
             onError);
}

// No amount is sent; the action id in the path is the entire request. The new balance is not
// handed back either, so a caller that shows it must ask Crystals afterwards.
void ServerController::ConsumeAddCrystals(const std::string& token, const PackActionItem& action, Done onComplete,
                                          Failure onError) {
    StartPost(UrlOf("user/actions/" + Segment(action.id) + "/consume/crystals"), token, {}, IgnoreBody(std::move(onComplete)),
              std::move(onError));
}

void ServerController::Tickets(const std::string& token, Completion<int32_t> onComplete, Failure onError) {
    auto convert = [](const TicketsResponse& reply) { return reply.tickets; };
    std::string url = UrlOf("user/tickets");
    StartGet(url, token, Read<TicketsResponse>(url, std::move(onComplete), onError, convert),
             onError);
}

// Works as ConsumeAddCrystals does, but this path ends in the singular "ticket". The literal is
// part of the server's interface, so do not align it with the plural "tickets" used for the
// balance.
void ServerController::ConsumeAddTickets(const std::string& token, const PackActionItem& action, Done onComplete,
                                         Failure onError) {
    StartPost(UrlOf("user/actions/" + Segment(action.id) + "/consume/ticket"), token, {}, IgnoreBody(std::move(onComplete)),
              std::move(onError));
}

void ServerController::CheckShowAd(const std::string& token, Completion<bool> onComplete, Failure onError) {
    auto convert = [](const CheckAdResponse& reply) { return reply.show_ad; };
    std::string url = UrlOf("user/check_show_ad");
    StartGet(url, token,
             Read<CheckAdResponse>(url, std::move(onComplete), onError, convert), onError);
}

void ServerController::GetAd(const std::string& token, Completion<const AdInfo&> onComplete, Failure onError) {
    auto convert = [](const AdResponse& reply) {
        // The counts pass through unchanged, while the time arrives as text and is parsed here, so
        // callers work with a date.
        return AdInfo{reply.ad_count, reply.max_count, ServerFormText::ParseDate(reply.time)};
    };
    std::string url = UrlOf("user/ad_box");
    StartGet(url, token, Read<AdResponse>(url, std::move(onComplete), onError, convert),
             onError);
}

// Uses the same path as GetAd; the HTTP method alone separates reading the ad state from reporting
// a view.
void ServerController::AdViewed(const std::string& token, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/ad_box"), token, {}, IgnoreBody(std::move(onComplete)), std::move(onError));
}

void ServerController::SendUserReport(const std::string& token, const std::string& userName, const std::string& email,
                                      const std::string& message, const std::string&, Done onComplete,
                                      Failure onError) {
    // The texts go out as given: an empty email is still sent as an empty field, unlike the
    // profile id in Login.
    StartPost(UrlOf("user/reports"), token, {{"name", userName}, {"email", email}, {"message", message}},
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

} // namespace Talewind
