#pragma once
// Stand-ins of the services whose subsystems the game does not contain yet: the settings model, ads
// without inventory and no offers.
#include "app/ProjectInstaller.h"
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "foundation/ui/CTime.h"
#include "foundation/ui/ServiceContracts.h"
#include "menus/MAds.h"
#include "menus/SettingsController.h"
#include "profile/CNetwork.h"
#include "rx/Disposable.h"

namespace game {

using namespace Quorvane::Talewind;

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
    void BindSettings(di::ContainerRef container) override;
    void BindAds(di::ContainerRef container) override;
    void BindOffers(di::ContainerRef container) override;
};

} // namespace game
