#pragma once
// The one rule by which every profile text is judged before use, and the problem report sent for a text
// that fails it. Valid: the text reads as a PlayerProfileData, is not null, and its `version` is neither
// absent nor empty. A report goes to the profile server with "Deserialization Error: <source>", the app
// version and the checking step, and the text (for the local profile followed by the device's backups).
#include "profile/ProfileRecords.h"
#include "profile/ServerApi.h"
#include "rx/ReactiveProperty.h"

#include <memory>
#include <string>

namespace Quorvane::Talewind::Utils {

class ProfileDataHelper {
public:
    /// `userId`: the store's user id, read at each report; `api` must outlive the helper.
    ProfileDataHelper(rx::ReadOnlyReactiveProperty<std::string> userId, Network::ServerApi& api)
        : userId(std::move(userId)), api(api) {}

    /// True with `data` = the profile (null lists but `purchases` and `actionsMarks` made empty) when
    /// `dataJson` is valid; otherwise false and, when `needReport`, the text is reported.
    bool TryDeserializeProfile(std::shared_ptr<PlayerProfileData>& data, const std::string& dataJson, const std::string& source,
                               bool needReport);
    /// Whether `dataJson` is valid; an invalid one is always reported.
    bool CheckIfValid(const std::string& dataJson, const std::string& source);
    /// Sends the report and does not wait for it.
    void ReportInvalidData(const std::string& dataJson, const std::string& source);
    /// "\n\nSAVE BACKUP DATA : \n " + the newest readable backup as JSON + "\n"; "" without one.
    static std::string CollectBackup();
    /// "\n\n" + name + "\n" + text of each "backup_save_*.json" of the persistent data folder, by name.
    static std::string CollectVersionBackups();

    /// The validity rule alone; `profile` is the record read (null when none), `why` names the fault.
    static bool IsValid(const std::string& dataJson, std::shared_ptr<PlayerProfileData>& profile, std::string* why = nullptr);

private:
    void Report(const std::string& saveData, const std::string& source, const std::string& why);
    void Send(const std::string& dataJson, const std::string& source);

    rx::ReadOnlyReactiveProperty<std::string> userId;
    Network::ServerApi& api;
};

} // namespace Quorvane::Talewind::Utils
