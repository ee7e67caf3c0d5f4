#include "OfflineServices.h"

#include "app/App.h"
#include "app/GlobalSignals.h"
#include "content/localisation/LocalizationManager.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* kLastOpenedBookKey = "offline.lastOpenedBook";
constexpr const char* kSoundVolumeKey = "SOUND_VOLUME";
constexpr const char* kMusicVolumeKey = "MUSIC_VOLUME";
constexpr float kDefaultVolume = 0.8f;
} // namespace

engine::Task<InitStatus> OfflineStaticData::Init() {
    if (time) time->SetBaseTime.Execute(base::DateTime::UtcNow());
    if (config) General = config->StaticDataLocal.StaticData;
    co_return InitStatus::Success;
}

engine::Task<InitStatus> OfflineDynamicData::Init() { co_return InitStatus::Success; }

std::string OfflineDynamicData::ExposedUserId() const { return "offline"; }

engine::Task<void> OfflineDynamicData::SaveToRemote(std::shared_ptr<::Quorvane::Talewind::PlayerProfileData>) {
    engine::Debug::Log("Offline: the profile stays on this device");
    co_return;
}

void OfflineNetwork::Inject(RootConfig& config, CTime& time) {
    _static.config = &config;
    _static.time = &time;
}

engine::Task<void> OfflineProfile::Init() {
    App::Buffers::bookID.SetValue(LastOpenedBook());
    co_return;
}

int32_t OfflineProfile::LastOpenedBook() const { return engine::PlayerPrefs::GetInt(kLastOpenedBookKey, 1); }

void OfflineProfile::SetLastOpenedBook(int32_t bookId) { engine::PlayerPrefs::SetInt(kLastOpenedBookKey, bookId); }

void OfflineProfile::Save() { engine::PlayerPrefs::Save(); }

void OfflineSettings::Initialize() {
    _bus.Fire(SoundVolumeChangedSignal{engine::PlayerPrefs::GetFloat(kSoundVolumeKey, kDefaultVolume)});
    _bus.Fire(MusicVolumeChangedSignal{engine::PlayerPrefs::GetFloat(kMusicVolumeKey, kDefaultVolume)});
    _bus.Subscribe<SoundVolumeChangedSignal>([](const SoundVolumeChangedSignal& s) {
           engine::PlayerPrefs::SetFloat(kSoundVolumeKey, s.Value);
       }).AddTo(_subscriptions);
    _bus.Subscribe<MusicVolumeChangedSignal>([](const MusicVolumeChangedSignal& s) {
           engine::PlayerPrefs::SetFloat(kMusicVolumeKey, s.Value);
       }).AddTo(_subscriptions);
}

::Talewind::Localization::Language OfflineSettings::LanguageSystemEnum() const {
    return ::Talewind::Localization::LocalizationManager::GetLanguage();
}

void OfflineSettings::ScheduleCacheClear() { engine::PlayerPrefs::SetInt("clearCache", 1); }

void OfflineNeighbours::BindPlayerProfile(di::ContainerRef container) {
    container.Bind<PlayerProfileController>().To<OfflineProfile>().AsSingle();
}

void OfflineNeighbours::BindSettings(di::ContainerRef container) {
    container.Bind<SettingsController, di::IInitializable, di::IDisposable>().To<OfflineSettings>().AsSingle();
}

void OfflineNeighbours::BindAds(di::ContainerRef container) {
    container.Bind<MAds::Contract>().To<OfflineAds>().AsSingle().NonLazy();
}

void OfflineNeighbours::BindOffers(di::ContainerRef container) {
    container.Bind<COffers>().To<OfflineOffers>().AsSingle().NonLazy();
}

} // namespace game
