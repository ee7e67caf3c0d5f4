/*
 * Runs the four login providers through success, failure, cancelling and hanging, and checks what
 * each reports. They answer in different ways (a result callback, events or a plain bool), so the
 * fixture has a helper for each that starts the login, waits a second and folds the answer into
 * one Ending. Outcome, delay and account are set through SocialLogin::Settings or the accounts
 * file before the login begins. Restarts are played by SdkRuntime::Reset, which leaves the saved
 * sessions on disk.
 */
#include "SdkTest.h"

#include "sdk/Facebook.h"
#include "sdk/PlayGames.h"
#include "sdk/SignInWithApple.h"
#include "sdk/SocialLogin.h"
#include "sdk/VK.h"

#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

/// What one login ended with, the same for every provider.
struct Ending {
    // Stays false when no callback came, which is how a hanging login is told from a failed one.
    bool answered = false;
    bool success = false;
    std::string userId;
    std::string error;
    // Filled in for Facebook only; a cancelled login elsewhere shows as an error text or as plain
    // failure.
    bool cancelled = false;
};

class SocialLoginTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        // The base class must run first, since it sets the folders that accountsPath() depends on.
        SdkTest::SetUp();
        WriteFile(sdk::SocialLogin::accountsPath(), R"({"PlayGames": {"id": "g-17", "name": "Ann"},
            "Facebook": {"id": "fb-42"}, "VK": {"id": "vk-7"}, "AppleId": {"id": "apple-3", "email": "a@example.com"}})");
    }

    Ending LoginFacebook() {
        sdk::Facebook::Init();
        // Gives Init a frame to finish, because a login before initialisation ends in an error.
        Step();
        Ending e;
        sdk::Facebook::LogInWithReadPermissions({}, [&e](const sdk::FacebookLoginResult& r) {
            e.answered = true;
            e.error = r.error;
            e.cancelled = r.cancelled;
            // Both parts are needed: a cancelled login has an empty error too, but no token, and
            // must not count as success.
            e.success = r.error.empty() && r.accessToken.has_value();
            if (r.accessToken) e.userId = r.accessToken->userId;
        });
        Wait(1);
        return e;
    }
    // VK takes no callback with the call but answers through shared events, so both listeners are
    // in place before Login starts.
    Ending LoginVK() {
        Ending e;
        sdk::VK::loggedIn().AddListener([&e] {
            e.answered = e.success = true;
            e.userId = sdk::VK::accessToken()->userId;
        });
        sdk::VK::accessDenied().AddListener([&e](const sdk::VKError& error) {
            e.answered = true;
            e.error = error.errorMessage;
        });
        sdk::VK::Login();
        Wait(1);
        sdk::VK::Reset();  // drops the listeners that point at e
        return e;
    }
    Ending LoginApple() {
        // The login belongs to a component, so each call makes a new object to carry it.
        auto* apple = engine::GameObject::Create("Apple")->AddComponent<sdk::SignInWithApple>();
        Ending e;
        apple->Login([&e](const sdk::SignInWithAppleArgs& args) {
            e.answered = true;
            e.error = args.error;
            e.success = args.error.empty();
            e.userId = args.userInfo.userId;
        });
        Wait(1);
        return e;
    }
    // The platform must be activated first, or the sign-in answers false. The answer is a bare
    // bool, so error stays empty here even when the login fails.
    Ending LoginPlayGames() {
        sdk::PlayGamesPlatform::InitializeInstance(sdk::PlayGamesClientConfiguration::DefaultConfiguration());
        sdk::PlayGamesPlatform::Activate();
        Ending e;
        sdk::Social::localUser().Authenticate([&e](bool ok) {
            e.answered = true;
            e.success = ok;
            e.userId = sdk::Social::localUser().id();
        });
        Wait(1);
        return e;
    }
    Ending Login(sdk::SocialProvider p) {
        switch (p) {
            case sdk::SocialProvider::Facebook: return LoginFacebook();
            case sdk::SocialProvider::VK: return LoginVK();
            case sdk::SocialProvider::Apple: return LoginApple();
            case sdk::SocialProvider::PlayGames: return LoginPlayGames();
        }
        // A value outside the four cases gives an Ending that was never answered.
        return {};
    }
};

