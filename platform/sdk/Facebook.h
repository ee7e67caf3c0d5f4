#pragma once
// Stand-in for the social network's client library: initialisation, login with read permissions,
// log-out, the current access token, and app events.
//
// Init needs "facebook.appId" in the configuration; it completes on a later frame. A login answers
// after social.facebook.seconds with the outcome of the settings: a token for the device's account,
// an error text, a cancelled result, or nothing at all (hang). The session (user id, token,
// permissions, expiry) is kept in the sessions file, so a logged-in user stays logged in across
// launches. App events are lines of <persistent data>/sdk/analytics/facebook.jsonl:
//   {"time": "...", "event": "fb_mobile_purchase", "valueToSum": 4.99, "params": {"k": "v"}}
#include "base/DateTime.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct FacebookAccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
    base::DateTime expirationTime;
};

struct FacebookLoginResult {
    /// Empty unless the login failed.
    std::string error;
    bool cancelled = false;
    /// Set only for a successful login.
    std::optional<FacebookAccessToken> accessToken;
};

class Facebook {
public:
    using LoginCallback = std::function<void(const FacebookLoginResult&)>;

    /// Starts initialisation; `onInitComplete` runs when it is done (not when the app id is missing).
    static void Init(std::function<void()> onInitComplete = {});
    static bool IsInitialized();
    static bool IsLoggedIn();
    /// Logs in asking for read permissions; none given means the default set ("public_profile").
    /// Before initialisation the callback gets an error at once on the next frame.
    static void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback);
    static void LogOut();
    /// The logged-in user's token, or nullptr.
    static const FacebookAccessToken* CurrentAccessToken();

    /// Records an app event; dropped with a warning before initialisation or when sending fails.
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum = std::nullopt,
                            const std::map<std::string, std::string>& parameters = {});

    static std::filesystem::path eventsPath();
    static void Reset();
};

} // namespace sdk
