#pragma once
// Turns the signals that ask for a book or for the menu into the dispatcher's two commands, and
// reports each book start to analytics.
#include "foundation/ui/ServiceContracts.h"
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "rx/Disposable.h"

namespace Quorvane::Talewind {

class ILoadingUIProvider;
class PlayerProfileController;
class SettingsController;
struct BookProfileData;

class Dispatcher : public CDispatcher, public di::IDisposable {
public:
    using Inject = di::Deps<di::SignalBus>;
    /// Subscribes at once; the bus must outlive the dispatcher (or its Dispose).
    explicit Dispatcher(di::SignalBus& signalBus);
    /// Called by the container. The settings controller names the language of the analytics events.
    void Setup(di::SignalBus& signalBus, ILoadingUIProvider* uiLoading, PlayerProfileController* player,
               SettingsController* settingController);
    void Dispose() override { _lifetimeDisposables.Clear(); }

private:
    void OnGoToGame(const BookProfileData& profile);

    rx::CompositeDisposable _lifetimeDisposables;
    di::SignalBus* _signalBus;
    ILoadingUIProvider* _uiLoading = nullptr;
    PlayerProfileController* _player = nullptr;
    SettingsController* _settingController = nullptr;
};

} // namespace Quorvane::Talewind