const sdk::SocialProvider kProviders[] = {sdk::SocialProvider::PlayGames, sdk::SocialProvider::Facebook,
                                          sdk::SocialProvider::VK, sdk::SocialProvider::Apple};

TEST_F(SocialLoginTest, ASucceedingLoginGivesTheDeviceAccountsId) {
    // In the order of kProviders, which the shared index relies on: index 2 is VK and expects
    // vk-7. A provider added to one list needs its place in the other.
    const char* ids[] = {"g-17", "fb-42", "vk-7", "apple-3"};
    for (int i = 0; i < 4; ++i) {
        Ending e = Login(kProviders[i]);
        EXPECT_TRUE(e.answered && e.success) << sdk::SocialLogin::Key(kProviders[i]);
        EXPECT_EQ(e.userId, ids[i]);
        EXPECT_EQ(e.error, "");
    }
}

TEST_F(SocialLoginTest, AFailingLoginGivesTheErrorText) {
    for (auto p : kProviders) {
        // Settings are held per provider, so the failure set here leaves the providers still to
        // come untouched.
        sdk::SocialLogin::Settings(p).outcome = sdk::Outcome::Failure;
        sdk::SocialLogin::Settings(p).error = "server error 500";
        Ending e = Login(p);
        EXPECT_TRUE(e.answered) << sdk::SocialLogin::Key(p);
        EXPECT_FALSE(e.success);
        EXPECT_EQ(e.userId, "");
        // Play Games passes on no error text, so only its false result can be checked.
        if (p != sdk::SocialProvider::PlayGames) {
            EXPECT_EQ(e.error, "server error 500");
        }
    }
    // A failed login must not leave a session behind.
    EXPECT_FALSE(sdk::Facebook::IsLoggedIn());
    EXPECT_FALSE(sdk::VK::IsLoggedIn());
}

// Facebook raises a flag and leaves the error empty, VK and Apple each give a fixed text of their
// own, and Play Games says only that it did not succeed.
TEST_F(SocialLoginTest, ACancelledLoginIsAnsweredAsEachProviderReportsIt) {
    for (auto p : kProviders) sdk::SocialLogin::Settings(p).outcome = sdk::Outcome::Cancel;
    Ending fb = LoginFacebook();
    EXPECT_TRUE(fb.cancelled);
    EXPECT_EQ(fb.error, "");
    EXPECT_FALSE(fb.success);
    Ending vk = LoginVK();
    EXPECT_EQ(vk.error, "User canceled request");
    Ending apple = LoginApple();
    EXPECT_EQ(apple.error, "The user canceled the authorization attempt");
    Ending games = LoginPlayGames();
    EXPECT_TRUE(games.answered);
    EXPECT_FALSE(games.success);
}

TEST_F(SocialLoginTest, AHangingLoginNeverAnswers) {
    for (auto p : kProviders) sdk::SocialLogin::Settings(p).outcome = sdk::Outcome::Hang;
    // Each helper waits 1.1 seconds, in which an ordinary login has answered, so answered being
    // false means a hang.
    for (auto p : kProviders) EXPECT_FALSE(Login(p).answered) << sdk::SocialLogin::Key(p);
}

TEST_F(SocialLoginTest, WithoutAnAccountOnTheDeviceTheLoginFails) {
    std::filesystem::remove(sdk::SocialLogin::accountsPath());
    Ending e = LoginFacebook();
    EXPECT_FALSE(e.success);
    EXPECT_EQ(e.error, "no Facebook account is signed in on this device");
    // The accounts file is still gone, so the id can only come from the account given in the
    // settings.
    sdk::SocialLogin::Settings(sdk::SocialProvider::Facebook).account = sdk::SocialAccount{"fb-set", "", ""};
    EXPECT_EQ(LoginFacebook().userId, "fb-set");
}

