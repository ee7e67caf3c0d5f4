#pragma once
// Stand-in for the VK client library: logged-in state, log-out, login, the current token's user id,
// and the two events a login ends with. A login answers after social.vk.seconds: success raises
// loggedIn (with the token already current), failure and cancel raise accessDenied with the error's
// message, a hanging login raises nothing. The session is kept in the sessions file across launches.
// The SDK reads "vk.appId" from the configuration on first use; without it every login is denied.
#include "engine/Event.h"

#include <string>
#include <vector>

namespace sdk {

struct VKAccessToken {
    std::string accessToken;
    std::string userId;
};

struct VKError {
    int32_t errorCode = 0;
    std::string errorMessage;
};

class VK {
public:
    static bool IsLoggedIn();
    static void Logout();
    /// Starts a login asking for `scope` (empty: the default scope).
    static void Login(std::vector<std::string> scope = {});
    /// The logged-in user's token, or nullptr.
    static const VKAccessToken* accessToken();

    static engine::Event<>& loggedIn();
    static engine::Event<const VKError&>& accessDenied();

    static void Reset();
};

} // namespace sdk
