#pragma once
// What the stand-ins answer: every outcome the game must handle is chosen here. The values are read
// from <persistent data>/sdk/settings.json when first needed; tests change them in place through
// SdkSettings::Get() (every member below is a setter) or write the file and call Reload.
//
// settings.json (every member optional; the defaults are the happy path):
// {
//   "network":   {"reachability": "ReachableViaLocalAreaNetwork" | "ReachableViaCarrierDataNetwork" | "NotReachable"},
//   "ads": {
//     "loadSeconds": 1,                    // time an ad unit takes to load
//     "interstitialLoad": "success" | "failure" | "hang",
//     "interstitialShow": "completed" | "closedEarly" | "showFailed" | "hang",
//     "interstitialSeconds": 5, "interstitialSkippable": true,
//     "rewardedAvailable": true,           // false: the network has no video to offer
//     "rewardedShow": "completed" | "closedEarly" | "showFailed" | "hang",
//     "rewardedSeconds": 15, "rewardedSkippable": true,
//     "cappedPlacements": ["FreeCrystals"],             // capped whatever the count
//     "placementCaps": {"FreeKeys": {"limit": 3, "hours": 24}}
//   },
//   "analytics": {"appsFlyerFails": false, "devToDevFails": false, "facebookFails": false, "devToDevBufferSize": 10},
//   "social": {"playGames" | "facebook" | "vk" | "apple":
//                {"outcome": "success" | "failure" | "cancel" | "hang", "seconds": 0.5,
//                 "error": "text of a failure", "account": {"id": "...", "name": "...", "email": "..."}}},
//   "store": {"init": "success" | "failure" | "hang", "initSeconds": 0.2,
//             "purchase": "success" | "hang" | <failure reason name such as "UserCancelled">, "purchaseSeconds": 1},
//   "notifications": {"bannerSeconds": 4}
// }
// A member of the wrong kind is ignored with a warning naming it.
#include "sdk/StoreTypes.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// How a request to a stand-in ends: answered with success, answered with a failure, cancelled by
/// the player, or never answered.
enum class Outcome : int32_t { Success = 0, Failure = 1, Cancel = 2, Hang = 3 };

/// How a shown ad ends: watched to the end, closed by the player before the end, refused by the
/// network, or never opened.
enum class AdShowOutcome : int32_t { Completed = 0, ClosedEarly = 1, ShowFailed = 2, Hang = 3 };

enum class NetworkReachability : int32_t { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

/// An account signed in on the device for one provider.
struct SocialAccount {
    std::string id;
    std::string name;
    std::string email;
};

struct PlacementCap {
    int32_t limit = 0;   ///< shows allowed in the window
    double hours = 24;   ///< length of the window
};

struct AdsSettings {
    double loadSeconds = 1;
    Outcome interstitialLoad = Outcome::Success;
    AdShowOutcome interstitialShow = AdShowOutcome::Completed;
    double interstitialSeconds = 5;
    bool interstitialSkippable = true;
    bool rewardedAvailable = true;
    AdShowOutcome rewardedShow = AdShowOutcome::Completed;
    double rewardedSeconds = 15;
    bool rewardedSkippable = true;
    std::vector<std::string> cappedPlacements;
    std::map<std::string, PlacementCap> placementCaps;
};

struct AnalyticsSettings {
    bool appsFlyerFails = false;
    bool devToDevFails = false;
    bool facebookFails = false;
    int32_t devToDevBufferSize = 10;
};

struct LoginSettings {
    Outcome outcome = Outcome::Success;
    double seconds = 0.5;
    std::string error;                     ///< failure text; a provider default when empty
    std::optional<SocialAccount> account;  ///< wins over the account file
};

struct SocialSettings {
    LoginSettings playGames;
    LoginSettings facebook;
    LoginSettings vk;
    LoginSettings apple;
};

struct StoreSettings {
    Outcome init = Outcome::Success;
    double initSeconds = 0.2;
    /// The failure every purchase ends with; none: purchases succeed (or hang).
    std::optional<PurchaseFailureReason> purchaseFailure;
    bool purchaseHangs = false;
    double purchaseSeconds = 1;
};

struct NotificationSettings {
    double bannerSeconds = 4;
};

struct SdkSettings {
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    AdsSettings ads;
    AnalyticsSettings analytics;
    SocialSettings social;
    StoreSettings store;
    NotificationSettings notifications;

    /// The live settings, read from the file on first use.
    static SdkSettings& Get();
    /// Reads the file again (defaults for what it lacks), dropping changes made in code.
    static void Reload();
    static std::filesystem::path filePath();
};

} // namespace sdk