TEST_F(SocialLoginTest, TheAnswerComesOnALaterFrameAfterTheProvidersTime) {
    sdk::SocialLogin::Settings(sdk::SocialProvider::PlayGames).seconds = 2;
    sdk::PlayGamesPlatform::Activate();
    bool answered = false;
    sdk::Social::localUser().Authenticate([&](bool) { answered = true; });
    // 19 frames of 0.1 make 1.9 seconds, just short of the 2 set above; two more make 2.1.
    Step(19, 0.1);
    EXPECT_FALSE(answered);
    Step(2, 0.1);
    EXPECT_TRUE(answered);
}

TEST_F(SocialLoginTest, GamesSignInBeforeActivationFails) {
    // Starts as true so that the test passes only if the callback really came with false.
    bool result = true;
    sdk::Social::localUser().Authenticate([&](bool ok) { result = ok; });
    Step();
    EXPECT_FALSE(result);
    EXPECT_FALSE(sdk::Social::localUser().authenticated());
}

TEST_F(SocialLoginTest, SocialLoginBeforeInitialisationIsAnErrorResult) {
    std::string error;
    sdk::Facebook::LogInWithReadPermissions({}, [&](const sdk::FacebookLoginResult& r) { error = r.error; });
    Step();
    // The text starts empty, so this also proves that the callback was called.
    EXPECT_FALSE(error.empty());
}

TEST_F(SocialLoginTest, SessionsSurviveARestartUntilLoggedOut) {
    ASSERT_TRUE(LoginFacebook().success);
    ASSERT_TRUE(LoginVK().success);
    // Kept for comparison: the same token after the restart shows that the old session was
    // restored and no new one made.
    std::string token = sdk::Facebook::CurrentAccessToken()->tokenString;

    sdk::SdkRuntime::Reset();
    EXPECT_FALSE(sdk::Facebook::IsLoggedIn());  // not before initialisation
    sdk::Facebook::Init();
    Step();
    ASSERT_TRUE(sdk::Facebook::IsLoggedIn());
    EXPECT_EQ(sdk::Facebook::CurrentAccessToken()->userId, "fb-42");
    EXPECT_EQ(sdk::Facebook::CurrentAccessToken()->tokenString, token);
    EXPECT_EQ(sdk::Facebook::CurrentAccessToken()->permissions, std::vector<std::string>{"public_profile"});
    // Unlike Facebook, VK gives its session back without an initialising call.
    EXPECT_TRUE(sdk::VK::IsLoggedIn());

    sdk::Facebook::LogOut();
    sdk::VK::Logout();
    // The second restart shows that logging out also cleared the saved sessions, not just the
    // state in memory.
    sdk::SdkRuntime::Reset();
    sdk::Facebook::Init();
    Step();
    EXPECT_FALSE(sdk::Facebook::IsLoggedIn());
    EXPECT_FALSE(sdk::VK::IsLoggedIn());
}

TEST_F(SocialLoginTest, AnAppleAnswerIsDroppedWhenItsComponentIsGone) {
    auto* go = engine::GameObject::Create("Apple");
    bool answered = false;
    go->AddComponent<sdk::SignInWithApple>()->Login([&](const sdk::SignInWithAppleArgs&) { answered = true; });
    // Destroyed while the login is still pending; the wait that follows is longer than a normal
    // answer takes.
    engine::Object::Destroy(go);
    Wait(1);
    EXPECT_FALSE(answered);
}

TEST_F(SocialLoginTest, ADamagedSessionFileIsKeptAsideAndReadsAsLoggedOut) {
    WriteFile(sdk::SocialLogin::sessionsPath(), "{not json");
    ExpectLogged("sessions.json");
    // This query is what reads the session file, so the expected log entry is announced before it.
    EXPECT_FALSE(sdk::VK::IsLoggedIn());
    bool aside = false;
    for (auto& f : std::filesystem::directory_iterator(sdk::SocialLogin::sessionsPath().parent_path())) {
        // Only the start of the name is compared, because more text follows the last dash.
        if (f.path().filename().string().starts_with("sessions.json.damaged-")) aside = true;
    }
    EXPECT_TRUE(aside);
}

} // namespace
