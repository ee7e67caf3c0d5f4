#pragma once
// Stand-in for the Sign in with Apple component that a scene carries. Login answers after
// social.apple.seconds: a user info with the device's account, an error text on failure or cancel,
// or nothing when it hangs. The answer is dropped when the component is destroyed first.
#include "engine/Component.h"

#include <functional>
#include <string>

namespace sdk {

struct AppleUserInfo {
    std::string userId;
    std::string email;
    std::string displayName;
    /// A fresh identity token of the login (random text).
    std::string idToken;
};

struct SignInWithAppleArgs {
    /// Empty unless the login failed.
    std::string error;
    AppleUserInfo userInfo;
};

class SignInWithApple : public engine::Component {
public:
    SignInWithApple() = default;
    SignInWithApple(const SignInWithApple&) = default;

    void Login(std::function<void(const SignInWithAppleArgs&)> callback);

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace sdk
