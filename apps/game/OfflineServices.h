#pragma once
// Offline stand-ins of the services whose subsystems the game does not contain yet: the network
// (static data from the root configuration's local copy, a profile kept on the device), the player
// profile, the settings model, ads without inventory and no offers. They answer as a server that is
// always reachable would, so the shell runs its whole flow on one machine without servers.
#include "app/ProjectInstaller.h"
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Component.h"
#include "foundation/ui/CTime.h"
#include "foundation/ui/ServiceContracts.h"
#include "menus/MAds.h"
#include "menus/SettingsController.h"
#include "profile/CNetwork.h"
#include "profile/PlayerProfileController.h"
#include "rx/Disposable.h"

namespace game {

using namespace Quorvane::Talewind;

class OfflineStaticData : public CStaticData {
public:
    /// Serves `local` after telling `time` the device's clock as the server's.
    engine::Task<InitStatus> Init() override;
    RootConfig* config = nullptr;
    CTime* time = nullptr;
};

class OfflineDynamicData : public MDynamicData {
public:
    engine::Task<InitStatus> Init() override;
    std::string ExposedUserId() const override;
    engine::Task<void> SaveToRemote(std::shared_ptr<::Quorvane::Talewind::PlayerProfileData> data) override;
};

/// The network component of the project objects.
class OfflineNetwork : public engine::Component, public CNetwork, public di::Injectable<OfflineNetwork> {
public:
    OfflineNetwork() = default;
    OfflineNetwork(const OfflineNetwork& other) : engine::Component(other) {}
    void Inject(RootConfig& config, CTime& time);
    CStaticData& StaticData() override { return _static; }
    MDynamicData& DynamicData() override { return _dynamic; }

protected:
    bool receivesUpdates() const override { return false; }

private:
    OfflineStaticData _static;
    OfflineDynamicData _dynamic;
};

/// The last opened book lives in the preferences ("offline.lastOpenedBook", book 1 at first).
class OfflineProfile : public PlayerProfileController {
public:
    engine::Task<void> Init() override;
    int32_t LastOpenedBook() const override;
    void SetLastOpenedBook(int32_t bookId) override;
    void Save() override;
};

/// Volumes in "SOUND_VOLUME" / "MUSIC_VOLUME" (0.8 when absent), announced at start and kept on every
/// change; the language is the localisation's.
class OfflineSettings : public SettingsController, public di::IInitializable, public di::IDisposable {
public:
    using Inject = di::Deps<di::SignalBus>;
    explicit OfflineSettings(di::SignalBus& bus) : _bus(bus) {}
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }
    ::Talewind::Localization::Language LanguageSystemEnum() const override;
    void ScheduleCacheClear() override;

private:
    di::SignalBus& _bus;
    rx::CompositeDisposable _subscriptions;
};

/// No ad inventory: no interstitial is ever available and the command does nothing.
class OfflineAds : public MAds::Contract {
public:
    rx::ReadOnlyReactiveProperty<bool> IsInterstitialAvailable() const override { return _available; }
    rx::ReadOnlyReactiveProperty<bool> IsAdUnitShown() const override { return _shown; }

private:
    rx::ReactiveProperty<bool> _available{false};
    rx::ReactiveProperty<bool> _shown{false};
};

/// No offers are active.
class OfflineOffers : public COffers {
public:
    std::vector<LibOfferPtr> GetActiveOffers() override { return {}; }
    base::TimeSpan TimeToCompleteOffer(const LibOfferPtr&) override { return base::TimeSpan(); }
    void BuyOffer(const LibOfferPtr&) override {}
    bool CanBuyOffer(const LibOfferPtr&) override { return false; }
    int GetOfferPrice(const LibOfferPtr&) override { return 0; }
    int GetFullMultiofferPrice(const LibOfferPtr&) override { return 0; }
    int GetUnboughtSuboffersCount(const LibOfferPtr&) override { return 0; }
    void CheckOffersOnNonConsumedReward() override {}
};

/// Binds the stand-ins above where the project installer asks for its neighbours.
class OfflineNeighbours : public ProjectInstaller::Neighbours {
public:
    void BindPlayerProfile(di::ContainerRef container) override;
    void BindSettings(di::ContainerRef container) override;
    void BindAds(di::ContainerRef container) override;
    void BindOffers(di::ContainerRef container) override;
};

} // namespace game
