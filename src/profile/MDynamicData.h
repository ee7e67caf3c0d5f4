#pragma once
// The profile store: owns the current profile, the profile server's user id and the bound social
// account; keeps them in the preference store and in two rotating encrypted backup files; synchronises
// the profile with the server at start-up (Init), uploads it when asked (SaveToRemote) and binds social
// accounts. Its object stays inactive until the first static data has arrived; it wakes then.
//
// Preferences: "user_uuid", "socIdType", "socId", "playerProfile" (the profile's JSON text), "updatedAt"
// (the profile's update time as a decimal Windows file time); the legacy "userid" and "idtype" are
// converted once. Files in the persistent data folder: "backupData1" (newest), "backupData2", both the
// AES text of a SaveBackupData under the static data key; a legacy "save.json" is moved in once.
#include "app/configs/RootConfig.h"
#include "di/DiContainer.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "foundation/ui/CTime.h"
#include "profile/CStaticData.h"
#include "profile/CurrencyMovementsCollector.h"
#include "profile/InitStatus.h"
#include "profile/ProfileDataHelper.h"
#include "profile/ProfileRecords.h"
#include "profile/ServerApi.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quorvane::Talewind::Network {

class CNetwork;

using ProfilePtr = std::shared_ptr<::Quorvane::Talewind::PlayerProfileData>;

enum class AddSocialIdStatus : int32_t {
    Cancelled = 0,
    ErrorOnAddRequest = 1,
    WaitForUserChoice = 2,
    ErrorOnDownload = 3,
    ErrorOnUpload = 4,
    CorruptedDataOnServer = 5,
    Success = 6
};

/// The choice offered when a social account already belongs to another server profile. Neither action
/// runs until the caller invokes it.
struct NeedChooseProfileData {
    int32_t LocalCrystalCount = 0;
    int32_t ServerCrystalCount = 0;
    /// Keep the device's profile (uploaded under the other user id).
    std::function<engine::Task<AddSocialIdStatus>()> ChooseLocalData;
    /// Take the other server profile.
    std::function<engine::Task<AddSocialIdStatus>()> ChooseServerData;
};

class MDynamicData : public engine::Component, public di::Injectable<MDynamicData> {
public:
    static constexpr const char* UserUuidPrefsKey = "user_uuid";
    static constexpr const char* OldSocialIdPrefsKey = "userid";
    static constexpr const char* OldSocialIdTypePrefsKey = "idtype";
    static constexpr const char* SocialIdPrefsKey = "socId";
    static constexpr const char* SocialIdTypePrefsKey = "socIdType";
    static constexpr const char* PlayerProfilePrefsKey = "playerProfile";
    static constexpr const char* ProfileUpdatedPrefsKey = "updatedAt";
    static constexpr const char* Backup1DataPath = "{0}/backupData1";
    static constexpr const char* Backup2DataPath = "{0}/backupData2";

    /// The names under which profile texts are checked and reported.
    struct ProfileDataSource {
        static constexpr const char* LocalLoad = "LocalLoad";
        static constexpr const char* LocalAfterSave = "LocalAfterSave";
        static constexpr const char* UploadResponse = "UploadResponse";
        static constexpr const char* UploadResponse2 = "UploadResponse2";
        static constexpr const char* UploadResponse3 = "UploadResponse3";
        static constexpr const char* ResponseAfterSave = "ResponseAfterSave";
        static constexpr const char* UpdloadWithSocial = "UpdloadWithSocial";
        static constexpr const char* GetResponse = "GetResponse";
        static constexpr const char* GetWithSocial = "GetWithSocial";
        /// The store's step that checks texts of that source ("MDynamicData.Init").
        static std::string StepOf(std::string_view source);
    };

    MDynamicData() = default;
    MDynamicData(const MDynamicData& other);

    /// Called by the container; every reference must outlive the component.
    void Inject(RootConfig& config, CNetwork& network, CTime& time, ServerApi& api);

    /// The start-up sync; the start-up calls it again after NoConnection, ResponseDataInvalid and
    /// CriticalError. Until a server profile has been applied PlayerProfileData stays null.
    virtual engine::Task<InitStatus> Init();
    /// Stamps, stores and backs up the current profile; requires one.
    void Save();
    /// Writes the backup files: the previous "backupData1" becomes "backupData2".
    void BackupSave();
    /// Uploads `data` with the pending movements and applies the answer; no answer changes nothing.
    virtual engine::Task<void> SaveToRemote(ProfilePtr data);

