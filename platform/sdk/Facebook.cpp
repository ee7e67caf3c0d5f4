/*
 * Simulates login and app events around one shared state: the init flags and the current access
 * token. Init must complete before a login or an event is accepted; it finishes through
 * SdkRuntime::After and restores a saved session if that is still valid. A login runs through
 * SocialLogin, and its outcome comes back to Answer, which creates, keeps and saves the token
 * before telling the caller. App events are written as JSON lines and do not depend on being
 * logged in.
 */
#include "sdk/Facebook.h"

#include "sdk/SdkConfig.h"
#include "sdk/SdkFiles.h"
#include "sdk/SdkRuntime.h"
#include "sdk/SocialLogin.h"

#include "engine/Debug.h"

namespace sdk {

using nlohmann::json;

namespace {

constexpr auto kProvider = SocialProvider::Facebook;

struct State {
    bool initialized = false;
    // True between Init and FinishInit, so a second Init in that time does not schedule another
    // completion.
    bool initializing = false;
    std::optional<FacebookAccessToken> token;
};

State& S() {
    static State state;
    return state;
}

// Writes the keys that TokenOf reads back; the two must change together, or saved sessions are no
// longer restored.
json SessionOf(const FacebookAccessToken& t) {
    return {{"userId", t.userId},
            {"token", t.tokenString},
            {"permissions", t.permissions},
            {"expires", SdkFiles::TimeText(t.expirationTime)}};
}

std::optional<FacebookAccessToken> TokenOf(const json& session) {
    FacebookAccessToken t;
    t.userId = session.value("userId", "");
    t.tokenString = session.value("token", "");
    if (auto it = session.find("permissions"); it != session.end() && it->is_array()) {
        for (const json& p : *it) {
            // Entries that are not text are skipped, and a missing list leaves the permissions
            // empty; neither invalidates the session.
            if (p.is_string()) t.permissions.push_back(p.get<std::string>());
        }
    }
    auto expires = session.find("expires");
    // A session without a readable expiry is refused, since its age cannot be judged.
    if (expires == session.end() || !SdkFiles::TryParseTime(*expires, t.expirationTime)) return std::nullopt;
    // A token that expires exactly now already counts as expired.
    if (t.userId.empty() || t.tokenString.empty() || t.expirationTime <= SdkRuntime::UtcNow()) return std::nullopt;
    return t;
}

void FinishInit(const std::function<void()>& onInitComplete) {
    State& s = S();
    s.initializing = false;
    s.initialized = true;
    // Restored before the callback runs, so the app can ask IsLoggedIn there. A rejected session
    // leaves the token empty.
    if (auto session = SocialLogin::LoadSession(kProvider)) s.token = TokenOf(*session);
    if (onInitComplete) onInitComplete();
}

void Answer(const Facebook::LoginCallback& callback, std::vector<std::string> permissions, Outcome outcome,
            const SocialAccount& account, const std::string& error) {
    FacebookLoginResult result;
    if (outcome == Outcome::Cancel) {
        // Cancelling is not an error: the flag is set and the error text stays empty, so callers
        // can tell it from a failure.
        result.cancelled = true;
    } else if (outcome != Outcome::Success) {
        result.error = error;
    } else {
        FacebookAccessToken t;
        t.tokenString = SocialLogin::NewToken();
        t.userId = account.id;
        t.permissions = std::move(permissions);
        // A login on 1 March gives a token that lasts until 30 April.
        t.expirationTime = SdkRuntime::UtcNow().AddDays(60);
        // Stored and saved before the callback, which can therefore already use
        // CurrentAccessToken.
        S().token = t;
        SocialLogin::SaveSession(kProvider, SessionOf(t));
        result.accessToken = t;
    }
    if (callback) callback(result);
}

} // namespace

void Facebook::Init(std::function<void()> onInitComplete) {
    State& s = S();
    // A repeated call is ignored altogether, and its callback is not run.
    if (s.initialized || s.initializing) return;
    if (SdkConfig::Value("facebook", "appId").empty()) {
        engine::Debug::LogError("[Facebook] facebook.appId is not configured; the SDK stays uninitialised");
        return;
    }
    s.initializing = true;
    SdkRuntime::After(0, [onInitComplete = std::move(onInitComplete)] { FinishInit(onInitComplete); });
}

bool Facebook::IsInitialized() { return S().initialized; }

bool Facebook::IsLoggedIn() { return S().token.has_value(); }

void Facebook::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) {
    if (!S().initialized) {
        // The refusal is delivered through the callback, by the same SdkRuntime::After route that
        // Init uses, and no login is started.
        SdkRuntime::After(0, [callback = std::move(callback)] {
            FacebookLoginResult result;
            result.error = "The SDK has not been initialized";
            if (callback) callback(result);
        });
        return;
    }
    // An empty request falls back to the basic permission. The requested list is what a successful
    // login records in the token.
    if (permissions.empty()) permissions = {"public_profile"};
    SocialLogin::Start(kProvider, [callback = std::move(callback), permissions = std::move(permissions)](
                                      Outcome outcome, const SocialAccount& account, const std::string& error) {
        Answer(callback, permissions, outcome, account, error);
    });
}

void Facebook::LogOut() {
    S().token.reset();
    // The saved session has to go too, or the next start would log the user in again from it.
    SocialLogin::ClearSession(kProvider);
}

// Points into the shared state: LogOut and Reset end the token's life, and a new login overwrites
// it. Copy it to keep it longer.
const FacebookAccessToken* Facebook::CurrentAccessToken() { return S().token ? &*S().token : nullptr; }

void Facebook::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const std::map<std::string, std::string>& parameters) {
    if (!S().initialized) {
        engine::Debug::LogWarning("[Facebook] app event " + std::string(name) + " dropped: the SDK is not initialised");
        return;
    }
    if (SdkSettings::Get().analytics.facebookFails) {
        engine::Debug::LogWarning("[Facebook] app event " + std::string(name) + " was not sent: the service did not answer");
        return;
    }
    json line = {{"time", SdkFiles::TimeText(SdkRuntime::UtcNow())}, {"event", name}, {"params", json::object()}};
    // The key is written only when a value was passed; a passed 0 is still written.
    if (valueToSum) line["valueToSum"] = *valueToSum;
    for (const auto& [key, value] : parameters) line["params"][key] = value;
    SdkFiles::AppendLine(eventsPath(), line, "Facebook");
}

std::filesystem::path Facebook::eventsPath() { return SdkFiles::Path("analytics/facebook.jsonl"); }

// Clears memory only. The saved session stays, so a following Init can restore the login as after
// a restart.
void Facebook::Reset() { S() = State{}; }

} // namespace sdk
