/*
 * Holds the player's profile, user id, linked social account and update time, keeps them in
 * PlayerPrefs and two encrypted backup files, and reconciles them with the profile server. Inject
 * must precede Awake, which loads the stored values; Init then calls Bind, after which changed
 * values store themselves and a new profile is saved. Uploads send the pending crystal movements
 * and hand the same set to Apply, the one way a server profile gets in. Apply drops those
 * movements and sets the profile, which triggers Save. FlushTogether joins the writes of several
 * changes.
 */
#include "profile/MDynamicData.h"

#include "base/Strings.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "foundation/utilities/Crypto.h"
#include "foundation/utilities/ExceptionText.h"
#include "profile/CNetwork.h"
#include "profile/StaticDataKey.h"

#include <charconv>
#include <stdexcept>

namespace Quorvane::Talewind::Network {

namespace {

using Source = MDynamicData::ProfileDataSource;
namespace fs = std::filesystem;

constexpr const char* kInitialCrystals = "initialCrystals";

// The signed decimal number of `text`; none when it is not one.
std::optional<int64_t> ParseInt64(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so the end is checked too: "12ab" is
    // refused, as are an empty text and a number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The text stored under `key`, also when an earlier version stored it as a number.
std::string StoredText(const char* key) {
    // A marker that stands for "no text here". Getting it back means the key holds a number, so a
    // stored 3 comes out as "3".
    static constexpr const char* absent = "\x01";
    std::string text = engine::PlayerPrefs::GetString(key, absent);
    if (text != absent) return text;
    return std::to_string(engine::PlayerPrefs::GetInt(key, 0));
}

std::string ReadWholeFile(const fs::path& file) {
    // A file that cannot be read gives an empty text; the reason is dropped.
    std::string error;
    return engine::AtomicFile::Read(file, error).value_or("");
}

} // namespace

// Turns a data source into the name of the operation it belongs to. Every source not listed counts
// as part of Init.
std::string MDynamicData::ProfileDataSource::StepOf(std::string_view source) {
    if (source == LocalAfterSave) return "MDynamicData.Save";
    if (source == ResponseAfterSave) return "MDynamicData.SaveToRemote";
    if (source == UpdloadWithSocial) return "MDynamicData.UploadProfileWithSocial";
    if (source == GetWithSocial) return "MDynamicData.DownloadProfileWithSocial";
    return "MDynamicData.Init";
}

// A copy takes over only the four injected services. Loaded values, subscriptions and movements
// are not copied.
MDynamicData::MDynamicData(const MDynamicData& other)
    : engine::Component(other), config(other.config), network(other.network), time(other.time), api(other.api) {}

// Keeps addresses, not copies, so the four objects must outlive this component.
void MDynamicData::Inject(RootConfig& config_, CNetwork& network_, CTime& time_, ServerApi& api_) {
    config = &config_;
    network = &network_;
    time = &time_;
    api = &api_;
}

fs::path MDynamicData::BackupPath(const char* pattern) {
    return base::Replace(pattern, "{0}", engine::Paths::persistentDataPath().string());
}

// ---- wake-up ----

void MDynamicData::Awake() {
    if (!config || !network || !time || !api) {
        throw std::logic_error("MDynamicData: config, staticData, time and api must be set before it wakes");
    }
    // Comes first, so that the reads below find old data already under the present keys.
    MoveLegacyState();
    userId.SetValue(engine::PlayerPrefs::GetString(UserUuidPrefsKey, ""));
    // The type decides whether there is a linked account; an id stored without a type is not
    // loaded.
    if (engine::PlayerPrefs::HasKey(SocialIdTypePrefsKey)) {
        socialIdType.SetValue(engine::PlayerPrefs::GetString(SocialIdTypePrefsKey, ""));
        socialId.SetValue(engine::PlayerPrefs::GetString(SocialIdPrefsKey, ""));
    }
    if (engine::PlayerPrefs::HasKey(ProfileUpdatedPrefsKey)) {
        // An unreadable time becomes 0, which makes the local profile older than practically any
        // server profile in Init.
        profileUpdatedAt.SetValue(ParseInt64(engine::PlayerPrefs::GetString(ProfileUpdatedPrefsKey, "")).value_or(0));
    } else {
        // With no stored time the local profile counts as changed just now.
        profileUpdatedAt.SetValue(ToFileTimeUtc(time->Time()));
    }
    // Init takes the existence of this helper as the sign that Awake has run.
    profileDataHelper = std::make_unique<Utils::ProfileDataHelper>(userId.ToReadOnly(), *api);
}

void MDynamicData::MoveLegacyState() {
    const fs::path saveFile = engine::Paths::persistentDataPath() / "save.json";
    std::error_code error;
    if (!engine::PlayerPrefs::HasKey(PlayerProfilePrefsKey) && fs::exists(saveFile, error)) {
        engine::PlayerPrefs::SetString(PlayerProfilePrefsKey, ReadWholeFile(saveFile));
        // Flushed before the file is removed, so that a stop between the two steps does not lose
        // the text.
        engine::PlayerPrefs::Save();
        fs::remove(saveFile, error);
    }
    if (!engine::PlayerPrefs::HasKey(ProfileUpdatedPrefsKey) && engine::PlayerPrefs::HasKey(PlayerProfilePrefsKey)) {
        // A text that does not read counts as a record of defaults.
        ::Quorvane::Talewind::PlayerProfileData old;
        try {
            RecordJson::FromText(engine::PlayerPrefs::GetString(PlayerProfilePrefsKey), old);
        } catch (const std::exception&) {
            old = {};
        }
        try {
            // Converts seconds since 1970 to the file time used for comparing with the server. A
            // timestamp of 0 becomes 116444736000000000.
            StoreText(ProfileUpdatedPrefsKey, std::to_string(ToFileTimeUtc(base::DateTime::FromUnixTimeSeconds(old.timestamp))));
        } catch (const std::out_of_range&) {
            engine::Debug::LogWarning("[Profile] The stored profile's timestamp " + std::to_string(old.timestamp) +
                                      " is no date; its update time is taken as now");
        }
    }
    if (engine::PlayerPrefs::HasKey(OldSocialIdPrefsKey)) {
        // The new key is written before the old one is deleted; once the old key is gone, later
        // starts skip this step.
        StoreText(SocialIdPrefsKey, StoredText(OldSocialIdPrefsKey));
        engine::PlayerPrefs::DeleteKey(OldSocialIdPrefsKey);
    }
    if (engine::PlayerPrefs::HasKey(OldSocialIdTypePrefsKey)) {
        std::string stored = StoredText(OldSocialIdTypePrefsKey);
        auto number = ParseInt64(stored);
        // Older data holds the type as a number, which becomes its name here. A text such as
        // "abc", or a number outside 32 bits such as 3000000000, is kept as it stands.
        StoreText(SocialIdTypePrefsKey, number && *number >= INT32_MIN && *number <= INT32_MAX ? UserIdTypesName(int32_t(*number)) : stored);
        engine::PlayerPrefs::DeleteKey(OldSocialIdTypePrefsKey);
    }
    engine::PlayerPrefs::Save();
}

void MDynamicData::StoreText(const char* key, const std::string& value) {
    // An empty value is stored as a missing key, which is what the HasKey tests in Awake look for.
    if (value.empty()) engine::PlayerPrefs::DeleteKey(key);
    else engine::PlayerPrefs::SetString(key, value);
    // While a FlushTogether is open the flush is only noted, and its destructor carries it out.
    if (heldFlushes > 0) flushWanted = true;
    else WritePreferences();
}

void MDynamicData::WritePreferences() {
    // Cleared here so that an enclosing FlushTogether does not write again unless something
    // changes afterwards.
    flushWanted = false;
    engine::PlayerPrefs::Save();
}

MDynamicData::FlushTogether::~FlushTogether() {
    // Holders can nest, as when Apply leads to Save: going from 2 to 1 writes nothing, and only
    // the step from 1 to 0 does.
    if (--store.heldFlushes == 0 && store.flushWanted) store.WritePreferences();
}

void MDynamicData::Bind() {
    // Init runs again after a failed start; without this test each run would add another set of
    // subscriptions and store everything twice.
    if (bound) return;
    bound = true;
    userId.Subscribe([this](const std::string& v) { StoreText(UserUuidPrefsKey, v); }).AddTo(lifetimeDisposables);
    socialIdType.Subscribe([this](const std::string& v) { StoreText(SocialIdTypePrefsKey, v); }).AddTo(lifetimeDisposables);
    socialId.Subscribe([this](const std::string& v) { StoreText(SocialIdPrefsKey, v); }).AddTo(lifetimeDisposables);
    profileUpdatedAt.Subscribe([this](int64_t v) { StoreText(ProfileUpdatedPrefsKey, std::to_string(v)); }).AddTo(lifetimeDisposables);
    // The profile goes through the full Save, not just StoreText. Null is skipped because Save
    // throws without a profile.
    PlayerProfileData.Subscribe([this](const ProfilePtr& p) {
        if (p) Save();
    }).AddTo(lifetimeDisposables);
}

CurrencyMovementsCollector& MDynamicData::CurrencyMovements() {
    if (!currencyMovements) currencyMovements = std::make_unique<CurrencyMovementsCollector>();
    return *currencyMovements;
}

MDynamicData::Movements MDynamicData::PendingMovements() {
    // Taken before a request is sent, so that movements recorded during the wait are not mistaken
    // for ones the server has counted.
    return {CurrencyMovements().GetCrystalPurchases(), CurrencyMovements().GetAccruals()};
}

// ---- start-up sync ----

engine::Task<InitStatus> MDynamicData::Init() {
    if (!profileDataHelper) throw std::logic_error("MDynamicData.Init: the store has not woken; it wakes with the first static data");
    Bind();
    const bool noServerProfile = userId.Value().empty();

    ProfilePtr local;
    const std::string localText = engine::PlayerPrefs::GetString(PlayerProfilePrefsKey, "");
    bool localValid = profileDataHelper->TryDeserializeProfile(local, localText, Source::LocalLoad, !noServerProfile);
    if (!localValid) {
        // The order is stored profile, then backup, then a new one from the defaults. A restored
        // backup counts as valid local data, while a new profile leaves localValid false, which
        // steers the choices below.
        localValid = TryBackupPrefs(local);
        if (!localValid) {
            local = CreateLocalData();
            AddInitialCrystals();
        }
    }

    // Without a user id the server is first asked to create a profile. The upload then goes to the
    // id it returned, and Apply stores the id from the upload's response.
    if (noServerProfile) {
        auto created = co_await api->SendCreateProfile(RecordJson::ToText(*local));
        if (!created) co_return InitStatus::NoConnection;
        co_return co_await UploadAndApply(created->id, local, Source::UploadResponse3);
    }

    auto server = co_await api->SendGetProfile(userId.Value());
    if (!server) co_return InitStatus::NoConnection;
    // The server knows the user but holds no data, so there is nothing to compare and the local
    // profile is sent, even a newly made one.
    if (server->data.empty()) co_return co_await UploadAndApply(userId.Value(), local, Source::UploadResponse);

    const bool serverValid = profileDataHelper->CheckIfValid(server->data, Source::GetResponse);
    // The local profile was lost and the server's takes its place; the status differs from Success
    // so that the caller can tell.
    if (!localValid && serverValid) {
        ApplyGetResponse(*server, Source::GetResponse);
        co_return InitStatus::NotifyOfProblems;
    }
    // Neither side is readable. Stopping here keeps the newly made defaults from being uploaded
    // over the server's data.
    if (!localValid) co_return InitStatus::CriticalError;
    // The server wins only when strictly newer: with a local time of 100 and a server time of 200
    // its profile is applied, while with 200 on both sides the local one is uploaded.
    if (serverValid && profileUpdatedAt.Value() < ToFileTimeUtc(server->dataUpdatedAt)) {
        ApplyGetResponse(*server, Source::GetResponse);
        co_return InitStatus::Success;
    }
    co_return co_await UploadAndApply(userId.Value(), local, Source::UploadResponse2);
}

// A retried start keeps the one grant it recorded already.
void MDynamicData::AddInitialCrystals() {
    for (const AccrualData& accrual : CurrencyMovements().GetAccruals()) {
        if (accrual.data == kInitialCrystals) return;
    }
    // Missing rules give an amount of 0, which AddCrystalAccrual ignores. The tag passed as data
    // is what the loop above recognises on a retry.
    const auto& rules = network->StaticData().General;
    CurrencyMovements().AddCrystalAccrual(rules ? rules->CrystalsDefaultValue : 0, time->Time(), kInitialCrystals);
}

engine::Task<InitStatus> MDynamicData::UploadAndApply(std::string id, ProfilePtr profile,
                                                      const char* source) {
    Movements sent = PendingMovements();
    auto response = co_await api->SendUploadProfile(id, *profile, sent.purchases, sent.accruals, profile->crystalsCount);
    if (!response) co_return InitStatus::NoConnection;
    // No answer and an unusable answer give different statuses; in both cases the movements stay
    // pending.
    co_return Apply(*response, source, &sent) ? InitStatus::Success : InitStatus::ResponseDataInvalid;
}

// ---- applying a server profile ----

bool MDynamicData::ApplyGetResponse(const ServerApi::GetProfileResponse& response, const std::string& dataSource) {
    // Without a sent list, Apply treats every movement pending at that moment as counted by the
    // server.
    return Apply(response, dataSource, nullptr);
}

bool MDynamicData::ApplyUploadResponse(const ServerApi::UploadProfileResponse& response, const std::string& dataSource,
                                       const std::vector<PurchaseForCrystalsData>& sentPurchases,
                                       const std::vector<AccrualData>& sentAccruals) {
    Movements sent{sentPurchases, sentAccruals};
    return Apply(response, dataSource, &sent);
}

bool MDynamicData::Apply(const ServerApi::GetProfileResponse& response, const std::string& dataSource, const Movements* sent) {
    ProfilePtr profile;
    // Checked before anything changes, so a refused response leaves the id, movements and profile
    // as they were.
    if (!profileDataHelper->TryDeserializeProfile(profile, response.data, dataSource, true)) return false;
    // The user id, update time, movements and profile go to the disk in the profile's one save.
    FlushTogether together(*this);
    const std::string appVersion = engine::AppInfo::version();
    // Read before the version is overwritten below. A profile from "1.0" under app "1.1" is thus
    // recorded as migrated, with both versions kept.
    const std::string profileVersion = profile->version.value_or("");
    migrationInfo = MigrationInfo{profileVersion != appVersion, profileVersion, appVersion};
    userId.SetValue(response.id);
    // The balance beside the data overrides the one inside it: if the text says 120 and the
    // response 100, the player has 100.
    profile->crystalsCount = response.crystals;
    profile->version = appVersion;
    profileUpdatedAt.SetValue(ToFileTimeUtc(response.dataUpdatedAt));
    // The server has counted these: forgotten before the profile is stored and backed up.
    const Movements counted = sent ? *sent : PendingMovements();
    CurrencyMovements().RemoveAccounted(counted.purchases, counted.accruals);
    // Once Bind has run, this assignment calls Save, so all that belongs in the stored profile
    // must be set above it.
    PlayerProfileData.SetValue(profile);
    ProfileReloaded.Execute();
    // The link survives only if the server lists the same type and id together. Otherwise both are
    // emptied, which also deletes their keys.
    if (!socialIdType.Value().empty()) {
        bool listed = false;
        for (const SocialDataItem& item : response.socials) listed = listed || (item.type == socialIdType.Value() && item.id == socialId.Value());
        if (!listed) {
            socialId.SetValue("");
            socialIdType.SetValue("");
        }
    }
    return true;
}

// ---- saving ----

void MDynamicData::Save() {
    if (!PlayerProfileData.Value()) throw std::logic_error("MDynamicData.Save: there is no profile yet; wait for Init");
    // Stored, checked and backed up as this one text, so the three cannot differ.
    const std::string text = RecordJson::ToText(*PlayerProfileData.Value());
    {
        FlushTogether together(*this);
        profileUpdatedAt.SetValue(ToFileTimeUtc(time->Time()));
        engine::PlayerPrefs::SetString(PlayerProfilePrefsKey, text);
    }
    // One write holds the stamp, the text and what the store changed just before; the backup follows.
    WritePreferences();
    // Only a text that passes the check is backed up; a broken profile would otherwise push out a
    // good backup.
    if (profileDataHelper && profileDataHelper->CheckIfValid(text, Source::LocalAfterSave)) BackupSave();
}

void MDynamicData::BackupSave() {
    const auto& key = StaticDataKey::Get();
    if (!key) return; // logged by the key's reader
    // Holds everything TryBackupPrefs puts back, movements included. The values go by position,
    // and the first three are all texts.
    SaveBackupData backup{userId.Value(),
                          socialIdType.Value(),
                          socialId.Value(),
                          CurrencyMovements().GetCrystalPurchases(),
                          CurrencyMovements().GetAccruals(),
                          profileUpdatedAt.Value(),
                          PlayerProfileData.Value()};
    const std::string encrypted = Nimbrel::Utilities::Utils::EncryptAes(RecordJson::ToText(backup), *key);
    const fs::path first = BackupPath(Backup1DataPath);
    const fs::path second = BackupPath(Backup2DataPath);
    std::error_code error;
    // The previous backup moves to second place before the new one is written. The second file is
    // removed only when a first one exists to replace it.
    if (fs::exists(first, error)) {
        fs::remove(second, error);
        fs::rename(first, second, error);
        if (error) engine::Debug::LogError("[Profile] Could not keep the previous backup: " + error.message());
    }
    std::string why;
    if (!engine::AtomicFile::Write(first, encrypted, why)) engine::Debug::LogError("[Profile] Could not write the backup: " + why);
}

engine::Task<void> MDynamicData::SaveToRemote(ProfilePtr data) {
    Movements sent = PendingMovements();
    auto response = co_await api->SendUploadProfile(userId.Value(), *data, sent.purchases, sent.accruals, data->crystalsCount);
    // Without a response nothing changes, and the movements go out again with the next upload.
    if (response) Apply(*response, Source::ResponseAfterSave, &sent);
}

// ---- backups ----

bool MDynamicData::ReadSaveBackup(std::shared_ptr<SaveBackupData>& backup) {
    backup = nullptr;
    const auto& key = StaticDataKey::Get();
    if (!key) return false;
    // Tries the newer file first. One that is missing, does not decrypt or does not parse only
    // moves the search on to the next.
    for (const char* pattern : {Backup1DataPath, Backup2DataPath}) {
        const fs::path file = BackupPath(pattern);
        std::error_code error;
        if (!fs::exists(file, error)) continue;
        std::string plain;
        if (!Nimbrel::Utilities::Utils::detail::DecryptAesText(ReadWholeFile(file), *key, plain)) continue;
        std::shared_ptr<SaveBackupData> read;
        try {
            RecordJson::FromText(plain, read);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning("[Profile] " + file.filename().string() + " does not read: " + Nimbrel::Utilities::ExceptionText(e));
            continue;
        }
        // A text can parse and still lack a profile or its version; such a backup is passed over
        // too.
        if (read && read->profileData && read->profileData->version && !read->profileData->version->empty()) {
            backup = std::move(read);
            return true;
        }
    }
    return false;
}

bool MDynamicData::TryBackupPrefs(ProfilePtr& localProfile) {
    std::shared_ptr<SaveBackupData> backup;
    if (!ReadSaveBackup(backup)) {
        localProfile = nullptr;
        return false;
    }
    localProfile = backup->profileData;
    // Delays the flush until all restored values are set, so that the disk does not receive old
    // and restored ones mixed.
    FlushTogether together(*this);
    CurrencyMovements().RewriteData(backup->crystalPurchases, backup->accruals);
    userId.SetValue(backup->userId);
    socialIdType.SetValue(backup->socialType);
    socialId.SetValue(backup->socialId);
    profileUpdatedAt.SetValue(backup->profileUpdatedAt);
    return true;
}

ProfilePtr MDynamicData::CreateLocalData() {
    auto profile = std::make_shared<::Quorvane::Talewind::PlayerProfileData>();
    // Without downloaded rules the counts keep the record's own defaults.
    if (const auto& rules = network->StaticData().General) {
        profile->keysCount = rules->KeysDefaultValue;
        profile->crystalsCount = rules->CrystalsDefaultValue;
    }
    profile->version = engine::AppInfo::version();
    return profile;
}

// ---- social accounts ----

engine::Task<AddSocialIdStatus> MDynamicData::AddSocialIdToRemote(std::string idType, std::string id,
                                                                  std::function<void(NeedChooseProfileData)> onNeedChooseProfileSource) {
    auto response = co_await api->SendAddSocialId(userId.Value(), idType, id);
    if (!response) co_return AddSocialIdStatus::ErrorOnAddRequest;
    // The server answers with the id of the profile that owns the account. The same id means the
    // link is made; another means the account belongs to a different profile, and the player must
    // choose.
    if (response->id == userId.Value()) {
        socialIdType.SetValue(idType);
        socialId.SetValue(id);
        co_return AddSocialIdStatus::Success;
    }
    NeedChooseProfileData choice;
    choice.LocalCrystalCount = PlayerProfileData.Value() ? PlayerProfileData.Value()->crystalsCount : 0;
    choice.ServerCrystalCount = response->crystals;
    std::string other = response->id;
    // These run after this coroutine has ended, so the texts are captured by value. `this` is a
    // plain pointer, and the component must still exist when the choice is made.
    choice.ChooseLocalData = [this, other, idType, id] { return UploadProfileWithSocial(other, idType, id); };
    choice.ChooseServerData = [this, other, idType, id] { return DownloadProfileWithSocial(other, idType, id); };
    if (onNeedChooseProfileSource) onNeedChooseProfileSource(std::move(choice));
    co_return AddSocialIdStatus::WaitForUserChoice;
}

engine::Task<AddSocialIdStatus> MDynamicData::UploadProfileWithSocial(std::string newUserId, std::string newSocialType,
                                                                      std::string newSocialId) {
    auto profile = PlayerProfileData.Value();
    if (!profile) co_return AddSocialIdStatus::ErrorOnUpload;
    Movements sent = PendingMovements();
    // Sends the local profile to the other user id; Apply then adopts the id in the response as
    // this player's own.
    auto response = co_await api->SendUploadProfile(newUserId, *profile, sent.purchases, sent.accruals, profile->crystalsCount);
    if (!response || !Apply(*response, Source::UpdloadWithSocial, &sent)) co_return AddSocialIdStatus::ErrorOnUpload;
    // Set only after Apply, which would clear a link that the response does not list.
    socialIdType.SetValue(newSocialType);
    socialId.SetValue(newSocialId);
    co_return AddSocialIdStatus::Success;
}

engine::Task<AddSocialIdStatus> MDynamicData::DownloadProfileWithSocial(std::string newUserId, std::string newSocialType,
                                                                        std::string newSocialId) {
    auto response = co_await api->SendGetProfile(newUserId);
    if (!response) co_return AddSocialIdStatus::ErrorOnDownload;
    // A refused profile leaves the local one and its link in place.
    if (!ApplyGetResponse(*response, Source::GetWithSocial)) co_return AddSocialIdStatus::CorruptedDataOnServer;
    socialIdType.SetValue(newSocialType);
    socialId.SetValue(newSocialId);
    co_return AddSocialIdStatus::Success;
}

void MDynamicData::RemoveSocialId() {
    // Only the local link is forgotten; no request goes to the server. The empty values delete
    // both keys through StoreText.
    socialId.SetValue("");
    socialIdType.SetValue("");
}

} // namespace Quorvane::Talewind::Network
