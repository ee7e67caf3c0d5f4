/*
 * Turns the shared login answer into the argument struct: success fills the user info with the
 * account and a fresh token, while the other outcomes fill only the error text.
 */
#include "sdk/SignInWithApple.h"

#include "sdk/SocialLogin.h"

namespace sdk {

void SignInWithApple::Login(std::function<void(const SignInWithAppleArgs&)> callback) {
    engine::ObjectRef<SignInWithApple> self(this);
    SocialLogin::Start(SocialProvider::Apple, [self, callback = std::move(callback)](
                                                  Outcome outcome, const SocialAccount& account, const std::string& error) {
        if (!self || !callback) return;
        SignInWithAppleArgs args;
        if (outcome == Outcome::Success) {
            args.userInfo = {account.id, account.email, account.name, SocialLogin::NewToken()};
        } else {
            // Only a cancel without a text gets its default here; Start has already put a text
            // into a failure.
            args.error = outcome == Outcome::Cancel && error.empty() ? "The user canceled the authorization attempt" : error;
        }
        callback(args);
    });
}

} // namespace sdk
