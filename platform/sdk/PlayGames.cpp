/*
 * Signs the local user in through SocialLogin once the platform has been activated. Activation
 * state and the user live in one static State, so every Social::localUser() call gives the same
 * object.
 */
#include "sdk/PlayGames.h"

#include "sdk/SdkRuntime.h"
#include "sdk/SocialLogin.h"

#include "engine/Debug.h"

namespace sdk {

namespace {

struct State {
    bool initialized = false;
    bool activated = false;
    LocalUser user;
};

State& S() {
    static State state;
    return state;
}

} // namespace

void PlayGamesPlatform::InitializeInstance(const PlayGamesClientConfiguration&) { S().initialized = true; }

void PlayGamesPlatform::Activate() {
    if (!S().initialized) engine::Debug::LogWarning("[PlayGames] activated before InitializeInstance; using the default configuration");
    S().initialized = true;
    S().activated = true;
}

bool PlayGamesPlatform::isActivated() { return S().activated; }

// Assigns in place, so references from localUser() stay valid and read as signed out.
void PlayGamesPlatform::Reset() { S() = State{}; }

void LocalUser::Authenticate(std::function<void(bool)> callback) {
    if (!S().activated) {
        // Queued rather than called here, so the caller never gets its answer inside Authenticate.
        SdkRuntime::After(0, [callback = std::move(callback)] {
            if (callback) callback(false);
        });
        return;
    }
    SocialLogin::Start(SocialProvider::PlayGames,
                       [callback = std::move(callback)](Outcome outcome, const SocialAccount& account, const std::string&) {
                           LocalUser& user = S().user;
                           // Any outcome but Success also clears the id and name left by an
                           // earlier sign-in, so the three fields agree before the callback reads
                           // them.
                           user._authenticated = outcome == Outcome::Success;
                           user._id = user._authenticated ? account.id : "";
                           user._userName = user._authenticated ? account.name : "";
                           if (callback) callback(user._authenticated);
                       });
}

LocalUser& Social::localUser() { return S().user; }

} // namespace sdk