    engine::Task<AddSocialIdStatus> AddSocialIdToRemote(std::string idType, std::string id,
                                                        std::function<void(NeedChooseProfileData)> onNeedChooseProfileSource);
    engine::Task<AddSocialIdStatus> DownloadProfileWithSocial(std::string newUserId, std::string newSocialType, std::string newSocialId);
    engine::Task<AddSocialIdStatus> UploadProfileWithSocial(std::string newUserId, std::string newSocialType, std::string newSocialId);
    /// Forgets the bound social account.
    void RemoveSocialId();

    const std::string& SocialIdType() const { return socialIdType.Value(); }
    const std::string& SocialId() const { return socialId.Value(); }
    virtual std::string ExposedUserId() const { return userId.Value(); }
    /// Created on first use.
    CurrencyMovementsCollector& CurrencyMovements();
    const MigrationInfo& GetMigrationInfo() const { return migrationInfo; }
    void SetMigrationInfo(MigrationInfo info) { migrationInfo = std::move(info); }
    /// The profile's update time as a Windows file time.
    int64_t ProfileUpdatedAt() const { return profileUpdatedAt.Value(); }

    /// The newest readable backup: "backupData1", else "backupData2".
    static bool ReadSaveBackup(std::shared_ptr<SaveBackupData>& backup);
    /// Restores user id, social account, update time and movements from a backup; `localProfile` = its profile.
    bool TryBackupPrefs(ProfilePtr& localProfile);
    ProfilePtr CreateLocalData();
    /// Applies a server profile; false (nothing changed) when its profile is invalid. `sent`: the
    /// movements the upload carried (only those are forgotten); none forgets all.
    bool ApplyGetResponse(const ServerApi::GetProfileResponse& response, const std::string& dataSource);
    bool ApplyUploadResponse(const ServerApi::UploadProfileResponse& response, const std::string& dataSource,
                             const std::vector<PurchaseForCrystalsData>& sentPurchases, const std::vector<AccrualData>& sentAccruals);

    static std::filesystem::path BackupPath(const char* pattern);

    /// The current profile; null until the first server profile has been applied. Setting it to another
    /// record saves; changes inside the record are saved by Save.
    rx::ReactiveProperty<ProfilePtr> PlayerProfileData;
    /// Fired after every applied server profile.
    rx::ReactiveCommand<> ProfileReloaded;

protected:
    void Awake() override;
    void OnDestroy() override { lifetimeDisposables.Clear(); }
    bool receivesUpdates() const override { return false; }

private:
    struct Movements {
        std::vector<PurchaseForCrystalsData> purchases;
        std::vector<AccrualData> accruals;
    };

    // Binding writes made while one is alive reach the disk together, in one write of the preference
    // file at its end (or at the Save inside it).
    class FlushTogether {
    public:
        explicit FlushTogether(MDynamicData& store) : store(store) { ++store.heldFlushes; }
        ~FlushTogether();
        FlushTogether(const FlushTogether&) = delete;
        FlushTogether& operator=(const FlushTogether&) = delete;

    private:
        MDynamicData& store;
    };

    void MoveLegacyState();
    void Bind();
    engine::Task<InitStatus> UploadAndApply(std::string id, ProfilePtr profile,
                                            const char* source);
    bool Apply(const ServerApi::GetProfileResponse& response, const std::string& dataSource, const Movements* sent);
    Movements PendingMovements();
    void AddInitialCrystals();
    /// Stores `value` under `key` (an empty one deletes the key) and flushes, or leaves the flush to
    /// the FlushTogether alive.
    void StoreText(const char* key, const std::string& value);
    void WritePreferences();

    RootConfig* config = nullptr;
    CNetwork* network = nullptr;
    CTime* time = nullptr;
    ServerApi* api = nullptr;

    rx::ReactiveProperty<std::string> userId;
    rx::ReactiveProperty<std::string> socialIdType;
    rx::ReactiveProperty<std::string> socialId;
    rx::ReactiveProperty<int64_t> profileUpdatedAt{0};
    std::unique_ptr<Utils::ProfileDataHelper> profileDataHelper;
    std::unique_ptr<CurrencyMovementsCollector> currencyMovements;
    MigrationInfo migrationInfo;
    rx::CompositeDisposable lifetimeDisposables;
    bool bound = false;
    int heldFlushes = 0;
    bool flushWanted = false;
};

} // namespace Quorvane::Talewind::Network

namespace Quorvane::Talewind {
using Network::AddSocialIdStatus;
using Network::MDynamicData;
using Network::NeedChooseProfileData;
}
