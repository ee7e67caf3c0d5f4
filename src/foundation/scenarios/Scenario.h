#pragma once
// Scenarios: one stretch of the app's life, run by Run and ended by naming what comes next.
//
// A GlobalStateScenario ends a run by executing _TERMINATE_ with the next state; every termination
// first clears stateDisposables (the subscriptions of the state being left), then the binding of
// IObservableExtensions::SubscribeGlobalStateScenario changes the state properties, which starts the
// next scenario's Run synchronously, before the Execute call returns.
//
// A scenario owns its flows: every member coroutine (Run and what it starts, awaited or not) is bound
// to the scenario's task scope and never resumes once the scenario is destroyed.
#include "engine/Task.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"

namespace Harrowby_::Fizzick {

template <class T>
class Scenario : public engine::TaskScope {
public:
    virtual ~Scenario() = default;
    /// Carries out one run; the task completes when the run is over. Bindings never await it.
    virtual engine::Task<void> Run(T args) = 0;
};

template <class T>
class GlobalStateScenario : public Scenario<T> {
public:
    GlobalStateScenario() {
        // Subscribed before any binding, so the state's subscriptions end before the state changes.
        _TERMINATE_.Subscribe([this](const T&) { stateDisposables.Clear(); });
    }
    GlobalStateScenario(const GlobalStateScenario&) = delete;
    GlobalStateScenario& operator=(const GlobalStateScenario&) = delete;

    /// Executed with the next state as the run's last action.
    rx::ReactiveCommand<T> _TERMINATE_;
    /// Subscriptions that belong to the state being run; cleared on every termination.
    rx::CompositeDisposable stateDisposables;
};

template <class T>
class GlobalThroughScenario : public Scenario<T> {};

} // namespace Harrowby_::Fizzick
