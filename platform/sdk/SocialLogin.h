#pragma once
// What the four sign-in stand-ins share: the accounts signed in on this device, how a login ends, and
// the sessions they keep.
//
// Accounts: <persistent data>/sdk/social/accounts.json, {"PlayGames": {"id": "...", "name": "...",
// "email": "..."}, "Facebook": {...}, "VK": {...}, "AppleId": {...}}; an account in the settings
// (social.<provider>.account) wins over the file. Sessions (the logged-in user and its token, which a
// phone keeps across launches): <persistent data>/sdk/social/sessions.json, keyed the same way.
#include "sdk/SdkSettings.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class SocialProvider : int32_t { PlayGames = 0, Facebook = 1, VK = 2, Apple = 3 };

class SocialLogin {
public:
    using Answer = std::function<void(Outcome outcome, const SocialAccount& account, const std::string& error)>;

    /// "PlayGames", "Facebook", "VK", "AppleId": the key in the account and session files.
    static std::string_view Key(SocialProvider provider);
    static LoginSettings& Settings(SocialProvider provider);
    /// The account signed in on the device for the provider, if any.
    static std::optional<SocialAccount> DeviceAccount(SocialProvider provider);

    /// Runs one login: after the provider's seconds, `answer` gets Success with the account, Failure
    /// with an error text (also when no account is signed in on the device) or Cancel; a hanging
    /// login never answers. Returns the pending answer's id.
    static int Start(SocialProvider provider, Answer answer);

    /// The stored session of a provider, or std::nullopt.
    static std::optional<nlohmann::json> LoadSession(SocialProvider provider);
    static void SaveSession(SocialProvider provider, const nlohmann::json& session);
    static void ClearSession(SocialProvider provider);

    /// A new random access token (64 hexadecimal digits).
    static std::string NewToken();

    static std::filesystem::path accountsPath();
    static std::filesystem::path sessionsPath();
};

} // namespace sdk
