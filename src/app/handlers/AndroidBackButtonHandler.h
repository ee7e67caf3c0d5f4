#pragma once
// Turns the device's back key (Escape) into BackButtonPressedSignal, naming the window on top of the
// window stack. Polls once per frame from its construction until it is disposed.
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "rx/Disposable.h"

namespace Quorvane::Talewind::Handlers {

class AndroidBackButtonHandler : public di::IDisposable {
public:
    using Inject = di::Deps<di::SignalBus>;

    /// Starts polling; the bus must outlive the handler (or its Dispose).
    explicit AndroidBackButtonHandler(di::SignalBus& uiBus);
    AndroidBackButtonHandler(const AndroidBackButtonHandler&) = delete;
    AndroidBackButtonHandler& operator=(const AndroidBackButtonHandler&) = delete;

    /// Stops polling for good.
    void Dispose() override { _lifetimeDisposables.Dispose(); }

private:
    void OnBackKey();

    di::SignalBus& _uiBus;
    rx::CompositeDisposable _lifetimeDisposables;
};

} // namespace Quorvane::Talewind::Handlers
