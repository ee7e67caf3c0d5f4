/*
 * Keeps one process-wide login state that is filled from the saved session on first use and
 * changed by login answers and logout. Login hands Answer to SocialLogin, and the outcome comes
 * back through one of two events. The public calls that read or change the token run EnsureLoaded
 * first, so a restored session counts as logged in.
 */
#include "sdk/VK.h"

#include "sdk/SdkConfig.h"
#include "sdk/SdkRuntime.h"
#include "sdk/SocialLogin.h"

namespace sdk {

using nlohmann::json;

namespace {

constexpr auto kProvider = SocialProvider::VK;
constexpr int32_t kCancelledCode = 3;
constexpr int32_t kFailedCode = 5;

struct State {
    bool loaded = false;
    std::optional<VKAccessToken> token;
    engine::Event<> loggedIn;
    engine::Event<const VKError&> accessDenied;
};

State& S() {
    static State state;
    return state;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before the lookup, so a missing or incomplete session is not searched for again until
    // Reset.
    s.loaded = true;
    auto session = SocialLogin::LoadSession(kProvider);
    if (!session) return;
    VKAccessToken t{session->value("token", ""), session->value("userId", "")};
    if (!t.accessToken.empty() && !t.userId.empty()) s.token = t;
}

void Deny(int32_t code, std::string message) {
    VKError error{code, std::move(message)};
    S().accessDenied.Invoke(error);
}

void Answer(Outcome outcome, const SocialAccount& account, const std::string& error) {
    if (outcome == Outcome::Cancel) return Deny(kCancelledCode, error.empty() ? "User canceled request" : error);
    if (outcome != Outcome::Success) return Deny(kFailedCode, error);
    VKAccessToken t{SocialLogin::NewToken(), account.id};
    // The token is stored and saved before the event, so a loggedIn listener already sees
    // IsLoggedIn return true.
    S().token = t;
    SocialLogin::SaveSession(kProvider, {{"userId", t.userId}, {"token", t.accessToken}});
    S().loggedIn.Invoke();
}

} // namespace

bool VK::IsLoggedIn() {
    EnsureLoaded();
    return S().token.has_value();
}

void VK::Logout() {
    EnsureLoaded();
    S().token.reset();
    SocialLogin::ClearSession(kProvider);
}

void VK::Login(std::vector<std::string>) {
    EnsureLoaded();
    if (SdkConfig::Value("vk", "appId").empty()) {
        SdkRuntime::After(0, [] { Deny(kFailedCode, "the app id is not configured"); });
        return;
    }
    SocialLogin::Start(kProvider, Answer);
}

const VKAccessToken* VK::accessToken() {
    EnsureLoaded();
    return S().token ? &*S().token : nullptr;
}

engine::Event<>& VK::loggedIn() { return S().loggedIn; }

engine::Event<const VKError&>& VK::accessDenied() { return S().accessDenied; }

// The saved session is left alone, so the next query loads it again; Logout is what clears it.
void VK::Reset() {
    State& s = S();
    s.loaded = false;
    s.token.reset();
    s.loggedIn.RemoveAllListeners();
    s.accessDenied.RemoveAllListeners();
}

} // namespace sdk
