/*
 * Keeps the sound and music volumes in PlayerPrefs and binds the settings, ads and offers services
 * into the project container. Volumes travel over the signal bus both ways: initialising announces
 * the stored values, and later signals are written back until disposal clears the subscriptions.
 */
#include "OfflineServices.h"

#include "app/App.h"
#include "app/GlobalSignals.h"
#include "content/localisation/LocalizationManager.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* kSoundVolumeKey = "SOUND_VOLUME";
constexpr const char* kMusicVolumeKey = "MUSIC_VOLUME";
constexpr float kDefaultVolume = 0.8f;
} // namespace

void OfflineSettings::Initialize() {
    _bus.Fire(SoundVolumeChangedSignal{engine::PlayerPrefs::GetFloat(kSoundVolumeKey, kDefaultVolume)});
    _bus.Fire(MusicVolumeChangedSignal{engine::PlayerPrefs::GetFloat(kMusicVolumeKey, kDefaultVolume)});
    // Subscribed after both announcements above, so that the handlers do not answer Initialize's
    // own signals by storing the values just read.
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

void OfflineNeighbours::BindSettings(di::ContainerRef container) {
    // One instance answers all three contracts, so the object whose Initialize subscribes is also
    // the one whose Dispose clears.
    container.Bind<SettingsController, di::IInitializable, di::IDisposable>().To<OfflineSettings>().AsSingle();
}

void OfflineNeighbours::BindAds(di::ContainerRef container) {
    container.Bind<MAds::Contract>().To<OfflineAds>().AsSingle().NonLazy();
}

void OfflineNeighbours::BindOffers(di::ContainerRef container) {
    container.Bind<COffers>().To<OfflineOffers>().AsSingle().NonLazy();
}

} // namespace game
