#pragma once
// Holders of typed values: an editor-set component seen through an interface it must implement, a
// value shared between callbacks, and components that carry one to three typed items.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Nimbrel::Utilities {

/// An editor-set component reference that a subclass checks when validated.
class ATypedContainer {
public:
    virtual ~ATypedContainer() = default;
    void Validate() { OnValidate(); }

    /// The component set in the editor; may be empty.
    engine::ObjectRef<engine::Component> obj;

protected:
    virtual void OnValidate() = 0;
};

/// An editor-set component that must implement T (as a rule an interface).
template <class T>
class TypedContainer : public ATypedContainer {
public:
    /// `obj` seen as a T, or nullptr when it is empty or is not a T.
    T* Value() const { return dynamic_cast<T*>(obj.Get()); }

protected:
    /// Clears `obj` when it is not a T.
    void OnValidate() override {
        if (!Value()) obj.Reset();
    }
};

/// One value shared by several callbacks that count into it.
template <class T>
class RefValue {
public:
    explicit RefValue(T initialValue = T{}) : value(std::move(initialValue)) {}
    T value;
};

/// A component carrying one to three typed items: ATypeHelper<T1>, <T1, T2>, <T1, T2, T3>.
template <class T1, class T2 = void, class T3 = void>
class ATypeHelper : public engine::Component {
public:
    T1 item{};
    T2 item2{};
    T3 item3{};
};

template <class T1, class T2>
class ATypeHelper<T1, T2, void> : public engine::Component {
public:
    T1 item{};
    T2 item2{};
};

template <class T1>
class ATypeHelper<T1, void, void> : public engine::Component {
public:
    T1 item{};
};

} // namespace Nimbrel::Utilities
