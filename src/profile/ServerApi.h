#pragma once
// The profile server's five requests: create, get and upload a profile, bind a social account, and
// send a problem report. Every operation completes on the main thread with its reply record, or with
// nothing once it has logged why (a network error after three sends, an HTTP error status, a body that
// does not read); none completes with an error for a failed request. No authorisation header: the
// user id in the path names the profile; it is percent-encoded as one path segment.
#include "app/configs/RootConfig.h"
#include "di/DiContainer.h"
#include "engine/Task.h"
#include "profile/ProfileRecords.h"
#include "profile/RestHelper.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind::Network {

class ServerApi {
public:
    /// The response header with the server's update time of a profile.
    static constexpr const char* ProfileUpdatedHeadersKey = "Last-Modified";

    struct CreateProfileResponse {
        std::string id;
        TALEWIND_RECORD_FIELDS(CreateProfileResponse, id)
    };
    struct GetProfileResponse {
        std::string id;
        /// The server's crystal balance.
        int32_t crystals = 0;
        std::vector<SocialDataItem> socials;
        /// The profile as JSON text; may be empty.
        std::string data;
        /// The server's update time of `data`: the "Last-Modified" header; the earliest date when it is
        /// missing or unreadable.
        base::DateTime dataUpdatedAt;
        TALEWIND_RECORD_FIELDS(GetProfileResponse, id, crystals, socials, data, dataUpdatedAt)
    };
    using UploadProfileResponse = GetProfileResponse;
    struct AddSocialIdResponse {
        /// The user id that owns the social account.
        std::string id;
        int32_t crystals = 0;
        std::vector<SocialDataItem> socials;
        TALEWIND_RECORD_FIELDS(AddSocialIdResponse, id, crystals, socials)
    };

    using Inject = di::Deps<RootConfig>;
    /// `config` must outlive the object.
    explicit ServerApi(RootConfig& config) : rootConfig(config) {}

    engine::Task<std::optional<CreateProfileResponse>> SendCreateProfile(std::string profileJson);
    engine::Task<std::optional<GetProfileResponse>> SendGetProfile(std::string userId);
    engine::Task<std::optional<UploadProfileResponse>> SendUploadProfile(std::string userId, const PlayerProfileData& profileData,
                                                                         std::vector<PurchaseForCrystalsData> crystalItems,
                                                                         std::vector<AccrualData> accruals, int32_t crystalsCount);
    engine::Task<std::optional<AddSocialIdResponse>> SendAddSocialId(std::string userId, std::string addSocialIdType,
                                                                     std::string addSocialId);
    /// True when the report was delivered (a reply below 400). Blank `saveData` is sent as "no data".
    engine::Task<bool> SendEmail(std::string userId, std::string email, std::string message, std::string saveData);

    /// `path` with "{0}" replaced by the percent-encoded user id.
    static std::string WithUserId(const std::string& path, const std::string& userId);
    /// The engine's name of the running platform ("LinuxPlayer").
    static std::string PlatformName();

private:
    std::string Url(const std::string& path) const { return rootConfig.Url.ProdServerUrl + path; }

    RootConfig& rootConfig;
};

} // namespace Quorvane::Talewind::Network

namespace Quorvane::Talewind {
using Network::ServerApi;
}
