#pragma once
// Binding scenarios to streams. A binding starts a run for each value and never awaits its task.
#include "foundation/scenarios/Scenario.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace Harrowby_::Fizzick::Extensions {

struct IObservableExtensions {
    /// Every value of `source` runs `scenario.Run(value)`. The scenario must outlive the subscription.
    template <class T>
    static rx::Disposable SubscribeScenario(const rx::Observable<T>& source, Scenario<T>& scenario) {
        Scenario<T>* s = &scenario;
        return source.Subscribe([s](const T& v) { (void)s->Run(v); });
    }

    /// Binds a global-state scenario: its terminations move `stateRx` into `prevStateRx` and then set
    /// `stateRx` to the named state; each value of `source` runs it. The properties and the scenario
    /// must outlive the returned holder (the caller disposes it before they go); the holder ends the
    /// binding when disposed or destroyed.
    template <class T>
    static std::shared_ptr<rx::CompositeDisposable> SubscribeGlobalStateScenario(
        const rx::Observable<T>& source, rx::ReactiveProperty<T>& prevStateRx, rx::ReactiveProperty<T>& stateRx,
        GlobalStateScenario<T>& scenario) {
        auto result = std::make_shared<rx::CompositeDisposable>();
        rx::ReactiveProperty<T>* prev = &prevStateRx;
        rx::ReactiveProperty<T>* current = &stateRx;
        result->Add(scenario._TERMINATE_.Subscribe([prev, current](const T& next) {
            prev->SetValue(current->Value());
            current->SetValue(next);
        }));
        Scenario<T>* s = &scenario;
        result->Add(source.Subscribe([s](const T& v) { (void)s->Run(v); }));
        return result;
    }
};

} // namespace Harrowby_::Fizzick::Extensions
