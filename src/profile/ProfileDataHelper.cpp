/*
 * Judges profile texts and mails those that fail to the profile server with their context.
 * TryDeserializeProfile and CheckIfValid both rest on IsValid; a failure goes through Report,
 * which logs the reason, to Send, which ReportInvalidData reaches directly. The two Collect
 * methods add what the device still holds to the report of a failed local load.
 */
#include "profile/ProfileDataHelper.h"

#include "base/Strings.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Paths.h"
#include "foundation/utilities/ExceptionText.h"
#include "profile/CNetwork.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Quorvane::Talewind::Utils {

namespace {

// Gives an absent list an empty value and leaves a present one alone, so that callers can
// dereference it unchecked.
template <class T>
void FillIfNull(std::optional<std::vector<T>>& list) {
    if (!list) list.emplace();
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Only the return value tells whether the profile may be used: a record without a version is still
// left in `profile`. For example, {"version":""} gives false, the reason "no version" and a
// non-null record.
bool ProfileDataHelper::IsValid(const std::string& dataJson, std::shared_ptr<PlayerProfileData>& profile, std::string* why) {
    profile = nullptr;
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (base::IsNullOrWhiteSpace(dataJson)) return fail("no text");
    try {
        RecordJson::FromText(dataJson, profile);
    } catch (const std::exception& e) {
        profile = nullptr;
        return fail(Nimbrel::Utilities::ExceptionText(e));
    }
    // The JSON text "null" parses without an error and yields no record, so it needs its own check
    // before `version` is read.
    if (!profile) return fail("null");
    if (!profile->version || profile->version->empty()) return fail("no version");
    return true;
}

bool ProfileDataHelper::TryDeserializeProfile(std::shared_ptr<PlayerProfileData>& data, const std::string& dataJson,
                                              const std::string& source, bool needReport) {
    std::shared_ptr<PlayerProfileData> profile;
    std::string why;
    if (!IsValid(dataJson, profile, &why)) {
        // Failure drops whatever profile the caller passed in, even when nothing is reported.
        data = nullptr;
        if (!needReport) return false;
        std::string saveData = dataJson;
        if (source == Network::MDynamicData::ProfileDataSource::LocalLoad) saveData += CollectBackup() + CollectVersionBackups();
        Report(saveData, source, why);
        return false;
    }
    FillIfNull(profile->books);
    FillIfNull(profile->memoryItems);
    FillIfNull(profile->subscriptions);
    FillIfNull(profile->offers);
    data = std::move(profile);
    return true;
}

bool ProfileDataHelper::CheckIfValid(const std::string& dataJson, const std::string& source) {
    std::shared_ptr<PlayerProfileData> profile;
    std::string why;
    if (IsValid(dataJson, profile, &why)) return true;
    Report(dataJson, source, why);
    return false;
}

// The reason `why` goes to the log only; the mail carries the source and the text.
void ProfileDataHelper::Report(const std::string& saveData, const std::string& source, const std::string& why) {
    engine::Debug::LogWarning("[Profile] The " + source + " profile is not valid (" + why + "); reporting it");
    Send(saveData, source);
}

void ProfileDataHelper::ReportInvalidData(const std::string& dataJson, const std::string& source) {
    engine::Debug::LogWarning("[Profile] Reporting the " + source + " profile");
    Send(dataJson, source);
}

void ProfileDataHelper::Send(const std::string& dataJson, const std::string& source) {
    // The task is discarded, so the caller learns nothing of the mail's outcome.
    std::string message = engine::AppInfo::version() + "\n" + Network::MDynamicData::ProfileDataSource::StepOf(source) + " > " + source;
    (void)api.SendEmail(userId.Value(), "Deserialization Error: " + source, std::move(message), dataJson);
}

std::string ProfileDataHelper::CollectBackup() {
    std::shared_ptr<SaveBackupData> backup;
    if (!Network::MDynamicData::ReadSaveBackup(backup)) return "";
    return "\n\nSAVE BACKUP DATA : \n " + RecordJson::ToText(*backup) + "\n";
}

std::string ProfileDataHelper::CollectVersionBackups() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::persistentDataPath(), error)) {
        std::string name = entry.path().filename().string();
        // 17 is the 12 characters of the prefix plus the 5 of the suffix, so "backup_save_.json"
        // still counts.
        if (name.starts_with("backup_save_") && name.ends_with(".json") && name.size() >= 17) files.push_back(entry.path());
    }
    // Directory order is unspecified. The sort is textual: "backup_save_10.json" comes before
    // "backup_save_9.json".
    std::sort(files.begin(), files.end());
    std::string result;
    for (const auto& file : files) {
        // A file can vanish after the listing; skipping it avoids a heading without text.
        if (!std::filesystem::exists(file, error)) continue;
        result += "\n\n" + file.filename().string() + "\n" + ReadWholeFile(file);
    }
    return result;
}

} // namespace Quorvane::Talewind::Utils
