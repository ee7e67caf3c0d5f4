#pragma once
// Stand-in for the games service's sign-in and the platform's social API it plugs into.
//
// The app initialises the service with a client configuration, activates it as the platform's social
// sign-in, and authenticates the local user through Social::localUser(). Authentication answers after
// social.playGames.seconds: true with the device's games account (its id becomes the local user's id),
// false on failure or cancel, nothing when it hangs. Before activation authentication answers false.
#include <functional>
#include <string>

namespace sdk {

struct PlayGamesClientConfiguration {
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    /// The configuration the service uses when the app asks for nothing more.
    static PlayGamesClientConfiguration DefaultConfiguration() { return {}; }
};

class PlayGamesPlatform {
public:
    static void InitializeInstance(const PlayGamesClientConfiguration& configuration);
    /// Makes the service the platform's social sign-in.
    static void Activate();
    static bool isActivated();
    static void Reset();
};

/// The signed-in player of the platform's social sign-in.
class LocalUser {
public:
    /// Authenticates; `callback` gets true when a player is signed in.
    void Authenticate(std::function<void(bool success)> callback);
    bool authenticated() const { return _authenticated; }
    /// The signed-in player's id, "" until authenticated.
    const std::string& id() const { return _id; }
    const std::string& userName() const { return _userName; }

private:
    friend class PlayGamesPlatform;
    bool _authenticated = false;
    std::string _id;
    std::string _userName;
};

class Social {
public:
    static LocalUser& localUser();
};

} // namespace sdk
