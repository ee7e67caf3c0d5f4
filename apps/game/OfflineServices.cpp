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

std::shared_ptr<PlayerProfileData> StandInProfile::Profile() const { return _network.DynamicData().PlayerProfileData.Value(); }

engine::Task<void> StandInProfile::Init() {
    if (auto profile = Profile(); profile && profile->lastOpenedBook > 0) App::Buffers::bookID.SetValue(profile->lastOpenedBook);
    co_return;
}

int32_t StandInProfile::LastOpenedBook() const {
    auto profile = Profile();
    return profile && profile->lastOpenedBook > 0 ? profile->lastOpenedBook : 1;
}

void StandInProfile::SetLastOpenedBook(int32_t bookId) {
    if (auto profile = Profile()) profile->lastOpenedBook = bookId;
}

void StandInProfile::Save() {
    if (Profile()) _network.DynamicData().Save();
}

std::shared_ptr<BookProfileData> StandInProfile::BookProfile(int32_t bookId) {
    auto profile = Profile();
    if (!profile) return std::make_shared<BookProfileData>();
    if (!profile->books) profile->books.emplace();
    for (const auto& book : *profile->books) {
        if (book && book->bookID == bookId) return book;
    }
    auto book = std::make_shared<BookProfileData>();
    book->bookID = bookId;
    book->chapter = 0;
    profile->books->push_back(book);
    return book;
}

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
    container.Bind<PlayerProfileController>().To<StandInProfile>().AsSingle();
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
