/*
 * Sends each profile request as a coroutine and turns the outcome into an optional record or a
 * bool. An operation builds its path and form, awaits RestHelper, logs and gives up if the request
 * failed, and otherwise parses the body. Profile downloads and uploads share one reader, which
 * also takes the update time from a response header. The object keeps no state between calls
 * beyond the reference to its configuration, so operations do not depend on each other's order.
 */
#include "profile/ServerApi.h"

#include "base/Strings.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "foundation/utilities/ExceptionText.h"
#include "net/Resend.h"

namespace Quorvane::Talewind::Network {

namespace {

// Covers both a missing response and an HTTP error status, so callers need one check before they
// read the body.
bool Failed(const net::WebRequest& request) { return request.result() != net::Result::Success; }

// The error text of the HTTP client: its own description, or the status line's code.
std::string ErrorText(const net::WebRequest& request) {
    // With an empty description and status 503 the text is "HTTP/1.1 503".
    if (!request.error().empty()) return request.error();
    return "HTTP/1.1 " + std::to_string(request.responseCode());
}

// The reply body read as `T`; none (after an error in the log) when it does not read.
template <class T>
std::optional<T> ReadReply(const net::WebRequest& request) {
    // Parsing and field reading share one try block, so malformed JSON and a field of the wrong
    // kind both end as "none" instead of an exception leaving the coroutine.
    try {
        RecordJson::Json parsed = RecordJson::Parse(request.text());
        // The JSON literal null parses without an error but holds no record, so it gives none
        // here, before the reader sees it.
        if (parsed.is_null()) return std::nullopt;
        T reply{};
        RecordJson::Read(parsed, reply);
        return reply;
    } catch (const std::exception& e) {
        engine::Debug::LogError(Nimbrel::Utilities::ExceptionText(e));
        return std::nullopt;
    }
}

// The "Last-Modified" time; the earliest date when it is missing or unreadable.
base::DateTime UpdatedAt(const net::WebRequest& request) {
    base::DateTime time;
    auto header = request.GetResponseHeader(ServerApi::ProfileUpdatedHeadersKey);
    // The header is tested first because `*header` needs a value. On failure a fresh DateTime is
    // returned, not `time`, so nothing depends on what a failed parse leaves in it.
    if (!header || !base::DateTime::TryParse(*header, time, base::DateTimeStyles::AdjustToUniversal)) return base::DateTime();
    return time;
}

std::optional<ServerApi::GetProfileResponse> ReadProfileReply(const net::WebRequest& request) {
    auto reply = ReadReply<ServerApi::GetProfileResponse>(request);
    // Set after the body is read, so the header decides even if the body has a field of that name.
    // A missing header therefore resets the time to the earliest date.
    if (reply) reply->dataUpdatedAt = UpdatedAt(request);
    return reply;
}

} // namespace

std::string ServerApi::WithUserId(const std::string& path, const std::string& userId) {
    // User id "42" turns "profiles/{0}" into "profiles/42". The id is encoded before it is
    // inserted, so the path's own slashes stay as they are.
    std::string segment = net::EscapeUrlComponent(userId);
    // "." and ".." would name the folder itself or the one above.
    if (segment == "." || segment == "..") segment = base::Replace(segment, ".", "%2E");
    return base::Replace(path, "{0}", segment);
}

std::string ServerApi::PlatformName() {
    // The names are spelled out here and become the "platform" field of the report. A platform
    // without a case falls through to "Unknown", so a new one needs its own line.
    switch (engine::AppInfo::platform()) {
    case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case engine::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case engine::RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case engine::RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case engine::RuntimePlatform::OSXEditor: return "OSXEditor";
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    }
    return "Unknown";
}

engine::Task<std::optional<ServerApi::CreateProfileResponse>> ServerApi::SendCreateProfile(std::string profileJson) {
    // RestHelper::Post receives a pointer to this form. As a local of the coroutine it stays alive
    // across the co_await.
    FormFields form{{"data", std::move(profileJson)}};
    auto request = co_await RestHelper::Post(Url(rootConfig.Url.CreateProfileRequest), &form);
    if (Failed(*request)) {
        engine::Debug::LogError("Error on Create Profile " + ErrorText(*request) + "  " + request->text());
        co_return std::nullopt;
    }
    co_return ReadReply<CreateProfileResponse>(*request);
}

engine::Task<std::optional<ServerApi::GetProfileResponse>> ServerApi::SendGetProfile(std::string userId) {
    auto request = co_await RestHelper::Get(Url(WithUserId(rootConfig.Url.GetProfileRequest, userId)));
    if (Failed(*request)) {
        engine::Debug::LogError("Error on GetRemoteProfile \n " + ErrorText(*request) + "\n" + request->text());
        co_return std::nullopt;
    }
    co_return ReadProfileReply(*request);
}

engine::Task<std::optional<ServerApi::UploadProfileResponse>> ServerApi::SendUploadProfile(
    std::string userId, const PlayerProfileData& profileData, std::vector<PurchaseForCrystalsData> crystalItems,
    std::vector<AccrualData> accruals, int32_t crystalsCount) {
    // `profileData` is a reference and is read here, before the first co_await, and not
    // afterwards. The lists become JSON text inside single form fields.
    FormFields form{{"crystals", std::to_string(crystalsCount)},
                    {"data", RecordJson::ToText(profileData)},
                    {"paidItems", RecordJson::ToText(crystalItems)},
                    {"accruals", RecordJson::ToText(accruals)}};
    auto request = co_await RestHelper::Post(Url(WithUserId(rootConfig.Url.UpdateProfielRequest, userId)), &form);
    if (Failed(*request)) {
        engine::Debug::LogError("Error on UploadProfileToRemote \n " + ErrorText(*request) + "\n" + request->text());
        co_return std::nullopt;
    }
    // The upload reply has the same shape as a downloaded profile, so the caller gets the server's
    // balance and update time back.
    co_return ReadProfileReply(*request);
}

engine::Task<std::optional<ServerApi::AddSocialIdResponse>> ServerApi::SendAddSocialId(std::string userId, std::string addSocialIdType,
                                                                                       std::string addSocialId) {
    FormFields form{{"id", std::move(addSocialId)}, {"type", std::move(addSocialIdType)}};
    auto request = co_await RestHelper::Post(Url(WithUserId(rootConfig.Url.AddSocialIdRequest, userId)), &form);
    if (Failed(*request)) {
        engine::Debug::LogError("Error on AddSocialIdToRemote \n " + ErrorText(*request) + "\n" + request->text());
        co_return std::nullopt;
    }
    // Uses the plain reader: this reply has no update time to fill in.
    co_return ReadReply<AddSocialIdResponse>(*request);
}

engine::Task<bool> ServerApi::SendEmail(std::string userId, std::string email, std::string message, std::string saveData) {
    // "{0}" as the whole path yields just the encoded id: user "42" reports to
    // "profiles/42/reports", and an empty id to "profiles/reports".
    std::string path = userId.empty() ? "profiles/reports" : "profiles/" + WithUserId("{0}", userId) + "/reports";
    FormFields form{{"email", std::move(email)},
                    {"message", std::move(message)},
                    {"buildGUID", "editor"},
                    {"platform", PlatformName()},
                    {"os_version", engine::SystemInfo::operatingSystem()},
                    {"saveData", base::IsNullOrWhiteSpace(saveData) ? std::string("no data") : std::move(saveData)}};
    auto request = co_await RestHelper::Post(Url(path), &form);
    if (Failed(*request)) {
        engine::Debug::LogError("Error on SendEmail \n " + ErrorText(*request) + "\n" + request->text());
        co_return false;
    }
    // The reply body is not read; a successful status is enough.
    co_return true;
}

} // namespace Quorvane::Talewind::Network
