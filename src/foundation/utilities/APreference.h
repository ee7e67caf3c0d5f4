#pragma once
// A stored value with an in-memory cache: the store is read once (on the first Get) and written only by
// Apply. Subclasses say how the value is read and written (GetPreference, SetPreference).
#include <optional>
#include <utility>

namespace Nimbrel::Utilities {

/// What a list of stored values of different types shares: Apply writes the cached value through.
class IAppliedPreference {
public:
    virtual ~IAppliedPreference() = default;
    virtual void Apply() = 0;
};

template <class T>
class APreference : public IAppliedPreference {
public:
    struct Cached {
        T value{};
    };

    /// The cached value, read from the store first when there is none yet or forceRecache (a forced
    /// reload replaces a value set and not applied). The reference stays valid as long as this object;
    /// changing the value through it changes the cache, written by the next Apply.
    T& Get(bool forceRecache = false) {
        if (!cached || forceRecache) {
            cached = Cached{GetPreference()};
        }
        return cached->value;
    }

    /// Puts `value` into the cache without reading or writing the store.
    void Set(T value) {
        if (!cached) cached.emplace();
        cached->value = std::move(value);
    }

    /// Writes the cached value (every call, whether changed or not); nothing when never read or set.
    void Apply() override {
        if (cached) SetPreference(cached->value);
    }

protected:
    virtual T GetPreference() = 0;
    virtual void SetPreference(const T& value) = 0;

    std::optional<Cached> cached;
};

} // namespace Nimbrel::Utilities
