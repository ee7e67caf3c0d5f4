#pragma once
// The records of the player's profile and of the profile server's balance rules, with the movements
// of crystals that travel with the profile, the encrypted backup's content and the migration note.
// Plain data; their text form is RecordJson's, the book profile record's (fields in declaration order). A list or text that a
// stored profile may hold as null is a std::optional; readers of such a list treat null as empty.
#include "base/DateTime.h"
#include "foundation/utilities/Record.h"
#include "ink/BookProfileData.h"
#include "ink/OfferData.h"
#include "ink/RecordJson.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

/// One held subscription.
struct PlayerSubscriptionData {
    /// The SubscriptionData::id it belongs to.
    std::optional<std::string> id;
    base::DateTime startDate;
    /// When its daily reward was last granted.
    base::DateTime lastTimeRewardTaken;
    TALEWIND_RECORD_FIELDS(PlayerSubscriptionData, id, startDate, lastTimeRewardTaken)
    bool operator==(const PlayerSubscriptionData&) const = default;
};

/// The player's whole progress and balances.
struct PlayerProfileData {
    /// Id of the ink book opened last.
    int32_t lastOpenedBook = 0;
    int32_t keysCount = 0;
    /// Replaced by the server's balance whenever a server profile is applied.
    int32_t crystalsCount = 0;
    std::optional<std::vector<std::shared_ptr<BookProfileData>>> books = std::vector<std::shared_ptr<BookProfileData>>{};
    std::optional<std::vector<std::string>> memoryItems = std::vector<std::string>{};
    std::optional<std::vector<PlayerSubscriptionData>> subscriptions = std::vector<PlayerSubscriptionData>{};
    std::optional<std::vector<OfferData>> offers = std::vector<OfferData>{};
    /// The app version that last loaded or applied this profile; none or "" makes the profile invalid.
    std::optional<std::string> version;
    /// Store products recorded by the purchase flow, each at most once.
    std::optional<std::vector<std::string>> purchases = std::vector<std::string>{};
    /// Marks of one-time actions already done.
    std::optional<std::vector<std::string>> actionsMarks = std::vector<std::string>{};
    /// Unix seconds of the last save, written by earlier versions; read once into the update time.
    int64_t timestamp = 0;
    TALEWIND_RECORD_FIELDS(PlayerProfileData, lastOpenedBook, keysCount, crystalsCount, books, memoryItems, subscriptions,
                   offers, version, purchases, actionsMarks, timestamp)
};

/// Equal values, list orders and dates (book records compared by their text form).
bool operator==(const PlayerProfileData& a, const PlayerProfileData& b);

struct RewardData {
    int32_t crystalsCount = 0;
    int32_t keysCount = 0;
    /// Ids of granted items.
    std::vector<std::string> items;
    TALEWIND_RECORD_FIELDS(RewardData, crystalsCount, keysCount, items)
    bool operator==(const RewardData&) const = default;
};

struct SubscriptionData {
    std::string id;
    int32_t daysLength = 0;
    bool isAccumulative = false;
    std::vector<RewardData> rewards;
    TALEWIND_RECORD_FIELDS(SubscriptionData, id, daysLength, isAccumulative, rewards)
    bool operator==(const SubscriptionData&) const = default;
};

/// Rules of the rewarded ads of one currency.
struct FreeResourceAdsData {
    /// Hours until an ad of this kind is available again.
    float adPeriodHours = 0;
    int32_t maxCountAccumulation = 0;
    int32_t defaultAdCount = 0;
    std::shared_ptr<RewardData> reward;
    TALEWIND_RECORD_FIELDS(FreeResourceAdsData, adPeriodHours, maxCountAccumulation, defaultAdCount, reward)
};

/// The profile server's balance rules.
struct StaticData {
    int32_t KeysDefaultValue = 0;
    /// Also recorded as the accrual "initialCrystals" of a new profile.
    int32_t CrystalsDefaultValue = 0;
    std::vector<SubscriptionData> Subscriptions;
    std::shared_ptr<FreeResourceAdsData> FreeKeysData;
    std::shared_ptr<FreeResourceAdsData> FreeCrystalsData;
    std::string PrivacyPolicyURL;
    std::string TermsOfServiceURL;
    /// An app older than this version may not play.
    std::string MinimalPlayableVersion;
    int32_t ChapterRewardCrystals = 0;
    TALEWIND_RECORD_FIELDS(StaticData, KeysDefaultValue, CrystalsDefaultValue, Subscriptions, FreeKeysData, FreeCrystalsData,
                   PrivacyPolicyURL, TermsOfServiceURL, MinimalPlayableVersion, ChapterRewardCrystals)
};

/// One spend of crystals on an item.
struct PurchaseForCrystalsData {
    std::string id;
    /// Free text of the caller (what was bought, where).
    std::string data;
    /// UTC in the round-trip form "O" (seven fraction digits, "Z").
    std::string datetime;
    int32_t crystalPrice = 0;
    TALEWIND_RECORD_FIELDS(PurchaseForCrystalsData, id, data, datetime, crystalPrice)
    bool operator==(const PurchaseForCrystalsData&) const = default;
};

/// One grant of crystals.
struct AccrualData {
    int32_t crystals = 0;
    /// The reason, for example "initialCrystals".
    std::string data;
    /// UTC in the round-trip form "O".
    std::string datetime;
    TALEWIND_RECORD_FIELDS(AccrualData, crystals, data, datetime)
    bool operator==(const AccrualData&) const = default;
};

/// A social account bound to a server profile.
struct SocialDataItem {
    /// "Facebook", "VK" or "AppleId".
    std::string type;
    std::string id;
    TALEWIND_RECORD_FIELDS(SocialDataItem, type, id)
    bool operator==(const SocialDataItem&) const = default;
};

/// The content of a backup file.
struct SaveBackupData {
    std::string userId;
    std::string socialType;
    std::string socialId;
    std::vector<PurchaseForCrystalsData> crystalPurchases;
    std::vector<AccrualData> accruals;
    /// Windows file time (100-nanosecond intervals since 1601-01-01 00:00 UTC).
    int64_t profileUpdatedAt = 0;
    std::shared_ptr<PlayerProfileData> profileData;
    TALEWIND_RECORD_FIELDS(SaveBackupData, userId, socialType, socialId, crystalPurchases, accruals, profileUpdatedAt,
                   profileData)
};

/// Made each time a server profile is applied; handed to the profile migration.
struct MigrationInfo {
    bool needMigrate = false;
    std::string fromVersion;
    std::string toVersion;
    TALEWIND_RECORD_FIELDS(MigrationInfo, needMigrate, fromVersion, toVersion)
    bool operator==(const MigrationInfo&) const = default;
};

/// The social id type names.
struct UserIdType {
    static constexpr const char* Facebook = "Facebook";
    static constexpr const char* AppleId = "AppleId";
    static constexpr const char* Vk = "VK";
};

/// The numbers under which earlier versions stored the social id type.
enum class UserIdTypes : int32_t { None = 0, Device = 1, Facebook = 2, VK = 3, AppleId = 4, GooglePlayGames = 5, GameCenter = 6 };

/// The member's name ("VK"), or the decimal number when no member has that value.
std::string UserIdTypesName(int32_t value);

/// Windows file time of a moment (local and unspecified values are taken as local time); 0 for a
/// moment before 1601, which has none.
int64_t ToFileTimeUtc(const base::DateTime& moment);
/// The UTC moment of a file time.
base::DateTime FromFileTimeUtc(int64_t fileTime);

} // namespace Quorvane::Talewind
