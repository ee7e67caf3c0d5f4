#pragma once
// The component behind Disposable::AddTo(owner): disposes what it holds when its object is destroyed.
#include "engine/Component.h"
#include "rx/Disposable.h"

namespace rx {

class DisposeOnDestroy final : public engine::Component {
public:
    DisposeOnDestroy() = default;
    /// A clone (Instantiate) holds nothing: subscriptions belong to the original.
    DisposeOnDestroy(const DisposeOnDestroy& other) : engine::Component(other) {}
    ~DisposeOnDestroy() override { _held.Dispose(); }

    void Add(const Disposable& d) { _held.Add(d); }
    size_t count() const { return _held.count(); }

    /// The holder on `go`, added on first use.
    static DisposeOnDestroy& On(engine::GameObject& go);

protected:
    void OnDestroy() override { _held.Dispose(); }
    bool receivesUpdates() const override { return false; }

private:
    CompositeDisposable _held;
};

} // namespace rx
